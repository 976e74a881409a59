#include <vector>

#include "enemies_fixture.h"
#include "field/angles.h"

namespace {

// The stage 6 timeline from the boss's entry, run as the play frame runs it
// (without the ship, its shots and the bullets' movement).
class Stage6BossTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    StageNumber = 6;
    StageFrame = 15700;
    SpawnRingIndex = 40;
    body_ = SpawnRingIndex;
    Frame();  // the timeline spawns the boss and sets BossPresent
  }
  static void Frame() {
    UpdateEnemies();
    UpdateEffects();
    RunStageScript();
    StageFrame += 1;
    MarkAllDrawn();
  }
  // Frames until the body's Timer (as its next update will see it) is t.
  static void RunUntilTimer(int slot, int t) {
    for (int n = 0; n < 5000 && Enemies[slot].Timer != t; ++n) Frame();
    ASSERT_EQ(Enemies[slot].Timer, t);
  }
  // Headings of the bullets fired during one frame.
  static std::vector<int> HeadingsFiredInOneFrame() {
    ClearEnemyBullets();
    Frame();
    std::vector<int> angles;
    for (const EnemyBulletRecord& b : EnemyBullets)
      if (b.Alive == 1) angles.push_back(b.Angle);
    return angles;
  }
  // The first form destroyed at its Timer t; returns the second form's slot.
  int KillFirstFormAt(int t) {
    RunUntilTimer(body_, t);
    Enemies[body_].HitPoints = 0;
    Frame();
    return FindLive(Kind::FortressSecondForm);
  }
  int body_ = 0;
};

TEST_F(Stage6BossTest, FirstFormDescendsUntouchableThenCyclesItsModesWithItsTurrets) {
  const EnemyRecord& e = Enemies[body_];
  ASSERT_EQ(e.Family, 7);
  ASSERT_EQ(e.Variant, 601);
  EXPECT_EQ(BossPresent, 1);
  EXPECT_EQ(StageFrame, 15701);
  // Turrets in the four slots after the body; the right-hand pair marked.
  const int side[4] = {0, 1, 0, 1};
  for (int k = 0; k < 4; ++k) {
    const EnemyRecord& t = Enemies[body_ + 1 + k];
    EXPECT_EQ(t.Variant, k < 2 ? 601 : 602);
    Frame();
    EXPECT_EQ(t.Link[19], side[k]);
  }
  RunUntilTimer(body_, 250);
  EXPECT_EQ(e.Shootable, 0);
  EXPECT_EQ(e.TouchesPlayer, 0);
  EXPECT_EQ(e.ScoreValue, 480000);
  Frame();
  EXPECT_EQ(e.Shootable, 1);
  EXPECT_EQ(e.TouchesPlayer, 1);
  EXPECT_EQ(e.ScoreDecay, 150);
  // The turrets ride at their offsets and track the ship below.
  EXPECT_EQ(Enemies[body_ + 3].X, e.X - 88);
  EXPECT_EQ(Enemies[body_ + 3].Y, e.Y + 32);
  RunUntilTimer(body_, 701);
  EXPECT_EQ(e.VelY100, 0);
  EXPECT_NEAR(e.Y, 125, 3);
  RunUntilTimer(body_, 730);
  Frame();
  EXPECT_EQ(e.Link[0], 1);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Enemies[body_ + k].Work[0], 1);
  // Mode 1: 4 rounds of 15 volleys, then mode 2, 38 volleys, then mode 3.
  int frames = 0;
  while (e.Work[0] == 1 && frames < 5000) Frame(), ++frames;
  EXPECT_EQ(e.Work[0], 2);
  EXPECT_EQ(e.Link[0], 2);
  EXPECT_EQ(Enemies[body_ + 1].Work[0], 2);
  // 90 to the first round's first volley at 100, 15 volleys 8 apart, three
  // more rounds 25 + 14 * 8 apart.
  EXPECT_EQ(frames, 100 + 14 * 8 + 3 * (25 + 14 * 8));
  frames = 0;
  while (e.Work[0] == 2 && frames < 5000) Frame(), ++frames;
  EXPECT_EQ(e.Work[0], 3);
  EXPECT_EQ(frames, 90 + 37 * 12);
  EXPECT_EQ(e.AnimCell, 3);  // opened while shadowing the ship
  frames = 0;
  while (e.Work[0] == 3 && frames < 5000) Frame(), ++frames;
  EXPECT_EQ(e.Work[0], 1);
  EXPECT_EQ(frames, 90 + 6 * (60 + 2 * 30) + 2 * 30);
  EXPECT_EQ(e.AnimCell, 0);
  EXPECT_EQ(e.Link[1], 0);  // the new swing starts toward the right
}

