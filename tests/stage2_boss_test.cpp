#include <vector>

#include "enemies_fixture.h"
#include "field/angles.h"
#include "stages/boss_framework.h"

namespace {

using Stage2BossTest = EnemyTest;

// One play frame of the pool: update, then the drawing releases held enemies.
void Frame() {
  UpdateEnemies();
  for (EnemyRecord& e : Enemies) e.HoldUntilDrawn = 0;
}

// Angles of the bullets of `type` fired since the cursor stood at `from`.
std::vector<int> NewBulletAngles(int from, int type) {
  std::vector<int> angles;
  for (int i = from; i != EnemyBulletCursor; i = (i + 1) % ENEMY_BULLET_POOL_SIZE)
    if (EnemyBullets[i].BulletType == type) angles.push_back(EnemyBullets[i].Angle);
  return angles;
}

TEST_F(Stage2BossTest, FirstFormEntersUnshootableThenFightsFromHigh) {
  const int body = Spawn(320, -100, 0, Kind::StageTwoFirstForm);
  const EnemyRecord& e = Enemies[body];
  int lowest = -1000, shootableFrom = 0;
  for (int update = 1; update <= 166; ++update) {
    Frame();
    if (e.Y > lowest) lowest = e.Y;
    if (shootableFrom == 0 && e.Shootable == 1) shootableFrom = update;
  }
  EXPECT_EQ(shootableFrom, 126);  // Timer 125 is the 126th update
  EXPECT_EQ(lowest, 346);  // "near 347": it stops at y 346.85
  EXPECT_EQ(e.Y, 111);
  EXPECT_EQ(e.Link[0], 1);
  EXPECT_EQ(e.Work[0], 1);
  EXPECT_EQ(e.Timer, -59);
  EXPECT_EQ(e.VelY100, 0);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Enemies[body + k].Shootable, k == 1 ? 0 : 1) << "part " << k;
    EXPECT_EQ(Enemies[body + k].Y, 111);
  }
  EXPECT_EQ(Enemies[body + 2].X, 200);
  EXPECT_EQ(Enemies[body + 3].X, 440);
  EXPECT_EQ(LiveBullets(), 0);  // it does not fire while it enters
}

TEST_F(Stage2BossTest, ModeOneIsThreeRoundsOfThreeBurstsThenTheTurretsJoinTheSweep) {
  const int body = Spawn(320, -100, 0, Kind::StageTwoFirstForm);
  const EnemyRecord& e = Enemies[body];
  while (e.Link[0] == 0) Frame();
  std::vector<int> twinShotsAt;
  int update = 0;
  while (e.Work[0] == 1 && update < 2000) {
    const int before = EnemyBulletCursor;
    Frame();
    ++update;
    if (!NewBulletAngles(before, 4).empty()) {
      EXPECT_EQ(NewBulletAngles(before, 4).size(), 2u);
      twinShotsAt.push_back(update);
    }
  }
  ASSERT_EQ(twinShotsAt.size(), 45u);  // 3 rounds x 3 bursts x 5 twin shots
  EXPECT_EQ(twinShotsAt[0], 60);
  for (int k = 1; k < 45; ++k) {
    const int gap = twinShotsAt[k] - twinShotsAt[k - 1];
    const int expected = k % 15 == 0 ? 40 : (k % 5 == 0 ? 20 : 4);  // 5 + 35 between rounds
    EXPECT_EQ(gap, expected) << "twin shot " << k;
  }
  EXPECT_EQ(e.Work[0], 2);
  EXPECT_EQ(e.ShotTimer, -59);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Enemies[body + k].Work[0], 2);
    EXPECT_EQ(Enemies[body + k].ShotTimer, 1);
  }
}

TEST_F(Stage2BossTest, FanAStepsThirtyDegreesFromEitherMuzzle) {
  const int body = Spawn(320, 130, 0, Kind::StageTwoFirstForm);
  EnemyRecord& e = Enemies[body];
  e.Link[0] = 1;
  TakePartSlots(body, 11, 3);
  e.Work[0] = 3;
  e.ShotTimer = 119;
  e.Link[3] = 0;
  MarkAllDrawn();
  const int before = EnemyBulletCursor;
  for (int update = 0; update < 14; ++update) Frame();
  const std::vector<int> angles = NewBulletAngles(before, 4);
  // The ship is straight below: aims 82 and 98 from the muzzles.
  const std::vector<int> expected = {202, 338, 172, 8,  142, 38,  112,
                                     68,  82,  98,  52,  128, 22,  158};
  EXPECT_EQ(angles, expected);
}

