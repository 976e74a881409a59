// Family 9, variants 0 to 11: the medium gunships. Each flies a scripted
// entry, a firing phase and an exit, keyed on Timer (movement) and ShotTimer
// (firing); three of them show their gun hatches opening in the picture.
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"

namespace {

enum { GUN_FAMILY = 10 };

// The hatch ships keep their hatch state (0 shut .. 4 open) in Work[HATCH]
// and draw cell base + 2 * hatch state; the base cell runs the two-cell
// engine animation.
enum { HATCH = 0 };

void StepHatchPicture(EnemyRecord& e, int32_t& base) {
  e.AnimTick += 1;
  if (e.AnimTick >= e.AnimDelay) {
    e.AnimTick = 0;
    base = (base + 1) % e.AnimCellCount;
  }
  e.AnimCell = base + 2 * e.Work[HATCH];
}

// (x, y) + distance along angle.
void PointAlong(const EnemyRecord& e, int distance, int angle, int32_t& x, int32_t& y) {
  int dx = 0, dy = 0;
  // Callers pass sums such as Angle + 90, which can reach 360 or more or drop below 0, so the
  // heading is normalized first.
  PolarToVector(distance, NormalizeAngle(angle), dx, dy);
  x = e.X + dx;
  y = e.Y + dy;
}

void HatchBomber(int slot) {  // 9/0
  enum { ENGINE_CELL = 1, VOLLEY_ANGLE = 2 };  // and Work[HATCH]
  EnemyRecord& e = Enemies[slot];
  switch (e.Timer) {
    case 0: e.KeepMaxY += 20, SetVelocityAlong(slot, 120, 90); break;
    case 180: DoubleVelocity(e); break;
    default: break;
  }
  // Three shots along one aim, a 67-update cycle with the hatch open.
  switch (e.ShotTimer) {
    case 79: case 82: case 85: e.Work[HATCH] += 1; break;
    case 90:
      e.Work[VOLLEY_ANGLE] = AimFrom(slot);
      Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY,
          {.Angle = e.Work[VOLLEY_ANGLE], .Speed = 600, .Type = BULLET_MINE, .Snap = 5});
      break;
    case 98: case 106:
      Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY,
          {.Angle = e.Work[VOLLEY_ANGLE], .Speed = 600, .Type = BULLET_MINE, .Snap = 5});
      break;
    case 110: case 113: e.Work[HATCH] -= 1; break;
    case 116: e.Work[HATCH] -= 1, e.ShotTimer = 50; break;
    default: break;
  }
  StepHatchPicture(e, e.Work[ENGINE_CELL]);
}

void BobbingGunship(int slot) {  // 9/1
  enum { AIMING = 0, FAN_COUNT = 1, AIMED_COUNT = 2 };  // Work
  enum { ROUNDS = 0 };                                 // Link
  EnemyRecord& e = Enemies[slot];
  switch (e.Timer) {
    case 0: SetVelocityAlong(slot, 150, 90); break;
    case 100:
      SetVelocityAlong(slot, 30, 270);
      e.ShotTimer = 0;
      e.Work[AIMING] = 1;
      break;
    case 130: case 160: e.VelY100 = -e.VelY100; break;
    case 190:
      SetVelocityAlong(slot, 150, 90);
      if (e.Link[ROUNDS] <= 0) {  // the whole pattern runs twice
        e.Timer = 0;
        e.ShotTimer = 0;
        e.Link[ROUNDS] += 1;
        e.Work[AIMING] = 0;
      }
      break;
    default: break;
  }
  if (e.Work[AIMING] == 1) {
    if (e.ShotTimer == 30) {
      Fire(slot, e.X, e.Y + e.MuzzleY, {.Speed = 500, .Count = 2, .Spread = 30, .Snap = 5});
      e.Work[AIMED_COUNT] = (e.Work[AIMED_COUNT] + 1) % 3;
      if (e.Work[AIMED_COUNT] != 0) e.ShotTimer = 20;
    }
  } else if (e.ShotTimer == 60) {
    Fire(slot, e.X + e.MuzzleX, e.Y, {.Angle = 90, .Speed = 600, .Type = BULLET_ARROW});
    Fire(slot, e.X - e.MuzzleX, e.Y, {.Angle = 90, .Speed = 600, .Type = BULLET_ARROW});
    e.Work[FAN_COUNT] = (e.Work[FAN_COUNT] + 1) % 5;
    if (e.Work[FAN_COUNT] != 0) e.ShotTimer = 52;
  }
  StepAnimation(slot);
}

