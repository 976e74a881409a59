// The sixteen small fliers of family 11: each flies a short script keyed on
// its Timer and ShotTimer and fires at fixed moments.
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"
#include "field/player.h"

namespace {


// Fires one volley from the muzzle point, recomputed along Angle first.
void FireFromMuzzle(int slot, const Volley& v) {
  ComputeMuzzle(slot);
  const EnemyRecord& e = Enemies[slot];
  Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY, v);
}

// 11/0: sinks and sways; never fires.
void Weaver(int slot) {
  enum { SET_UP = 0, SWAY = 1 };  // Link: started, sway phase in degrees
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Link[SET_UP] = 1;
    e.VelY100 = 250;
  }
  e.Link[SWAY] = (e.Link[SWAY] + 5) % 360;
  e.VelX100 = TrigTable[e.Link[SWAY]] * 5 / 2;
}

// 11/1: comes down, stops, backs away upward; two aimed shots.
void StopAndGoGunner(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (e.Timer % 2 == 0) e.Angle = TurnToward(e.Angle, e.Timer < 80 ? 90 : 270, 10);
  switch (e.Timer) {
    case 0: e.VelY100 = 460; break;
    // 460 halves to 230 and 115 before the stop; the retreat starts at -115 and doubles back to
    // -460.
    case 60: case 80: HalveVelocity(e); break;
    case 100: e.VelX100 = 0, e.VelY100 = 0; break;
    case 120: e.VelY100 = -115; break;
    case 140: case 160: DoubleVelocity(e); break;
    default: break;
  }
}

void StopAndGoGunnerFire(int slot) {
  const int t = Enemies[slot].ShotTimer;
  if (t == 20 || t == 60) FireFromMuzzle(slot, {.Speed = 600});
}

// 11/2: dives facing the ship, halts, fires three shots, retreats upward.
void DiveAndRetreatGunner(int slot) {
  EnemyRecord& e = Enemies[slot];
  e.Angle = TurnToward(e.Angle, e.Timer <= 119 ? AimFrom(slot) : 270, 10);
  switch (e.Timer) {
    case 0: e.VelY100 = 400; break;
    case 40: case 50: HalveVelocity(e); break;
    case 60: e.VelX100 = 0, e.VelY100 = 0; break;
    case 120: e.KeepMinY -= 16, e.VelY100 = -100; break;
    case 130: case 140: DoubleVelocity(e); break;
    default: break;
  }
}

void DiveAndRetreatGunnerFire(int slot) {
  const int t = Enemies[slot].ShotTimer;
  if (t == 80 || t == 85 || t == 90) FireFromMuzzle(slot, {.Speed = 450, .Type = BULLET_ARROW});
}

// 11/3: zigzags 25 degrees either side of its spawn heading.
void Snake(int slot) {
  enum { SET_UP = 0, TURN = 1, STEPS = 2 };  // Link: started, turn sign, steps this way
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Link[SET_UP] = 1, e.Link[TURN] = 1, e.Link[STEPS] = 5;
    SetVelocityAlong(slot, 400, e.Angle);
  }
  if (e.Timer % 5 == 0) {
    e.Angle += 5 * e.Link[TURN];  // not wrapped: it stays near its spawn heading
    SetVelocityAlong(slot, 400, e.Angle);
    TurnDrawAngle(slot);
    e.Link[STEPS] += 1;
    if (e.Link[STEPS] > 9) {
      e.Link[TURN] = -e.Link[TURN];
      e.Link[STEPS] = 0;
    }
  }
}

void SnakeFire(int slot) {
  if (Enemies[slot].ShotTimer > 9) {
    FireFromMuzzle(slot, {.Speed = 650, .Snap = 5});
    Enemies[slot].ShotTimer = -20;
  }
}

