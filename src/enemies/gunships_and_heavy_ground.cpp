// The heavy kinds: three large air gunships (7/0 and 7/1 carry four guns
// each, 7/2 fires two counter-rotating streams and a row of fans) and four
// heavy ground enemies that ride the scroll (3/7 a four-barrel emplacement,
// 3/8 a tank aiming at the ship, 3/9 a burst tank, 3/12 a hatch battery).
// None of them turns its picture. Each routine tests for death first, then
// runs its Timer keyframes, its ShotTimer triggers, its animation and, for
// the gunships with guns, the placing of the guns.
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"
#include "field/player.h"

namespace {

enum {
  GUN_FAMILY = 8,
  GUNS = 4,
};

struct GunOffset {
  int Dx, Dy;
};
// Link[0..3]: the two burst guns ahead of and behind the centre, then the
// two side guns.
constexpr GunOffset kFourGunOffsets[GUNS] = {{0, 48}, {0, -48}, {-49, 0}, {49, 0}};
// Link[0..3]: the front twin guns, then the rear ones.
constexpr GunOffset kFourTurretOffsets[GUNS] = {{-32, 40}, {32, 40}, {-32, -32}, {32, -32}};

void TakeGunSlots(int slot) {
  for (int k = 0; k < GUNS; ++k) Enemies[slot].Link[k] = (slot + 1 + k) % EnemyPoolSize;
}

void PlaceGuns(int slot, const GunOffset* offsets) {
  const EnemyRecord& e = Enemies[slot];
  for (int k = 0; k < GUNS; ++k)
    CarryPartAt(slot, k, GUN_FAMILY, e.X + offsets[k].Dx, e.Y + offsets[k].Dy, 0, 0);
}

// The large blast; only the hull's score is credited, its remaining guns go
// with it for nothing.
bool GunshipDown(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints >= 1) return false;
  for (int k = 0; k < GUNS; ++k)
    if (HoldsPart(slot, e.Link[k], GUN_FAMILY)) Enemies[e.Link[k]].ScoreValue = 0;
  ExplodeEnemy(slot, 3);
  RemoveEnemy(slot);
  for (int k = 0; k < GUNS; ++k) RemovePart(slot, e.Link[k], GUN_FAMILY);
  return true;
}

// The medium blast and what is left on the ground (0/4 a one-shot explosion,
// 0/1 burning wreckage). The enemy is removed before the remains are spawned:
// when the spawn ring has come round to the enemy's own slot, the remains
// take the freed slot instead of overwriting the enemy before its score is
// credited.
bool GroundHeavyDown(int slot, int remains) {
  if (Enemies[slot].HitPoints >= 1) return false;
  ExplodeEnemy(slot, 2);
  RemoveLeavingRemains(slot, remains);
  return true;
}

// The drive of 3/8 and 3/9: Param1 hundredths per frame, braking on the
// updates after Timer passed Param2 (never when Param2 is 0).
void Drive(EnemyRecord& e) {
  switch (e.Timer) {
    case 0: e.VelY100 = e.Param1; break;
    case 1000: case 1005: e.VelY100 /= 2; break;
    case 1010: e.VelY100 = 0; break;
    default: break;
  }
  if (e.Timer < 999 && e.Param2 != 0 && e.Timer > e.Param2) e.Timer = 999;
}

void StepAnimationWhileMoving(int slot) {
  const EnemyRecord& e = Enemies[slot];
  if (e.VelX100 != 0 || e.VelY100 != 0) StepAnimation(slot);
}

}  // namespace

void RunFourGunGunship(int slot) {  // 7/0
  if (GunshipDown(slot)) return;
  EnemyRecord& e = Enemies[slot];
  switch (e.Timer) {
    case 0:
      e.VelY100 = 150;
      TakeGunSlots(slot);
      break;
    case 100: e.VelY100 = 100; break;
    case 110: e.VelY100 = 50; break;
    case 280: e.VelY100 = 100; break;
    case 290: e.VelY100 = 150; break;
    default: break;
  }
  StepAnimation(slot);
  PlaceGuns(slot, kFourGunOffsets);
}