void Sweeper(int slot) {  // 9/2
  // Work: the firing phase (1 opening, 2 open), the two guns' points and
  // stream angles, the stream's flag and shot count, the engine cell.
  enum { PHASE = 1, GUN_A_X = 2, GUN_A_Y = 3, GUN_B_X = 4, GUN_B_Y = 5, ANGLE_A = 6, ANGLE_B = 7 };
  enum { STREAMING = 8, STREAM_SHOTS = 9, ENGINE_CELL = 10 };
  EnemyRecord& e = Enemies[slot];
  switch (e.Timer) {
    case 0: SetVelocityAlong(slot, 200, e.Angle), e.KeepMaxX += 20; break;
    case 60: case 70: case 80: HalveVelocity(e); break;
    case 90: e.VelX100 = 0, e.VelY100 = 0; break;
    case 95: e.ShotTimer = 0, e.Work[PHASE] = 1; break;
    case 120: e.VelY100 = 25; break;
    case 130: case 140: case 150: e.VelY100 *= 2; break;
    case 200: if (e.Y < 300) e.Timer = 20; break;  // stops and fires again further down
    default: break;
  }
  if (e.Work[PHASE] > 0) {
    switch (e.ShotTimer) {
      case 3: case 6: case 9: e.Work[HATCH] += 1; break;
      case 12:
        e.Work[HATCH] += 1;
        e.Work[PHASE] = 2;
        PointAlong(e, e.MuzzleDistance, 0, e.Work[GUN_A_X], e.Work[GUN_A_Y]);    // gun A, right
        PointAlong(e, e.MuzzleDistance, 180, e.Work[GUN_B_X], e.Work[GUN_B_Y]);  // gun B, left
        e.Work[ANGLE_A] = NormalizeAngle(AngleBetween(e.Work[GUN_A_X], e.Work[GUN_A_Y]) - 80);
        e.Work[ANGLE_B] = NormalizeAngle(AngleBetween(e.Work[GUN_B_X], e.Work[GUN_B_Y]) + 80);
        e.Work[STREAMING] = 1;
        break;
      case 30: case 33: case 36: e.Work[HATCH] -= 1; break;
      case 39: e.Work[HATCH] -= 1, e.Work[PHASE] = 0; break;
      default: break;
    }
  }
  // Two streams of seven shots sweeping toward each other across the ship.
  if (e.Work[STREAMING] == 1 && e.ShotTimer % 3 == 0) {
    e.Work[ANGLE_A] = NormalizeAngle(e.Work[ANGLE_A] + 20);
    e.Work[ANGLE_B] = NormalizeAngle(e.Work[ANGLE_B] - 20);
    Fire(slot, e.Work[GUN_A_X], e.Work[GUN_A_Y], {.Angle = e.Work[ANGLE_A], .Speed = 550});
    Fire(slot, e.Work[GUN_B_X], e.Work[GUN_B_Y], {.Angle = e.Work[ANGLE_B], .Speed = 550});
    e.Work[STREAM_SHOTS] += 1;
    if (e.Work[STREAM_SHOTS] == 7) e.Work[STREAMING] = 0, e.Work[STREAM_SHOTS] = 0;
  }
  StepHatchPicture(e, e.Work[ENGINE_CELL]);
}

