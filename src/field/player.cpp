#include "field/player.h"

#include "base/clamp.h"
#include "base/game_state.h"
#include "field/effects.h"
#include "field/hud.h"
#include "platform/platform.h"
#include "records/input.h"
#include "records/replay_record.h"

PlayerStateRecord PlayerState;

namespace {
int LoadedSprites[PLAYER_SPRITE_CELLS];

// The play area less half the 52-pixel ship, so the picture stays inside: 128 + 26 = 154 and 512 -
// 26 = 486.
enum { MIN_X = 154, MAX_X = 486, MIN_Y = 42, MAX_Y = 438, ENTRY_END_Y = 380 };

// Acts once per stage. Normal play stores the ship's position; a replay puts the stored one back
// and skips the entry flight, except in its first stage, where the ship is left as it is.
void TakeStageStart(int stageIndex) {
  PlayerStateRecord& p = PlayerState;
  if (stageIndex < 0 || stageIndex >= PLAYER_STAGES) return;
  if (p.StageStartSaved[stageIndex] != 0) return;
  p.StageStartSaved[stageIndex] = 1;
  if (ReplayPlayback == 0) {
    p.StageStartX[stageIndex] = p.X;
    p.StageStartY[stageIndex] = p.Y;
  } else if (stageIndex != Replay.FirstStage) {
    p.X = p.StageStartX[stageIndex];
    p.Y = p.StageStartY[stageIndex];
    p.EntryTimer = PLAYER_NO_ENTRY;
    p.Controllable = 1;
  }
}


// Per axis: -1, 0 (snapping onto the target) or +1 toward the target.
int StepToward(int& position, int target, int slack) {
  const int d = position - target;
  // Within slack the position jumps onto the target, so steps of up to slack + 1 cannot overshoot.
  if (d > slack) return -1;
  if (d < -slack) return 1;
  position = target;
  return 0;
}
}  // namespace

void ResetPlayer() {
  if (!ResourcesLoaded) {
    LoadDivGraph("data/graph/jiki_001.png", 8, 4, 2, 52, 52, LoadedSprites);
    KeepGraphDecoded(LoadedSprites[0]);  // drawn every frame of play: decoded ahead, kept
    PrefetchGraph(LoadedSprites[0]);
  }
  PlayerStateRecord& p = PlayerState;
  p = PlayerStateRecord{};
  for (int i = 0; i < PLAYER_STAGES; ++i) p.StageStartX[i] = NOWHERE;
  p.X = NOWHERE;
  p.FacingCell = 1;
  p.BlinkPeriod = 3;
  p.HitHalfWidth = 5;
  p.HitHalfHeight = 5;
  for (int i = 0; i < PLAYER_SPRITE_CELLS; ++i) p.SpriteHandles[i] = LoadedSprites[i];
}

// A positive VelY moves up here, unlike in UpdatePlayer. 18 steps of 5 bring y from 500 to 410,
// then 5 / 2 = 2 per update reaches 380 in 15 more.
void RunEntryFlight() {
  PlayerStateRecord& p = PlayerState;
  if (p.EntryTimer == 0) {
    p.X = 320;
    p.Y = 500;
    p.FacingCell = 1;
    p.VelX = 0;
    p.VelY = 5;
  } else if (p.EntryTimer == 18) {
    p.VelY = p.VelY / 2;
  }
  p.Y -= p.VelY;
  p.EntryTimer = (p.EntryTimer + 1) % 100;
  if (p.Y <= ENTRY_END_Y) {
    p.Y = ENTRY_END_Y;
    p.EntryTimer = PLAYER_NO_ENTRY;
    p.Controllable = 1;
  }
}

void UpdatePlayer(int stageIndex) {
  PlayerStateRecord& p = PlayerState;
  TakeStageStart(stageIndex);

  if (p.EntryTimer <= 100) {
    RunEntryFlight();
  } else if (p.Controllable == 1) {
    p.FacingCell = InputState.MoveX + 1;
    // 4 on both axes is about 5.7 pixels of travel; 5 on both would be 7.1.
    const int speed = InputState.Diagonal == 1 ? 4 : 5;
    p.VelX = InputState.MoveX * speed;
    p.VelY = InputState.MoveY * speed;
    p.X = Clamp(p.X + p.VelX, MIN_X, MAX_X);
    p.Y = Clamp(p.Y + p.VelY, MIN_Y, MAX_Y);
  }

  p.HitTop = p.Y - p.HitHalfHeight;
  p.HitBottom = p.Y + p.HitHalfHeight;
  p.HitLeft = p.X - p.HitHalfWidth;
  p.HitRight = p.X + p.HitHalfWidth;

  p.InvincibleTimer -= 1;
  if (p.InvincibleTimer < 0) p.InvincibleTimer = 0;
  p.BlinkOffset = 0;
  if (p.InvincibleTimer > 0) {
    p.BlinkTick += 1;
    // With a period of 3, every fourth update shows the second row of cells.
    if (p.BlinkTick > p.BlinkPeriod) {
      p.BlinkTick = 0;
      p.BlinkOffset = 4;
    }
  }
  p.GraphHandle = p.SpriteHandles[Clamp(p.FacingCell, 0, 2) + p.BlinkOffset];
}