TEST_F(Stage6BossTest, DescentFansComeInPairsFiveFramesApart) {
  // The body fires once it is in the field (below y 8): look from Timer 400.
  const EnemyRecord& e = Enemies[body_];
  RunUntilTimer(body_, 400);
  while (!(e.ShotTimer == 270 && e.Work[1] == 0)) Frame();
  std::vector<int> fireAt;
  for (int frame = 0; frame < 110; ++frame) {
    const int aim = AngleBetween(e.X, e.Y + 32);
    ClearEnemyBullets();
    Frame();
    std::vector<int> fan;
    for (const EnemyBulletRecord& b : EnemyBullets)
      if (b.Alive == 1 && b.BulletType == 0) fan.push_back(b.Angle);
    if (fan.empty()) continue;
    fireAt.push_back(frame);
    ASSERT_EQ(fan.size(), 11u);  // 11 aimed bullets spread 15
    EXPECT_EQ(fan[5], aim);
    EXPECT_EQ(NormalizeAngle(fan[10] - fan[0]), 150);
  }
  EXPECT_EQ(fireAt, (std::vector<int>{0, 5, 55, 60}));
}

TEST_F(Stage6BossTest, CrossingSweepsStartFromEitherSideOfTheAimAndCrossOnIt) {
  RunUntilTimer(body_, 730);
  Frame();
  EnemyRecord& e = Enemies[body_];
  while (e.ShotTimer != 90) Frame();
  Frame();
  const int aim = NormalizeAngle(e.Work[4] + 160);
  EXPECT_EQ(NormalizeAngle(e.Work[5] - 160), aim);
  while (e.ShotTimer != 100) Frame();
  // Two pairs spread 40 at aim - 140 and aim + 140 (turret shots are type 4).
  ClearEnemyBullets();
  Frame();
  std::vector<int> centre;
  for (const EnemyBulletRecord& b : EnemyBullets)
    if (b.Alive == 1 && b.BulletType == 0) centre.push_back(b.Angle);
  ASSERT_EQ(centre.size(), 4u);
  EXPECT_EQ(centre[0], NormalizeAngle(aim - 140 - 20));
  EXPECT_EQ(centre[1], NormalizeAngle(aim - 140 + 20));
  EXPECT_EQ(centre[2], NormalizeAngle(aim + 140 - 20));
  EXPECT_EQ(centre[3], NormalizeAngle(aim + 140 + 20));
  for (int volley = 2; volley <= 7; ++volley) {
    while (e.ShotTimer != 100) Frame();
    Frame();
  }
  EXPECT_EQ(NormalizeAngle(e.Work[4] + 20), aim);  // the eighth volley is on the aim
  ASSERT_EQ(e.Work[1], 7);
  EXPECT_EQ(NormalizeAngle(e.Work[5] - 20), aim);
}