void Swooper(int slot) {  // 9/3
  // Work: volleys of this round, ticks of five between volleys, firing on, the two
  // guns' points and aims, each pair's spread and the aim beside the ship.
  enum { VOLLEYS = 0, TICKS = 1, FIRING = 2, GUN_A_X = 5, GUN_A_Y = 6, GUN_B_X = 7, GUN_B_Y = 8 };
  enum { AIM_A = 9, AIM_B = 10, PAIR_SPREAD = 11, AIM_BESIDE = 12 };
  // Link: set up, stopping (after Param1 updates), leaving and its heading.
  enum { SET_UP = 0, STOPPING = 1, LEAVING = 2, LEAVING_HEADING = 3 };
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Work[PAIR_SPREAD] = 40;  // spread of each gun's pair
    e.Work[AIM_BESIDE] = 20;  // each gun aims this far beside the ship
    SetVelocityAlong(slot, 500, e.Angle);
    e.Link[SET_UP] = 1;
  }
  if (e.Link[STOPPING] == 0 && e.Timer > e.Param1) {
    e.Timer = 0;
    e.Link[STOPPING] = 1;
  }
  if (e.Link[STOPPING] == 1) {
    switch (e.Timer) {
      case 10: case 20: case 30: HalveVelocity(e); break;
      case 40: e.VelX100 = 0, e.VelY100 = 0; break;
      case 50: e.Work[FIRING] = 1; break;
      case 110:
        e.Link[LEAVING] = 1;
        e.Link[LEAVING_HEADING] = NormalizeAngle(e.Angle + 180);
        SetVelocityAlong(slot, 20, e.Link[LEAVING_HEADING]);
        break;
      case 130: case 140: case 150: case 160: DoubleVelocity(e); break;
      default: break;
    }
    e.Angle = TurnToward(e.Angle, e.Timer >= 110 ? 270 : 90, 5);
  }
  TurnDrawAngle(slot);
  if (e.ShotTimer >= 26 && e.Work[FIRING] == 1) {
    if (e.Work[TICKS] == 5) {
      if (e.Angle == 90 || e.Angle == 270) {
        PointAlong(e, e.MuzzleDistance, e.Angle + 90, e.Work[GUN_A_X], e.Work[GUN_A_Y]);
        PointAlong(e, e.MuzzleDistance, e.Angle - 90, e.Work[GUN_B_X], e.Work[GUN_B_Y]);
        e.Work[AIM_A] = NormalizeAngle(AngleBetween(e.Work[GUN_A_X], e.Work[GUN_A_Y]) + e.Work[AIM_BESIDE]);
        e.Work[AIM_B] = NormalizeAngle(AngleBetween(e.Work[GUN_B_X], e.Work[GUN_B_Y]) - e.Work[AIM_BESIDE]);
        Fire(slot, e.Work[GUN_A_X], e.Work[GUN_A_Y],
            {.Angle = e.Work[AIM_A], .Speed = 500, .Count = 2, .Spread = e.Work[PAIR_SPREAD]});
        Fire(slot, e.Work[GUN_B_X], e.Work[GUN_B_Y],
            {.Angle = e.Work[AIM_B], .Speed = 500, .Count = 2, .Spread = e.Work[PAIR_SPREAD]});
      }
      e.Work[TICKS] = 0;
      if (e.Work[VOLLEYS] >= 1) {
        e.Work[VOLLEYS] = 0;
        e.ShotTimer = 0;
      } else {
        e.Work[VOLLEYS] += 1;
      }
    }
    e.Work[TICKS] += 1;
  }
}

void TwinPodGunboat(int slot) {  // 9/4
  enum { LEFT_GUN = 0, RIGHT_GUN = 1 };  // Link: the pod guns' slots
  EnemyRecord& e = Enemies[slot];
  switch (e.Timer) {
    case 0:
      e.KeepMaxY += 20;
      e.VelY100 = 200;
      e.Link[LEFT_GUN] = (slot + 1) % EnemyPoolSize;
      e.Link[RIGHT_GUN] = (slot + 2) % EnemyPoolSize;
      break;
    case 40: case 50: HalveVelocity(e); break;
    case 150:  // the guns switch to their fixed diagonal fire
      for (int k = 0; k < 2; ++k) {
        if (!HoldsPart(slot, e.Link[k], GUN_FAMILY)) continue;
        Enemies[e.Link[k]].Work[POD_GUN_FIXED_FIRE] = 1;
        Enemies[e.Link[k]].ShotTimer = 0;
      }
      break;
    case 170: e.VelY100 = 100; break;
    case 175: e.VelY100 = 200; break;
    case 180: e.VelY100 = 300; break;
    case 185: e.VelY100 = 400; break;
    case 190: e.VelY100 = 500; break;
    default: break;
  }
  StepAnimation(slot);
  CarryPartAt(slot, 0, GUN_FAMILY, e.X - 28, e.Y, 0, 1);
  CarryPartAt(slot, 1, GUN_FAMILY, e.X + 28, e.Y, 0, 1);
}

