// Small routines every behaviour shares: animation, death blast, carrying
// parts, easing toward a point, the boss death blasts, the ship-overhead
// test, and the few terms the flier and turret scripts are written in.
#pragma once

#include <cstdint>

#include "field/enemy_bullets.h"

struct EnemyRecord;

// The ship's hit rectangle as copied at the start of UpdateEnemies.
struct ShipBox {
  int32_t Top;
  int32_t Bottom;
  int32_t Left;
  int32_t Right;
};
extern ShipBox EnemyShipBox;
ShipBox ReadShipBox();

// AnimTick += 1; past AnimDelay the cell moves on, wrapping at AnimCellCount.
void StepAnimation(int slot);
// The death blast of an ordinary enemy; size 1, 2 or 3.
void ExplodeEnemy(int slot, int size);
// Puts count parts, whose slots are Link[first..], on the parent `slot`.
void AttachChildren(int count, int slot, int first, int keepPosition, int scrollFix,
                    int copyFlash);
// A velocity in hundredths that eases current toward target.
int ApproachSpeed(int current, int target);
// The death of an enemy that leaves remains (a kind of family 0, hold 1) at
// its place: the enemy is removed first, its score paid, then the remains
// are spawned. When the spawn ring has come round to the enemy's own slot,
// the remains take the freed slot instead of overwriting the enemy before
// its score is counted. Its parts, if any, go between the two
// (RemovePart/KillPart read the enemy's Link words, which RemoveEnemy keeps).
void RemoveLeavingRemains(int slot, int remains);
// True while the ship's hit box touches or overlaps the enemy's box.
bool ShipOverhead(int slot);

// Terms of the behaviour scripts.
int AimFrom(int slot);          // heading from the enemy to the ship
bool ShipAlive();               // the ship is not lying destroyed
// MuzzleX/Y = MuzzleDistance along Angle. Both take any angle: the snake's
// heading is kept unwrapped and may lie outside 0..359.
void ComputeMuzzle(int slot);
void SetVelocityAlong(int slot, int speed, int angle);
void TurnDrawAngle(int slot);   // DrawAngle from Angle
// FireEnemyBullets with the enemy as the shooter: the volley v from (x, y).
inline void Fire(int slot, int x, int y, const Volley& v) { FireEnemyBullets(slot, x, y, v); }
// The two-gun volley: shots from either side of the nose, Work[TWIN_GUN_SIDE]
// pixels out, all along Angle (used by twin guns of several kinds). It
// leaves the two side angles and the nose point in the words after it.
enum { TWIN_GUN_SIDE = 0, TWIN_GUN_LEFT_ANGLE = 1, TWIN_GUN_RIGHT_ANGLE = 2, TWIN_GUN_NOSE_X = 3, TWIN_GUN_NOSE_Y = 4 };
void TwinGunVolley(int slot, int speed, int bulletType);

// A gunboat's pod gun turns to its fixed diagonal fire when its carrier
// sets this Work word to 1.
enum { POD_GUN_FIXED_FIRE = 0 };

// A hatch's door over its cycle: `cells` cells open one every three frames,
// the last at frame 55, close one every three frames from frame 90, and as
// the last closes both clocks start again from `restart` (the hatch guns:
// four cells, 46..99; the ground vehicles' hatches: three, 49..96).
void StepHatchCells(EnemyRecord& e, int cells, int restart);

// Both velocities halved or doubled (truncating), as the scripts' keyframes say.
void HalveVelocity(EnemyRecord& e);
void DoubleVelocity(EnemyRecord& e);

// Hulls and their parts. A hull counts the slots after its own as its parts;
// a slot still holds one of them only while it is alive, of the part's
// family and spawned for this hull (Param1). A part that was dropped at
// spawn, removed, or whose slot a later spawn took, is neither moved,
// signalled nor removed by the hull.
bool HoldsPart(int hull, int part, int family);
// The part in the hull's Link[k] put at (x, y): AttachChildren for that one
// part with its position kept.
void CarryPartAt(int hull, int k, int family, int x, int y, int scrollFix, int copyFlash);
// The part in the hull's Link[k] put on the hull's centre.
void CarryPartOnCentre(int hull, int k, int family, int scrollFix, int copyFlash);
// RemoveEnemy on the part, without score.
void RemovePart(int hull, int part, int family);
// The part goes at its next update: HitPoints 0, and with clearScore also no
// score for it.
void KillPart(int hull, int part, int family, bool clearScore);
