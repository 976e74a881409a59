#include "enemies/enemy_routines.h"

#include "enemies/enemy_pool.h"
#include "field/background.h"
#include "field/hud.h"
#include "field/angles.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "field/player.h"
#include "platform/platform.h"

ShipBox EnemyShipBox;

ShipBox ReadShipBox() {
  return ShipBox{PlayerState.HitTop, PlayerState.HitBottom, PlayerState.HitLeft,
                 PlayerState.HitRight};
}

// AnimCellCount must not be 0, as it is the divisor of the wrap. An AnimDelay of 0 or 1 changes
// the cell on every call.
void StepAnimation(int slot) {
  EnemyRecord& e = Enemies[slot];
  e.AnimTick += 1;
  if (e.AnimTick >= e.AnimDelay) {
    e.AnimTick = 0;
    e.AnimCell = (e.AnimCell + 1) % e.AnimCellCount;
  }
}

void ExplodeEnemy(int slot, int size) {
  const EnemyRecord& e = Enemies[slot];
  SpawnEffect(e.X, e.Y, size, e.Family < 7 ? 1 : 0);
}

void AttachChildren(int count, int slot, int first, int keepPosition, int scrollFix,
                    int copyFlash) {
  const EnemyRecord& parent = Enemies[slot];
  for (int k = 0; k < count; ++k) {
    const int c = parent.Link[first + k];
    EnemyRecord& part = Enemies[c];
    part.Parent = slot;
    if (keepPosition == 0) {
      part.X = parent.X;
      part.Y = parent.Y;
    }
    // The next update derives X and Y from the hundredths, so a part moved only in pixels would
    // jump back.
    part.X100 = part.X * 100;
    part.Y100 = part.Y * 100;
    // A part in a higher slot is still to be updated in this pass, where a ground family gets the
    // scroll added. Taking it off now keeps the part level with its parent.
    if (scrollFix == 1 && c > slot) {
      part.Y100 -= GroundScrollSpeed();
      part.Y = part.Y100 / 100;
    }
    if (copyFlash == 1) {
      part.FlashSign = parent.FlashSign;
      part.HitThisFrame = parent.HitThisFrame;
    }
  }
}

// From 100 toward 60 the distance is 40, which gives 300, returned as -300: three pixels a frame
// toward the target. Within 3 pixels it rests, so it does not swing around the point.
int ApproachSpeed(int current, int target) {
  const int d = current - target;
  const int a = d < 0 ? -d : d;
  int speed;
  if (a <= 3) speed = 0;
  else if (a <= 10) speed = 100;
  else if (a <= 30) speed = 200;
  else if (a <= 80) speed = 300;
  else speed = 400;
  return d > 0 ? -speed : speed;
}

void RemoveLeavingRemains(int slot, int remains) {
  // Read first, because RemoveEnemy moves the slot to EnemyNowhere.
  const int x = Enemies[slot].X, y = Enemies[slot].Y;
  RemoveEnemy(slot);
  SpawnEnemy(x, y, 0, 0, remains, 1, 0, 0, 0, 0);
}

// Edges that just meet count here, unlike in the contact test of UpdateEnemies. A behaviour asking
// about its own slot sees the box of the previous update.
bool ShipOverhead(int slot) {
  const EnemyHitBoxRecord& b = EnemyHitBox[slot];
  const ShipBox& s = EnemyShipBox;
  return s.Left <= b.Right && s.Right >= b.Left && s.Top <= b.Bottom && s.Bottom >= b.Top;
}

int AimFrom(int slot) { return AngleBetween(Enemies[slot].X, Enemies[slot].Y); }

bool ShipAlive() { return PlayerState.DeathTimer == 0; }

void ComputeMuzzle(int slot) {
  EnemyRecord& e = Enemies[slot];
  PolarToVector(e.MuzzleDistance, NormalizeAngle(e.Angle), e.MuzzleX, e.MuzzleY);
}