void PodGunboat(int slot) {  // 9/5
  enum { VOLLEYS = 0 };  // Work
  enum { GUN = 0 };      // Link: the pod gun's slot
  EnemyRecord& e = Enemies[slot];
  switch (e.Timer) {
    case 0:
      e.KeepMaxY += 20;
      e.VelY100 = 300;
      e.Link[GUN] = (slot + 1) % EnemyPoolSize;
      break;
    case 30: case 40: case 50: HalveVelocity(e); break;
    case 230: case 240: case 250: DoubleVelocity(e); break;
    default: break;
  }
  if (e.ShotTimer == 60 || e.ShotTimer == 170) {
    const int d = e.MuzzleDistance;
    Fire(slot, e.X - d, e.Y + d, {.Angle = 100, .Speed = 550, .Count = 2, .Spread = 20, .Type = BULLET_BOLT});
    Fire(slot, e.X + d, e.Y + d, {.Angle = 80, .Speed = 550, .Count = 2, .Spread = 20, .Type = BULLET_BOLT});
    e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 3;
    if (e.Work[VOLLEYS] != 0) e.ShotTimer = 50;
    else if (HoldsPart(slot, e.Link[GUN], GUN_FAMILY)) Enemies[e.Link[GUN]].ShotTimer = 1000;
  }
  StepAnimation(slot);
  CarryPartOnCentre(slot, 0, GUN_FAMILY, 0, 1);
}

void Spreader(int slot) {  // 9/6
  enum { PAIRS = 0, AIMED_FANS = 1 };  // Work
  EnemyRecord& e = Enemies[slot];
  switch (e.Timer) {
    case 0: e.VelY100 = 200; break;
    case 60: case 210: e.VelY100 /= 2; break;
    case 220: e.VelY100 = 0; break;
    case 240: e.VelY100 = -50; break;
    case 250: case 260: e.VelY100 *= 2; break;
    case 270: e.VelY100 = e.VelY100 * 3 / 2; break;
    default: break;
  }
  if (e.Timer > 210 && e.ShotTimer % 3 == 0) {
    e.Angle = TurnToward(e.Angle, 270, 5);
    TurnDrawAngle(slot);
  }
  switch (e.ShotTimer) {
    case 60:  // seven backward pairs opening from 0 to 360 degrees
      Fire(slot, e.X, e.Y,
          {.Angle = 270, .Speed = 500, .Count = 2, .Spread = 60 * e.Work[PAIRS], .Type = BULLET_ARROW});
      e.Work[PAIRS] = (e.Work[PAIRS] + 1) % 7;
      if (e.Work[PAIRS] != 0) e.ShotTimer = 58;
      break;
    case 70:
      Fire(slot, e.X, e.Y, {.Speed = 500, .Count = 5, .Spread = 30, .Type = BULLET_MINE, .Snap = 5});
      e.Work[AIMED_FANS] = (e.Work[AIMED_FANS] + 1) % 2;
      if (e.Work[AIMED_FANS] == 1) e.ShotTimer = 20;
      break;
    case 150: case 165: case 180: case 195: {
      const int a = 40 + (e.ShotTimer - 150) / 15 * 10;  // 40, 50, 60, 70 and mirrored
      Fire(slot, e.X, e.Y, {.Angle = a, .Speed = 550, .Count = 2, .Spread = 30, .Type = BULLET_MINE});
      Fire(slot, e.X, e.Y, {.Angle = 180 - a, .Speed = 550, .Count = 2, .Spread = 30, .Type = BULLET_MINE});
      break;
    }
    default: break;
  }
  StepAnimation(slot);
}

