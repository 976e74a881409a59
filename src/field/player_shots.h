// The ship's shots: a ring of 40, bursts of four three-way volleys, and the
// damage a shot does to the enemies it overlaps.
#pragma once

enum {
  PLAYER_SHOT_POOL_SIZE = 40,
  SHOT_DAMAGE = 10,
  SHOT_SPEED = 1000,
  SHOTS_PER_VOLLEY = 3,
  VOLLEYS_PER_BURST = 4,
  VOLLEY_INTERVAL = 5,
  SPREAD_BASE = 5,
};

struct PlayerShotRecord {
  int Alive;
  int X, Y;
  int X100, Y100;
  int VelX100, VelY100;
  int Angle;
  int Age;       // updates since fired
  int AnimCell;  // 0 when fired, 1 from the first update
  double DrawAngle;
};
static_assert(sizeof(PlayerShotRecord) == 10 * 4 + 8, "no padding in PlayerShotRecord");

struct ShotHitBoxRecord {
  int HalfWidth, HalfHeight;
  int Top, Bottom, Left, Right;
};

struct ShotControlRecord {
  int Cursor;
  int ShotHeld, ShotLatch;
  int BurstLeft;
  int FireTimer;
  int SpreadCycle;  // 0..3
  int SpreadStep;   // degrees between the three shots of the next volley
  int MuzzleFlashX, MuzzleFlashY;
  int ListCount;
  int List[PLAYER_SHOT_POOL_SIZE];
  int Graphs[3];    // cell 1 the shot, cell 2 the muzzle flash
};

extern PlayerShotRecord PlayerShots[PLAYER_SHOT_POOL_SIZE];
extern ShotHitBoxRecord PlayerShotHitBox[PLAYER_SHOT_POOL_SIZE];
extern ShotControlRecord ShotControl;

void ResetPlayerShots();
void ClearPlayerShots();
void UpdatePlayerShots();
void FirePlayerVolley();
void RemovePlayerShot(int index);
// One shot against every shootable enemy it overlaps. shotX and shotY are
// read after each hit, so once the shot is removed the sparks go to nowhere.
void DamageEnemiesInRect(int top, int bottom, int left, int right, const int& shotX,
                         const int& shotY, int shotIndex);
void DrawPlayerShots();
