// The medium gunships of family 9: entry, firing phases and exit timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "enemies_fixture.h"

namespace {

using MediumAirTest = EnemyTest;

TEST_F(MediumAirTest, HatchBomberOpensFiresThreeShotsAlongOneAimAndCloses) {
  PlaceShip(200, 440);
  const int s = Spawn(320, 40, 90, Kind::HatchBomber);
  int widest = 0, topCell = 0;
  std::vector<int> at;
  for (int u = 0; u < 200; ++u) {
    const int before = EnemyBulletCursor;
    UpdateEnemies();
    if (EnemyBulletCursor != before) at.push_back(u);
    widest = std::max(widest, Enemies[s].Work[0]);
    topCell = std::max(topCell, Enemies[s].AnimCell);
  }
  // Shots at ShotTimer 90, 98 and 106; ShotTimer 116 goes back to 50: the
  // next round 66 updates later.
  const std::vector<int> expected = {90, 98, 106, 156, 164, 172};
  EXPECT_EQ(at, expected);
  EXPECT_EQ(EnemyBullets[1].Angle, EnemyBullets[0].Angle);
  EXPECT_EQ(EnemyBullets[2].Angle, EnemyBullets[0].Angle);
  EXPECT_EQ(widest, 3);
  EXPECT_EQ(topCell, 7);  // engine cell 1 with the hatch fully open
  EXPECT_EQ(Enemies[s].Work[0], 0);
  EXPECT_EQ(Enemies[s].KeepMaxY, 506 + 20);
}

TEST_F(MediumAirTest, BomberSpeedsUpAtUpdate180) {
  const int s = Spawn(320, 40, 90, Kind::HatchBomber);
  for (int u = 0; u < 180; ++u) UpdateEnemies();
  EXPECT_EQ(Enemies[s].VelY100, 120);
  UpdateEnemies();
  EXPECT_EQ(Enemies[s].VelY100, 240);
}

TEST_F(MediumAirTest, SwooperFliesItsRunBeforeItBrakes) {
  const int s = Spawn(320, 20, 90, Kind::Swooper, 0, 60);
  Enemies[s].KeepOffscreen = 1;
  for (int u = 0; u < 61; ++u) UpdateEnemies();
  EXPECT_EQ(Enemies[s].Y, 20 + 60 * 5);  // the first update sets the speed after moving
  EXPECT_EQ(Enemies[s].Link[1], 0);
  UpdateEnemies();  // Timer 61 > 60: its braking script starts over from Timer 0
  EXPECT_EQ(Enemies[s].Link[1], 1);
  for (int u = 0; u < 9; ++u) UpdateEnemies();
  EXPECT_EQ(Enemies[s].VelY100, 500);
  UpdateEnemies();
  EXPECT_EQ(Enemies[s].VelY100, 250);
}

TEST_F(MediumAirTest, BobbingGunshipRunsItsPatternTwice) {
  const int s = Spawn(320, 20, 90, Kind::BobbingGunship);
  Enemies[s].KeepOffscreen = 1;
  int resets = 0;
  for (int u = 0; u < 600; ++u) {
    const int before = Enemies[s].Timer;
    UpdateEnemies();
    if (Enemies[s].Timer < before) ++resets;
  }
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(Enemies[s].Link[0], 1);
  EXPECT_EQ(Enemies[s].VelY100, 150);
}

TEST_F(MediumAirTest, ColumnGunshipEasesIntoItsColumn) {
  const int s = Spawn(200, 100, 90, Kind::ColumnGunship, 0, 300);
  std::vector<int> speeds;
  for (int u = 0; u < 60; ++u) {
    UpdateEnemies();
    speeds.push_back(Enemies[s].VelX100);
  }
  EXPECT_EQ(speeds.front(), 400);
  EXPECT_EQ(*std::max_element(speeds.begin(), speeds.end()), 400);
  EXPECT_EQ(speeds.back(), 0);
  EXPECT_LE(std::abs(Enemies[s].X - 300), 3);
  // Within 10 pixels of the column it slows to 1 pixel per frame.
  for (size_t k = 0; k + 1 < speeds.size(); ++k) {
    if (speeds[k] == 100) {
      EXPECT_TRUE(speeds[k + 1] == 100 || speeds[k + 1] == 0);
    }
  }

  const int t = Spawn(320, 100, 90, Kind::ColumnGunship, 0, 320);  // already in its column
  UpdateEnemies();
  EXPECT_EQ(Enemies[t].VelX100, 0);
}

TEST_F(MediumAirTest, GunboatSwitchesItsGunsToDiagonalFireAndTakesThemWhenItDies) {
  const int s = Spawn(320, 20, 90, Kind::TwinPodGunboat);
  MarkAllDrawn();
  for (int u = 0; u < 150; ++u) UpdateEnemies();
  EXPECT_EQ(Enemies[s + 1].Work[0], 0);
  UpdateEnemies();
  EXPECT_EQ(Enemies[s + 1].Work[0], 1);
  EXPECT_EQ(Enemies[s + 2].Work[0], 1);
  EXPECT_EQ(Enemies[s + 1].X, Enemies[s].X - 28);
  EXPECT_EQ(Enemies[s + 2].X, Enemies[s].X + 28);
  EXPECT_EQ(Enemies[s + 2].Y, Enemies[s].Y);
  Enemies[s].HitPoints = 0;
  UpdateEnemies();
  EXPECT_EQ(LiveEnemies(9, 4), 0);
  EXPECT_EQ(LiveEnemies(10, 3), 0);
}

TEST_F(MediumAirTest, DivingGunshipFiresItsWideningPairsThenAPairEvery8Updates) {
  PlaceShip(200, 440);
  Spawn(320, 40, 90, Kind::DivingGunship);
  const std::vector<int> at = VolleysOver(140);
  const std::vector<int> expected = {40, 43, 46, 49, 52, 112, 120, 128, 136};
  EXPECT_EQ(at, expected);
  // Pairs straight down spreading 14, 16, ... 22 degrees.
  EXPECT_EQ(EnemyBullets[0].Angle, 90 - 7);
  EXPECT_EQ(EnemyBullets[8].Angle, 90 - 11);
}

}  // namespace