void ColumnGunship(int slot) {  // 9/7
  enum { SHOTS = 0 };                    // Work
  enum { COURSE = 0, GUN_OPENING = 1 };  // Link
  EnemyRecord& e = Enemies[slot];
  // Link[COURSE]: 0 taking its column (Param1), 2 leaving.
  if (e.Link[COURSE] == 0) {
    e.VelX100 = ApproachSpeed(e.X, e.Param1);
    if (e.VelX100 == 0) e.Timer = 0;
  } else if (e.Link[COURSE] == 2) {
    switch (e.Timer) {
      case 30:
        e.VelX100 = e.X > 320 ? -100 : 100;
        e.VelY100 = -50;
        break;
      case 35: case 40: DoubleVelocity(e); break;
      default: break;
    }
  }
  if (e.AnimCell < 3) {  // the gun opens in three steps after 81 updates
    e.Link[GUN_OPENING] += 1;
    if (e.Link[GUN_OPENING] > 80) {
      e.AnimCell += 1;
      e.Link[GUN_OPENING] = 76;
    }
  }
  switch (e.ShotTimer) {
    case 80:
      Fire(slot, e.X, e.Y + e.MuzzleY, {.Angle = 90, .Speed = 1000, .Type = BULLET_LANCE});
      e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 10;
      if (e.Work[SHOTS] != 0) e.ShotTimer = 78;
      break;
    case 90: e.Link[COURSE] = 2, e.Timer = 0; break;
    case 120:
      Fire(slot, e.X - e.MuzzleX, e.Y, {.Speed = 600, .Snap = 10});
      Fire(slot, e.X + e.MuzzleX, e.Y, {.Speed = 600, .Snap = 10});
      e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 3;
      if (e.Work[SHOTS] != 0) e.ShotTimer = 110;
      break;
    default: break;
  }
}

void TwinGunship(int slot) {  // 9/8
  enum { PAIRS = 0 };  // Work
  EnemyRecord& e = Enemies[slot];
  switch (e.Timer) {
    case 0: e.KeepMaxY += 20, e.VelY100 = 150; break;
    case 120: e.VelY100 = 200; break;
    case 130: e.VelY100 = 300; break;
    default: break;
  }
  if (e.ShotTimer == 60) {
    Fire(slot, e.X - e.MuzzleX, e.Y + e.MuzzleY, {.Speed = 700, .Type = BULLET_ARROW});
    Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY, {.Speed = 700, .Type = BULLET_ARROW});
    e.Work[PAIRS] = (e.Work[PAIRS] + 1) % 5;
    e.ShotTimer = e.Work[PAIRS] == 0 ? 20 : 57;
  }
  StepAnimation(slot);
}

void DivingGunship(int slot) {  // 9/9
  enum { PAIRS = 0 };  // Work
  EnemyRecord& e = Enemies[slot];
  switch (e.Timer) {
    case 0: e.VelY100 = 400; break;
    case 40: case 50: e.VelY100 /= 2; break;
    case 60: e.VelY100 = 0; break;
    case 100:
      e.VelY100 = -25;
      e.VelX100 = e.X >= 320 ? -100 : 100;
      break;
    case 110: case 120: DoubleVelocity(e); break;
    case 130:
      e.VelX100 = e.VelX100 * 3 / 2;
      e.VelY100 = e.VelY100 * 3 / 2;
      break;
    default: break;
  }
  const int d = e.MuzzleDistance;
  switch (e.ShotTimer) {
    case 40:  // five pairs straight down, spreading from 14 to 22 degrees
      Fire(slot, e.X, e.Y + d,
          {.Angle = 90, .Speed = 800, .Count = 2, .Spread = 2 * e.Work[PAIRS] + 14, .Type = BULLET_DART});
      e.Work[PAIRS] = (e.Work[PAIRS] + 1) % 5;
      if (e.Work[PAIRS] != 0) e.ShotTimer = 37;
      break;
    case 100:  // then a pair every 8 updates until it has left
      Fire(slot, e.X - d, e.Y - e.MuzzleY, {.Angle = 90, .Speed = 650, .Type = BULLET_BOLT});
      Fire(slot, e.X + d, e.Y - e.MuzzleY, {.Angle = 90, .Speed = 650, .Type = BULLET_BOLT});
      e.ShotTimer = 92;
      break;
    default: break;
  }
}

