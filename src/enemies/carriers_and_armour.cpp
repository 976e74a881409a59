// The large ground enemies: the carriers of family 1 and the armoured
// vehicles of family 3. Each hull drives, keeps its gun parts on it every
// frame and tears them all down when it dies; the parts aim and fire on
// their own.
#include "base/sound_requests.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"

namespace {

enum {
  CARRIER_PART_FAMILY = 2,
  VEHICLE_PART_FAMILY = 4,
  GROUND_TILE_FAMILY = 0,
  // Remains (kinds of family 0).
  WRECK = 1,
  LARGE_WRECK = 2,
  ONE_SHOT_BLAST = 4,
  NO_REMAINS = -1,
};

// Drive modes of the vehicles that take them from the script (Param1).
enum { DRIVE_STAND = 0, DRIVE_STRAIGHT = 1, DRIVE_STOP = 2 };

// A carrier's picture runs backwards while it climbs against the scroll.
enum { BACKWARDS = 0 };  // Work

int PartSlot(int slot, int k) { return (slot + k + 1) % EnemyPoolSize; }

void LinkParts(EnemyRecord& e, int slot, int count) {
  for (int k = 0; k < count; ++k) e.Link[k] = PartSlot(slot, k);
}

// The hull's death: blast, the parts in Link[0..partCount-1] removed with
// it, then the hull goes with its score and leaves its remains.
bool HullDown(int slot, int blast, int remains, int partCount, int partFamily) {
  const EnemyRecord& e = Enemies[slot];
  if (e.HitPoints >= 1) return false;
  ExplodeEnemy(slot, blast);
  for (int k = 0; k < partCount; ++k) RemovePart(slot, e.Link[k], partFamily);
  if (remains != NO_REMAINS) RemoveLeavingRemains(slot, remains);
  else RemoveEnemy(slot);
  return true;
}

// The carriers' death: their parts go at their next update, without score.
bool CarrierDown(int slot, int partCount) {
  const EnemyRecord& e = Enemies[slot];
  if (e.HitPoints >= 1) return false;
  ExplodeEnemy(slot, 3);
  for (int k = 0; k < partCount; ++k) KillPart(slot, e.Link[k], CARRIER_PART_FAMILY, true);
  RemoveLeavingRemains(slot, LARGE_WRECK);
  return true;
}

// The carriers animate only while they move; Work[BACKWARDS] = 1 runs the
// picture backwards, which the step `back` (count - 1) does.
void StepCarrierAnimation(EnemyRecord& e, int back) {
  if (e.VelX100 == 0 && e.VelY100 == 0) return;
  e.AnimTick += 1;
  if (e.AnimTick >= e.AnimDelay) {
    e.AnimTick = 0;
    e.AnimCell = e.Work[BACKWARDS] == 1 ? (e.AnimCell + back) % e.AnimCellCount
                                : (e.AnimCell + 1) % e.AnimCellCount;
  }
}

void StepWhileMoving(int slot) {
  const EnemyRecord& e = Enemies[slot];
  if (e.VelX100 != 0 || e.VelY100 != 0) StepAnimation(slot);
}

// The three drives of 3/2, 3/3, 3/5 and 3/6.
void DriveByParams(int slot) {
  EnemyRecord& e = Enemies[slot];
  switch (e.Param1) {
    case DRIVE_STAND:
      if (e.Timer == 0) e.VelX100 = 0, e.VelY100 = 0;
      break;
    case DRIVE_STRAIGHT:
      if (e.Timer == 0) SetVelocityAlong(slot, e.Param2, e.Angle);
      break;
    case DRIVE_STOP:
      if (e.Timer == 0) {
        SetVelocityAlong(slot, e.Param2, e.Angle);
        TurnDrawAngle(slot);
      }
      if (e.Timer >= e.Param3 && e.Timer < 999) e.Timer = 999;
      if (e.Timer == 1000 || e.Timer == 1005) HalveVelocity(e);
      if (e.Timer == 1010) e.VelX100 = 0, e.VelY100 = 0;
      break;
    default: break;
  }
}

// 3/0 and 3/1: 150 updates at 1 pixel per frame along the heading, then stop.
void FixedDrive(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (e.Timer == 0) {
    SetVelocityAlong(slot, 100, e.Angle);
    TurnDrawAngle(slot);
  }
  if (e.Timer == 150) e.VelX100 = 0, e.VelY100 = 0;
}

}  // namespace