void RunFourTurretGunship(int slot) {  // 7/1
  if (GunshipDown(slot)) return;
  EnemyRecord& e = Enemies[slot];
  switch (e.Timer) {
    case 0:
      e.VelY100 = 50;
      TakeGunSlots(slot);
      break;
    case 500: e.VelY100 = 100; break;
    case 600: e.VelY100 = 150; break;
    default: break;
  }
  // Two rings of eight, 30 updates apart, every 130 updates.
  switch (e.ShotTimer) {
    case 200: Fire(slot, e.X, e.Y, {.Angle = 0, .Speed = 500, .Count = 8, .Spread = 45}); break;
    case 230:
      Fire(slot, e.X, e.Y, {.Angle = 23, .Speed = 500, .Count = 8, .Spread = 45});
      e.ShotTimer = 100;
      break;
    default: break;
  }
  StepAnimation(slot);
  PlaceGuns(slot, kFourTurretOffsets);
}

void RunSpiralGunship(int slot) {  // 7/2
  enum { SHOTS = 0 };  // Work
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    ExplodeEnemy(slot, 3);
    RemoveEnemy(slot);
    return;
  }
  switch (e.Timer) {
    case 0: SetVelocityAlong(slot, 300, e.Angle); break;
    case 80: case 90: HalveVelocity(e); break;
    case 100:
      e.VelX100 = 0;
      e.VelY100 = 0;
      break;
    case 130: e.VelY100 = -100; break;
    case 140: case 150: e.VelY100 *= 2; break;
    case 160: e.VelY100 = -600; break;
    default: break;
  }
  // 25 pairs of streams on consecutive updates, turning 20 degrees a shot
  // in opposite senses; Work[SHOTS] counts both patterns.
  if (e.ShotTimer == 90) {
    Fire(slot, e.X - e.MuzzleX, e.Y, {.Angle = 95 + 20 * e.Work[SHOTS], .Speed = 600, .Type = BULLET_BOLT});
    Fire(slot, e.X + e.MuzzleX, e.Y, {.Angle = 85 - 20 * e.Work[SHOTS], .Speed = 600, .Type = BULLET_BOLT});
    e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 25;
    if (e.Work[SHOTS] != 0) e.ShotTimer = 89;
  }
  // Then five aimed fans of one to five bullets, each slower than the last.
  if (e.ShotTimer == 100) {
    Fire(slot, e.X, e.Y - e.MuzzleY,
        {.Speed = (15 - e.Work[SHOTS]) * 50, .Count = e.Work[SHOTS] + 1, .Spread = 30, .Type = BULLET_DART, .Sound = SOUND_GUN, .Snap = 5});
    e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 5;
    if (e.Work[SHOTS] != 0) e.ShotTimer = 94;
  }
  StepAnimation(slot);
}

void RunFourBarrelEmplacement(int slot) {  // 3/7
  enum { PAIRS = 1 };  // Work: pairs fired in the current five
  if (GroundHeavyDown(slot, 4)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.ShotTimer == 0) e.KeepMaxY += 20;
  // Five pairs from the lower barrels, splayed 20 degrees out from straight
  // down, then five aimed pairs from the upper barrels.
  if (e.ShotTimer == 60) {
    Fire(slot, e.X - e.MuzzleX, e.Y + e.MuzzleY, {.Angle = 110, .Speed = 750, .Type = BULLET_BOLT});
    Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY, {.Angle = 70, .Speed = 750, .Type = BULLET_BOLT});
    e.Work[PAIRS] = (e.Work[PAIRS] + 1) % 5;
    if (e.Work[PAIRS] != 0) e.ShotTimer = 54;
  }
  if (e.ShotTimer == 120) {
    Fire(slot, e.X - e.MuzzleX, e.Y - e.MuzzleY, {.Speed = 750, .Type = BULLET_BOLT, .Snap = 5});
    Fire(slot, e.X + e.MuzzleX, e.Y - e.MuzzleY, {.Speed = 750, .Type = BULLET_BOLT, .Snap = 5});
    e.Work[PAIRS] = (e.Work[PAIRS] + 1) % 5;
    if (e.Work[PAIRS] != 0) e.ShotTimer = 114;
  }
  if (e.ShotTimer == 130) e.ShotTimer = 10;
  StepAnimation(slot);
}