TEST_F(Stage6BossTest, FirstFormPaysItsDecayedScoreAndBecomesTheSecondForm) {
  const int scoreBefore = Score;
  const int x = 320;
  const int second = KillFirstFormAt(400);
  // Killed at Timer 400: 480000 - 150 * 150, already a multiple of ten.
  EXPECT_EQ(Score - scoreBefore, 480000 - 150 * 150);
  EXPECT_EQ(Enemies[body_].Alive, 0);
  ASSERT_GE(second, 0);
  EXPECT_EQ(Enemies[second].X, x);
  EXPECT_EQ(Enemies[second].HoldUntilDrawn, 0);  // drawn by MarkAllDrawn
  EXPECT_EQ(LiveEnemies(10, 603), 1);
  EXPECT_EQ(BossPresent, 1);
  // The turrets go at their next update, with a small blast and no score.
  EXPECT_EQ(LiveEnemies(10, 601) + LiveEnemies(10, 602), 0);
  EXPECT_EQ(Score - scoreBefore, 480000 - 150 * 150);
}

TEST_F(Stage6BossTest, SecondFormLightsItsGlowEnragesAndSinksIntoTheThirdForm) {
  const int s = KillFirstFormAt(300);
  ASSERT_GE(s, 0);
  EnemyRecord& e = Enemies[s];
  const int glow = s + 1;
  ASSERT_EQ(Enemies[glow].Variant, 603);
  RunUntilTimer(s, 60);
  Frame();  // the entry ends
  EXPECT_EQ(e.Work[0], 1);
  // Mode 1 lights the glow at ShotTimer 60: cells 1, 2, 3, then it stays lit.
  while (e.ShotTimer != 61) Frame();
  const int cells[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(Enemies[glow].AnimCell, cells[k]) << k;
    Frame();
  }
  EXPECT_EQ(Enemies[glow].Link[0], 0);
  // The modes cycle 1 -> 2 -> 3 -> 1.
  while (e.Work[0] == 1) Frame();
  EXPECT_EQ(e.Work[0], 2);
  EXPECT_EQ(e.ShotTimer, 16);
  while (e.Work[0] == 2) Frame();
  EXPECT_EQ(e.Work[0], 3);
  while (e.Work[0] == 3) Frame();
  EXPECT_EQ(e.Work[0], 1);

  // Below 1500 hit points: the glow goes, mode 4 for good.
  e.HitPoints = 1499;
  Frame();
  EXPECT_EQ(e.Work[0], 4);
  EXPECT_EQ(Enemies[glow].Alive, 0);
  EXPECT_EQ(e.ShotTimer, 1);

  // Destroyed: paid at once, the timeline passes 15830 and stops the music.
  const int scoreBefore = Score;
  const int paid = e.ScoreValue;
  ASSERT_GT(paid, 40000);
  e.HitPoints = 0;
  Frame();
  EXPECT_EQ(Score - scoreBefore, paid / 10 * 10);
  EXPECT_EQ(e.ScoreValue, 0);
  EXPECT_EQ(BossPresent, 0);
  EXPECT_EQ(StageFrame, 15831);
  EXPECT_EQ(SpawnRingIndex, 0);  // the next form and its parts start at slot 0
  EXPECT_EQ(e.TouchesPlayer, 0);
  Frame();  // 15831: the music stops and the timeline holds again
  EXPECT_EQ(BossPresent, 1);
  // It sinks with blasts and hands over at its Timer 300.
  RunUntilTimer(s, 300);
  EXPECT_EQ(e.VelY100, 50);
  const int x = e.X, y = e.Y + 0;
  EXPECT_EQ(StageFrame, 15839);
  Frame();
  EXPECT_EQ(e.Alive, 0);
  EXPECT_EQ(Score - scoreBefore, paid / 10 * 10);
  const int third = FindLive(Kind::PodCarrier);
  ASSERT_EQ(third, 0);
  EXPECT_EQ(Enemies[third].X, x);
  EXPECT_EQ(Enemies[third].Y, y);
  EXPECT_EQ(Enemies[third].Timer, 0);
  EXPECT_EQ(LiveEnemies(11, 111), 1);
  EXPECT_EQ(BossPresent, 0);
  EXPECT_EQ(StageFrame, 15840);
  Frame();  // released again: the last theme and the faster scroll from 15840
  EXPECT_EQ(BossPresent, 1);
  EXPECT_EQ(Background.ScrollSpeedA, 100);
}

