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
    EnemyKind kind, remains;
    const char* what;
  };
  const Case cases[] = {
      {Kind::Tank, Kind::SmallWreck, "tank"},
      {Kind::HeavyTank, Kind::GroundBlast, "tank that blows up"},
      {Kind::HatchEmplacement, Kind::SmallWreck, "emplacement"},
      {Kind::GunCarrier, Kind::LargeWreck, "gun carrier, its parts killed"},
      {Kind::Spinner, Kind::LargeWreck, "spinner"},
      {Kind::TwinTurretVehicle, Kind::MediumWreck, "armoured vehicle, its turrets removed"},
      {Kind::FourBarrelEmplacement, Kind::LargeGroundBlast, "four-barrel emplacement"},
      {Kind::AimingTank, Kind::MediumWreck, "aiming tank"},
  };
  for (const Case& c : cases) {
    ClearEnemies();
    Score = 0;
    SpawnRingIndex = 40;
    const int hull = Spawn(320, 200, 90, c.kind);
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
    EXPECT_EQ(KindOf(left), c.remains) << c.what;
    EXPECT_EQ(LiveEnemies(c.kind.Family, c.kind.Variant), 0) << c.what;
  }
}

}  // namespace
