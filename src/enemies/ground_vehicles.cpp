// Family 5: the small ground targets. Tanks drive along the ground with a
// turret on top; emplacements stand still, open a hatch and fire, holding
// their fire while the ship is right over them.
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"

namespace {

enum { TURRET_FAMILY = 6 };

// A tank's Link word holding its turret's slot.
enum { TURRET = 0 };

// Tank drive modes (Param1).
enum { DRIVE_STAND = 0, DRIVE_STRAIGHT = 1, DRIVE_TURN = 2, DRIVE_STOP = 3 };

// The emplacements' death: a small blast and a burning wreck left behind.
bool EmplacementDown(int slot) {
  const EnemyRecord& e = Enemies[slot];
  if (e.HitPoints >= 1) return false;
  ExplodeEnemy(slot, 1);
  RemoveLeavingRemains(slot, 0);
  return true;
}

void AimAtShip(int slot, int step) {
  Enemies[slot].Angle = TurnToward(Enemies[slot].Angle, AimFrom(slot), step);
}

}  // namespace

void RunTank(int slot) {
  enum { TURNS = 0 };  // Work: turns made in the current nine
  EnemyRecord& e = Enemies[slot];
  e.Link[TURRET] = (slot + 1) % EnemyPoolSize;
  if (e.HitPoints < 1) {
    const int turret = e.Link[TURRET];
    const bool blowsUp = e.Variant == 10 || e.Variant == 11;
    ExplodeEnemy(slot, 1);
    RemovePart(slot, turret, TURRET_FAMILY);
    RemoveLeavingRemains(slot, blowsUp ? 3 : 0);
    return;
  }
  TurnDrawAngle(slot);
  switch (e.Param1) {
    case DRIVE_STAND:
      if (e.Timer == 0) e.VelX100 = 0, e.VelY100 = 0;
      break;
    case DRIVE_STRAIGHT:
      if (e.Timer == 0) SetVelocityAlong(slot, e.Param2, e.Angle);
      break;
    case DRIVE_TURN:
      // Nine turns of 10 degrees, one every 5 updates, after the straight run.
      if (e.Timer == 0) SetVelocityAlong(slot, e.Param2, e.Angle);
      if (e.Timer >= e.Param3 && e.Timer < 999) e.Timer = 1004;
      if (e.Timer == 1005) {
        e.Angle = NormalizeAngle(e.Param4 == 0 ? e.Angle + 10 : e.Angle - 10);
        SetVelocityAlong(slot, e.Param2, e.Angle);
        TurnDrawAngle(slot);
        e.Work[TURNS] = (e.Work[TURNS] + 1) % 9;
        if (e.Work[TURNS] != 0) e.Timer = 1000;
      }
      break;
    case DRIVE_STOP:
      if (e.Timer == 0) SetVelocityAlong(slot, e.Param2, e.Angle);
      if (e.Timer == 1000 || e.Timer == 1005) HalveVelocity(e);
      if (e.Timer == 1010) e.VelX100 = 0, e.VelY100 = 0;
      if (e.Timer >= e.Param3 && e.Timer < 999) e.Timer = 999;
      break;
    default: break;
  }
  if (e.VelX100 != 0 || e.VelY100 != 0) StepAnimation(slot);  // tracks turn only when driving
  CarryPartOnCentre(slot, 0, TURRET_FAMILY, 1, 1);
}

void RunHatchEmplacement(int slot) {
  if (EmplacementDown(slot)) return;
  EnemyRecord& e = Enemies[slot];
  StepHatchCells(e, 3, 0);  // the hatch of 5/5 and 5/6: three cells
  if (e.ShotTimer == 60 && !ShipOverhead(slot)) Fire(slot, e.X, e.Y,
      {.Angle = 90, .Speed = 550, .Type = BULLET_BOLT});
}