void RunGunCarrier(int slot) {
  if (CarrierDown(slot, 7)) return;
  EnemyRecord& e = Enemies[slot];
  LinkParts(e, slot, 7);
  // Rides with the ground, climbs against the scroll twice, falls back.
  switch (e.Timer) {
    case 200: e.VelY100 = -150, e.Work[BACKWARDS] = 1; break;
    case 330: e.VelY100 = 0; break;
    case 400: e.VelY100 = -150; break;
    case 530: e.VelY100 = 0; break;
    case 600: e.VelY100 = 100, e.Work[BACKWARDS] = 0; break;
    default: break;
  }
  StepCarrierAnimation(e, 2);
  static const int kAt[7][2] = {{0, -24}, {-26, 18}, {26, 18}, {-8, 18}, {8, 18}, {-8, 34}, {8, 34}};
  for (int k = 0; k < 7; ++k)
    CarryPartAt(slot, k, CARRIER_PART_FAMILY, e.X + kAt[k][0], e.Y + kAt[k][1], 1, 1);
}

void RunHatchCarrier(int slot) {
  enum { VOLLEYS = 1 };  // Work: fans or volleys fired in the current round
  if (CarrierDown(slot, 6)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Param1 != 0) {  // enters from below
    switch (e.Timer) {
      case 0: LinkParts(e, slot, 6), e.VelY100 = -300, e.Work[BACKWARDS] = 1; break;
      case 40: e.Shootable = 1; break;
      case 60: case 70: e.VelY100 /= 2; break;
      case 80: e.VelY100 = 0; break;
      case 110: e.VelY100 = -50; break;
      case 500: e.VelY100 = 50, e.Work[BACKWARDS] = 0; break;
      default: break;
    }
  } else {  // enters from above
    switch (e.Timer) {
      case 0: LinkParts(e, slot, 6), e.VelY100 = 50, e.Work[BACKWARDS] = 0, e.Shootable = 1; break;
      case 40: e.VelY100 = 0; break;
      case 150: e.VelY100 = -50, e.Work[BACKWARDS] = 1; break;
      case 620: e.VelY100 = 50, e.Work[BACKWARDS] = 0; break;
      default: break;
    }
  }
  // Two aimed five-way fans 50 updates apart, then ten three-way volleys.
  if (e.ShotTimer == 100) {
    Fire(slot, e.X, e.Y, {.Speed = 400, .Count = 5, .Spread = 25, .Type = BULLET_MINE, .Snap = 10});
    Fire(slot, e.X, e.Y, {.Speed = 550, .Count = 5, .Spread = 25, .Type = BULLET_MINE, .Snap = 10});
    e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 2;
    if (e.Work[VOLLEYS] == 1) e.ShotTimer = 50;
  } else if (e.ShotTimer == 180) {
    Fire(slot, e.X, e.Y, {.Speed = 700, .Count = 3, .Spread = 30, .Type = BULLET_MINE});
    e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 10;
    e.ShotTimer = e.Work[VOLLEYS] == 0 ? 70 : 175;
  }
  StepCarrierAnimation(e, 3);
  static const int kAt[6][2] = {{-24, 24}, {24, 24}, {-24, 0}, {24, 0}, {-24, -24}, {24, -24}};
  for (int k = 0; k < 6; ++k)
    CarryPartAt(slot, k, CARRIER_PART_FAMILY, e.X + kAt[k][0], e.Y + kAt[k][1], 1, 1);
}