// Returns 1 on the single update of a death that finds no ship left in stock, else 0.
int UpdatePlayerDeath() {
  PlayerStateRecord& p = PlayerState;
  int result = 0;
  if (PlayerHitCount >= 1) {
    if (p.DeathTimer == 0 && p.InvincibleTimer == 0) {
      SpawnEffect(p.X, p.Y, EFFECT_SHIP_BLAST, 0);  // requests the ship's blast sound
      p.DeathTimer = 120;
      // Twice the death time, so protection outlasts the death sequence and covers the new ship's
      // entry.
      p.InvincibleTimer = 240;
      p.Controllable = 0;
      NoMissFlag = 0;
    } else if (p.DeathTimer == 0) {
      return 0;  // invincible: the hit is ignored
    }
  }
  if (p.DeathTimer <= 0) return result;
  p.DeathTimer -= 1;
  const int t = p.DeathTimer;
  if (t == 60) {
    if (ShipsInStock > 0) {
      ShipsInStock -= 1;
      p.EntryTimer = 0;
    } else {
      result = 1;
    }
  }
  if (t >= 60) p.GraphHandle = p.SpriteHandles[3];
  if (t <= 100) return result;
  if (t == 119) {
    SpawnEffect(p.X, p.Y, EFFECT_BLAST_SMALL_SILENT, 0);
    return result;
  }
  // From 118 down to 101, each update scatters one blast round the ship, of the small kind when t
  // divides by 6 (114, 108, 102).
  const int yOffset = GetRand(128) - 64;  // the y offset is drawn first
  const int xOffset = GetRand(128) - 64;
  SpawnEffect(p.X + xOffset, p.Y + yOffset, t % 6 == 0 ? EFFECT_BLAST_SMALL_SILENT : EFFECT_BLAST_TINY, 0);
  return result;
}

// Follows a timetable on StageFrame and so needs a call on each frame: a skipped case would leave
// the old target in place.
int RunEndingFlight() {
  PlayerStateRecord& p = PlayerState;
  const int t = StageFrame;
  auto waypoint = [&](int x, int y) {
    p.EndingTargetX = x;
    p.EndingTargetY = y;
  };
  auto vertical = [&](int step, int y) {
    p.EndingStep = step;
    p.EndingTargetY = y;
  };
  switch (t) {
    case 0:
      p.GraphHandle = p.SpriteHandles[1];
      p.InvincibleTimer = 99999;
      waypoint(320, 250);
      return 0;
    case 140: waypoint(160, 300); break;
    case 260: waypoint(480, 350); break;
    case 380: waypoint(320, 400); break;
    case 549: vertical(1, 500); break;
    case 550: vertical(8, -100); break;
    case 740: vertical(2, 300); break;
    case 1000:
    case 1020: p.GraphHandle = p.SpriteHandles[0]; break;
    case 1010:
    case 1030:
    case 1130: p.GraphHandle = p.SpriteHandles[1]; break;
    case 1100: p.GraphHandle = p.SpriteHandles[2]; break;
    // The descent slows in stages: from y 300, ten frames each of 4, 3 and 2 pixels reach 390,
    // then 1 per frame leads to 420.
    case 1150: vertical(4, 420); break;
    case 1160: vertical(3, 420); break;
    case 1170: vertical(2, 420); break;
    case 1180: vertical(1, 420); break;
    case 1300: vertical(6, -100); break;
    default: break;
  }
  if (t >= 61 && t <= 548) {
    const int dirX = StepToward(p.X, p.EndingTargetX, 4);
    const int dirY = StepToward(p.Y, p.EndingTargetY, 4);
    const int speed = (dirX != 0 && dirY != 0) ? 4 : 5;
    p.X += dirX * speed;
    p.Y += dirY * speed;
    p.FacingCell = dirX + 1;
    p.GraphHandle = p.SpriteHandles[p.FacingCell];
  } else if (t >= 549 && t <= 9998) {
    // The step doubles as the slack, so the ship lands exactly on the target.
    const int dir = StepToward(p.Y, p.EndingTargetY, p.EndingStep);
    p.Y += dir * p.EndingStep;
  }
  return 0;
}

void DrawPlayer() {
  DrawRotaGraph(PlayerState.X, PlayerState.Y, 1.0, 0.0, PlayerState.GraphHandle, TRUE, FALSE);
}