void RunTripleHatchEmplacement(int slot) {
  if (EmplacementDown(slot)) return;
  EnemyRecord& e = Enemies[slot];
  StepHatchCells(e, 3, 20);
  if (e.ShotTimer == 60 && !ShipOverhead(slot)) {
    Fire(slot, e.X, e.Y, {.Angle = 90, .Speed = 500, .Type = BULLET_ARROW});
    Fire(slot, e.X - e.MuzzleX, e.Y, {.Angle = 100, .Speed = 600, .Type = BULLET_ARROW});
    Fire(slot, e.X + e.MuzzleX, e.Y, {.Angle = 80, .Speed = 600, .Type = BULLET_ARROW});
  }
}

void RunTwinTurretEmplacement(int slot) {
  enum { SET_UP = 0 };  // Link
  if (EmplacementDown(slot)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Link[SET_UP] = 1;
    e.Work[TWIN_GUN_SIDE] = 18;  // the guns sit 18 pixels either side of the nose
  }
  AimAtShip(slot, 10);
  TurnDrawAngle(slot);
  if (e.ShotTimer % 45 == 0 && !ShipOverhead(slot)) TwinGunVolley(slot, 450, 4);
}

void RunBurstEmplacement(int slot) {
  enum { FIRING = 0, SHOTS = 1 };  // Work
  if (EmplacementDown(slot)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Work[FIRING] == 0) {
    AimAtShip(slot, 10);
    TurnDrawAngle(slot);
    if (e.ShotTimer == 60) {
      if (!ShipOverhead(slot)) {
        e.Work[FIRING] = 1;
        ComputeMuzzle(slot);
      }
      e.ShotTimer = 0;
    }
  }
  // Six fast shots along the frozen aim, two updates apart.
  if (e.Work[FIRING] == 1 && e.ShotTimer % 2 == 0) {
    Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY, {.Angle = e.Angle, .Speed = 1000, .Type = BULLET_LANCE});
    e.Work[SHOTS] += 1;
    if (e.Work[SHOTS] == 6) {
      e.ShotTimer = 0;
      e.Work[FIRING] = 0;
      e.Work[SHOTS] = 0;
    }
  }
}

void RunDropEmplacement(int slot) {
  enum { FIRING = 0, SHOTS = 1 };  // Work
  if (EmplacementDown(slot)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.ShotTimer == 60 && e.Work[FIRING] == 0) {
    if (!ShipOverhead(slot)) e.Work[FIRING] = 1;
    e.ShotTimer = 0;
  }
  if (e.Work[FIRING] == 1) {
    if (e.ShotTimer % 3 == 0) {
      Fire(slot, e.X, e.Y + e.MuzzleDistance, {.Angle = 90, .Speed = 700, .Type = BULLET_BOLT});
      e.Work[SHOTS] += 1;
    }
    if (e.Work[SHOTS] > 5) {
      e.ShotTimer = 30;
      e.Work[FIRING] = 0;
      e.Work[SHOTS] = 0;
    }
  }
  if (e.Work[FIRING] == 1) StepAnimation(slot);
}

void RunCreepingTank(int slot) {
  EnemyRecord& e = Enemies[slot];
  e.Link[TURRET] = (slot + 1) % EnemyPoolSize;
  if (e.HitPoints < 1) {  // no wreck; the turret goes by itself
    ExplodeEnemy(slot, 1);
    RemoveEnemy(slot);
    return;
  }
  // Param1 is the speed here and Param2 the straight run.
  switch (e.Timer) {
    case 0: SetVelocityAlong(slot, e.Param1, e.Angle); break;
    case 1005: case 1010: case 1015: HalveVelocity(e); break;
    case 1020: e.VelX100 = 0, e.VelY100 = 0; break;
    case 1050: SetVelocityAlong(slot, 50, e.Angle); break;
    case 1055: case 1060: DoubleVelocity(e); break;
    case 1065: SetVelocityAlong(slot, e.Param1, e.Angle); break;
    default: break;
  }
  if (e.Timer < 1000 && e.Timer > e.Param2) e.Timer = 1000;
  StepAnimation(slot);
  CarryPartOnCentre(slot, 0, TURRET_FAMILY, 1, 1);
}
