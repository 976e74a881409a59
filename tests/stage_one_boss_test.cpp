// The stage-one boss: entry, the first form's guns and turret phases, its
// fall and turn into the second form, the second form's fire and the death
// sequence that ends the boss fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "enemies_fixture.h"
#include "field/angles.h"

namespace {

class BossTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    BossPresent = 1;  // as the stage script sets it
  }
  // The first form as the script places it, its parts drawn once.
  static int SpawnFirstForm() {
    const int h = Spawn(320, -70, 270, Kind::BossFirstForm);
    MarkAllDrawn();
    return h;
  }
  static int SpawnSecondForm(int x, int y) {
    const int h = Spawn(x, y, 0, Kind::BossSecondForm, 1);
    MarkAllDrawn();
    return h;
  }
  // Angles of the bullets fired by one UpdateEnemies.
  static std::multiset<int> AnglesFiredByOneUpdate() {
    const int before = EnemyBulletCursor;
    UpdateEnemies();
    std::multiset<int> angles;
    for (int i = before; i != EnemyBulletCursor; i = (i + 1) % ENEMY_BULLET_POOL_SIZE)
      angles.insert(EnemyBullets[i].Angle);
    return angles;
  }
};

TEST_F(BossTest, FirstFormComesDownStopsAtY110AndSways) {
  const int h = SpawnFirstForm();
  for (int u = 0; u < 131; ++u) UpdateEnemies();
  EXPECT_EQ(Enemies[h].Y, 110);  // 110 updates at 1.5, 20 at 0.75
  EXPECT_EQ(Enemies[h].VelY100, 0);
  EXPECT_EQ(Enemies[h].Link[2], 320);
  for (int u = 131; u < 152; ++u) UpdateEnemies();
  EXPECT_EQ(Enemies[h].VelX100, 0);
  UpdateEnemies();  // Timer 152: the first even update past 150
  EXPECT_EQ(Enemies[h].VelX100, TrigTable[1]);
  // Parts: four hatch guns, two side guns, the turret on the centre.
  const int at[7][2] = {{-20, 26}, {20, 26}, {-20, -26}, {20, -26}, {-60, 0}, {60, 0}, {0, 0}};
  for (int k = 0; k < 7; ++k) {
    const EnemyRecord& p = Enemies[h + 1 + k];
    EXPECT_EQ(p.X - Enemies[h].X, at[k][0]) << k;
    EXPECT_EQ(p.Y - Enemies[h].Y, at[k][1]) << k;
    EXPECT_EQ(p.Parent, h);
    if (k < 6) {
      EXPECT_EQ(p.Work[0], k);
    }
  }
}

TEST_F(BossTest, HatchGunsFireStraightPairsInTheirOwnDirections) {
  SpawnFirstForm();
  for (int u = 0; u < 120; ++u) ASSERT_TRUE(AnglesFiredByOneUpdate().empty()) << u;
  // The front pair opens first (phase -60), the rear pair 20 updates later.
  EXPECT_EQ(AnglesFiredByOneUpdate(), (std::multiset<int>{120, 130, 50, 60}));
  for (int u = 121; u < 140; ++u) UpdateEnemies();
  EXPECT_EQ(AnglesFiredByOneUpdate(), (std::multiset<int>{125, 135, 45, 55}));
}