void RunSpinner(int slot) {
  enum { SPIN = 0, SPIN_STEP = 1 };  // Link
  if (HullDown(slot, 3, LARGE_WRECK, 0, 0)) return;
  EnemyRecord& e = Enemies[slot];
  // Link[SPIN]: 0 aiming, 1 about to spin, 2 spinning (Link[SPIN_STEP] degrees per update).
  if (e.Link[SPIN] == 0) {
    if (e.Timer % 3 == 0) e.Angle = TurnToward(e.Angle, AimFrom(slot), 5);
    if (e.Timer == 120) {
      SoundRequest[SOUND_CLANK] = 1;
      e.Timer = 0;
      e.ShotTimer = 990;
      e.Link[SPIN] = 1;
    }
  }
  if (e.Link[SPIN] == 1 && e.Timer == 10) {
    e.Link[SPIN] = 2;
    e.Link[SPIN_STEP] = 12;
  }
  if (e.Link[SPIN] == 2) {
    switch (e.Timer) {
      case 120: case 140: case 160: case 180: case 200: e.Link[SPIN_STEP] -= 2; break;
      case 220: e.Link[SPIN_STEP] -= 1; break;
      default: break;
    }
    e.Angle = (e.Angle + e.Link[SPIN_STEP]) % 360;
  }
  TurnDrawAngle(slot);
  if (e.ShotTimer >= 1000) {
    int a = e.Angle;
    for (int k = 0; k < 4; ++k) {
      if (k > 0) a = e.Work[k] = (e.Angle + 90 * k) % 360;
      PolarToVector(80, a, e.MuzzleX, e.MuzzleY);
      Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY, {.Angle = a, .Speed = 500, .Type = BULLET_DART});
    }
    e.ShotTimer = 996;
  }
}

void RunTwinTurretVehicle(int slot) {  // 3/0
  if (HullDown(slot, 2, WRECK, 2, VEHICLE_PART_FAMILY)) return;
  EnemyRecord& e = Enemies[slot];
  LinkParts(e, slot, 2);
  FixedDrive(slot);
  StepWhileMoving(slot);
  // The turrets stay side by side whatever the heading.
  CarryPartAt(slot, 0, VEHICLE_PART_FAMILY, e.X - 28, e.Y, 1, 1);
  CarryPartAt(slot, 1, VEHICLE_PART_FAMILY, e.X + 28, e.Y, 1, 1);
}

void RunLauncherVehicle(int slot) {  // 3/1
  if (HullDown(slot, 2, WRECK, 1, VEHICLE_PART_FAMILY)) return;
  EnemyRecord& e = Enemies[slot];
  LinkParts(e, slot, 1);
  FixedDrive(slot);
  StepWhileMoving(slot);
  CarryPartOnCentre(slot, 0, VEHICLE_PART_FAMILY, 1, 1);
}

void RunTurretVehicle(int slot) {  // 3/2, 3/3
  if (HullDown(slot, 2, WRECK, 1, VEHICLE_PART_FAMILY)) return;
  EnemyRecord& e = Enemies[slot];
  LinkParts(e, slot, 1);
  DriveByParams(slot);
  StepWhileMoving(slot);
  CarryPartOnCentre(slot, 0, VEHICLE_PART_FAMILY, 1, 1);
}

void RunBunker(int slot) {  // 3/4
  enum { OPEN = 0 };  // Work
  if (HullDown(slot, 2, WRECK, 1, GROUND_TILE_FAMILY)) return;
  EnemyRecord& e = Enemies[slot];
  LinkParts(e, slot, 1);
  switch (e.Timer) {
    case 155: e.ScoreDecay = 20; break;  // its score stood still until now
    case 160: case 165: e.AnimCell += 1; break;
    case 170:
      e.AnimCell += 1;
      e.ShotTimer = 30;
      e.Work[OPEN] = 1;
      e.Shootable = 1;
      break;
    default: break;
  }
  if (e.Work[OPEN] == 1) {
    const int t = e.ShotTimer;
    if ((t == 40 || t == 50 || t == 60) && !ShipOverhead(slot))
      Fire(slot, e.X + e.MuzzleX, e.Y, {.Speed = 650, .Type = BULLET_SPARK});
    e.ShotTimer = e.ShotTimer % 65;
  }
  CarryPartOnCentre(slot, 0, GROUND_TILE_FAMILY, 1, 0);  // the tile follows without the blink
}

