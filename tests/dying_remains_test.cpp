// A dying enemy that leaves remains: the enemy goes first, its score paid,
// then the remains are spawned. When the spawn ring has come round to the
// dying enemy's own slot, the remains take that freed slot instead of
// overwriting the enemy before its score is counted.
#include <gtest/gtest.h>

#include "enemies_fixture.h"
#include "field/hud.h"

namespace {

using RemainsTest = EnemyTest;

TEST_F(RemainsTest, ScoreIsKeptWhenTheRingSitsOnTheDyingSlot) {
  struct Case {
    int family, variant, remains;
    const char* what;
  };
  const Case cases[] = {
      {5, 0, 0, "tank"},
      {5, 10, 3, "tank that blows up"},
      {5, 5, 0, "emplacement"},
      {1, 0, 2, "gun carrier, its parts killed"},
      {1, 2, 2, "spinner"},
      {3, 0, 1, "armoured vehicle, its turrets removed"},
      {3, 7, 4, "four-barrel emplacement"},
      {3, 8, 1, "aiming tank"},
  };
  for (const Case& c : cases) {
    ClearEnemies();
    Score = 0;
    SpawnRingIndex = 40;
    const int hull = Spawn(320, 200, 90, c.family, c.variant);
    MarkAllDrawn();
    UpdateEnemies();
    const int credit = Enemies[hull].ScoreValue / 10 * 10;
    ASSERT_GT(credit, 0) << c.what;
    Enemies[hull].HitPoints = 0;
    SpawnRingIndex = hull;  // the ring has come round to the dying slot
    UpdateEnemies();
    EXPECT_EQ(Score, credit) << c.what;
    const EnemyRecord& left = Enemies[hull];
    EXPECT_EQ(left.Alive, 1) << c.what;
    EXPECT_EQ(left.Family, 0) << c.what;
    EXPECT_EQ(left.Variant, c.remains) << c.what;
    EXPECT_EQ(LiveEnemies(c.family, c.variant), 0) << c.what;
  }
}

}  // namespace
