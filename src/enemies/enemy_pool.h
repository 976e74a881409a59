// The enemy pool: spawning, removal and the update of every enemy over the
// records of base/enemy_records.h.
#pragma once

#include "base/enemy_records.h"

// Program start and every restart: loads the sheets once, clears the pool.
void InitEnemies();
// Stage start: clears the pool without loading anything.
void ClearEnemies();

void SpawnEnemy(int x, int y, int angle, int family, int variant, int hold, int p1, int p2, int p3,
                int p4);
inline void SpawnEnemy(int x, int y, int angle, EnemyKind kind, int hold, int p1, int p2, int p3, int p4) {
  SpawnEnemy(x, y, angle, kind.Family, kind.Variant, hold, p1, p2, p3, p4);
}
void RemoveEnemy(int slot);

// The routine that runs an enemy of a kind each update (nullptr: none).
using EnemyBehaviour = void (*)(int slot);
using EnemyBehaviourOf = EnemyBehaviour (*)(int family, int variant);
// Moves every enemy one frame; behaviourOf is the game's kind dispatch,
// handed down by the play frame (the pool itself knows no routine).
void UpdateEnemies(EnemyBehaviourOf behaviourOf);
