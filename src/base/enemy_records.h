// The enemy pool's records: every aircraft, vehicle, turret, boss piece,
// spawner and ground effect lives in one ring of 120 fixed records. Plain
// data that the field (bullets, shots, panels) reads; the pool's own
// functions are in enemies/enemy_pool.h.
#pragma once

#include <cstdint>

#include "base/game_constants.h"
#include "base/kind_names.h"

enum {
  EnemyPoolSize = 120,
  EnemyWorkSlots = 20,
  EnemyHitScore = 10,
  EnemyFamilyCount = 12,
  EnemyNowhere = NOWHERE,
};

// One enemy. 86 int32 words and a double, in this order: parts and bosses
// address Link and Work by index, and the state hash reads the bytes.
struct EnemyRecord {
  int32_t Alive;             // 0
  int32_t X;                 // 1
  int32_t Y;                 // 2
  int32_t X100;              // 3
  int32_t Y100;              // 4
  int32_t VelX100;           // 5
  int32_t VelY100;           // 6
  int32_t Variant;           // 7
  int32_t Angle;             // 8
  int32_t HitPoints;         // 9
  int32_t MaxHitPoints;      // 10
  int32_t HitPointPercent;   // 11
  int32_t ScoreValue;        // 12
  int32_t ScoreFloor;        // 13
  int32_t ScoreDecay;        // 14
  int32_t MuzzleDistance;    // 15
  int32_t MuzzleX;           // 16
  int32_t MuzzleY;           // 17
  int32_t Invulnerable;      // 18
  int32_t Protected;         // 19
  int32_t KeepOffscreen;     // 20
  int32_t Family;            // 21
  int32_t Timer;             // 22
  int32_t ShotTimer;         // 23
  int32_t AnimTick;          // 24
  int32_t GraphHandle;       // 25
  int32_t SpriteSet;         // 26
  int32_t AnimCell;          // 27
  int32_t AnimCellCount;     // 28
  int32_t AnimDelay;         // 29
  int32_t FlashTick;         // 30
  int32_t FlashSign;         // 31
  int32_t HitCellOffset;     // 32
  int32_t KeepMinY;          // 33
  int32_t KeepMaxY;          // 34
  int32_t KeepMinX;          // 35
  int32_t KeepMaxX;          // 36
  int32_t HitThisFrame;      // 37
  int32_t TouchesPlayer;     // 38
  int32_t Shootable;         // 39
  int32_t HoldUntilDrawn;    // 40
  int32_t Link[EnemyWorkSlots];  // 41..60
  int32_t Work[EnemyWorkSlots];  // 61..80
  int32_t Param1;            // 81
  int32_t Param2;            // 82
  int32_t Param3;            // 83
  int32_t Param4;            // 84
  int32_t Parent;            // 85
  double DrawAngle;          // 86..87, radians
};
static_assert(sizeof(EnemyRecord) == 88 * 4, "EnemyRecord is 86 words and a double");

// Collision rectangle of one slot: half sizes from the set-up, edges
// recomputed every update.
struct EnemyHitBoxRecord {
  int32_t HalfWidth;
  int32_t HalfHeight;
  int32_t Top;
  int32_t Bottom;
  int32_t Left;
  int32_t Right;
};

extern EnemyRecord Enemies[EnemyPoolSize];

inline bool IsKind(const EnemyRecord& e, EnemyKind k) { return e.Family == k.Family && e.Variant == k.Variant; }
extern EnemyHitBoxRecord EnemyHitBox[EnemyPoolSize];
extern int32_t SpawnRingIndex;
extern int32_t SpawnIndexAdvanced;
extern int32_t FamilyListCount[EnemyFamilyCount];
extern int32_t FamilyList[EnemyFamilyCount][EnemyPoolSize];