// 11/4: comes down, circles facing the ship, leaves upward.
void Circler(int slot) {
  enum { SET_UP = 0, TURN = 1, HEADING = 2, CIRCLING = 3 };  // Link
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Link[SET_UP] = 1;
    e.Link[HEADING] = 90;
    e.Link[TURN] = e.X < 321 ? -1 : 1;
  }
  e.Angle = TurnToward(e.Angle, AimFrom(slot), 10);
  switch (e.Timer) {
    case 0: e.VelY100 = 400; break;
    case 60: e.VelY100 = 300; break;
    case 70: e.Link[CIRCLING] = 1; break;
    case 270: e.VelY100 = -300; break;
    case 290: e.VelY100 = -400; break;
    default: break;
  }
  if (e.Link[CIRCLING] == 1 && e.Timer % 10 == 0 && e.Timer < 250) {
    e.Link[HEADING] = NormalizeAngle(e.Link[HEADING] + 10 * e.Link[TURN]);
    SetVelocityAlong(slot, 200, e.Link[HEADING]);
  }
}

void CirclerFire(int slot) {
  if (Enemies[slot].ShotTimer % 60 == 0) {
    FireFromMuzzle(slot,
        {.Angle = Enemies[slot].Angle, .Speed = 500, .Count = 2, .Spread = 30, .Type = BULLET_SPARK});
  }
}

// 11/5: straight runs and U-turns; its gun opens and drops a shot.
void UTurner(int slot) {
  enum { SET_UP = 0, TURNING = 1, TURN = 2, STEPS = 3 };  // Link: started, turning, turn sign, steps
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Link[SET_UP] = 1;
    e.Link[TURN] = -1;
  }
  if (e.Timer == 60 && e.Link[TURNING] == 0) {
    e.Link[TURNING] = 1;
    e.Link[TURN] = -e.Link[TURN];
    e.Timer = 0;
  }
  if (e.Timer % 2 == 0 && e.Link[TURNING] == 1) {
    e.Angle = NormalizeAngle(e.Angle + 10 * e.Link[TURN]);
    e.Link[STEPS] = (e.Link[STEPS] + 1) % 18;
    if (e.Link[STEPS] == 0) {
      e.Link[TURNING] = 0;
      e.Timer = 30;
    }
  }
  if (e.Timer % 5 == 0) SetVelocityAlong(slot, 400, e.Angle);
}

void UTurnerFire(int slot) {
  EnemyRecord& e = Enemies[slot];
  switch (e.ShotTimer) {
    case 42: case 45: e.AnimCell += 1; break;
    case 50: Fire(slot, e.X, e.Y + e.MuzzleY, {.Angle = 90, .Speed = 500, .Type = BULLET_BOLT}); break;
    case 60: e.AnimCell -= 1; break;
    case 63: e.AnimCell -= 1, e.ShotTimer = 20; break;
    default: break;
  }
}

// 11/6, 11/7, 11/15: fly at `speed`, re-steering toward the ship every
// third update from Timer 20 until `corrections` steps are done
// (Link[STEERS] counts them).
enum { STEERS = 0 };

void Homing(int slot, int speed, int step, int corrections) {
  EnemyRecord& e = Enemies[slot];
  if (e.Timer == 0) SetVelocityAlong(slot, speed, e.Angle);
  if (e.Timer == 20) {
    if (ShipAlive()) e.Angle = TurnToward(e.Angle, AimFrom(slot), step);
    SetVelocityAlong(slot, speed, e.Angle);
    e.Link[STEERS] += 1;
    if (e.Link[STEERS] < corrections) e.Timer = 17;
  }
}

void HomingGunnerFire(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (e.ShotTimer == 30 || e.ShotTimer == 35) FireFromMuzzle(slot,
      {.Angle = e.Angle, .Speed = 600, .Type = BULLET_BOLT});
  if (e.Link[STEERS] <= 79) e.ShotTimer = e.ShotTimer % 50;
}

void HomingMissile(int slot) {
  EnemyRecord& e = Enemies[slot];
  // Aimed before the call because Homing sets the first velocity from Angle in this same update.
  if (e.Timer == 0) e.Angle = AimFrom(slot);
  Homing(slot, 700, 5, 15);
}

