// Tanks, emplacements, carriers and armoured vehicles: their drives, their
// turrets riding on them and aiming, and the hull's death taking its parts.
#include <gtest/gtest.h>

#include <vector>

#include "enemies_fixture.h"
#include "field/angles.h"

namespace {

using GroundVehicleTest = EnemyTest;
using ArmourTest = EnemyTest;

TEST_F(GroundVehicleTest, TurningTankDrivesItsRunThenTurnsNinetyDegreesInNineSteps) {
  SetGroundSpeed(150);  // the turret must stay on the tank while the ground moves
  const int tank = Spawn(300, 40, 90, Kind::Tank, 0, 2, 100, 60, 0);
  const int turret = tank + 1;
  MarkAllDrawn();
  std::vector<int> headings;
  std::vector<int> at;
  for (int u = 0; u < 160; ++u) {
    const int before = Enemies[tank].Angle;
    UpdateEnemies();
    if (Enemies[tank].Angle != before) {
      at.push_back(u);
      headings.push_back(Enemies[tank].Angle);
    }
    ASSERT_EQ(Enemies[turret].X, Enemies[tank].X) << "update " << u;
    ASSERT_EQ(Enemies[turret].Y, Enemies[tank].Y) << "update " << u;
  }
  // Its 62nd, 67th, ... 102nd updates: one turn every 5 updates.
  ASSERT_EQ(at.size(), 9u);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(at[k], 61 + 5 * k);
    EXPECT_EQ(headings[k], 100 + 10 * k);
  }
  EXPECT_EQ(Enemies[tank].VelX100, -100);  // drives left now, at its own speed
  EXPECT_EQ(Enemies[tank].VelY100, 0);
}

TEST_F(GroundVehicleTest, StoppingTankSlowsInHalvesAfterItsRun) {
  const int tank = Spawn(300, 40, 90, Kind::Tank, 0, 3, 200, 40, 0);
  MarkAllDrawn();
  std::vector<int> speeds;
  for (int u = 0; u < 55; ++u) {
    UpdateEnemies();
    speeds.push_back(Enemies[tank].VelY100);
  }
  // Timer 40 jumps to 999: halved at 1000 (update 42) and 1005, 0 at 1010.
  EXPECT_EQ(speeds[40], 200);
  EXPECT_EQ(speeds[41], 100);
  EXPECT_EQ(speeds[45], 100);
  EXPECT_EQ(speeds[46], 50);
  EXPECT_EQ(speeds[50], 50);
  EXPECT_EQ(speeds[51], 0);
  EXPECT_EQ(speeds[54], 0);
}

TEST_F(GroundVehicleTest, TankTurretTurnsToTheShipAndFiresAlongItsBarrel) {
  PlaceShip(440, 300);
  const int tank = Spawn(260, 120, 90, Kind::Tank);  // stands still
  const int turret = tank + 1;
  MarkAllDrawn();
  for (int u = 0; u < 90; ++u) UpdateEnemies();
  EXPECT_EQ(LiveBullets(), 0);
  const int aim = AngleBetween(Enemies[turret].X, Enemies[turret].Y);
  EXPECT_LE(std::abs(Enemies[turret].Angle - aim), 5);  // turned from 90 in steps of 5
  UpdateEnemies();  // ShotTimer 90
  ASSERT_EQ(LiveBullets(), 1);
  const EnemyBulletRecord& b = EnemyBullets[(EnemyBulletCursor + ENEMY_BULLET_POOL_SIZE - 1) %
                                            ENEMY_BULLET_POOL_SIZE];
  EXPECT_EQ(b.Angle, Enemies[turret].Angle);
  int dx = 0, dy = 0;  // from the muzzle, 28 pixels out along the barrel
  PolarToVector(28, Enemies[turret].Angle, dx, dy);
  EXPECT_EQ(b.X, Enemies[turret].X + dx);
  EXPECT_EQ(b.Y, Enemies[turret].Y + dy);
}

TEST_F(GroundVehicleTest, TankDeathLeavesItsRemainsAndTakesTheTurretWithoutScore) {
  struct Case {
    int variant, remains;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{10, 3}}) {
    ClearEnemies();
    const int tank = Spawn(300, 200, 90, 5, c.variant);
    MarkAllDrawn();
    UpdateEnemies();
    const int credit = Enemies[tank].ScoreValue / 10 * 10;
    const int score = Score;
    Enemies[tank].HitPoints = 0;
    UpdateEnemies();
    EXPECT_EQ(Enemies[tank].Alive, 0) << c.variant;
    EXPECT_EQ(Enemies[tank + 1].Alive, 0) << c.variant;  // the turret, in the same update
    EXPECT_EQ(LiveEnemies(6, 0), 0);
    EXPECT_EQ(LiveEnemies(0, c.remains), 1) << c.variant;
    EXPECT_EQ(Score - score, credit);
  }
}

TEST_F(GroundVehicleTest, EmplacementHoldsItsFireWhileTheShipIsOverIt) {
  const int gun = Spawn(320, 200, 90, Kind::HatchEmplacement);
  PlaceShip(320, 204);
  std::vector<int> at = VolleysOver(200);
  EXPECT_TRUE(at.empty());
  PlaceShip(320, 440);
  at = VolleysOver(120);
  // The update that sees Timer 96 starts the next cycle, so volleys come
  // every 96 updates: 60, 156, 252; the held ones are not made up for.
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(at[0], 252 - 200);
  EXPECT_EQ(EnemyBullets[0].Angle, 90);
  EXPECT_EQ(Enemies[gun].Alive, 1);
}