TEST_F(BossTest, TurretRunsItsBurstsFansAndSpiralInTurn) {
  const int h = SpawnFirstForm();
  const int turret = h + 7;
  std::vector<int> shots;  // the turret alone fires with sound 1
  for (int u = 0; u < 861; ++u) {
    SoundRequest[SOUND_GUN] = 0;
    UpdateEnemies();
    if (SoundRequest[SOUND_GUN]) shots.push_back(u);
    if (u == 315) {
      EXPECT_EQ(Enemies[turret].Work[0], 1) << "bursts over";
    }
    if (u == 605) {
      EXPECT_EQ(Enemies[turret].Work[0], 2) << "fans over";
    }
  }
  ASSERT_EQ(shots.size(), 24u + 15u + 55u + 1u);
  // Four bursts of six, 5 updates apart, 20 between bursts.
  for (int b = 0; b < 4; ++b)
    for (int k = 0; k < 6; ++k) EXPECT_EQ(shots[b * 6 + k], 155 + 45 * b + 5 * k);
  // Three rounds of five widening volleys, 10 apart, 40 between rounds.
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 5; ++k) EXPECT_EQ(shots[24 + r * 5 + k], 405 + 80 * r + 10 * k);
  // The spiral: 55 shots, 3 updates apart; then the bursts again.
  for (int k = 0; k < 55; ++k) EXPECT_EQ(shots[39 + k], 653 + 3 * k);
  EXPECT_EQ(shots.back(), 815 + 45);
}

TEST_F(BossTest, FirstFormFallsCreditingOnlyTheTurretAndTurnsIntoTheSecondForm) {
  const int h = SpawnFirstForm();
  for (int u = 0; u < 200; ++u) UpdateEnemies();
  int score = Score;
  Enemies[h + 5].HitPoints = 0;  // one side gun shot down on its own
  UpdateEnemies();
  EXPECT_EQ(Score - score, 1000);

  score = Score;
  const int bonus = Enemies[h + 7].ScoreValue / 10 * 10;
  Enemies[h].HitPoints = 0;
  UpdateEnemies();
  EXPECT_GE(bonus, 10000);
  EXPECT_EQ(Score - score, bonus);  // nothing for the hull, the hatch guns or the other side gun
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(Enemies[h + k].Alive, 0) << k;

  int updates = 1;
  while (LiveEnemies(7, 103) == 0 && updates < 400) {
    ASSERT_EQ(Enemies[h].Alive, 1);
    UpdateEnemies();
    ++updates;
  }
  // Back to the middle, then 36 turns of 5 degrees every second update from
  // Timer 112: facing down at Timer 182.
  EXPECT_EQ(updates, 183);
  EXPECT_EQ(LiveEnemies(7, 102), 0);
  int x = 0;
  for (const EnemyRecord& e : Enemies)
    if (e.Alive == 1 && e.Family == 7 && e.Variant == 103) x = e.X;
  EXPECT_LE(std::abs(x - 320), 3);
  EXPECT_EQ(BossPresent, 1);
  EXPECT_EQ(Score - score, bonus);
}

TEST_F(BossTest, SecondFormIsNotLostWhenTheRingHasComeRoundToTheFirstForm) {
  const int h = SpawnFirstForm();
  for (int u = 0; u < 140; ++u) UpdateEnemies();
  Enemies[h].HitPoints = 0;
  for (int u = 0; u < 182; ++u) UpdateEnemies();
  SpawnRingIndex = h;  // the next spawn would land on the protected first form
  UpdateEnemies();
  EXPECT_EQ(LiveEnemies(7, 102), 0);
  ASSERT_EQ(LiveEnemies(7, 103), 1);
  EXPECT_EQ(Enemies[h].Variant, 103);  // in the slot the first form freed
  EXPECT_EQ(Enemies[h + 1].Variant, 103);  // its launcher and plate after it
  EXPECT_EQ(Enemies[h + 2].Variant, 102);
}

TEST_F(BossTest, SecondFormAimsItsPairOnlyAtAShipWellBelowIt) {
  struct Case {
    int shipX, shipY;
    bool aimed;
  };
  for (const Case c : {Case{320, 440, true}, Case{200, 250, false}}) {
    ClearEnemies();
    ClearEnemyBullets();
    PlaceShip(c.shipX, c.shipY);
    const int h = SpawnSecondForm(320, 110);
    for (int u = 0; u < 60; ++u) UpdateEnemies();
    const std::multiset<int> angles = AnglesFiredByOneUpdate();
    ASSERT_EQ(angles.size(), 2u);
    const int x = Enemies[h].X;  // it sways from Timer 21 on
    if (c.aimed) {
      EXPECT_EQ(*angles.begin(), AngleBetween(x - 42, 110 + 46));
      EXPECT_EQ(*angles.rbegin(), AngleBetween(x + 42, 110 + 46));
    } else {
      EXPECT_EQ(angles, (std::multiset<int>{90, 90}));
    }
  }
}

