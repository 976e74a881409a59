// What every enemy kind is at birth: durability, score, hit box, picture,
// animation, collision flags, muzzle, keep area, rotation and parts.
#pragma once

#include <cstdint>

#include "base/kind_names.h"

// Score classes the kinds pick from: start value, floor and decay per frame.
enum { ScoreClassCount = 7 };
extern const int32_t ScoreClassTable[3][ScoreClassCount];

// Keep areas (Top, Bottom, Left, Right) by margin around the play field.
enum KeepArea { KEEP_M32, KEEP_M42, KEEP_M62, KEEP_M82, KEEP_M50A, KEEP_M50B };

enum KindFlag { KIND_TOUCHES = 1, KIND_SHOOTABLE = 2, KIND_PROTECTED = 4, KIND_KEEP_OFFSCREEN = 8 };

// Words some kinds' set-up leaves for their routines. The armoured
// vehicles carry a pair of side parts at (Link[SIDE_PAIR_X], Link[SIDE_PAIR_Y])
// and its mirror; the encoded spawner releases ground variant
// Work[RELEASE_VARIANT] held until drawn as Work[RELEASE_HOLD] says; the
// stage 3 boss's arms keep their side in Work[STAGE_THREE_ARM_SIDE].
enum { SIDE_PAIR_X = 18, SIDE_PAIR_Y = 19 };
enum { RELEASE_VARIANT = 1, RELEASE_HOLD = 2 };
enum { STAGE_THREE_ARM_SIDE = 1 };

struct KindPart {
  int Dx, Dy;
  int Angle;  // PartTakesParentAngle: the parent's Angle
  EnemyKind Kind;
  int P2, P3, P4;
};

struct KindRow {
  EnemyKind Kind;  // Variant EncodedSpawnerVariant stands for 1000 and above
  int MaxHitPoints;
  int ScoreClass;  // -1: the three values below as they stand
  int ScoreStart, ScoreFloor, ScoreDecay;
  int NoDecay;  // 1: the class's start and floor, decay 0
  int HalfWidth, HalfHeight;
  int SpriteSet;
  int AnimCellCount, AnimDelay, HitCellOffset;  // HitCellOffset -1: = AnimCellCount
  int Flags;
  int MuzzleDistance, MuzzleX, MuzzleY;
  KeepArea Keep;
  int Rotated;  // 1: DrawAngle from Angle
  const KindPart* Parts;  // the kind's own parts in spawn order, or nullptr
  int PartCount;
};

// The row of a kind, or nullptr for a pair without a set-up.
const KindRow* FindKind(int family, int variant);

// The table's rows in order, for walks over every kind.
int KindRowCount();
const KindRow& KindRowAt(int index);

// Runs the set-up of the kind in slot `slot` (called by SpawnEnemy only).
void RunEnemySetup(int slot);
