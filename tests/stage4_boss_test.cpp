#include <algorithm>
#include <vector>

#include "enemies_fixture.h"
#include "stages/boss_framework.h"

namespace {

class BastionTest : public EnemyTest {
 protected:
  // The second form with its parts, past its entry (Timer 60 reached).
  static int SecondFormFighting() {
    const int body = Spawn(320, 160, 0, Kind::BastionSecondForm, 1);
    MarkAllDrawn();
    for (int k = 0; k < 61; ++k) Step();
    return body;
  }
};

TEST_F(BastionTest, EntryImageRisesUnfoldsAndTurnsIntoTheFirstFormWithItsParts) {
  const int image = Spawn(320, 300, 0, Kind::BastionEntry);
  int updates = 0;
  while (Enemies[image].Alive == 1 && Enemies[image].Variant == 401 && updates < 600) {
    Step();
    ++updates;
  }
  // Cell 31 is passed at Timer 330, after the Timer 291 limit: no second loop.
  EXPECT_EQ(updates, 331);
  const int body = FindLive(Kind::BastionFirstForm);
  ASSERT_GE(body, 0);
  EXPECT_EQ(Enemies[body].X, 320);
  EXPECT_EQ(Enemies[body].Y, 155);  // 300 less its rise, fall and second rise
  EXPECT_EQ(LiveEnemies(8, 401), 1);
  EXPECT_EQ(LiveEnemies(8, 402), 4);
  EXPECT_EQ(LiveEnemies(8, 403), 4);
  // The first update takes the part slots; the parts follow from then on.
  Step();
  Step();
  EXPECT_EQ(Enemies[body].Link[10], (body + 1) % EnemyPoolSize);
  EXPECT_EQ(Enemies[body].Link[18], (body + 9) % EnemyPoolSize);
  const EnemyRecord& outerRight = Enemies[Enemies[body].Link[18]];
  EXPECT_EQ(outerRight.X, Enemies[body].X + 72);
  EXPECT_EQ(outerRight.Y, Enemies[body].Y - 24);
  EXPECT_EQ(outerRight.Parent, body);
}

TEST_F(BastionTest, FirstFormEntryEndsAtTimer220AndItsBobTurnsAtTheBounds) {
  const int body = Spawn(320, 155, 0, Kind::BastionFirstForm, 1);
  MarkAllDrawn();
  EnemyRecord& e = Enemies[body];
  for (int k = 0; k < 221; ++k) Step();
  EXPECT_EQ(e.Link[0], 1);
  EXPECT_EQ(e.Timer, 31);
  int lowest = 0, highest = 1000;
  for (int k = 0; k < 1500; ++k) {
    Step();
    lowest = std::max(lowest, e.Y);
    if (k > 200) highest = std::min(highest, e.Y);
  }
  // Past y 170 it stops at once; past y 150 going up it eases over 30 updates.
  EXPECT_EQ(lowest, 171);
  EXPECT_GE(highest, 117);
  EXPECT_LE(highest, 121);
}

TEST_F(BastionTest, InnerHatchPairsFireFiveTimesPerRoundForSeventeenRounds) {
  const int body = Spawn(320, 160, 0, Kind::BastionFirstForm, 1);
  MarkAllDrawn();
  Step();  // takes the part slots
  EnemyRecord& e = Enemies[body];
  e.Link[0] = 1;
  SetAttackMode(e, 1, 1);
  std::vector<int> pairsAt;
  int update = 0;
  while (e.Work[0] == 1 && update < 2000) {
    Step();
    ++update;
    const std::vector<int> shots = TakeBullets(4);
    if (!shots.empty()) {
      EXPECT_EQ(shots.size(), 2u);
      pairsAt.push_back(update);
    }
    if (update == 3) {  // ShotTimer 2 opened the inner hatches
      EXPECT_EQ(Enemies[e.Link[15]].Link[0], 1);
      EXPECT_EQ(Enemies[e.Link[16]].Link[0], 1);
      EXPECT_EQ(Enemies[e.Link[17]].Link[0], 0);
    }
  }
  ASSERT_EQ(pairsAt.size(), 85u);
  EXPECT_EQ(pairsAt[1] - pairsAt[0], 5);   // repeats within a round
  EXPECT_EQ(pairsAt[5] - pairsAt[4], 13);  // the next round starts at 47
  EXPECT_EQ(e.Work[0], 2);
  EXPECT_EQ(Enemies[e.Link[10]].Work[0], 99);  // the turret is told to stop
  EXPECT_EQ(Enemies[e.Link[15]].Timer, 9001);  // the hatches are closing
  EXPECT_EQ(Enemies[e.Link[15]].Link[0], 0);
}

TEST_F(BastionTest, GunIsShootableOnlyWhileOpen) {
  const int body = Spawn(320, 160, 0, Kind::BastionFirstForm, 1);
  MarkAllDrawn();
  Step();
  const EnemyRecord& gun = Enemies[Enemies[body].Link[13]];  // lower right
  const BossPart lowerRight = {13, 8, 402, 44, 44, 0, 0};
  EXPECT_EQ(gun.Shootable, 0);
  CommandBossPart(body, lowerRight, 1, 1);
  for (int k = 0; k < 9; ++k) Step();
  EXPECT_EQ(gun.Shootable, 0);  // ShotTimer 9 ran
  Step();
  EXPECT_EQ(gun.Shootable, 1);
  EXPECT_EQ(gun.AnimCell, 1);
  CommandBossPart(body, lowerRight, 0, 9000);
  for (int k = 0; k < 20; ++k) Step();
  EXPECT_EQ(gun.Shootable, 1);  // ShotTimer 9019 ran
  Step();
  EXPECT_EQ(gun.Shootable, 0);
  EXPECT_EQ(gun.Angle, 90);  // back at rest
}

TEST_F(BastionTest, FirstFormHandsOverPayingItsDecayedScoreAndNoneForItsParts) {
  const int body = Spawn(320, 160, 0, Kind::BastionFirstForm, 1);
  MarkAllDrawn();
  Step();
  EnemyRecord& e = Enemies[body];
  e.ScoreValue = 123456;
  e.HitPoints = 0;
  const int scoreBefore = Score;
  Step();  // the hand-over; the parts in later slots go in the same update
  EXPECT_EQ(LiveEnemies(7, 402), 0);
  EXPECT_EQ(LiveEnemies(8, 402), 0);
  EXPECT_EQ(LiveEnemies(8, 403), 0);
  EXPECT_EQ(Score, scoreBefore + 123450);
  const int next = FindLive(Kind::BastionSecondForm);
  ASSERT_GE(next, 0);
  EXPECT_EQ(Enemies[next].X, 320);
  EXPECT_EQ(Enemies[next].HitPoints, 4000);
  EXPECT_EQ(LiveEnemies(10, 404), 1);
}

TEST_F(BastionTest, BreakUpAt799ThrowsOffThePartsOnceAndLeavesTheCore) {
  const int body = SecondFormFighting();
  EnemyRecord& e = Enemies[body];
  EXPECT_EQ(e.Work[0], 1);
  e.HitPoints = 800;
  Step();
  EXPECT_EQ(e.Work[0], 1);
  e.HitPoints = 799;
  Step();
  EXPECT_EQ(e.Work[0], 4);
  EXPECT_EQ(e.Work[18], 1);
  EXPECT_GE(e.AnimCell, 2);  // the damaged pictures
  EXPECT_EQ(LiveEnemies(0, 4), 2);
  Step();
  EXPECT_EQ(LiveEnemies(8, 404), 0);
  EXPECT_EQ(LiveEnemies(10, 401), 0);
  EXPECT_EQ(LiveEnemies(10, 402), 0);
  EXPECT_EQ(LiveEnemies(10, 403), 0);
  EXPECT_EQ(LiveEnemies(10, 404), 1);
  EXPECT_EQ(Enemies[e.Link[16]].Link[0], 1);  // the core opens
  e.HitPoints = 500;
  const int ring = SpawnRingIndex;
  for (int k = 0; k < 5; ++k) Step();
  EXPECT_EQ(SpawnRingIndex, ring);  // no second break-up: no more wrecks
  EXPECT_EQ(e.Work[0], 4);
}

TEST_F(BastionTest, AloneItFiresTwoOppositeFansTurning22DegreesEachTime) {
  const int body = SecondFormFighting();
  EnemyRecord& e = Enemies[body];
  e.HitPoints = 700;
  Step();
  ASSERT_EQ(e.Work[0], 4);
  ClearEnemyBullets();
  std::vector<std::vector<int>> volleys;
  std::vector<int> at;
  for (int update = 1; update <= 120; ++update) {
    Step();
    std::vector<int> shots = TakeBullets(2);
    if (!shots.empty()) {
      volleys.push_back(shots);
      at.push_back(update);
    }
  }
  ASSERT_GE(volleys.size(), 3u);
  EXPECT_EQ(at[0], 90);
  EXPECT_EQ(at[1], 96);
  EXPECT_EQ(volleys[0], (std::vector<int>{75, 85, 95, 105, 255, 265, 275, 285}));
  EXPECT_EQ(volleys[1], (std::vector<int>{97, 107, 117, 127, 277, 287, 297, 307}));
}

TEST_F(BastionTest, StraightToZeroSkipsTheBreakUpAndTheDeathReleasesTheStage) {
  const int body = SecondFormFighting();
  BossPresent = 1;
  EnemyRecord& e = Enemies[body];
  e.HitPoints = 0;
  const int scoreBefore = Score;
  const int value = e.ScoreValue;
  int updates = 0;
  while (e.Alive == 1 && updates < 400) {
    Step();
    ++updates;
  }
  EXPECT_EQ(updates, 181);
  EXPECT_EQ(BossPresent, 0);
  EXPECT_EQ(Score, scoreBefore + value / 10 * 10);
  EXPECT_EQ(LiveEnemies(0, 4), 0);    // no break-up wrecks
  EXPECT_EQ(LiveEnemies(8, 404), 0);  // every part went with the body
  EXPECT_EQ(LiveEnemies(10, 401), 0);
  EXPECT_EQ(LiveEnemies(10, 404), 0);
  EXPECT_EQ(LiveEnemies(11, 112), 1);
  EXPECT_EQ(LiveEnemies(11, 111), 1);
}

}  // namespace
