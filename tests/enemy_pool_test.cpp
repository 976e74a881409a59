#include <gtest/gtest.h>

#include "enemies/enemy_sprites.h"
#include "enemies_fixture.h"
#include "shell/sheet_table.h"
#include "stages/boss_framework.h"

namespace {

using PoolTest = EnemyTest;

TEST_F(PoolTest, PartsFollowTheirParentAroundTheRing) {
  SpawnRingIndex = 118;
  const int hull = Spawn(320, 100, 90, Kind::GunCarrier);
  EXPECT_EQ(hull, 118);
  EXPECT_EQ(SpawnRingIndex, 6);  // parent plus seven parts, not nine
  const int slots[7] = {119, 0, 1, 2, 3, 4, 5};
  const EnemyKind kinds[7] = {Kind::NoseGun,         Kind::SideBurstGun,    Kind::SideBurstGun,   Kind::CarrierHatchGun,
                              Kind::CarrierHatchGun, Kind::CarrierHatchGun, Kind::CarrierHatchGun};
  const int p3[7] = {0, 0, -80, -75, -75, -60, -60};
  for (int k = 0; k < 7; ++k) {
    const EnemyRecord& part = Enemies[slots[k]];
    EXPECT_EQ(part.Alive, 1);
    EXPECT_EQ(KindOf(part), kinds[k]) << k;
    EXPECT_EQ(part.Param1, 118) << k;
    EXPECT_EQ(part.Param3, p3[k]) << k;
    EXPECT_EQ(part.HoldUntilDrawn, 1) << k;
  }
  EXPECT_EQ(Enemies[119].Y, 76);  // the nose gun sits 24 above the hull
}

TEST_F(PoolTest, ProtectedSlotsDropTheSpawnAndTheRingMovesOn) {
  Enemies[3].Protected = 1;
  Enemies[3].Alive = 1;
  Enemies[3].Family = 7;
  Enemies[3].Variant = 102;
  SpawnRingIndex = 3;
  SpawnEnemy(200, 50, 90, Kind::StopAndGoGunner, 0, 0, 0, 0, 0);
  EXPECT_EQ(SpawnRingIndex, 4);
  EXPECT_EQ(Enemies[3].Variant, 102);  // untouched
  EXPECT_EQ(Spawn(200, 50, 90, Kind::StopAndGoGunner), 4);

  // A part meeting a protected slot is dropped; the ones after it still
  // take the slots that follow.
  ClearEnemies();
  Enemies[2].Protected = 1;
  Spawn(320, 200, 90, Kind::TwinTurretVehicle);  // hull in 0, turrets meant for 1 and 2
  EXPECT_EQ(Enemies[1].Family, 4);
  EXPECT_EQ(Enemies[2].Alive, 0);
  EXPECT_EQ(SpawnRingIndex, 3);
}

TEST_F(PoolTest, AFullRingOverwritesTheOldestWithoutScore) {
  for (int i = 0; i < EnemyPoolSize; ++i) Spawn(200 + i, 100, 90, Kind::StopAndGoGunner);
  EXPECT_EQ(SpawnRingIndex, 0);
  Enemies[0].HitPoints = 0;  // even a destroyed one gives nothing when overwritten
  Spawn(300, 60, 90, Kind::DiveAndRetreatGunner);
  EXPECT_EQ(Enemies[0].Variant, 2);
  EXPECT_EQ(Enemies[0].X, 300);
  EXPECT_EQ(Score, 0);
}

TEST_F(PoolTest, RemoveCreditsOnlyDestroyedEnemiesRoundedToTens) {
  struct Case {
    int hitPoints, scoreValue, credited;
  } cases[] = {{0, 1234, 1230}, {-5, 9, 0}, {0, 0, 0}, {1, 1234, 0}};
  for (const Case& c : cases) {
    Score = 0;
    const int s = Spawn(300, 100, 90, Kind::StopAndGoGunner);
    Enemies[s].HitPoints = c.hitPoints;
    Enemies[s].ScoreValue = c.scoreValue;
    RemoveEnemy(s);
    EXPECT_EQ(Score, c.credited) << c.scoreValue;
    EXPECT_EQ(Enemies[s].Alive, 0);
    EXPECT_EQ(Enemies[s].X, -999);
    EXPECT_EQ(EnemyHitBox[s].Top, 0);
    EXPECT_EQ(EnemyHitBox[s].HalfWidth, 10);  // half sizes stay
  }
}

TEST_F(PoolTest, ScoreDecaysToItsFloor) {
  // Class 6: 30000 down by 40 to 3000; the 675th subtraction lands on it.
  const int s = Spawn(320, 100, 0, Kind::FourGunGunship);
  MarkAllDrawn();
  Enemies[s].KeepOffscreen = 1;
  for (int i = 0; i < 674; ++i) UpdateEnemies();
  EXPECT_EQ(Enemies[s].ScoreValue, 3040);
  UpdateEnemies();
  EXPECT_EQ(Enemies[s].ScoreValue, 3000);
  UpdateEnemies();
  EXPECT_EQ(Enemies[s].ScoreValue, 3000);

  // A decay that overshoots ends one step below, then snaps to the floor.
  Enemies[s].ScoreValue = 3010;
  UpdateEnemies();
  EXPECT_EQ(Enemies[s].ScoreValue, 2970);
  UpdateEnemies();
  EXPECT_EQ(Enemies[s].ScoreValue, 3000);
}

TEST_F(PoolTest, LeavingTheKeepAreaRemovesWithoutScore) {
  const int s = Spawn(320, 490, 90, Kind::Plunger);  // plunger, keep area bottom 496
  const int kept = Spawn(320, 490, 90, Kind::Plunger);
  Enemies[kept].KeepOffscreen = 1;
  Enemies[s].HitPoints = 1;
  UpdateEnemies();  // sets 600 down, moves nothing yet
  UpdateEnemies();  // 496: still inside
  EXPECT_EQ(Enemies[s].Alive, 1);
  UpdateEnemies();  // 502: out
  EXPECT_EQ(Enemies[s].Alive, 0);
  EXPECT_EQ(Enemies[kept].Alive, 1);
  EXPECT_EQ(Score, 0);
}

TEST_F(PoolTest, HeldEnemiesAreListedButWaitUntilDrawn) {
  const int s = Spawn(300, 100, 90, Kind::Plunger, 1);
  for (int i = 0; i < 3; ++i) UpdateEnemies();
  EXPECT_EQ(Enemies[s].Timer, 0);
  EXPECT_EQ(Enemies[s].Y, 100);
  EXPECT_EQ(FamilyListCount[11], 1);
  EXPECT_EQ(FamilyList[11][0], s);
  MarkAllDrawn();
  UpdateEnemies();
  EXPECT_EQ(Enemies[s].Timer, 1);
}

TEST_F(PoolTest, GroundEnemiesRideTheScrollAndPositionsTruncate) {
  SetGroundSpeed(150);
  const int ground = Spawn(300, 100, 90, Kind::HatchEmplacement);  // an emplacement: no motion of its own
  const int air = Spawn(300, 100, 90, Kind::HatchBomber);
  UpdateEnemies();
  EXPECT_EQ(Enemies[ground].Y100, 10150);
  EXPECT_EQ(Enemies[ground].Y, 101);
  EXPECT_EQ(Enemies[air].Y, 100);

  SetGroundSpeed(0);
  Enemies[air].X100 = -50;
  Enemies[air].VelX100 = -100;
  Enemies[air].KeepOffscreen = 1;
  UpdateEnemies();
  EXPECT_EQ(Enemies[air].X, -1);  // -150 / 100 truncates toward zero
}

TEST_F(PoolTest, BadlyDamagedEnemiesBlinkEverySixUpdates) {
  const int s = Spawn(300, 100, 90, Kind::HatchBomber);  // 250 hit points
  Enemies[s].HitPoints = 60;                // 24 %
  int flips[3] = {};
  int n = 0;
  for (int u = 1; u <= 18; ++u) {
    const int before = Enemies[s].FlashSign;
    UpdateEnemies();
    if (Enemies[s].FlashSign != before) flips[n++] = u;
  }
  EXPECT_EQ(n, 3);
  EXPECT_EQ(flips[0], 6);
  EXPECT_EQ(flips[1], 12);
  EXPECT_EQ(flips[2], 18);
  EXPECT_EQ(Enemies[s].HitPointPercent, 24);
}

TEST_F(PoolTest, TouchingEnemiesCountAsHitsOnTheShip) {
  PlaceShip(300, 110);
  Spawn(300, 100, 90, Kind::HatchBomber);   // touches, box 28x18 around (300, 100)
  Spawn(300, 100, 90, Kind::HatchEmplacement);   // ground: does not touch
  Spawn(300, 125, 90, Kind::StopAndGoGunner);  // top edge 115 meets the ship's bottom 115: no
  PlayerHitCount = 0;
  UpdateEnemies();
  EXPECT_EQ(PlayerHitCount, 1);
}

TEST_F(PoolTest, ApproachSpeedSteps) {
  // The speed depends on the distance and points toward the target. Up to 3 away gives 0, 4 gives
  // 100, 11 to 30 gives 200, 31 to 80 gives 300, and from 81 on it is 400. For example, 131 to 100
  // is 31 away and negative, so -300.
  struct Case {
    int current, target, speed;
  } cases[] = {{100, 100, 0},  {103, 100, 0},   {104, 100, -100}, {100, 111, 200},
               {181, 100, -400}, {130, 100, -200}, {131, 100, -300}, {100, 180, 300},
               {100, 190, 400}, {97, 100, 0}};
  for (const Case& c : cases) EXPECT_EQ(ApproachSpeed(c.current, c.target), c.speed) << c.current << " " << c.target;
}

TEST_F(PoolTest, ShipOverheadIncludesTheEdges) {
  const int s = Spawn(300, 100, 90, Kind::BurstTurret);  // 70x70 box
  UpdateEnemies();
  struct Case {
    int x, y;
    bool over;
  } cases[] = {{300, 100, true}, {375, 100, true}, {376, 100, false}, {300, 25, true}, {300, 24, false}};
  for (const Case& c : cases) {
    PlaceShip(c.x, c.y);
    EnemyShipBox = ReadShipBox();
    EXPECT_EQ(ShipOverhead(s), c.over) << c.x << "," << c.y;
  }
}

TEST_F(PoolTest, BossDeathSequenceEndsTheFight) {
  BossPresent = 1;
  const int s = Spawn(320, 150, 270, Kind::BossFirstForm);
  MarkAllDrawn();
  Enemies[s].Timer = 200;
  for (int t = 0; t < 180; ++t) BossDeathSequence(320, 150, s, t);
  EXPECT_EQ(BossPresent, 1);
  EXPECT_EQ(Enemies[s].Alive, 1);
  const int emitter = SpawnRingIndex;
  BossDeathSequence(320, 150, s, 180);
  EXPECT_EQ(BossPresent, 0);
  EXPECT_EQ(Enemies[s].Alive, 0);
  EXPECT_EQ(Enemies[emitter].Family, 11);
  EXPECT_EQ(Enemies[emitter].Variant, 111);
  EXPECT_EQ(Enemies[emitter].Param1, 320);
  EXPECT_EQ(Enemies[emitter].Param2, 150);
}

// The loader reads the same pictures at the same grids as the shared sheet
// table, and every kind's cells (hit cells included) exist in its set.
TEST(EnemySheets, MatchTheSheetTableAndCoverEveryKindsCells) {
  // Sets that no sheet fills keep 0, so a row that uses such a set with any cells fails the last
  // check.
  int cells[EnemySpriteSets] = {};
  for (int i = 0; i < EnemySheetCount; ++i) {
    const EnemySheet& s = EnemySheets[i];
    const SheetInfo* info = FindSheet(s.Path);
    // This must be an ASSERT, since the checks below read through the pointer.
    ASSERT_NE(info, nullptr) << s.Path;
    EXPECT_EQ(info->CellWidth, s.Width) << s.Path;
    EXPECT_EQ(info->CellHeight, s.Height) << s.Path;
    EXPECT_EQ(info->Columns, s.Columns) << s.Path;
    EXPECT_EQ(info->Rows, s.Rows) << s.Path;
    EXPECT_EQ(info->CellCount, s.Cells) << s.Path;
    EXPECT_LE(s.Cells, EnemySpriteCells);
    cells[s.Set] = s.Cells;
  }
  for (int family = 0; family < 12; ++family) {
    // Most pairs have no row and are skipped. Spawners that encode their vehicle in larger
    // variants, such as 3000, lie beyond this scan.
    for (int variant = 0; variant < 1001; ++variant) {
      const KindRow* row = FindKind(family, variant);
      if (row == nullptr) continue;
      EXPECT_LE(row->AnimCellCount, cells[row->SpriteSet]) << family << "/" << variant;
    }
  }
}

}  // namespace