void SideEntrant(int slot) {  // 9/10
  enum { FANS = 0 };  // Work
  EnemyRecord& e = Enemies[slot];
  switch (e.Timer) {
    case 0: e.VelX100 = e.X < 320 ? 400 : -400; break;
    case 30: case 40: e.VelX100 /= 2; break;
    case 50: e.VelX100 = 0; break;
    case 60: e.VelY100 = -150; break;
    case 70: case 80: e.VelY100 /= 2; break;
    case 90: e.VelY100 = 0; break;
    case 100: e.VelY100 = 50; break;
    case 110: case 120: e.VelY100 *= 2; break;
    case 130: e.VelY100 = 300; break;
    case 140: e.VelY100 = 400; break;
    default: break;
  }
  if (e.ShotTimer > 79 && e.Work[FANS] < 4) {
    Fire(slot, e.X, e.Y + e.MuzzleY,
        {.Speed = 450, .Count = 5, .Spread = 12, .Type = BULLET_MINE, .Snap = 5});
    e.Work[FANS] += 1;
    e.ShotTimer = 55;
  }
  StepAnimation(slot);
}

void FanGunship(int slot) {  // 9/11
  enum { ENGINE_CELL = 1, PAIRS = 3 };  // Work, and Work[HATCH]
  enum { ROUNDS = 0 };                  // Link
  EnemyRecord& e = Enemies[slot];
  switch (e.Timer) {
    case 0: e.VelY100 = 300; break;
    case 40: e.VelY100 /= 2, e.ShotTimer = 975; break;
    case 60: case 70: e.VelY100 /= 2; break;
    case 80: e.VelY100 = 30; break;
    case 110: case 140: case 170: e.VelY100 = -e.VelY100; break;
    case 200:
      e.VelY100 = 300;
      if (e.Link[ROUNDS] < 1) {  // the pattern runs twice
        e.Timer = 0;
        e.Link[ROUNDS] += 1;
      }
      break;
    default: break;
  }
  switch (e.ShotTimer) {
    case 985: Fire(slot, e.X, e.Y + e.MuzzleY, {.Speed = 750, .Count = 9, .Spread = 20}); break;
    case 1010: case 1013: case 1016: e.Work[HATCH] += 1; break;
    case 1026:
      Fire(slot, e.X - e.MuzzleX, e.Y, {.Speed = 500, .Type = BULLET_SPARK, .Snap = 5});
      Fire(slot, e.X + e.MuzzleX, e.Y, {.Speed = 500, .Type = BULLET_SPARK, .Snap = 5});
      break;
    case 1036:
      Fire(slot, e.X - e.MuzzleX, e.Y,
          {.Speed = 500, .Count = 2, .Spread = 25, .Type = BULLET_SPARK, .Snap = 5});
      Fire(slot, e.X + e.MuzzleX, e.Y,
          {.Speed = 500, .Count = 2, .Spread = 25, .Type = BULLET_SPARK, .Snap = 5});
      e.Work[PAIRS] = (e.Work[PAIRS] + 1) % 4;
      if (e.Work[PAIRS] != 0) e.ShotTimer = 1016;
      break;
    case 1040: case 1043: case 1046: e.Work[HATCH] -= 1; break;
    default: break;
  }
  StepHatchPicture(e, e.Work[ENGINE_CELL]);
}

}  // namespace

void RunMediumAir(int slot, int variant) {
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    // Only variants 4 and 5 fill Link with gun slots; other ships use Link for flags and counters,
    // which must not be taken for slots.
    const int guns = variant == 4 ? 2 : variant == 5 ? 1 : 0;
    ExplodeEnemy(slot, 2);
    RemoveEnemy(slot);
    for (int k = 0; k < guns; ++k) RemovePart(slot, e.Link[k], GUN_FAMILY);
    return;
  }
  switch (variant) {
    case 0: HatchBomber(slot); break;
    case 1: BobbingGunship(slot); break;
    case 2: Sweeper(slot); break;
    case 3: Swooper(slot); break;
    case 4: TwinPodGunboat(slot); break;
    case 5: PodGunboat(slot); break;
    case 6: Spreader(slot); break;
    case 7: ColumnGunship(slot); break;
    case 8: TwinGunship(slot); break;
    case 9: DivingGunship(slot); break;
    case 10: SideEntrant(slot); break;
    case 11: FanGunship(slot); break;
    default: break;
  }
}
