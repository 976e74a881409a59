#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "enemies/enemy_sprites.h"
#include "enemies_fixture.h"
#include "platform/platform.h"

namespace {

using FlierTest = EnemyTest;
using SpawnerTest = EnemyTest;
using TurretTest = EnemyTest;

TEST_F(FlierTest, StopAndGoGunnerComesToRest345PixelsBelowItsSpawn) {
  const int s = Spawn(300, 20, 90, Kind::StopAndGoGunner);
  for (int u = 0; u < 100; ++u) UpdateEnemies();
  EXPECT_EQ(Enemies[s].Y, 20 + 343);  // 343.85: the last 115 hundredths still to go
  UpdateEnemies();                          // its 101st update
  EXPECT_EQ(Enemies[s].Y, 20 + 345);
  EXPECT_EQ(Enemies[s].VelY100, 0);
  UpdateEnemies();
  EXPECT_EQ(Enemies[s].Y, 20 + 345);
}

TEST_F(FlierTest, HomingDroneCorrects80TimesThenFliesStraight) {
  const int s = Spawn(200, 30, 90, Kind::HomingDrone);
  Enemies[s].KeepOffscreen = 1;
  const std::vector<int> at = ChangesOver(400, [&] { return Enemies[s].Link[0]; });
  ASSERT_EQ(at.size(), 80u);
  for (int k = 0; k < 80; ++k) EXPECT_EQ(at[k], 20 + 3 * k);
  EXPECT_EQ(at.back(), 257);
  const int vx = Enemies[s].VelX100, vy = Enemies[s].VelY100;
  UpdateEnemies();
  EXPECT_EQ(Enemies[s].VelX100, vx);
  EXPECT_EQ(Enemies[s].VelY100, vy);
}

TEST_F(FlierTest, SnakeSwingsWithin25DegreesOfItsSpawnHeading) {
  const int s = Spawn(300, 20, 90, Kind::Snake);
  Enemies[s].KeepOffscreen = 1;
  int lo = 999, hi = -999;
  for (int u = 0; u < 300; ++u) {
    UpdateEnemies();
    lo = std::min(lo, Enemies[s].Angle);
    hi = std::max(hi, Enemies[s].Angle);
  }
  EXPECT_EQ(lo, 65);
  EXPECT_EQ(hi, 115);
}

TEST_F(FlierTest, PouncerDropsStraightWhenTheShipIsAbove) {
  PlaceShip(250, 60);
  const int s = Spawn(300, 100, 90, Kind::Pouncer);
  for (int u = 0; u < 46; ++u) UpdateEnemies();
  EXPECT_EQ(Enemies[s].VelX100, 0);
  EXPECT_EQ(Enemies[s].VelY100, 800);

  PlaceShip(420, 400);  // below and to the right: aims, clamped to 45..135
  const int t = Spawn(200, 100, 90, Kind::Pouncer);
  for (int u = 0; u < 46; ++u) UpdateEnemies();
  EXPECT_GE(Enemies[t].Angle, 45);
  EXPECT_LE(Enemies[t].Angle, 135);
  EXPECT_GT(Enemies[t].VelX100, 0);
}

TEST_F(FlierTest, LungerFiresFiveShotsFourUpdatesApart) {
  const int s = Spawn(300, 60, 90, Kind::Lunger);
  Enemies[s].KeepOffscreen = 1;
  std::vector<int> shotTimers;
  for (int u = 0; u < 200; ++u) {
    const int cursor = EnemyBulletCursor, st = Enemies[s].ShotTimer;
    UpdateEnemies();
    if (EnemyBulletCursor != cursor) shotTimers.push_back(st);
  }
  EXPECT_EQ(shotTimers, (std::vector<int>{65, 69, 73, 77, 81}));
}

TEST_F(FlierTest, ShotDownFlierBlastsAndScores) {
  const int s = Spawn(300, 100, 90, Kind::DiveAndRetreatGunner);  // class 1: 600
  Enemies[s].HitPoints = 0;
  UpdateEnemies();
  EXPECT_EQ(Enemies[s].Alive, 0);
  EXPECT_EQ(Score, 600);
  EXPECT_EQ(Effects[0].Kind, 1);
  EXPECT_EQ(Effects[0].X, 300);
}

TEST_F(SpawnerTest, SquadronReleasesCountPlusOneAtItsInterval) {
  const int s = Spawn(220, -16, 90, Kind::SquadronSpawner, 0, 15, 7, 0, 0);
  const std::vector<int> at = ChangesOver(130, [&] { return Enemies[s].Work[0]; });
  EXPECT_EQ(at, (std::vector<int>{0, 15, 30, 45, 60, 75, 90, 105}));
  EXPECT_EQ(Enemies[s].Alive, 0);
  EXPECT_EQ(LiveEnemies(11, 0), 8);
  for (const EnemyRecord& e : Enemies) {
    if (e.Alive != 1) continue;
    EXPECT_EQ(e.HoldUntilDrawn, 1);  // released held, all at the spawner
    EXPECT_EQ(e.X, 220);
  }
}

TEST_F(SpawnerTest, SquadronDecodesFamilyVariantAndParameter) {
  const int s = Spawn(300, 50, 90, Kind::SquadronSpawner, 0, 10, 0, 103, 77);
  UpdateEnemies();
  const EnemyRecord& v = Enemies[s + 1];
  EXPECT_EQ(KindOf(v), Kind::SlowShotTank);
  EXPECT_EQ(v.Param1, 1);
  EXPECT_EQ(v.Param2, 77);

  ClearEnemies();
  const int f = Spawn(300, 50, 90, Kind::SquadronSpawner, 0, 10, 0, 3, 0);
  UpdateEnemies();
  EXPECT_EQ(Enemies[f + 1].Family, 11);
  EXPECT_EQ(Enemies[f + 1].Variant, 3);
  EXPECT_EQ(Enemies[f + 1].Param1, 0);
}

TEST_F(SpawnerTest, HeldSpawnerStartsAfterItIsDrawn) {
  const int s = Spawn(300, 50, 90, Kind::SquadronSpawner, 1, 10, 2, 0, 0);
  UpdateEnemies();
  UpdateEnemies();
  EXPECT_EQ(Enemies[s].Work[0], 0);
  Enemies[s].HoldUntilDrawn = 0;
  UpdateEnemies();
  EXPECT_EQ(Enemies[s].Work[0], 1);
}

TEST_F(SpawnerTest, EncodedSpawnerReleasesTheVehicleInItsVariant) {
  const int s = Spawn(300, 50, 90, AirSpawnerOf(Kind::DoubleShotTank), 1, 20, 0, 55, 66);
  EXPECT_EQ(Enemies[s].HoldUntilDrawn, 0);  // the hold is handed on instead
  EXPECT_EQ(Enemies[s].Work[1], 2);
  EXPECT_EQ(Enemies[s].Work[2], 1);
  UpdateEnemies();
  const EnemyRecord& v = Enemies[s + 1];
  EXPECT_EQ(KindOf(v), Kind::DoubleShotTank);
  EXPECT_EQ(v.Param1, 2);
  EXPECT_EQ(v.Param2, 55);
  EXPECT_EQ(v.Param3, 66);
  EXPECT_EQ(v.Param4, 1);
  EXPECT_EQ(Enemies[s].Alive, 0);  // count limit 0: one release
}

TEST_F(SpawnerTest, ExplosionEmitterDrawsTwoRandomNumbersPerUpdate) {
  SRand(7);
  const int s = Spawn(96, -16, 0, Kind::ExplosionEmitter, 0, 320, 150, 0, 0);
  UpdateEnemies();
  EXPECT_EQ(Effects[0].Kind, 4);
  for (int u = 1; u < 45; ++u) UpdateEnemies();
  EXPECT_EQ(Enemies[s].Alive, 1);
  UpdateEnemies();
  EXPECT_EQ(Enemies[s].Alive, 0);
  // 88 draws in all: the next one from the generator is the 89th.
  SRand(7);
  for (int i = 0; i < 88; ++i) GetRand(320);
  const int expected = GetRand(1000);
  SRand(7);
  const int s2 = Spawn(96, -16, 0, Kind::ExplosionEmitter, 0, 320, 150, 0, 0);
  for (int u = 0; u < 46; ++u) UpdateEnemies();
  EXPECT_EQ(Enemies[s2].Alive, 0);
  EXPECT_EQ(GetRand(1000), expected);
}

TEST_F(TurretTest, GroundTurretHoldsFireWhileTheShipIsOverhead) {
  const int s = Spawn(320, 200, 90, Kind::BurstTurret);
  Enemies[s].Param1 = s;  // its own hull, alive
  PlaceShip(320, 230);    // inside its 70x70 box
  for (int u = 0; u < 400; ++u) UpdateEnemies();
  EXPECT_EQ(LiveBullets(), 0);
  PlaceShip(320, 440);
  int firstShot = -1;
  for (int u = 0; u < 200 && firstShot < 0; ++u) {
    const int st = Enemies[s].ShotTimer;
    UpdateEnemies();
    if (LiveBullets() > 0) firstShot = st;
  }
  EXPECT_GT(firstShot, 119);  // at its next trigger value
}

TEST_F(TurretTest, TankTurretTypeFourFiresOnlyTheShotTheShipLetsThrough) {
  const int s = Spawn(320, 200, 90, Kind::TankTurret, 0, 0, 4);
  Enemies[s].Param1 = s;
  PlaceShip(320, 200);
  UpdateEnemies();  // the box the overhead test sees is the one of the update before
  Enemies[s].ShotTimer = 70;
  UpdateEnemies();
  EXPECT_EQ(LiveBullets(), 0);
  PlaceShip(320, 440);
  Enemies[s].ShotTimer = 75;
  UpdateEnemies();
  ASSERT_EQ(LiveBullets(), 1);
  const double speed = std::hypot(EnemyBullets[0].VelX100, EnemyBullets[0].VelY100);
  EXPECT_NEAR(speed, 800, 8);
  EXPECT_EQ(Enemies[s].ShotTimer, 36);
}

TEST_F(TurretTest, PartInALowerSlotShowsItsHullsHitPicture) {
  SpawnRingIndex = 119;
  const int hull = Spawn(320, 200, 90, Kind::Tank);  // tank at 119, turret in 0
  EXPECT_EQ(Enemies[0].Family, 6);
  MarkAllDrawn();
  Enemies[0].Parent = hull;
  const int saved = EnemySpriteTable[136][1];
  EnemySpriteTable[136][1] = 4242;  // the turret's hit cell
  Enemies[hull].HitThisFrame = 1;
  UpdateEnemies();
  EXPECT_EQ(Enemies[0].GraphHandle, 4242);
  EnemySpriteTable[136][1] = saved;
}

TEST_F(TurretTest, PartsGoWithTheirHull) {
  const int hull = Spawn(320, 200, 0, Kind::TwinTurretVehicle);
  MarkAllDrawn();
  RemoveEnemy(hull);
  UpdateEnemies();
  EXPECT_EQ(Enemies[hull + 1].Alive, 0);
  EXPECT_EQ(Enemies[hull + 2].Alive, 0);
  EXPECT_EQ(EffectCursor, 0);  // no blast for unshootable parts
}

TEST_F(TurretTest, CarrierSideGunsTakeTurns) {
  const int hull = Spawn(320, 150, 90, Kind::GunCarrier);
  MarkAllDrawn();
  const int leftX = 320 - 26, rightX = 320 + 26;
  int firstLeft = -1, firstRight = -1;
  for (int u = 0; u < 250; ++u) {
    const int cursor = EnemyBulletCursor;
    UpdateEnemies();
    for (int b = cursor; b != EnemyBulletCursor; b = (b + 1) % ENEMY_BULLET_POOL_SIZE) {
      if (EnemyBullets[b].X == leftX && firstLeft < 0) firstLeft = u;
      if (EnemyBullets[b].X == rightX && firstRight < 0) firstRight = u;
    }
  }
  EXPECT_EQ(Enemies[hull].Alive, 1);
  EXPECT_EQ(firstLeft, 81);
  EXPECT_EQ(firstRight, 161);
}

TEST_F(TurretTest, FacingVehicleTurnsItsBoxAndTurrets) {
  const int s = Spawn(300, 200, 90, Kind::HatchVehicle);
  EXPECT_EQ(EnemyHitBox[s].HalfWidth, 20);
  EXPECT_EQ(EnemyHitBox[s].HalfHeight, 32);
  const int dx[6] = {-16, -16, -16, 16, 16, 16};
  const int dy[6] = {-24, 24, 0, 0, -24, 24};
  for (int k = 0; k < 6; ++k) {
    const EnemyRecord& t = Enemies[s + 1 + k];
    EXPECT_EQ(KindOf(t), Kind::VehicleHatchGun);
    EXPECT_EQ(t.X - 300, dx[k]) << k;
    EXPECT_EQ(t.Y - 200, dy[k]) << k;
    EXPECT_EQ(t.Param3, -20 - 10 * k) << k;
  }
  EXPECT_EQ(Enemies[s].Link[0], 0);
  EXPECT_EQ(SpawnRingIndex, s + 7);
}

TEST_F(TurretTest, SetUpsFollowTheirRows) {
  const int carrier = Spawn(320, 100, 90, Kind::HatchCarrier);
  EXPECT_EQ(Enemies[carrier].Shootable, 0);  // its behaviour decides
  EXPECT_EQ(Enemies[carrier].ScoreValue, 30000);
  const int van = Spawn(320, 100, 90, Kind::Bunker);
  EXPECT_EQ(Enemies[van].ScoreValue, 5000);
  EXPECT_EQ(Enemies[van].ScoreDecay, 0);
  const int boss = Spawn(320, 100, 270, Kind::BossFirstForm);
  EXPECT_EQ(Enemies[boss].Protected, 1);
  EXPECT_EQ(Enemies[boss].KeepOffscreen, 1);
  EXPECT_EQ(Enemies[boss].TouchesPlayer, 1);
  EXPECT_EQ(Enemies[boss].HitCellOffset, 4);
  EXPECT_DOUBLE_EQ(Enemies[boss].DrawAngle, 270 * 3.1415 / 180);
  EXPECT_EQ(Enemies[boss].KeepMinX, 46);
  const int layer = Spawn(320, 100, 90, Kind::RowLayer);
  EXPECT_EQ(Enemies[layer].Param1, layer);
}

}  // namespace

TEST_F(SpawnerTest, OneShotGroundExplosionPlaysAllElevenCellsOnce) {
  for (int variant : {3, 4}) {
    SCOPED_TRACE(variant);
    ClearEnemies();
    const int s = Spawn(300, 200, 0, 0, variant);
    int updates = 0;
    // The bound of 200 ends the loop if the explosion never finishes, and the count check then
    // reports it.
    while (Enemies[s].Alive == 1 && updates < 200) {
      UpdateEnemies();
      ++updates;
    }
    EXPECT_EQ(updates, 66);
  }
}
