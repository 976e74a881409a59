// Enemy bullets: a ring of 150 slots, filled only through FireEnemyBullets,
// moved and tested against the ship once per play frame.
#pragma once

#include "base/sound_requests.h"

enum {
  ENEMY_BULLET_POOL_SIZE = 150,
  BULLET_TYPES = 7,
  BULLET_CELLS = 10,
  BULLET_FROM_NO_ENEMY = 999,  // shooter value of script and emitter volleys
  AIM = 999,                   // angle value that aims at the ship
  SILENT = 0,                  // sound value of a volley that is not heard
};

// The bullet types, after their pictures.
enum {
  BULLET_ORB = 0,    // small pulsing orb
  BULLET_SPARK = 1,  // orb in a ring of sparks
  BULLET_DART = 2,   // needle turned to its heading
  BULLET_MINE = 3,   // large spiked mine
  BULLET_BOLT = 4,   // long bolt, starts 8 pixels ahead of the muzzle
  BULLET_ARROW = 5,  // arrowhead, starts 8 pixels ahead of the muzzle
  BULLET_LANCE = 6,  // heavy lance that stays when it hits the ship
};

struct EnemyBulletRecord {
  int Alive;
  int X, Y;
  int X100, Y100;
  int VelX100, VelY100;
  int Angle;
  int AnimTick;
  int GraphHandle;
  int BulletType;
  int AnimCell;
  int AnimCellCount;
  int AnimDelay;
  int KeepRotation;  // 1 drawn turned to its heading
  int Spare;         // always 0; keeps DrawAngle aligned without padding
  double DrawAngle;
};
static_assert(sizeof(EnemyBulletRecord) == 16 * 4 + 8, "no padding in EnemyBulletRecord");

struct BulletHitBoxRecord {
  int HalfWidth, HalfHeight;
  int Top, Bottom, Left, Right;
};

struct EnemyBulletListRecord {
  int Count;
  int Slots[ENEMY_BULLET_POOL_SIZE];
};

extern EnemyBulletRecord EnemyBullets[ENEMY_BULLET_POOL_SIZE];
extern BulletHitBoxRecord EnemyBulletHitBox[ENEMY_BULLET_POOL_SIZE];
extern int EnemyBulletCursor;
extern EnemyBulletListRecord EnemyBulletList;

void ResetEnemyBullets();
void ClearEnemyBullets();
// shooter: the firing enemy's slot or 999; angleSnap 0 or the rounding step;
// angle in degrees or 999 to aim at the ship; speed in hundredths of a pixel
// per frame; count bullets spread degrees apart, each speedStep faster than
// the previous; bulletType 0..6; sound 1..3 requests that firing sound.
void FireEnemyBullets(int shooter, int angleSnap, int x, int y, int angle, int speed, int count,
                      int spread, int speedStep, int bulletType, int sound);
// A volley as its shooter describes it: `Count` bullets `Spread` degrees
// apart around `Angle` (AIM: at the ship, from the muzzle), at `Speed`
// hundredths of a pixel a frame, each `SpeedStep` faster than the one
// before; `Snap` rounds an angle to a step of that many degrees. Fields left
// out keep these defaults: Fire(slot, x, y, {.Angle = 90, .Speed = 600}).
struct Volley {
  int Angle = AIM;
  int Speed = 0;
  int Count = 1;
  int Spread = 0;
  int SpeedStep = 0;
  int Type = BULLET_ORB;
  int Sound = SILENT;
  int Snap = 0;
};
inline void FireEnemyBullets(int shooter, int x, int y, const Volley& v) {
  FireEnemyBullets(shooter, v.Snap, x, y, v.Angle, v.Speed, v.Count, v.Spread, v.SpeedStep, v.Type, v.Sound);
}
void UpdateEnemyBullets();
void RemoveEnemyBullet(int index);
void DrawEnemyBullets();