void SetVelocityAlong(int slot, int speed, int angle) {
  EnemyRecord& e = Enemies[slot];
  PolarToVector(speed, NormalizeAngle(angle), e.VelX100, e.VelY100);
}

void TurnDrawAngle(int slot) { Enemies[slot].DrawAngle = DegreesToDrawAngle(Enemies[slot].Angle); }

void TwinGunVolley(int slot, int speed, int bulletType) {
  EnemyRecord& e = Enemies[slot];
  e.Work[TWIN_GUN_LEFT_ANGLE] = NormalizeAngle(e.Angle + 90);
  e.Work[TWIN_GUN_RIGHT_ANGLE] = NormalizeAngle(e.Angle - 90);
  e.Work[TWIN_GUN_NOSE_X] = e.X + e.MuzzleDistance * TrigTable[e.Angle] / 100;
  e.Work[TWIN_GUN_NOSE_Y] = e.Y + e.MuzzleDistance * TrigTable[360 + e.Angle] / 100;
  for (int k = TWIN_GUN_LEFT_ANGLE; k <= TWIN_GUN_RIGHT_ANGLE; ++k) {
    PolarToVector(e.Work[TWIN_GUN_SIDE], e.Work[k], e.MuzzleX, e.MuzzleY);
    Fire(slot, e.Work[TWIN_GUN_NOSE_X] + e.MuzzleX, e.Work[TWIN_GUN_NOSE_Y] + e.MuzzleY,
        {.Angle = e.Angle, .Speed = speed, .Type = bulletType});
  }
}

// Needs one call per Timer value, since each step hangs on an exact frame. Four cells open at 46,
// 49, 52 and 55 and shut at 90, 93, 96 and 99.
void StepHatchCells(EnemyRecord& e, int cells, int restart) {
  const int t = e.Timer, opens = 58 - 3 * cells, shuts = 90 + 3 * (cells - 1);
  if (t >= opens && t <= 55 && (t - opens) % 3 == 0) {
    e.AnimCell += 1;
  } else if (t >= 90 && t <= shuts && (t - 90) % 3 == 0) {
    e.AnimCell -= 1;
    if (t == shuts) {
      e.Timer = restart;
      e.ShotTimer = restart;
    }
  }
}

void HalveVelocity(EnemyRecord& e) {
  e.VelX100 /= 2;
  e.VelY100 /= 2;
}

void DoubleVelocity(EnemyRecord& e) {
  e.VelX100 *= 2;
  e.VelY100 *= 2;
}

// The range test comes before the slot is read. A Link word still 0 names slot 0, which the family
// and Param1 tests then have to confirm.
bool HoldsPart(int hull, int part, int family) {
  if (part < 0 || part >= EnemyPoolSize || part == hull) return false;
  const EnemyRecord& p = Enemies[part];
  return p.Alive == 1 && p.Family == family && p.Param1 == hull;
}

void CarryPartAt(int hull, int k, int family, int x, int y, int scrollFix, int copyFlash) {
  const int part = Enemies[hull].Link[k];
  if (!HoldsPart(hull, part, family)) return;
  Enemies[part].X = x;
  Enemies[part].Y = y;
  AttachChildren(1, hull, k, 1, scrollFix, copyFlash);
}

void CarryPartOnCentre(int hull, int k, int family, int scrollFix, int copyFlash) {
  if (!HoldsPart(hull, Enemies[hull].Link[k], family)) return;
  AttachChildren(1, hull, k, 0, scrollFix, copyFlash);
}

void RemovePart(int hull, int part, int family) {
  if (HoldsPart(hull, part, family)) RemoveEnemy(part);
}

void KillPart(int hull, int part, int family, bool clearScore) {
  if (!HoldsPart(hull, part, family)) return;
  Enemies[part].HitPoints = 0;
  if (clearScore) Enemies[part].ScoreValue = 0;
}