void RunAimingTank(int slot) {  // 3/8
  enum { PAIRS = 1 };  // Work: parallel pairs fired so far
  if (GroundHeavyDown(slot, 1)) return;
  EnemyRecord& e = Enemies[slot];
  e.Angle = TurnToward(e.Angle, AimFrom(slot), 5);
  Drive(e);
  // Six pairs of parallel shots along the aim, then a V open toward the ship
  // with its outer bullets fastest.
  if (e.ShotTimer == 70) {
    Fire(slot, e.X - e.MuzzleX, e.Y, {.Angle = e.Angle, .Speed = 500, .Type = BULLET_BOLT});
    Fire(slot, e.X + e.MuzzleX, e.Y, {.Angle = e.Angle, .Speed = 500, .Type = BULLET_BOLT});
    e.Work[PAIRS] = (e.Work[PAIRS] + 1) % 6;
    if (e.Work[PAIRS] != 0) e.ShotTimer = 64;
  }
  if (e.ShotTimer == 85) {
    Fire(slot, e.X, e.Y, {.Angle = e.Angle - 25, .Speed = 600, .Count = 3, .Spread = 10, .SpeedStep = -100});
    Fire(slot, e.X, e.Y, {.Angle = e.Angle + 25, .Speed = 400, .Count = 3, .Spread = 10, .SpeedStep = 100});
    e.ShotTimer = 60;
  }
  StepAnimationWhileMoving(slot);
}

void RunBurstTank(int slot) {  // 3/9
  if (GroundHeavyDown(slot, 1)) return;
  EnemyRecord& e = Enemies[slot];
  Drive(e);
  // An aimed burst of four: a fast one, a pair 20 degrees apart, a slow one.
  const int y = e.Y + e.MuzzleY;
  switch (e.ShotTimer) {
    case 60: Fire(slot, e.X, y, {.Speed = 700, .Type = BULLET_DART, .Snap = 5}); break;
    case 63: Fire(slot, e.X, y,
        {.Speed = 600, .Count = 2, .Spread = 20, .Type = BULLET_DART, .Snap = 5}); break;
    case 66:
      Fire(slot, e.X, y, {.Speed = 500, .Type = BULLET_DART, .Snap = 5});
      e.ShotTimer = 20;
      break;
    default: break;
  }
  StepAnimationWhileMoving(slot);
}

void RunHatchBattery(int slot) {  // 3/12
  enum { SWEEP_ANGLE = 1, SWEEP_STEP = 2, SHOTS = 3 };  // Work
  if (GroundHeavyDown(slot, 1)) return;
  EnemyRecord& e = Enemies[slot];
  // The hatch is the picture: cells 0..3 closed to open, a 76-update cycle.
  switch (e.Timer) {
    case 89: case 92: case 95: e.AnimCell += 1; break;
    case 120: case 123: e.AnimCell -= 1; break;
    case 126:
      e.AnimCell -= 1;
      e.Timer = 50;
      e.ShotTimer = 50;
      break;
    default: break;
  }
  // Five double shots sweeping 60 degrees across the aim, toward larger
  // headings when the ship is to the right. A volley the ship interrupts by
  // standing overhead goes on in the next cycle with the stored sweep.
  if (e.ShotTimer != 100) return;
  if (e.Work[SHOTS] == 0) {
    const int aim = AimFrom(slot);
    e.Work[SWEEP_ANGLE] = aim;
    if (e.X < PlayerState.X) {
      e.Work[SWEEP_STEP] = 15;
      e.Work[SWEEP_ANGLE] = NormalizeAngle(aim - 30);
    } else {
      e.Work[SWEEP_STEP] = -15;
      e.Work[SWEEP_ANGLE] = NormalizeAngle(aim + 30);
    }
  }
  if (ShipOverhead(slot)) return;
  Fire(slot, e.X, e.Y, {.Angle = e.Work[SWEEP_ANGLE], .Speed = 550, .Count = 2, .SpeedStep = 200, .Type = BULLET_DART});
  e.Work[SWEEP_ANGLE] += e.Work[SWEEP_STEP];
  e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 5;
  if (e.Work[SHOTS] != 0) e.ShotTimer = 97;
}
