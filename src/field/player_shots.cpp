#include "field/player_shots.h"

#include "base/game_state.h"
#include "base/sound_requests.h"
#include "field/angles.h"
#include "field/player.h"
#include "platform/platform.h"
#include "records/input.h"

PlayerShotRecord PlayerShots[PLAYER_SHOT_POOL_SIZE];
ShotHitBoxRecord PlayerShotHitBox[PLAYER_SHOT_POOL_SIZE];
ShotControlRecord ShotControl;

namespace {
int LoadedGraphs[3];
}

void ClearPlayerShots() {
  ShotControlRecord& c = ShotControl;
  c.ShotHeld = 0;
  c.ShotLatch = 0;
  c.Cursor = 0;
  c.ListCount = 0;
  c.SpreadCycle = 0;
  c.FireTimer = 0;
  c.BurstLeft = 0;
  c.SpreadStep = SPREAD_BASE;
  for (int& s : c.List) s = 0;
  for (PlayerShotRecord& s : PlayerShots) {
    s = PlayerShotRecord{};
    s.X = NOWHERE;
  }
  for (ShotHitBoxRecord& h : PlayerShotHitBox) h = ShotHitBoxRecord{10, 10, 0, 0, 0, 0};
  c.MuzzleFlashX = NOWHERE;
  c.MuzzleFlashY = 0;
}

void ResetPlayerShots() {
  if (!ResourcesLoaded) {
    LoadDivGraph("data/graph/shot.png", 3, 3, 1, 24, 24, LoadedGraphs);
    KeepGraphDecoded(LoadedGraphs[0]);  // drawn every frame of play: decoded ahead, kept
    PrefetchGraph(LoadedGraphs[0]);
  }
  for (int i = 0; i < 3; ++i) ShotControl.Graphs[i] = LoadedGraphs[i];
  ClearPlayerShots();
}

void RemovePlayerShot(int index) {
  PlayerShotRecord& s = PlayerShots[index];
  s.X = NOWHERE;
  s.Y = 0;
  s.VelX100 = 0;
  s.VelY100 = 0;
  s.Alive = 0;
  ShotHitBoxRecord& h = PlayerShotHitBox[index];
  h.Top = h.Bottom = h.Left = h.Right = 0;
}

void FirePlayerVolley() {
  ShotControlRecord& c = ShotControl;
  int a = 270 - c.SpreadStep;
  for (int n = 0; n < SHOTS_PER_VOLLEY; ++n) {
    PlayerShotRecord& s = PlayerShots[c.Cursor];
    s.Alive = 1;
    s.X = PlayerState.X;
    s.Y = PlayerState.Y - 15;
    s.X100 = s.X * 100;
    s.Y100 = s.Y * 100;
    s.Angle = NormalizeAngle(a);
    s.DrawAngle = DegreesToDrawAngle(s.Angle);
    s.Age = 0;
    s.AnimCell = 0;
    PolarToVector(SHOT_SPEED, s.Angle, s.VelX100, s.VelY100);
    a = s.Angle + c.SpreadStep;
    c.Cursor = (c.Cursor + 1) % PLAYER_SHOT_POOL_SIZE;
  }
  c.MuzzleFlashX = PlayerState.X;
  c.MuzzleFlashY = PlayerState.Y - 25;
  c.SpreadCycle = (c.SpreadCycle + 1) % 4;
  c.SpreadStep = (c.SpreadCycle + 1) * SPREAD_BASE;
  c.FireTimer = 0;
  SoundRequest[SOUND_SHOT] = 1;
}

void UpdatePlayerShots() {
  ShotControlRecord& c = ShotControl;
  c.ListCount = 0;
  for (int i = 0; i < PLAYER_SHOT_POOL_SIZE; ++i) {
    PlayerShotRecord& s = PlayerShots[i];
    if (s.Alive != 1) continue;
    c.List[c.ListCount++] = i;
    s.Y100 += s.VelY100;
    s.X100 += s.VelX100;
    s.X = s.X100 / 100;
    s.Y = s.Y100 / 100;
    if (s.X < 113 || s.X > 527 || s.Y < 1 || s.Y > 479) {
      RemovePlayerShot(i);
    } else {
      ShotHitBoxRecord& h = PlayerShotHitBox[i];
      h.Top = s.Y - h.HalfHeight;
      h.Bottom = s.Y + h.HalfHeight;
      h.Left = s.X - h.HalfWidth;
      h.Right = s.X + h.HalfWidth;
      DamageEnemiesInRect(h.Top, h.Bottom, h.Left, h.Right, s.X, s.Y, i);
    }
    s.Age += 1;
    if (s.Age > 0) s.AnimCell = 1;
  }

  if (PlayerState.Controllable == 1 && StageClearActive == 0) c.ShotHeld = InputState.Shot;
  c.MuzzleFlashX = NOWHERE;
  if (c.ShotHeld == 1) {
    if (c.ShotLatch == 0) {
      c.ShotLatch = 1;
      c.BurstLeft = VOLLEYS_PER_BURST;
    }
  } else {
    c.ShotLatch = 0;
  }
  if (c.FireTimer < VOLLEY_INTERVAL) {
    c.FireTimer += 1;
    return;
  }
  c.FireTimer = VOLLEY_INTERVAL;
  if (c.BurstLeft >= 1 && PlayerState.Controllable == 1) FirePlayerVolley();
  c.FireTimer += 1;
  c.BurstLeft -= 1;
  if (c.BurstLeft <= 0) {
    c.SpreadCycle = 0;
    c.SpreadStep = SPREAD_BASE;
  }
}

void DrawPlayerShots() {
  const ShotControlRecord& c = ShotControl;
  for (int n = 0; n < c.ListCount; ++n) {
    const PlayerShotRecord& s = PlayerShots[c.List[n]];
    const int cell = s.AnimCell >= 0 && s.AnimCell < 3 ? s.AnimCell : 0;
    DrawRotaGraph(s.X, s.Y, 1.0, s.DrawAngle, c.Graphs[cell], TRUE, FALSE);
  }
  DrawRotaGraph(c.MuzzleFlashX, c.MuzzleFlashY, 1.0, 0.0, c.Graphs[2], TRUE, FALSE);
}