// 11/8: straight down, fast.
void Plunger(int slot) {
  if (Enemies[slot].Timer == 0) SetVelocityAlong(slot, 600, 90);
}

// 11/9: sinks, then pounces toward the ship when it is below.
void Pouncer(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (e.Timer == 0) SetVelocityAlong(slot, 300, 90);
  if (e.Timer == 45) {
    int heading = 90;
    // With the ship level or below, its heading lies in 0..180, so a plain clamp works: 20 becomes
    // 45 and 170 becomes 135. A ship above leaves the dive at 90.
    if (PlayerState.Y >= e.Y) {
      int aim = AimFrom(slot);
      if (aim < 45) aim = 45;
      if (aim > 135) aim = 135;
      e.Angle = aim;
      heading = e.Angle;
    }
    SetVelocityAlong(slot, 800, heading);
  }
}

// 11/10: curves away from the side it entered on; three aimed pairs.
void Curler(int slot) {
  enum { TURN = 0 };  // Link: degrees turned every fifth update
  EnemyRecord& e = Enemies[slot];
  if (e.Timer == 0) e.Link[TURN] = e.X < 320 ? 3 : -3;
  if (e.Timer % 5 == 0) {
    e.Angle = NormalizeAngle(e.Angle + e.Link[TURN]);
    SetVelocityAlong(slot, 450, e.Angle);
  }
}

void CurlerFire(int slot) {
  enum { PAIRS = 0 };  // Work
  EnemyRecord& e = Enemies[slot];
  if (e.ShotTimer == 45) {
    Fire(slot, e.X, e.Y, {.Speed = 500, .Count = 2, .Spread = 10, .Type = BULLET_ARROW});
    e.Work[PAIRS] += 1;
    if (e.Work[PAIRS] < 3) e.ShotTimer = 5;
  }
}

// 11/11: straight, then a steady curve; faces the ship, then its course.
void Swerver(int slot) {
  enum { COURSE = 0 };          // Work: the heading it flies
  enum { SET_UP = 0, TURN = 1 };  // Link
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Link[SET_UP] = 1;
    e.Work[COURSE] = e.Angle;
    SetVelocityAlong(slot, 350, e.Angle);
    e.Link[TURN] = e.X < 321 ? -1 : 1;
  }
  if (e.Timer > 60 && e.Timer % 5 == 0) {
    e.Work[COURSE] = NormalizeAngle(e.Work[COURSE] + 5 * e.Link[TURN]);
    SetVelocityAlong(slot, 350, e.Work[COURSE]);
  }
  if (e.Timer <= 60) e.Angle = TurnToward(e.Angle, AimFrom(slot), 10);
  else e.Angle = TurnToward(e.Angle, e.Work[COURSE], 5);
}

void SwerverFire(int slot) {
  if (Enemies[slot].ShotTimer == 60) FireFromMuzzle(slot, {.Speed = 500});
}

// 11/12: slows down facing the ship; two parallel shots every 45 updates.
void TwinGunFighter(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (e.Timer == 0) {
    e.Work[TWIN_GUN_SIDE] = 12;
    e.ShotTimer = -15;
    SetVelocityAlong(slot, 300, e.Angle);
  }
  if (e.Timer == 30) HalveVelocity(e);
  if (e.Timer == 120) DoubleVelocity(e);
  e.Angle = TurnToward(e.Angle, AimFrom(slot), 5);
}

void TwinGunFighterFire(int slot) {
  if (Enemies[slot].ShotTimer == 45) {
    TwinGunVolley(slot, 500, 4);
    Enemies[slot].ShotTimer = 0;
  }
}

