// The last boss's final form: a small fast core that bounces around the upper
// field, easing through a few slow frames at every turn. It fires alternating
// shots straight down, crossing triple bursts and aimed pairs; below 3500 hit
// points it enrages, bounces wider and faster and sweeps two streams across
// the lower half with groups of aimed fans. Its death is the shared boss
// death, which ends the fight.
#include "base/sound_requests.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "stages/boss_framework.h"
#include "stages/stage6_boss.h"
#include "stages/stage_script.h"

namespace {

enum {
  DESTROYED_LINK = 19,
  TURN_START = 9000,
  ENRAGED = 2,
};

// One step of a turn: the velocity times Mul, divided by Div (truncating).
struct TurnKey {
  int32_t At, Mul, Div;
};

// The turns of the two phases: every turn ends on exactly the former speed
// with the other sign.
constexpr TurnKey kCalmTurnX[] = {{9000, 1, 2}, {9002, 1, 2}, {9004, 1, 3}, {9006, 1, 5},
                                  {9008, -1, 1}, {9010, 5, 1}, {9012, 3, 1}, {9014, 2, 1},
                                  {9016, 2, 1}};
constexpr TurnKey kCalmTurnY[] = {{9000, 1, 2}, {9002, 1, 5}, {9004, -1, 1}, {9008, 5, 1},
                                  {9010, 2, 1}};
constexpr TurnKey kWildTurnX[] = {{9000, 1, 2}, {9002, 1, 2}, {9004, 1, 2}, {9006, 1, 2},
                                  {9008, -1, 1}, {9010, 2, 1}, {9012, 2, 1}, {9014, 2, 1},
                                  {9016, 2, 1}};
constexpr TurnKey kWildTurnY[] = {{9000, 1, 2}, {9002, 1, 2}, {9004, 1, 5}, {9006, -1, 1},
                                  {9008, 5, 1}, {9010, 2, 1}, {9012, 2, 1}};

struct BounceRules {
  const TurnKey* TurnX;
  int32_t TurnXCount;
  const TurnKey* TurnY;
  int32_t TurnYCount;
  int32_t EndY;                // the y turn's last count
  int32_t NextRight, NextLeft;  // where the next x turn begins, per direction
  int32_t LowY, HighY;
};

constexpr BounceRules kCalm = {kCalmTurnX, 9, kCalmTurnY, 5, 9012, 420, 220, 70, 150};
constexpr BounceRules kWild = {kWildTurnX, 9, kWildTurnY, 7, 9014, 440, 200, 60, 170};

void RunTurn(int32_t& velocity, int32_t counter, const TurnKey* keys, int count) {
  for (int k = 0; k < count; ++k)
    if (keys[k].At == counter) velocity = velocity * keys[k].Mul / keys[k].Div;
}

// The body's Link words: PHASE (0 the entry, 1 the calm bounce, 2 the wild
// one), the bounce's turn clocks TURN_X and TURN_Y, its DIRECTION across
// (0 to the right, 1 to the left) and TURN_AT_X, where the x turn starts.
// Work[BOSS_MODE] is the attack.
enum { PHASE = 0, TURN_X = 1, TURN_Y = 2, DIRECTION = 3, TURN_AT_X = 4 };  // Link

void Entry(EnemyRecord& e) {
  e.VelX100 = ApproachSpeed(e.X, 320);
  e.VelY100 = ApproachSpeed(e.Y, 90);
  switch (e.Timer) {
    case 60:
      SoundRequest[SOUND_ARPEGGIO] = 1;
      e.AnimCell += 1;
      break;
    case 63: case 66: e.AnimCell += 1; break;
    case 70: e.TouchesPlayer = 1; break;
    case 100:
      e.Timer = 0;
      e.ShotTimer = 0;
      e.Link[PHASE] = 1;
      e.Work[BOSS_MODE] = 1;
      break;
    default: break;
  }
}

// The start of a bounce: a push out that speeds up over 15 frames.
void Launch(EnemyRecord& e, bool wild) {
  if (!wild) {
    switch (e.Timer) {
      case 45: e.VelX100 = 100; e.VelY100 = 50; break;
      case 50: e.VelX100 = 200; e.VelY100 = 100; break;
      case 55: e.VelX100 = 300; e.VelY100 = 150; break;
      case 60: e.Link[DIRECTION] = 0; e.Link[TURN_AT_X] = 430; break;
      default: break;
    }
    return;
  }
  const int sign = e.Link[DIRECTION] == 0 ? 1 : -1;
  switch (e.Timer) {
    case 30:
      SoundRequest[SOUND_CLANK] = 1;
      e.AnimCell += 1;
      break;
    case 33: case 36: e.AnimCell += 1; break;
    case 45:
      if (e.X < 320) {
        e.Link[DIRECTION] = 0;
        e.VelX100 = 400;
      } else {
        e.Link[DIRECTION] = 1;
        e.VelX100 = -400;
      }
      e.VelY100 = 300;
      break;
    case 50: e.VelX100 = 600 * sign; e.VelY100 = 400; break;
    case 55: e.VelX100 = 800 * sign; e.VelY100 = 500; break;
    case 60: e.Link[TURN_AT_X] = e.Link[DIRECTION] == 0 ? 430 : 210; break;
    default: break;
  }
}

void Bounce(EnemyRecord& e) {
  const bool wild = e.Link[PHASE] == 2;
  const BounceRules& r = wild ? kWild : kCalm;
  Launch(e, wild);
  if (e.Timer >= 61) {
    int32_t& cx = e.Link[TURN_X];
    int32_t& cy = e.Link[TURN_Y];
    if (cx > 10 && cx < TURN_START) {
      if ((e.Link[DIRECTION] == 0 && e.X >= e.Link[TURN_AT_X]) || (e.Link[DIRECTION] == 1 && e.X <= e.Link[TURN_AT_X])) cx = 8999;
    }
    if (cy > 10 && cy < TURN_START && (e.Y < r.LowY || e.Y >= r.HighY)) cy = 8999;
  }
  RunTurn(e.VelX100, e.Link[TURN_X], r.TurnX, r.TurnXCount);
  if (e.Link[TURN_X] == 9020) {
    e.Link[TURN_X] = 0;
    e.Link[DIRECTION] = e.Link[DIRECTION] == 0 ? 1 : 0;
    e.Link[TURN_AT_X] = e.Link[DIRECTION] == 0 ? r.NextRight : r.NextLeft;
  }
  RunTurn(e.VelY100, e.Link[TURN_Y], r.TurnY, r.TurnYCount);
  if (e.Link[TURN_Y] == r.EndY) e.Link[TURN_Y] = 0;
  e.Link[TURN_X] += 1;
  e.Link[TURN_Y] += 1;
}

// Mode 1: alternating shots straight down; crossing triple bursts on a second
// clock; aimed pairs from the shoulders on a third.
void CalmAttack(int s) {
  enum { MUZZLE_DX = 1, SECOND_CLOCK = 3, THIRD_CLOCK = 4, BURSTS = 5 };  // Work
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer == 1) e.Work[MUZZLE_DX] = e.MuzzleX;
  if (e.ShotTimer == 10) {
    FireEnemyBullets(s, e.X - e.Work[MUZZLE_DX], e.Y + e.MuzzleY,
        {.Angle = 90, .Speed = 550, .Type = BULLET_BOLT, .Sound = SOUND_GUN});
    e.Work[MUZZLE_DX] = -e.Work[MUZZLE_DX];
    e.ShotTimer = 2;
  }
  switch (e.Work[SECOND_CLOCK]) {
    case 210: e.Work[BURSTS] = 0; break;
    case 300:
      if (e.Work[BURSTS] == 0) SoundRequest[SOUND_WAIL] = 1;
      FireEnemyBullets(s, e.X, e.Y + e.MuzzleDistance,
          {.Angle = 267 - 35 * e.Work[BURSTS], .Speed = 850, .Count = 3, .Spread = 2, .SpeedStep = -200, .Type = BULLET_DART});
      FireEnemyBullets(s, e.X, e.Y + e.MuzzleDistance,
          {.Angle = 273 + 35 * e.Work[BURSTS], .Speed = 450, .Count = 3, .Spread = 2, .SpeedStep = 200, .Type = BULLET_DART});
      e.Work[THIRD_CLOCK] = 125;
      e.Work[BURSTS] = (e.Work[BURSTS] + 1) % 10;
      e.Work[SECOND_CLOCK] = e.Work[BURSTS] != 0 ? 298 : 180;
      break;
    default: break;
  }
  if (e.Work[THIRD_CLOCK] > 150) {
    FireTwin(s, 40, e.Y - 12, {.Speed = 600}, AIM);
    e.Work[THIRD_CLOCK] = 130;
  }
  e.Work[SECOND_CLOCK] += 1;
  e.Work[THIRD_CLOCK] += 1;
}

