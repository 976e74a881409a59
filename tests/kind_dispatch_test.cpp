// The kind dispatch against the kinds table: a kind with a row but no
// routine would sit in the pool doing nothing, without a word.
#include <gtest/gtest.h>

#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "stages/kind_dispatch.h"

namespace {

TEST(KindDispatchTest, EveryKindOfTheTableHasARoutine) {
  ASSERT_GT(KindRowCount(), 0);
  for (int i = 0; i < KindRowCount(); ++i) {
    const EnemyKind k = KindRowAt(i).Kind;
    EXPECT_NE(BehaviourOf(k.Family, k.Variant), nullptr) << "kind " << k.Family << "/" << k.Variant;
  }
}

TEST(KindDispatchTest, EncodedSpawnersOfEveryVehicleShareOneRoutine) {
  const EnemyKind spawners[] = {GroundSpawnerOf(Kind::Tank), GroundSpawnerOf(Kind::HeavyTwinShotTank),
                                AirSpawnerOf(Kind::ThreeBeatTank), AirSpawnerOf(Kind::CreepingTank)};
  for (const EnemyKind s : spawners)
    EXPECT_EQ(BehaviourOf(s.Family, s.Variant), RunEncodedIntervalSpawner) << s.Family << "/" << s.Variant;
}

TEST(KindDispatchTest, PairsWithoutARowHaveNoRoutine) {
  const EnemyKind strangers[] = {{3, 13}, {11, 16}, {11, 999}, {12, 0}, {7, 104}, {-1, 0}, {5, 1000}};
  for (const EnemyKind s : strangers) {
    EXPECT_EQ(FindKind(s.Family, s.Variant), nullptr) << s.Family << "/" << s.Variant;
    EXPECT_EQ(BehaviourOf(s.Family, s.Variant), nullptr) << s.Family << "/" << s.Variant;
  }
}

}  // namespace