// The third form on its own, spawned at the ring's start as the sinking
// second form leaves it.
class PodCarrierTest : public Stage6BossTest {
 protected:
  void SetUp() override {
    Stage6BossTest::SetUp();
    ClearEnemies();
    StageFrame = 15850;
    BossPresent = 1;
    SpawnEnemy(300, 250, 0, Kind::PodCarrier, 1, 0, 0, 0, 0);
    MarkAllDrawn();
  }
  // Frames until the entry has ended (the body hovers in phase 1).
  static void FinishEntry() {
    for (int n = 0; n < 400 && Enemies[0].Link[0] == 0; ++n) Frame();
    ASSERT_EQ(Enemies[0].Link[0], 1);
  }
};

TEST_F(PodCarrierTest, EntryUnfoldsThePodsAndOnlyThenCanTheFormBeShotOrTouched) {
  const EnemyRecord& e = Enemies[0];
  ASSERT_EQ(Enemies[1].Variant, 701);  // the cannon, then the eight pods
  ASSERT_EQ(Enemies[9].Family, 8);
  int frames = 0;
  while (e.Link[0] == 0 && frames < 400) {
    EXPECT_EQ(e.Shootable, 0) << frames;
    EXPECT_EQ(e.TouchesPlayer, 0) << frames;
    EXPECT_EQ(e.ScoreValue, 350000) << frames;
    Frame();
    ++frames;
  }
  // 231 updates of Timer plus four holds of 3 while unfolding and seven of
  // 10 while the pods open.
  EXPECT_EQ(frames, 231 + 4 * 3 + 7 * 10);
  EXPECT_EQ(e.Shootable, 1);
  EXPECT_EQ(e.TouchesPlayer, 1);
  EXPECT_EQ(e.ScoreDecay, 90);
  EXPECT_EQ(e.X, 320);
  EXPECT_NEAR(e.Y, 110, 3);
  const int at[8][2] = {{66, -48}, {78, -20}, {78, 10}, {66, 30},
                        {-66, -48}, {-78, -20}, {-78, 10}, {-66, 30}};
  const int rest[8] = {345, 355, 5, 15, 195, 185, 175, 165};
  for (int k = 0; k < 8; ++k) {
    const EnemyRecord& pod = Enemies[2 + k];
    EXPECT_EQ(pod.X - e.X, at[k][0]) << k;
    EXPECT_EQ(pod.Y - e.Y, at[k][1]) << k;
    EXPECT_EQ(pod.Link[0], 2) << k;  // pulsing
    EXPECT_EQ(pod.Link[11], rest[k]) << k;
  }
  EXPECT_EQ(Enemies[1].X, e.X);
  EXPECT_EQ(Enemies[1].Y, e.Y + 32);
  EXPECT_EQ(e.ScoreValue, 350000 - 90);  // decaying from the entry's last update
}

