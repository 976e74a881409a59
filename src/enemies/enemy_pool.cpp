#include "enemies/enemy_pool.h"

#include "base/game_state.h"
#include "enemies/enemy_sprites.h"

EnemyRecord Enemies[EnemyPoolSize];
EnemyHitBoxRecord EnemyHitBox[EnemyPoolSize];
int32_t SpawnRingIndex;
int32_t SpawnIndexAdvanced;
int32_t FamilyListCount[EnemyFamilyCount];
int32_t FamilyList[EnemyFamilyCount][EnemyPoolSize];

namespace {

// The pool reset shared by the start of the program and every stage start.
// keepHold: the program-start reset leaves HoldUntilDrawn as it was.
void ResetPool(bool keepHold) {
  SpawnRingIndex = 0;
  SpawnIndexAdvanced = 0;
  for (int f = 0; f < EnemyFamilyCount; ++f) FamilyListCount[f] = 0;
  for (int i = 0; i < EnemyPoolSize; ++i) {
    const int32_t hold = Enemies[i].HoldUntilDrawn;
    Enemies[i] = EnemyRecord{};
    Enemies[i].X = EnemyNowhere;
    Enemies[i].DrawAngle = 0.0;
    if (keepHold) Enemies[i].HoldUntilDrawn = hold;
    EnemyHitBox[i] = EnemyHitBoxRecord{10, 10, 0, 0, 0, 0};
    for (int f = 0; f < EnemyFamilyCount; ++f) FamilyList[f][i] = 0;
  }
}

}  // namespace

void InitEnemies() {
  if (!ResourcesLoaded) LoadEnemySprites();
  ResetPool(true);
}

void ClearEnemies() { ResetPool(false); }