TEST_F(BossTest, SecondFormRestsItsGunsWhileTheLauncherSprays) {
  const int h = SpawnSecondForm(320, 110);
  const int launcher = h + 1;
  int restingUpdates = 0, hullPairs = 0, lastPhase = 0;
  std::set<int> phases;
  for (int u = 0; u < 1200; ++u) {
    const int phase = Enemies[launcher].Work[0];
    phases.insert(phase);
    const bool resting = Enemies[h].ShotTimer > 1000;
    const int before = EnemyBulletCursor;
    UpdateEnemies();
    int pairs = 0;  // the hull's shots are type 1, the launcher's type 2
    for (int i = before; i != EnemyBulletCursor; i = (i + 1) % ENEMY_BULLET_POOL_SIZE)
      pairs += EnemyBullets[i].BulletType == 1;
    hullPairs += pairs;
    // From the end of its round of five it rests while the launcher is in
    // phase 2 or 4 (seen an update late: the launcher moves after it).
    if (resting) {
      ++restingUpdates;
      EXPECT_EQ(pairs, 0) << u;
      EXPECT_TRUE(phase == 2 || phase == 4 || lastPhase == 2 || lastPhase == 4) << u;
    }
    lastPhase = phase;
  }
  EXPECT_EQ(phases, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_GT(restingUpdates, 200);
  EXPECT_GT(hullPairs, 10);
}

TEST_F(BossTest, DeathSequenceCreditsTheLauncherAndClearsBossPresentAfter180Updates) {
  const int h = SpawnSecondForm(320, 110);
  for (int u = 0; u < 30; ++u) UpdateEnemies();
  const int score = Score;
  const int bonus = Enemies[h + 1].ScoreValue / 10 * 10;
  Enemies[h].HitPoints = 0;
  UpdateEnemies();
  EXPECT_EQ(Enemies[h + 1].Alive, 0);  // the launcher, with its bonus
  EXPECT_EQ(Enemies[h + 2].Alive, 0);  // the plate
  EXPECT_EQ(Score - score, bonus);
  EXPECT_GE(bonus, 10000);
  EXPECT_EQ(Enemies[h].TouchesPlayer, 0);
  for (int u = 1; u < 180; ++u) {
    UpdateEnemies();
    ASSERT_EQ(BossPresent, 1) << u;
    ASSERT_EQ(Enemies[h].Alive, 1) << u;
  }
  UpdateEnemies();  // t = 180: the last blast
  EXPECT_EQ(BossPresent, 0);
  EXPECT_EQ(LiveEnemies(7, 103), 0);
  EXPECT_EQ(LiveEnemies(11, 111), 1);  // the emitter that keeps bursting where it fell
  EXPECT_EQ(Score - score, bonus);     // the hull itself scores nothing
}

TEST_F(BossTest, InstallationOpensOneCellEvery5UpdatesFromItsUpdate400) {
  const int s = Spawn(320, -70, 90, Kind::BossInstallation);
  std::vector<int> at;
  for (int u = 0; u < 500; ++u) {
    const int before = Enemies[s].AnimCell;
    SoundRequest[SOUND_WARBLE] = 0;
    UpdateEnemies();
    if (SoundRequest[SOUND_WARBLE]) {
      EXPECT_EQ(u, 400);
    }
    if (Enemies[s].AnimCell != before) at.push_back(u);
  }
  ASSERT_EQ(at.size(), 11u);
  for (int k = 0; k < 11; ++k) EXPECT_EQ(at[k], 400 + 5 * k);
}

}  // namespace
