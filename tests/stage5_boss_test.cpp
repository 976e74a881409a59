#include <algorithm>
#include <vector>

#include "enemies_fixture.h"
#include "stages/boss_framework.h"

namespace {

class BattleshipTest : public EnemyTest {
 protected:
  static void Steps(int n) {
    for (int k = 0; k < n; ++k) Step();
  }
  // The second form with its parts, past its 130-update entry.
  static int SecondFormFighting() {
    const int body = Spawn(320, 100, 0, Kind::BattleshipSecondForm, 1);
    MarkAllDrawn();
    Steps(131);
    return body;
  }
};

TEST_F(BattleshipTest, FirstFormScoreDecaysOnlyFromTheEndOfItsEntry) {
  const int body = Spawn(-100, 0, 0, Kind::BattleshipFirstForm);
  EnemyRecord& e = Enemies[body];
  Steps(200);
  EXPECT_EQ(e.Shootable, 0);
  Step();  // Timer 200
  EXPECT_EQ(e.Shootable, 1);
  Steps(40);  // through Timer 240
  EXPECT_EQ(e.ScoreValue, 299900);  // the first decay: 300000 up to Timer 240
  EXPECT_EQ(e.ScoreDecay, 100);
  EXPECT_EQ(e.TouchesPlayer, 1);
  EXPECT_EQ(e.Link[0], 1);
  EXPECT_EQ(e.Work[0], 1);
  Steps(10);
  EXPECT_EQ(e.ScoreValue, 298900);
  // Its curve brings it in from the upper left to the centre.
  EXPECT_GE(e.X, 317);
  EXPECT_LE(e.X, 323);
  // The parts ride on it at their offsets.
  EXPECT_EQ(Enemies[e.Link[17]].X, e.X - 116);
  EXPECT_EQ(Enemies[e.Link[11]].Y, e.Y - 68);
}

TEST_F(BattleshipTest, WingDoorFansSwingTwentyFiveDegreesPerRepeat) {
  const int body = Spawn(320, 100, 0, Kind::BattleshipFirstForm, 1);
  MarkAllDrawn();
  Step();  // takes the part slots and starts the entry's glide
  EnemyRecord& e = Enemies[body];
  e.VelX100 = e.VelY100 = 0;
  e.Link[0] = 1;
  e.Work[0] = 1;
  e.ShotTimer = 10;
  e.Timer = 0;
  Step();
  EXPECT_EQ(Enemies[e.Link[17]].Timer, 8001);  // the wing doors open
  EXPECT_EQ(Enemies[e.Link[18]].Timer, 8001);
  Steps(14);  // ShotTimer 11 .. 24
  ClearEnemyBullets();
  Step();  // 25: pairs spread 20 at 210 and 330
  EXPECT_EQ(TakeBullets(1), (std::vector<int>{200, 220, 320, 340}));
  Steps(4);
  Step();  // 30: singles at the same headings, faster
  EXPECT_EQ(TakeBullets(1), (std::vector<int>{210, 330}));
  EXPECT_EQ(e.ShotTimer, 21);  // set back to 20, then counted
  Steps(4);
  Step();  // 25 again, 25 degrees further out on each side
  EXPECT_EQ(TakeBullets(1), (std::vector<int>{5, 175, 195, 345}));
}

TEST_F(BattleshipTest, FirstFormHandsOverPayingOnlyItsOwnDecayedScore) {
  const int body = Spawn(320, 100, 0, Kind::BattleshipFirstForm, 1);
  MarkAllDrawn();
  Step();
  EnemyRecord& e = Enemies[body];
  e.VelX100 = e.VelY100 = 0;
  e.ScoreValue = 123456;
  e.HitPoints = 0;
  const int before = Score;
  Step();
  EXPECT_EQ(Score, before + 123450);  // the arms' bonus is not paid
  EXPECT_EQ(LiveEnemies(9, 501), 0);
  EXPECT_EQ(LiveEnemies(7, 501) + LiveEnemies(7, 502), 0);
  const int next = FindLive(Kind::BattleshipSecondForm);
  ASSERT_GE(next, 0);
  EXPECT_EQ(Enemies[next].X, 320);
  EXPECT_EQ(LiveEnemies(11, 501), 2);  // the new form's arms
}

TEST_F(BattleshipTest, SecondFormEntryLaunchesTheArmsAndSlidesOutTheSideGuns) {
  const int body = Spawn(320, 100, 0, Kind::BattleshipSecondForm, 1);
  MarkAllDrawn();
  EnemyRecord& e = Enemies[body];
  Steps(2);
  const EnemyRecord& leftArm = Enemies[e.Link[10]];
  const EnemyRecord& leftGun = Enemies[e.Link[13]];
  EXPECT_EQ(leftArm.Shootable, 1);
  EXPECT_EQ(leftArm.Link[0], 1);
  EXPECT_EQ(leftGun.X, e.X - 38);
  Steps(129);  // through Timer 130
  EXPECT_EQ(e.Link[0], 1);
  EXPECT_EQ(e.Work[0], 1);
  EXPECT_EQ(e.AnimCell, 4);
  EXPECT_EQ(leftGun.X, e.X - 70);
  EXPECT_EQ(leftGun.Y, e.Y);
  // The left arm crosses to its station on the right of the field.
  EXPECT_GE(leftArm.X, 462);
  EXPECT_LE(leftArm.X, 468);
}

TEST_F(BattleshipTest, EnragesBelow700OnceAndAStraightKillSkipsIt) {
  {
    const int body = SecondFormFighting();
    EnemyRecord& e = Enemies[body];
    e.HitPoints = 700;
    Step();
    EXPECT_EQ(e.Work[0], 1);
    e.HitPoints = 699;
    Step();
    EXPECT_EQ(e.Link[0], 3);
    EXPECT_EQ(e.Work[0], 3);
    EXPECT_EQ(e.AnimCell, 5);
    EXPECT_EQ(Enemies[e.Link[10]].Link[0], 4);
    EXPECT_EQ(Enemies[e.Link[12]].AnimCell, 7);
    Steps(5);
    EXPECT_EQ(e.AnimCell, 5);  // no second enrage
  }
  ClearEnemies();
  {
    const int body = SecondFormFighting();
    EnemyRecord& e = Enemies[body];
    e.HitPoints = 0;
    Step();
    EXPECT_NE(e.Link[0], 3);
    EXPECT_EQ(e.AnimCell, 4);
  }
}

TEST_F(BattleshipTest, ArmsPayTheirBonusAndTheGunsDieWithTheWreck) {
  const int body = SecondFormFighting();
  BossPresent = 1;
  EnemyRecord& e = Enemies[body];
  Enemies[e.Link[10]].HitPoints = 0;  // the left arm shot down
  int before = Score;
  Step();
  EXPECT_EQ(Score, before + 2500);
  EXPECT_EQ(LiveEnemies(11, 501), 1);

  e.HitPoints = 0;
  const int value = e.ScoreValue;
  before = Score;
  Step();
  EXPECT_EQ(Score, before + value / 10 * 10);  // the right arm goes without pay
  EXPECT_EQ(LiveEnemies(11, 501), 0);
  int updates = 1;
  while (e.Alive == 1 && updates < 400) {
    EXPECT_EQ(LiveEnemies(8, 501), 1);
    EXPECT_EQ(LiveEnemies(10, 501), 2);
    Step();
    ++updates;
  }
  EXPECT_EQ(updates, 181);
  EXPECT_EQ(BossPresent, 0);
  Step();  // the guns, killed at the last update, are gone
  EXPECT_EQ(LiveEnemies(8, 501) + LiveEnemies(10, 501), 0);
  EXPECT_EQ(Score, before + value / 10 * 10);
}

}  // namespace
