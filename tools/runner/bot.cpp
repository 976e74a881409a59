#include "bot.h"

#include <cstdlib>

#include "base/game_state.h"
#include "enemies/enemy_pool.h"
#include "field/enemy_bullets.h"
#include "field/player.h"
#include "field/replay_save.h"
#include "frontend/front_end.h"
#include "frontend/grid_cursor.h"
#include "frontend/results.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "records/replay_files.h"

namespace {

enum {
  LOOKAHEAD = 14,      // frames of straight flight judged per move
  SAME_BULLET = 300,   // hundredths of a pixel off its course: a new bullet in the slot
  SHIP_HALF = 5,
  FIELD_LEFT = 154, FIELD_RIGHT = 486, FIELD_TOP = 42, FIELD_BOTTOM = 438,
  HOME_Y = 390,        // where the ship waits when nothing threatens it
  BURST_PERIOD = 12,   // a new press every 12 frames keeps the bursts going
  BURST_PRESS = 3,
};

// The name the bot gives its ranking entry and its replay: glyph codes.
constexpr int kBotName[] = {1, 14, 19};
constexpr int kBotNameLength = 3;

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

void Press(int key) { SetInjectedKey(key, 1); }

// How long each bullet has been in sight: a slot that comes alive, or whose
// bullet is not where the last one was heading, holds a new bullet.
void AgeBullets(BotState& bot) {
  for (int i = 0; i < ENEMY_BULLET_POOL_SIZE; ++i) {
    const EnemyBulletRecord& b = EnemyBullets[i];
    const bool alive = b.Alive == 1;
    const bool same = alive && bot.BulletWasAlive[i] && std::abs(b.X100 - bot.BulletNextX100[i]) <= SAME_BULLET &&
                      std::abs(b.Y100 - bot.BulletNextY100[i]) <= SAME_BULLET;
    bot.BulletAge[i] = same ? bot.BulletAge[i] + 1 : 0;
    bot.BulletWasAlive[i] = alive ? 1 : 0;
    bot.BulletNextX100[i] = b.X100 + b.VelX100;
    bot.BulletNextY100[i] = b.Y100 + b.VelY100;
  }
}

// Danger of flying straight in direction (mx, my) for LOOKAHEAD frames:
// each predicted contact costs more the sooner it comes.
long Danger(const BotState& bot, int mx, int my) {
  const int speed = (mx != 0 && my != 0) ? 4 : 5;
  long danger = 0;
  for (int i = 0; i < ENEMY_BULLET_POOL_SIZE; ++i) {
    const EnemyBulletRecord& b = EnemyBullets[i];
    if (b.Alive != 1 || bot.BulletAge[i] < bot.ReactionFrames) continue;
    const int rx = SHIP_HALF + EnemyBulletHitBox[i].HalfWidth + bot.Margin;
    const int ry = SHIP_HALF + EnemyBulletHitBox[i].HalfHeight + bot.Margin;
    int sx = PlayerState.X, sy = PlayerState.Y;
    for (int t = 1; t <= LOOKAHEAD; ++t) {
      sx = Clamp(sx + mx * speed, FIELD_LEFT, FIELD_RIGHT);
      sy = Clamp(sy + my * speed, FIELD_TOP, FIELD_BOTTOM);
      const int bx = (b.X100 + b.VelX100 * t) / 100, by = (b.Y100 + b.VelY100 * t) / 100;
      if (std::abs(sx - bx) < rx && std::abs(sy - by) < ry) {
        danger += 1000 / t;
        break;
      }
    }
  }
  for (int i = 0; i < EnemyPoolSize; ++i) {
    const EnemyRecord& e = Enemies[i];
    if (e.Alive != 1 || e.TouchesPlayer != 1) continue;
    const int rx = SHIP_HALF + EnemyHitBox[i].HalfWidth + bot.Margin;
    const int ry = SHIP_HALF + EnemyHitBox[i].HalfHeight + bot.Margin;
    int sx = PlayerState.X, sy = PlayerState.Y;
    for (int t = 1; t <= LOOKAHEAD; ++t) {
      sx = Clamp(sx + mx * speed, FIELD_LEFT, FIELD_RIGHT);
      sy = Clamp(sy + my * speed, FIELD_TOP, FIELD_BOTTOM);
      const int ex = e.X + e.VelX100 * t / 100, ey = e.Y + e.VelY100 * t / 100;
      if (std::abs(sx - ex) < rx && std::abs(sy - ey) < ry) {
        danger += 2000 / t;
        break;
      }
    }
  }
  return danger;
}

// The x to line up on: the shootable enemy above the ship nearest across.
int TargetX() {
  int best = -1, bestDist = 1 << 30;
  for (const EnemyRecord& e : Enemies) {
    if (e.Alive != 1 || e.Shootable != 1) continue;
    if (e.X < 128 || e.X > 512 || e.Y < 16 || e.Y > PlayerState.Y - 24) continue;
    const int d = std::abs(e.X - PlayerState.X);
    if (d < bestDist) {
      bestDist = d;
      best = e.X;
    }
  }
  return best < 0 ? 320 : best;
}

void Play(const BotState& bot) {
  if ((bot.Frame + bot.FirePhase) % BURST_PERIOD < BURST_PRESS) Press(KEY_INPUT_Z);
  if (bot.Sit != 0) return;
  const int goalX = TargetX();
  long bestCost = 0;
  int bestX = 0, bestY = 0;
  bool first = true;
  for (int my = -1; my <= 1; ++my)
    for (int mx = -1; mx <= 1; ++mx) {
      const int speed = (mx != 0 && my != 0) ? 4 : 5;
      const int x = Clamp(PlayerState.X + mx * speed, FIELD_LEFT, FIELD_RIGHT);
      const int y = Clamp(PlayerState.Y + my * speed, FIELD_TOP, FIELD_BOTTOM);
      const long cost = Danger(bot, mx, my) * 100 + std::abs(x - goalX) * 2 + std::abs(y - HOME_Y);
      if (first || cost < bestCost) {
        first = false;
        bestCost = cost;
        bestX = mx;
        bestY = my;
      }
    }
  if (bestX < 0) Press(KEY_INPUT_LEFT);
  if (bestX > 0) Press(KEY_INPUT_RIGHT);
  if (bestY < 0) Press(KEY_INPUT_UP);
  if (bestY > 0) Press(KEY_INPUT_DOWN);
}

// One step of the grid selector toward a cell, or the confirm on it.
void SteerGrid(int target, int columns, int rows) {
  const int row = Grid.Cell / columns, col = Grid.Cell % columns;
  const int trow = target / columns, tcol = target % columns;
  if (row != trow) Press(((trow - row + rows) % rows) * 2 <= rows ? KEY_INPUT_DOWN : KEY_INPUT_UP);
  else if (col != tcol) Press(((tcol - col + columns) % columns) * 2 <= columns ? KEY_INPUT_RIGHT : KEY_INPUT_LEFT);
  else Press(KEY_INPUT_Z);
}

void EnterName() {
  const int target = Results.EntryLength < kBotNameLength ? kBotName[Results.EntryLength] : NAME_CELL_END;
  SteerGrid(target, NAME_GRID_COLUMNS, NAME_GRID_ROWS);
}

void DriveResults(const BotState& bot) {
  switch (Results.ResultsStep) {
    case RESULTS_RANK_NAME:
    case RESULTS_REPLAY_NAME: EnterName(); break;
    case RESULTS_QUESTION:
      if (Results.ResultsTimer == 0) break;
      if (Results.ReplayOverflow) Press(KEY_INPUT_Z);
      else SteerGrid(bot.ReplaySlot >= 0 ? 0 : 1, 1, 2);
      break;
    case RESULTS_SLOT: SteerGrid(bot.ReplaySlot, 1, 10); break;
    default: break;
  }
}

}  // namespace

void BotChooseKeys(BotState& bot) {
  ++bot.Frame;
  ClearInjectedKeys();
  if (GameScene == SCENE_PLAY) {
    AgeBullets(bot);
    Play(bot);
    return;
  }
  // Menus and the name grid act on presses: every other frame is a release.
  if (bot.PressedLast) {
    bot.PressedLast = 0;
    return;
  }
  if (GameScene == SCENE_FRONT_END && MenuPage == PAGE_TITLE) {
    if (++bot.TitleFrames < 30) return;  // a look at the title first
    if (FrontEnd.Cursor != 0) Press(KEY_INPUT_UP);
    else Press(KEY_INPUT_Z);
  } else if (GameScene == SCENE_RESULTS) {
    DriveResults(bot);
  } else {
    return;
  }
  bot.PressedLast = 1;
}

void SaveBotReplay(const BotState& bot) {
  int name[5] = {NAME_CODE_BLANK, NAME_CODE_BLANK, NAME_CODE_BLANK, NAME_CODE_BLANK, NAME_CODE_BLANK};
  for (int i = 0; i < kBotNameLength; ++i) name[i] = kBotName[i];
  SaveReplay(name, bot.ReplaySlot);
}