TEST_F(PodCarrierTest, PodPairsFireInTurnAndTheSwayStartsAfterTheFirstCycle) {
  FinishEntry();
  EnemyRecord& e = Enemies[0];
  PlaceShip(330, 440);
  while (e.ShotTimer != 185) Frame();
  Frame();
  for (int k = 0; k < 8; ++k) EXPECT_EQ(Enemies[2 + k].Link[0], 3) << k;  // fanning out
  while (e.ShotTimer != 200) Frame();
  std::vector<int> fired;
  for (int t = 200; t <= 212; ++t) {
    ClearEnemyBullets();
    Frame();
    int n = 0;
    for (const EnemyBulletRecord& b : EnemyBullets) n += b.Alive == 1 && b.BulletType == 2;
    if (n == 0) continue;
    fired.push_back(t);
    EXPECT_EQ(n, 18) << t;  // two pods of nine
  }
  EXPECT_EQ(fired, (std::vector<int>{200, 204, 208, 212}));
  // Two rounds of mode 1, then mode 2 and the sway.
  for (int n = 0; n < 1000 && e.Work[0] == 1; ++n) Frame();
  EXPECT_EQ(e.Work[0], 2);
  EXPECT_EQ(e.Link[0], 2);
  EXPECT_EQ(Enemies[1].Work[0], 2);
  const int x = e.X;
  for (int n = 0; n < 31 + 45; ++n) Frame();
  EXPECT_NEAR(e.X, x + 43, 2);  // a quarter of the sway to the right
}

TEST_F(PodCarrierTest, DestroyedItPaysOnceDropsItsPartsInTurnAndBecomesTheCore) {
  FinishEntry();
  EnemyRecord& e = Enemies[0];
  for (int n = 0; n < 100; ++n) Frame();
  const int scoreBefore = Score;
  const int paid = e.ScoreValue;
  EXPECT_EQ(paid, 350000 - 90 * 101);
  e.HitPoints = 0;
  Frame();
  EXPECT_EQ(Score - scoreBefore, paid);
  EXPECT_EQ(Enemies[1].Alive, 0);  // the cannon at once
  int rightGone = -1, leftGone = -1, frames = 1;
  while (e.Alive == 1 && e.Family == 9 && e.Variant == 701 && frames < 400) {
    Frame();
    ++frames;
    if (rightGone < 0 && Enemies[2].Alive == 0) rightGone = frames;
    if (leftGone < 0 && Enemies[6].Alive == 0) leftGone = frames;
    if (leftGone < 0) {
      EXPECT_EQ(Enemies[9].Alive, 1);
    }
  }
  EXPECT_EQ(rightGone, 66);   // Timer 65
  EXPECT_EQ(leftGone, 131);   // Timer 130
  EXPECT_EQ(frames, 1 + 175 + 40);  // the first destroyed update, drifting, opening
  EXPECT_EQ(Score - scoreBefore, paid);  // the parts and the removal pay nothing
  const int core = FindLive(Kind::BossCore);
  ASSERT_GE(core, 0);
  EXPECT_EQ(BossPresent, 0);
  EXPECT_EQ(StageFrame, 15931);  // the timeline's hold at 15930 let go
}

class BossCoreTest : public Stage6BossTest {
 protected:
  void SetUp() override {
    Stage6BossTest::SetUp();
    ClearEnemies();
    StageFrame = 15960;
    BossPresent = 1;
    SpawnEnemy(320, 150, 0, Kind::BossCore, 1, 0, 0, 0, 0);
    MarkAllDrawn();
  }
};

TEST_F(BossCoreTest, BouncesTurnTheVelocityExactlyAroundAndEnrageComesBelow3500) {
  EnemyRecord& e = Enemies[0];
  EXPECT_EQ(e.Shootable, 1);
  RunUntilTimer(0, 70);
  EXPECT_EQ(e.TouchesPlayer, 0);
  Frame();
  EXPECT_EQ(e.TouchesPlayer, 1);
  EXPECT_EQ(e.AnimCell, 3);
  // Calm bounces: the speeds only ever ease between +-300 and +-150.
  bool sawLeft = false, sawUp = false;
  for (int n = 0; n < 1500; ++n) {
    Frame();
    if (e.Timer > 56) {
      const int vx = e.VelX100 < 0 ? -e.VelX100 : e.VelX100;
      const int vy = e.VelY100 < 0 ? -e.VelY100 : e.VelY100;
      EXPECT_LE(vx, 300);
      EXPECT_LE(vy, 150);
    }
    sawLeft |= e.VelX100 == -300;
    sawUp |= e.VelY100 == -150;
    EXPECT_GE(e.X, 128);
    EXPECT_LE(e.X, 512);
  }
  EXPECT_TRUE(sawLeft);
  EXPECT_TRUE(sawUp);
  e.HitPoints = 3499;
  Frame();
  EXPECT_EQ(e.Link[0], 2);
  EXPECT_EQ(e.Work[0], 2);
  EXPECT_EQ(e.ShotTimer, -44);
  EXPECT_EQ(e.AnimCell, 4);
  EXPECT_EQ(e.VelX100, 0);
  bool sawFast = false;
  for (int n = 0; n < 600; ++n) {
    Frame();
    sawFast |= e.VelX100 == 800 || e.VelX100 == -800;
  }
  EXPECT_TRUE(sawFast);
  EXPECT_EQ(e.AnimCell, 7);
}

