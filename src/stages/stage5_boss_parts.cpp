// The battleship's parts: the arms, which ride on the first form and fly on
// their own from the second; the chin gun; and the doors and side guns,
// which only animate while the body fires from their places.
#include "stages/stage5_boss.h"

#include "base/sound_requests.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "stages/boss_framework.h"

namespace {

// A part's Link[FLIGHT]: 0 while a form carries it (the doors and side
// guns animate only then); an arm's flight once it flies on its own (1 back
// to its station, 2 the bob, 3 the loop, 4 the enraged station). An arm's
// Work[BOSS_MODE] is its attack, the chin gun's 1 while it fires.
enum { FLIGHT = 0 };  // Link

// (speed, heading) of the left arm's loop by Timer; the right arm flies
// the mirror image (heading + 180).
struct LoopKey {
  // At is matched against Timer by equality, so a key acts on one update and its velocity then
  // holds until the next key. Speed is in hundredths of a pixel, and heading 90 points down the
  // screen.
  int32_t At, Speed, Angle;
};
const LoopKey kLoop[] = {
    {60, 300, 270},  {65, 500, 120},  {70, 600, 150},  {80, 650, 165},
    {90, 800, 180},  {100, 650, 195}, {110, 600, 210}, {115, 500, 240},
    {120, 300, 270}, {125, 500, 300}, {130, 600, 330}, {140, 650, 345},
    {150, 800, 0},   {160, 650, 15},  {170, 600, 30},  {175, 500, 60},
};

// Sets the velocity for the current distance only, so callers repeat it on each update of the
// approach; once they stop, the last velocity stays in force.
void ApproachPoint(EnemyRecord& e, int x, int y) {
  e.VelX100 = ApproachSpeed(e.X, x);
  e.VelY100 = ApproachSpeed(e.Y, y);
}

void MoveArm(EnemyRecord& e, int slot) {
  const bool left = e.Param2 == 0;
  const int t = e.Timer;
  switch (e.Link[FLIGHT]) {
    case 1:  // back to its station across the field, then the bob
      if (5 < t && t < 150) ApproachPoint(e, left ? 465 : 175, 100);
      if (t > 60 && e.VelX100 == 0 && e.VelY100 == 0) {
        e.Timer = 0;
        e.Link[FLIGHT] = 2;
        e.VelX100 = 0;
        e.VelY100 = left ? -100 : 100;
      }
      break;
    case 2:
      if (e.Y < 80) e.VelY100 = 100;
      if (e.Y > 120) e.VelY100 = -100;
      break;
    case 3:  // a looping flight, the two arms mirrored
      if (5 < t && t < 50) ApproachPoint(e, left ? 465 : 175, 100);
      for (const LoopKey& k : kLoop) {
        if (k.At != t) continue;
        SetVelocityAlong(slot, k.Speed, left ? k.Angle : k.Angle + 180);
        if (t == 175) e.Timer = 55;
      }
      break;
    case 4:
      if (5 < t && t < 150) ApproachPoint(e, left ? 440 : 200, 60);
      break;
    default: break;  // 0: carried by the first form
  }
}

void ArmAttacks(EnemyRecord& e, int slot) {
  enum { SHOTS = 1, ROUNDS = 2, AIM_ANGLE = 1 };  // Work
  switch (e.Work[BOSS_MODE]) {
    case 1:  // four aimed shots, five times, then the loop
      if (e.ShotTimer != 60) break;
      FireEnemyBullets(slot, e.X, e.Y, {.Speed = 550, .Snap = 5});
      e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 4;
      if (e.Work[SHOTS] != 0) {
        e.ShotTimer = 56;
        break;
      }
      e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 5;
      if (e.Work[ROUNDS] != 0) {
        e.ShotTimer = 10;
      } else {
        e.Link[FLIGHT] = 3;
        e.Work[BOSS_MODE] = 2;
        e.Timer = 0;
      }
      break;
    case 2:  // drops straight down while it loops
      if (e.ShotTimer != 30) break;
      FireEnemyBullets(slot, e.X, e.Y + e.MuzzleY, {.Angle = 90, .Speed = 600, .Type = BULLET_ARROW});
      e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 27;
      if (e.Work[SHOTS] != 0) {
        e.ShotTimer = 20;
      } else {
        e.Link[FLIGHT] = 1;
        e.Work[BOSS_MODE] = 1;
        e.Timer = 0;
      }
      break;
    case 4:  // enraged: bursts of four along one aim
      if (e.ShotTimer == 30) e.Work[SHOTS] = e.Work[ROUNDS] = 0;
      if (e.ShotTimer == 70) e.Work[AIM_ANGLE] = AngleBetween(e.X, e.Y);
      if (e.ShotTimer == 75) {
        FireEnemyBullets(slot, e.X, e.Y, {.Angle = e.Work[AIM_ANGLE], .Speed = 700});
        e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 4;
        e.ShotTimer = e.Work[ROUNDS] != 0 ? 72 : 60;
      }
      break;
    default: break;
  }
}

}  // namespace