// 11/13: lunges at the ship, stops, fires five shots, backs off.
void Lunger(int slot) {
  enum { LEAVING = 0, LEAVING_HEADING = 1 };  // Link
  EnemyRecord& e = Enemies[slot];
  switch (e.Timer) {
    case 0:
      e.Angle = AimFrom(slot);
      SetVelocityAlong(slot, 500, e.Angle);
      break;
    case 20: case 30: case 40: HalveVelocity(e); break;
    case 50: e.VelX100 = 0, e.VelY100 = 0; break;
    case 100:
      e.Link[LEAVING] = 1;
      e.Link[LEAVING_HEADING] = NormalizeAngle(e.Angle + 180);
      SetVelocityAlong(slot, 40, e.Link[LEAVING_HEADING]);
      break;
    case 110: case 120: case 130: case 140: DoubleVelocity(e); break;
    default: break;
  }
  e.Angle = TurnToward(e.Angle, e.Link[LEAVING] != 0 ? e.Link[LEAVING_HEADING] : AimFrom(slot), 5);
}

void LungerFire(int slot) {
  enum { SHOTS = 0, TICKS = 1 };  // Work: shots fired, ticks of four between them
  EnemyRecord& e = Enemies[slot];
  if (e.ShotTimer < 61 || e.Work[SHOTS] > 4) return;
  if (e.Work[TICKS] == 4) {
    Fire(slot, e.X, e.Y, {.Angle = e.Angle, .Speed = 550});
    e.Work[SHOTS] += 1;
    e.Work[TICKS] = 0;
  }
  e.Work[TICKS] += 1;
}

// 11/14: comes down, hovers, then dives straight down.
void DiveBomber(int slot) {
  enum { DIVING = 0 };  // Link
  EnemyRecord& e = Enemies[slot];
  if (e.Link[DIVING] == 0) {
    switch (e.Timer) {
      case 0: e.VelY100 = 300; break;
      case 30: case 35: case 40: e.VelY100 /= 2; break;
      case 45: e.VelY100 = 0; break;
      case 70: e.VelY100 = 500, e.Link[DIVING] = 1, e.Timer = 0; break;
      default: break;
    }
    e.Angle = TurnToward(e.Angle, AimFrom(slot), 5);
  } else {
    e.Angle = TurnToward(e.Angle, 90, 5);
  }
}

void DiveBomberFire(int slot) {
  const int t = Enemies[slot].ShotTimer;
  if (t == 20 || t == 40 || t == 60 || t == 90) FireFromMuzzle(slot, {.Speed = 600});
}

struct FlierScript {
  void (*Move)(int slot);
  void (*Fire)(int slot);  // nullptr: never fires
  bool DrawnTurned;
  bool Animated;
};

void HomingDrone(int slot) { Homing(slot, 300, 10, 80); }
void HomingGunner(int slot) { Homing(slot, 250, 10, 80); }

// The row number is the variant, 0..15, so the order of the rows is fixed.
const FlierScript kFliers[16] = {
    {Weaver, nullptr, false, true},
    {StopAndGoGunner, StopAndGoGunnerFire, true, false},
    {DiveAndRetreatGunner, DiveAndRetreatGunnerFire, true, true},
    {Snake, SnakeFire, false, true},
    {Circler, CirclerFire, true, true},
    {UTurner, UTurnerFire, false, false},
    {HomingDrone, nullptr, true, false},
    {HomingGunner, HomingGunnerFire, true, false},
    {Plunger, nullptr, false, true},
    {Pouncer, nullptr, false, true},
    {Curler, CurlerFire, false, true},
    {Swerver, SwerverFire, true, false},
    {TwinGunFighter, TwinGunFighterFire, true, false},
    {Lunger, LungerFire, true, false},
    {DiveBomber, DiveBomberFire, true, true},
    {HomingMissile, nullptr, true, false},
};

}  // namespace

void RunSmallFlier(int slot, int variant) {
  if (Enemies[slot].HitPoints < 1) {
    ExplodeEnemy(slot, 1);
    RemoveEnemy(slot);
    return;
  }
  const FlierScript& f = kFliers[variant];
  // Move goes first so that the picture and the shots use this update's Angle; Fire also reads
  // state Move has just changed, such as Link[0] in HomingGunnerFire.
  f.Move(slot);
  if (f.DrawnTurned) TurnDrawAngle(slot);
  if (f.Fire != nullptr) f.Fire(slot);
  if (f.Animated) StepAnimation(slot);
}