TEST_F(Stage2BossTest, FirstFormFallsIntoTheSecondWithOnlyTheCentreTurretsBonus) {
  const int body = Spawn(320, 130, 0, Kind::StageTwoFirstForm);
  EnemyRecord& e = Enemies[body];
  MarkAllDrawn();
  Frame();  // Timer 0: the turret slots are taken
  Enemies[body + 1].ScoreValue = 123456;
  e.HitPoints = 0;
  const int score0 = Score;
  const int next = SpawnRingIndex;
  Frame();
  EXPECT_EQ(e.Alive, 0);
  EXPECT_EQ(Enemies[next].Alive, 1);
  EXPECT_EQ(Enemies[next].Variant, 202);
  EXPECT_EQ(Enemies[next].X, 320);
  EXPECT_EQ(Enemies[next].Y, 130);
  // The turrets followed it in the same frame: the centre one paid its bonus
  // (less this frame's decay), the wing turrets nothing.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Enemies[body + k].Alive, 0) << "turret " << k;
  EXPECT_EQ(Score, score0 + 123450);
}

TEST_F(Stage2BossTest, WingTurretShotDownPaysItsThousandAndTheBodyFightsOn) {
  const int body = Spawn(320, 130, 0, Kind::StageTwoFirstForm);
  MarkAllDrawn();
  Frame();
  Enemies[body + 2].HitPoints = 0;
  const int score0 = Score;
  Frame();
  EXPECT_EQ(Enemies[body + 2].Alive, 0);
  EXPECT_EQ(Score, score0 + 1000);
  // A later spawn takes the slot: the body no longer moves it.
  SpawnRingIndex = body + 2;
  const int stranger = Spawn(200, 300, 90, Kind::HatchBomber);
  Frame();
  EXPECT_EQ(Enemies[stranger].X, 200);
  EXPECT_EQ(Enemies[body + 3].X, Enemies[body].X + 120);
}

TEST_F(Stage2BossTest, SecondFormUndoesDamageTakenWhileWaiting) {
  const int form = Spawn(320, 130, 0, Kind::StageTwoSecondForm, 1);
  EnemyRecord& e = Enemies[form];
  MarkAllDrawn();
  for (int update = 1; update <= 60; ++update) {
    Frame();
    if (update == 30) e.HitPoints = 900;
  }
  EXPECT_EQ(e.Link[0], 0);
  EXPECT_EQ(e.HitPoints, 900);
  Frame();
  EXPECT_EQ(e.Link[0], 1);
  EXPECT_EQ(e.Work[0], 1);
  EXPECT_EQ(e.HitPoints, 2500);
}

TEST_F(Stage2BossTest, SecondFormDeathPaysDecayedBonusReleasesTheHoldAndLeavesASinkingWreck) {
  BossPresent = 1;
  const int form = Spawn(320, 140, 0, Kind::StageTwoSecondForm);
  EnemyRecord& e = Enemies[form];
  for (int update = 0; update < 100; ++update) Frame();
  EXPECT_EQ(e.ScoreValue, 150000 - 100 * 75);
  e.HitPoints = 0;
  const int score0 = Score;
  Frame();  // the bonus is paid at once, as it stood in this update
  EXPECT_EQ(Score, score0 + 142500);
  int updates = 1;
  while (e.Alive == 1 && updates < 400) {
    Frame();
    ++updates;
  }
  EXPECT_EQ(updates, 181);
  EXPECT_EQ(BossPresent, 0);
  EXPECT_EQ(Score, score0 + 142500);
  ASSERT_EQ(LiveEnemies(7, 203), 1);
  int wreck = -1;
  for (int i = 0; i < EnemyPoolSize; ++i)
    if (Enemies[i].Alive == 1 && Enemies[i].Variant == 203) wreck = i;
  int sinkUpdates = 0;
  while (Enemies[wreck].Alive == 1 && sinkUpdates < 1000) {
    Frame();
    ++sinkUpdates;
  }
  EXPECT_LT(sinkUpdates, 300);  // it sinks out of the field and goes
  EXPECT_EQ(Score, score0 + 142500);
}

}  // namespace
