// The ending's show. The controller (11/901) runs three stages: a barrage
// of blasts over the ground, then the roll, whose lines (11/903) glide in
// along the two bands (11/902) and out again, then the close, where the
// bands slide out and the last two lines meet in the middle. Each time it
// clears BossPresent the ending timeline runs on from its next hold.
// Nothing here checks hit points: the ending cannot be shot.
#include "stages/ending.h"

#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/effects.h"
#include "platform/platform.h"
#include "stages/stage_script.h"

namespace {

enum { STAGE_BARRAGE = 0, STAGE_ROLL = 1, STAGE_CLOSE = 2 };
enum { STAGE = 0, BLAST_X = 1, BLAST_Y = 2, SMALL_BLAST_CLOCK = 3 };  // Link
enum { UPPER_BAND = 10, LOWER_BAND = 11 };  // Link words of the bands' slots
enum { REPEATS = 1 };  // Work: a repeating barrage step's round

// The four points of the big blasts that end the barrage.
const int kBigBlasts[4][2] = {{320, 100}, {128, 250}, {512, 250}, {320, 400}};

// A barrage step that repeats: counts Work[REPEATS] round modulo n and, until it
// wraps, sets Timer back so the step comes again (trigger - back) later.
void RepeatStep(EnemyRecord& e, int n, int back) {
  e.Work[REPEATS] = (e.Work[REPEATS] + 1) % n;
  if (e.Work[REPEATS] != 0) e.Timer = back;
}

void RunBarrage(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (e.Timer <= 200 && e.Link[SMALL_BLAST_CLOCK] % 10 == 0) {
    for (int i = 0; i < 4; ++i) {
      const int x = GetRand(384) + 128;
      const int y = GetRand(448) + 16;
      SpawnEffect(x, y, EFFECT_BLAST_SMALL, 0);
    }
  }
  e.Link[SMALL_BLAST_CLOCK] += 1;

  switch (e.Timer) {
    case 0:
      e.Link[UPPER_BAND] = (slot + 1) % EnemyPoolSize;
      e.Link[LOWER_BAND] = (slot + 2) % EnemyPoolSize;
      break;
    case 110:  // a row of 15 from right to left
      SpawnEffect(512 - 25 * e.Work[REPEATS], 50, EFFECT_BLAST_MEDIUM, 1);
      RepeatStep(e, 15, 104);
      break;
    case 150:  // 8 large ones from left to right
      SpawnEffect(128 + 40 * e.Work[REPEATS], 50, EFFECT_BLAST_LARGE, 1);
      RepeatStep(e, 8, 132);
      break;
    case 170:  // two rows closing in from both sides
      SpawnEffect(128 + 25 * e.Work[REPEATS], 30, EFFECT_BLAST_MEDIUM, 1);
      SpawnEffect(512 - 25 * e.Work[REPEATS], 30, EFFECT_BLAST_MEDIUM, 1);
      RepeatStep(e, 18, 163);
      break;
    case 200: {  // 25 scattered over the upper field
      e.Link[BLAST_X] = GetRand(384) + 128;
      e.Link[BLAST_Y] = GetRand(300);
      SpawnEffect(e.Link[BLAST_X], e.Link[BLAST_Y], EFFECT_BLAST_MEDIUM, 1);
      RepeatStep(e, 25, 190);
      break;
    }
    case 300:
      for (const auto& p : kBigBlasts) SpawnEffect(p[0], p[1], EFFECT_BOSS_BLAST, 0);
      for (const auto& p : kBigBlasts) SpawnEnemy(96, -16, 0, Kind::ExplosionEmitter, 1, p[0], p[1], 0, 0);
      BossPresent = 0;
      break;
    case 760:
      e.Timer = 0;
      e.Link[STAGE] = STAGE_ROLL;
      break;
    default: break;
  }
}

// Both bands eased toward their rows (they are the controller's own set-up
// parts, so their slots hold nothing else while it runs).
void MoveBands(const EnemyRecord& e, int upperY, int lowerY) {
  EnemyRecord& upper = Enemies[e.Link[UPPER_BAND]];
  EnemyRecord& lower = Enemies[e.Link[LOWER_BAND]];
  upper.VelY100 = ApproachSpeed(upper.Y, upperY);
  lower.VelY100 = ApproachSpeed(lower.Y, lowerY);
}

void SpawnLine(int line, int direction) {
  if (direction == 0) SpawnEnemy(-150, 32, 0, Kind::EndingRollLine, 1, line, 0, 0, 0);
  else SpawnEnemy(790, 448, 0, Kind::EndingRollLine, 1, line, 1, 0, 0);
}

// The roll: by Timer, the line sent along the upper band (from the left)
// and the one along the lower band (from the right); -1 sends none.
struct RollStep {
  int Timer, Left, Right;
};
const RollStep kRoll[] = {
    {150, 0, 1},   {450, 2, 3},    {750, 4, -1},   {1050, 5, -1},  {1350, 6, -1},
    {1750, 7, 8},  {2050, -1, 9},  {2350, 10, 11}, {2650, 12, 13},
};

void RunRoll(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (e.Timer < 150) MoveBands(e, 32, 448);
  for (const RollStep& step : kRoll) {
    if (e.Timer != step.Timer) continue;
    if (step.Left >= 0) SpawnLine(step.Left, 0);
    if (step.Right >= 0) SpawnLine(step.Right, 1);
  }
  if (e.Timer == 2950) {
    e.Timer = 0;
    e.Link[STAGE] = STAGE_CLOSE;
  }
}

void RunClose(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (e.Timer < 150) MoveBands(e, -30, 510);
  if (e.Timer == 150) {
    RemoveEnemy(e.Link[UPPER_BAND]);
    RemoveEnemy(e.Link[LOWER_BAND]);
    BossPresent = 0;
  }
  if (e.Timer == 350) {
    SpawnEnemy(-150, 220, 0, Kind::EndingRollLine, 1, 14, 0, 0, 0);
    SpawnEnemy(790, 260, 0, Kind::EndingRollLine, 1, 15, 1, 0, 0);
    RemoveEnemy(slot);
  }
}

// The last two lines rush in, meet in the middle one above the other, rest
// and leave in opposite directions.
void RunMeetingLine(EnemyRecord& e, int slot, int sign) {
  if (e.Timer > 40 && e.Timer < 200) e.VelX100 = ApproachSpeed(e.X, 320);
  switch (e.Timer) {
    case 1: e.VelX100 = sign * 1000; break;
    case 200: e.VelX100 = sign * 50; break;
    case 205: e.VelX100 *= 2; break;
    case 210: e.VelX100 = e.VelX100 * 3 / 2; break;
    case 215: e.VelX100 = e.VelX100 * 5 / 3; break;
    case 220: e.VelX100 *= 2; break;
    case 300: RemoveEnemy(slot); break;
    default: break;
  }
}

// How long a line waits at rest before leaving, counted in its age: line 3
// stays on the lower band longer than the others, line 7 on the upper band.
bool StillWaiting(const EnemyRecord& e) {
  if (e.Param1 == 3) return e.ShotTimer <= 1109;
  if (e.Param1 == 7) return e.ShotTimer <= 509;
  return false;
}

// Lines 0 to 13 glide in, slow to a stop in the middle of their band, and
// go on out of the far side.
void RunGlidingLine(EnemyRecord& e, int slot, int sign) {
  switch (e.Timer) {
    case 1: e.VelX100 = sign * 600; break;
    case 70: case 75: case 80: e.VelX100 /= 2; break;
    case 85: e.VelX100 /= 5; break;
    case 90: e.VelX100 = 0; break;
    case 210:
      if (StillWaiting(e)) e.Timer = 209;
      else e.VelX100 = sign * 50;
      break;
    case 215: case 220: case 230: e.VelX100 *= 2; break;
    case 225: e.VelX100 = e.VelX100 * 3 / 2; break;
    case 350: RemoveEnemy(slot); break;
    default: break;
  }
}

}  // namespace

void RunEndingController(int slot) {
  switch (Enemies[slot].Link[STAGE]) {
    case STAGE_BARRAGE: RunBarrage(slot); break;
    case STAGE_ROLL: RunRoll(slot); break;
    case STAGE_CLOSE: RunClose(slot); break;
    default: break;
  }
}

void RunEndingRollLine(int slot) {
  EnemyRecord& e = Enemies[slot];
  const int sign = e.Param2 == 0 ? 1 : -1;
  if (e.Param1 == 14 || e.Param1 == 15) RunMeetingLine(e, slot, sign);
  else RunGlidingLine(e, slot, sign);
}