void RunBattleshipArm(int slot) {  // 11/501
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    if (e.Link[FLIGHT] > 0) SpawnEffect(e.X, e.Y, EFFECT_BLAST_MEDIUM, 0);
    RemoveEnemy(slot);  // pays its bonus when shot down
    return;
  }
  MoveArm(e, slot);
  ArmAttacks(e, slot);
  if (e.Link[FLIGHT] > 0) StepAnimation(slot);
}

void RunBattleshipChinGun(int slot) {  // 8/501
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    RemoveEnemy(slot);
    return;
  }
  if (0 < e.AnimCell && e.AnimCell < 3 && e.Timer % 3 == 0) e.AnimCell += 1;  // opening
  enum { AIM_ANGLE = 1 };  // Work
  if (e.Work[BOSS_MODE] != 1) return;
  switch (e.ShotTimer) {
    case 200: case 240: SoundRequest[SOUND_CLANK] = 1; break;
    default: break;
  }
  switch (e.ShotTimer) {
    case 200: case 203: case 206: e.AnimCell += 1; break;
    case 220:
      e.Work[AIM_ANGLE] = AngleBetween(e.X, e.Y + e.MuzzleY);
      [[fallthrough]];
    case 225: case 230:
      FireEnemyBullets(slot, e.X, e.Y + e.MuzzleY, {.Angle = e.Work[AIM_ANGLE], .Speed = 850, .Type = BULLET_MINE});
      break;
    case 240: case 243: case 246: e.AnimCell -= 1; break;
    case 280: e.ShotTimer = 155; break;
    default: break;
  }
}

void RunBattleshipGunDoor(int slot) {  // 7/501
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    RemoveEnemy(slot);
    return;
  }
  if (e.Link[FLIGHT] != 0) return;
  switch (e.Timer) {
    case DOOR_OPEN + 1: case DOOR_OPEN + 4: case DOOR_OPEN + 7:
    case DOOR_OPEN_WIDE + 4: case DOOR_OPEN_WIDE + 7:
      e.AnimCell += 1;
      break;
    case DOOR_OPEN_WIDE + 1: e.AnimCell += 4; break;
    case DOOR_CLOSE + 1: case DOOR_CLOSE + 4:
    case DOOR_CLOSE_WIDE + 1: case DOOR_CLOSE_WIDE + 4:
      e.AnimCell -= 1;
      break;
    case DOOR_CLOSE + 7:
      e.AnimCell -= 1;
      e.Timer = 0;
      break;
    case DOOR_CLOSE_WIDE + 7:
      e.AnimCell -= 4;
      e.Timer = 0;
      break;
    default: break;
  }
}

void RunBattleshipWingDoor(int slot) {  // 7/502
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    RemoveEnemy(slot);
    return;
  }
  if (e.Link[FLIGHT] != 0) return;
  switch (e.Timer) {
    case DOOR_OPEN_WIDE + 1: case DOOR_OPEN_WIDE + 4: case DOOR_OPEN_WIDE + 7:
      e.AnimCell += 1;
      break;
    case DOOR_CLOSE_WIDE + 1: case DOOR_CLOSE_WIDE + 4: e.AnimCell -= 1; break;
    case DOOR_CLOSE_WIDE + 7:
      e.AnimCell -= 1;
      e.Timer = 0;
      break;
    default: break;
  }
}

void RunBattleshipSideGun(int slot) {  // 10/501
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    RemoveEnemy(slot);
    return;
  }
  if (e.Link[FLIGHT] != 0) return;
  switch (e.Timer) {
    case DOOR_CLOSE_WIDE + 1: e.AnimCell = 3; break;  // the firing flash
    case DOOR_CLOSE_WIDE + 10: case DOOR_CLOSE_WIDE + 16: e.AnimCell -= 1; break;
    case DOOR_CLOSE_WIDE + 22:
      e.AnimCell -= 1;
      e.Timer = 0;
      break;
    default: break;
  }
}