TEST_F(BossCoreTest, EnragesAtOnceWhenBroughtLowDuringItsEntry) {
  EnemyRecord& e = Enemies[0];
  RunUntilTimer(0, 20);
  e.HitPoints = 3000;
  Frame();
  EXPECT_EQ(e.Link[0], 2);
  EXPECT_EQ(e.Work[0], 2);
}

TEST_F(BossCoreTest, ItsScoreDecaysFromTheSpawnAndItsDeathEndsTheFight) {
  EnemyRecord& e = Enemies[0];
  RunUntilTimer(0, 50);
  const int scoreBefore = Score;
  e.HitPoints = 0;
  Frame();
  EXPECT_EQ(Score - scoreBefore, 1000000 - 150 * 50);
  EXPECT_EQ(BossPresent, 0);
  Frame();  // 15991 sets it again; the timeline holds at 16000
  EXPECT_EQ(BossPresent, 1);
  int frames = 2;
  while (e.Alive == 1 && frames < 400) Frame(), ++frames;
  EXPECT_EQ(frames, 181);
  EXPECT_EQ(BossPresent, 0);
  EXPECT_EQ(Score - scoreBefore, 1000000 - 150 * 50);
  Frame();
  EXPECT_GE(StageFrame, 16001);  // released
  // A slow kill never pays below the floor.
  ClearEnemies();
  SpawnEnemy(320, 150, 0, Kind::BossCore, 0, 0, 0, 0, 0);
  Enemies[0].ScoreValue = 100000;
  Enemies[0].HitPoints = 0;
  const int before = Score;
  Frame();
  EXPECT_EQ(Score - before, 100000);
}

// The whole fight through the real timeline: each form shot down once it can
// be shot and has lived 60 updates, and the stage clear leads to the ending.
TEST_F(Stage6BossTest, ClearingTheLastFormLeadsThroughTheStageClearToTheEnding) {
  const EnemyKind forms[4] = {Kind::FortressFirstForm, Kind::FortressSecondForm, Kind::PodCarrier, Kind::BossCore};
  int seen = 0;
  for (int n = 0; n < 20000 && GameScene == SCENE_PLAY; ++n) {
    UpdateEnemies();
    UpdateEffects();
    RunStageScript();
    StageFrame += 1;
    ScrollBackground();
    MarkAllDrawn();
    for (int f = 0; f < 4; ++f) {
      const int s = FindLive(forms[f]);
      if (s < 0 || Enemies[s].Shootable != 1 || Enemies[s].HitPoints < 1 || Enemies[s].Timer < 60)
        continue;
      seen |= 1 << f;
      Enemies[s].HitPoints = f == 1 ? 1400 : 0;  // the second form enrages first
      if (f == 1 && Enemies[s].Work[0] == 4) Enemies[s].HitPoints = 0;
    }
  }
  EXPECT_EQ(seen, 15);
  EXPECT_EQ(GameScene, SCENE_ENDING);
  EXPECT_EQ(StageNumber, 99);
}

}  // namespace