// Mode 2: two streams sweeping across the lower half in opposite senses, and
// groups of four aimed fans.
void WildAttack(int s) {
  enum { SWEEP = 1, SWEEP_STEP = 2, SECOND_CLOCK = 3, FANS = 4 };  // Work
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer == 1) {
    e.Work[SWEEP] = 0;
    e.Work[SWEEP_STEP] = 1;
  }
  if (e.ShotTimer == 10) {
    FireTwin(s, e.MuzzleX, e.Y + e.MuzzleY,
        {.Angle = 234 - 18 * e.Work[SWEEP], .Speed = 550, .Type = BULLET_BOLT, .Sound = SOUND_GUN}, 306 + 18 * e.Work[SWEEP], SOUND_GUN);
    e.Work[SWEEP] += e.Work[SWEEP_STEP];
    if (e.Work[SWEEP] >= 16 || e.Work[SWEEP] <= 0) e.Work[SWEEP_STEP] = -e.Work[SWEEP_STEP];
    e.ShotTimer = 6;
  }
  switch (e.Work[SECOND_CLOCK]) {
    case 150:
      FireEnemyBullets(s, e.X + e.MuzzleDistance, e.Y,
          {.Speed = 850, .Count = 11, .Spread = 32, .Type = BULLET_DART, .Sound = e.Work[FANS] == 0 ? 3 : 0});
      RepeatTrigger(e.Work[FANS], 4, e.Work[SECOND_CLOCK], 144);
      break;
    case 160:
      e.Work[SECOND_CLOCK] = 126;
      return;  // no count in this update
    default: break;
  }
  e.Work[SECOND_CLOCK] += 1;
}