TEST_F(GroundVehicleTest, BurstEmplacementFiresSixShotsAlongAFrozenAim) {
  PlaceShip(200, 440);
  Spawn(320, 150, 90, Kind::BurstEmplacement);
  const std::vector<int> at = VolleysOver(140);
  // Turns until ShotTimer 60, six shots 2 updates apart, then 60 again.
  const std::vector<int> expected = {60, 62, 64, 66, 68, 70, 130, 132, 134, 136, 138};
  EXPECT_EQ(at, expected);
  for (int k = 1; k < 6; ++k) EXPECT_EQ(EnemyBullets[k].Angle, EnemyBullets[0].Angle);
}

TEST_F(ArmourTest, CarrierPartsGoWithTheHullAndScoreNothing) {
  // Spawned at slot 118: its parts are in 119 and 0..5, so six of them are
  // updated before it and only go in the update after its death.
  SpawnRingIndex = 118;
  const int carrier = Spawn(320, 150, 90, Kind::GunCarrier);
  MarkAllDrawn();
  for (int u = 0; u < 5; ++u) UpdateEnemies();
  for (int k = 0; k < 7; ++k) ASSERT_EQ(Enemies[(carrier + 1 + k) % EnemyPoolSize].Family, 2);
  const int credit = Enemies[carrier].ScoreValue / 10 * 10;
  const int score = Score;
  Enemies[carrier].HitPoints = 0;
  UpdateEnemies();
  EXPECT_EQ(Enemies[carrier].Alive, 0);
  EXPECT_EQ(Enemies[119].Alive, 0);
  for (int s = 0; s <= 5; ++s) {
    EXPECT_EQ(Enemies[s].Alive, 1);
    EXPECT_EQ(Enemies[s].HitPoints, 0);
    EXPECT_EQ(Enemies[s].ScoreValue, 0);
  }
  EXPECT_EQ(LiveEnemies(0, 2), 1);  // the large burning wreck
  UpdateEnemies();
  for (int s = 0; s <= 5; ++s) EXPECT_EQ(Enemies[s].Alive, 0);
  EXPECT_EQ(Score - score, credit);
}

TEST_F(ArmourTest, VehicleDeathRemovesItsTurretsInTheSameUpdate) {
  SpawnRingIndex = 118;
  const int hull = Spawn(300, 100, 0, Kind::TwinTurretVehicle);  // turrets in 119 and 0
  MarkAllDrawn();
  UpdateEnemies();
  EXPECT_EQ(Enemies[119].X, Enemies[hull].X - 28);
  EXPECT_EQ(Enemies[0].X, Enemies[hull].X + 28);
  Enemies[hull].HitPoints = 0;
  UpdateEnemies();
  EXPECT_EQ(LiveEnemies(3, 0), 0);
  EXPECT_EQ(LiveEnemies(4, 0), 0);
  EXPECT_EQ(LiveEnemies(0, 1), 1);
}

TEST_F(ArmourTest, HullLeavesAloneASlotThatNoLongerHoldsItsPart) {
  const int hull = Spawn(320, 100, 90, Kind::TwinTurretVehicle);
  MarkAllDrawn();
  UpdateEnemies();
  SpawnRingIndex = hull + 2;  // a later spawn takes the second turret's slot
  const int flier = Spawn(200, 300, 90, Kind::Weaver);
  MarkAllDrawn();
  UpdateEnemies();
  EXPECT_EQ(Enemies[flier].X, 200);  // not carried onto the hull
  EXPECT_EQ(Enemies[flier].Y, 300);
  Enemies[hull].HitPoints = 0;
  UpdateEnemies();
  EXPECT_EQ(Enemies[hull + 1].Alive, 0);
  EXPECT_EQ(Enemies[flier].Alive, 1);  // not removed with the hull
}

TEST_F(ArmourTest, HatchVehicleFacingDownCarriesItsSixGunsInTwoColumns) {
  const int hull = Spawn(320, 200, 90, Kind::HatchVehicle);  // stands still
  MarkAllDrawn();
  UpdateEnemies();
  const int expected[6][2] = {{16, -24}, {-16, -24}, {16, 0}, {-16, 0}, {16, 24}, {-16, 24}};
  for (int k = 0; k < 6; ++k) {
    const EnemyRecord& g = Enemies[hull + 1 + k];
    EXPECT_EQ(g.X - Enemies[hull].X, expected[k][0]) << k;
    EXPECT_EQ(g.Y - Enemies[hull].Y, expected[k][1]) << k;
  }
  EXPECT_EQ(EnemyHitBox[hull].HalfWidth, 20);
  EXPECT_EQ(EnemyHitBox[hull].HalfHeight, 32);
}

TEST_F(ArmourTest, SpinnerWaitsTenUpdatesThenSpraysAFourWayStreamFromEightyPixelsOut) {
  PlaceShip(320, 440);
  const int spinner = Spawn(320, 150, 90, Kind::Spinner);
  const std::vector<int> at = VolleysOver(140);
  // Aims for 121 updates, holds 10, then a volley every 4 updates.
  ASSERT_GE(at.size(), 2u);
  EXPECT_EQ(at[0], 130);
  EXPECT_EQ(at[1], 134);
  const EnemyBulletRecord& b = EnemyBullets[0];
  int dx = 0, dy = 0;
  PolarToVector(80, b.Angle, dx, dy);
  EXPECT_EQ(b.X, Enemies[spinner].X + dx);  // it stands still: no own speed, no scroll here
  EXPECT_EQ(b.Y, Enemies[spinner].Y + dy);
  EXPECT_EQ(EnemyBullets[1].Angle, NormalizeAngle(b.Angle + 90));
  EXPECT_EQ(EnemyBullets[2].Angle, NormalizeAngle(b.Angle + 180));
  EXPECT_EQ(EnemyBullets[3].Angle, NormalizeAngle(b.Angle + 270));
}

}  // namespace