void RunHatchVehicle(int slot) {  // 3/5
  enum { LINKED = 0 };  // Work
  if (HullDown(slot, 2, WRECK, 6, VEHICLE_PART_FAMILY)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Work[LINKED] == 0) {
    LinkParts(e, slot, 6);
    e.KeepMaxY += 20;  // the rear guns are not cut off early
    e.Work[LINKED] = 1;
  }
  DriveByParams(slot);
  StepWhileMoving(slot);
  const int mx = e.MuzzleX, my = e.MuzzleY, lx = e.Link[SIDE_PAIR_X], ly = e.Link[SIDE_PAIR_Y];
  int at[6][2];
  if (e.Angle == 90 || e.Angle == 270) {
    const int a[6][2] = {{mx, -my}, {-mx, -my}, {lx, ly}, {-lx, -ly}, {mx, my}, {-mx, my}};
    for (int k = 0; k < 6; ++k) at[k][0] = a[k][0], at[k][1] = a[k][1];
  } else {
    const int a[6][2] = {{-mx, -my}, {-mx, my}, {-lx, -ly}, {lx, ly}, {mx, -my}, {mx, my}};
    for (int k = 0; k < 6; ++k) at[k][0] = a[k][0], at[k][1] = a[k][1];
  }
  for (int k = 0; k < 6; ++k)
    CarryPartAt(slot, k, VEHICLE_PART_FAMILY, e.X + at[k][0], e.Y + at[k][1], 1, 1);
}

void RunLongTurretVehicle(int slot) {  // 3/6
  if (HullDown(slot, 2, ONE_SHOT_BLAST, 2, VEHICLE_PART_FAMILY)) return;
  EnemyRecord& e = Enemies[slot];
  LinkParts(e, slot, 2);
  DriveByParams(slot);
  StepAnimation(slot);
  CarryPartAt(slot, 0, VEHICLE_PART_FAMILY, e.X - e.Link[SIDE_PAIR_X], e.Y - e.Link[SIDE_PAIR_Y], 1, 1);
  CarryPartAt(slot, 1, VEHICLE_PART_FAMILY, e.X + e.Link[SIDE_PAIR_X], e.Y + e.Link[SIDE_PAIR_Y], 1, 1);
}

void RunLauncherCar(int slot) {  // 3/10
  enum { LAUNCHER = 0 };  // Link
  if (HullDown(slot, 2, NO_REMAINS, 0, 0)) return;  // the launcher goes by itself
  EnemyRecord& e = Enemies[slot];
  if (e.Timer == 0) {
    e.Link[LAUNCHER] = PartSlot(slot, 0);
    SetVelocityAlong(slot, e.Param2, e.Angle);
  }
  StepAnimation(slot);
  CarryPartOnCentre(slot, 0, VEHICLE_PART_FAMILY, 1, 1);
}

void RunHatchCar(int slot) {  // 3/11
  if (HullDown(slot, 2, NO_REMAINS, 0, 0)) return;  // the guns go by themselves
  EnemyRecord& e = Enemies[slot];
  if (e.Timer == 0) {
    LinkParts(e, slot, 2);
    SetVelocityAlong(slot, e.Param2, e.Angle);
    PolarToVector(24, NormalizeAngle(e.Angle), e.MuzzleX, e.MuzzleY);
  }
  StepAnimation(slot);
  CarryPartAt(slot, 0, VEHICLE_PART_FAMILY, e.X + e.MuzzleX, e.Y + e.MuzzleY, 1, 1);
  CarryPartAt(slot, 1, VEHICLE_PART_FAMILY, e.X - e.MuzzleX, e.Y - e.MuzzleY, 1, 1);
}