void Enrage(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.HitPoints >= 3500 || e.Work[BOSS_MODE] >= ENRAGED) return;
  e.VelX100 = 0;
  e.VelY100 = 0;
  e.Link[PHASE] = 2;
  e.Work[BOSS_MODE] = ENRAGED;
  for (int k = 1; k < EnemyWorkSlots; ++k) {  // all but the phase and the mode
    e.Link[k] = 0;
    e.Work[k] = 0;
  }
  e.Timer = 0;
  e.ShotTimer = -45;
  e.AnimCell = 4;
  SpawnEffect(e.X, e.Y, EFFECT_BLAST_MEDIUM, 0);
}

}  // namespace

void RunBossCore(int s) {  // 9/702
  EnemyRecord& e = Enemies[s];
  if (e.HitPoints < 1) {
    if (e.Link[DESTROYED_LINK] != 1) {
      e.Link[DESTROYED_LINK] = 1;
      BeginFinalDestruction(s, nullptr, 0);  // the large blast and the score
      e.TouchesPlayer = 0;
      BossPresent = 0;  // the timeline stops the music
    }
    BossDeathSequence(e.X, e.Y, s, e.Timer);  // ends the fight at Timer 180
    return;
  }
  if (e.Link[PHASE] == 0) Entry(e);
  else Bounce(e);
  switch (e.Work[BOSS_MODE]) {
    case 1: CalmAttack(s); break;
    case ENRAGED: WildAttack(s); break;
    default: break;
  }
  Enrage(s);
}
