#include "enemies_fixture.h"
#include "stages/boss_framework.h"

namespace {

using Stage3BossTest = EnemyTest;

// One play frame of the pool: update, then the drawing releases held enemies.
void Frame() {
  UpdateEnemies();
  for (EnemyRecord& e : Enemies) e.HoldUntilDrawn = 0;
}

int FindKind(int family, int variant) {
  for (int i = 0; i < EnemyPoolSize; ++i)
    if (Enemies[i].Alive == 1 && Enemies[i].Family == family && Enemies[i].Variant == variant)
      return i;
  return -1;
}

// Frames until the body's mode-0 clock stands at `trigger` for the last
// volley of its series; false if that does not come within 2000 frames.
bool UntilLastVolley(const EnemyRecord& e, int trigger) {
  for (int n = 0; n < 2000; ++n) {
    if (e.ShotTimer == trigger && e.Work[1] == 9) return true;
    Frame();
  }
  return false;
}

int CountEffects(int kind) {
  int n = 0;
  for (const EffectRecord& fx : Effects) n += fx.Layer != 0 && fx.Kind == kind;
  return n;
}

int BulletsOfType(int type) {
  int n = 0;
  for (const EnemyBulletRecord& b : EnemyBullets) n += b.Alive == 1 && b.BulletType == type;
  return n;
}

// A first form that has risen and fights, its parts in place.
int FightingFirstForm() {
  const int body = SpawnRingIndex;
  SpawnEnemy(320, 250, 0, Kind::StageThreeFirstForm, 1, 0, 0, 0, 0);
  EnemyRecord& e = Enemies[body];
  Frame();  // held
  for (int n = 0; n < 60 && e.Link[0] == 0; ++n) Frame();
  return body;
}

TEST_F(Stage3BossTest, EntryImageGlidesInAndTheFirstFormRisesInDust) {
  const int image = Spawn(700, 300, 0, Kind::StageThreeEntry);
  for (int update = 0; update < 150; ++update) Frame();
  EXPECT_EQ(Enemies[image].Alive, 1);
  EXPECT_EQ(Enemies[image].X, 403);  // near enough to x 400 to stop
  EXPECT_EQ(Enemies[image].Y, 247);
  Frame();  // Timer 150: the first form takes over in place
  EXPECT_EQ(Enemies[image].Alive, 0);
  const int body = FindKind(7, 302);
  ASSERT_GE(body, 0);
  EXPECT_EQ(Enemies[body].X, 403);
  EXPECT_EQ(Enemies[body].Y, 247);
  EXPECT_EQ(LiveEnemies(9, 302), 6);
  EXPECT_EQ(LiveEnemies(9, 301), 2);
  EXPECT_EQ(LiveEnemies(8, 301), 2);

  const int dustBefore = CountEffects(EFFECT_SMOKE);
  Frame();  // Timer 0
  EXPECT_EQ(CountEffects(EFFECT_SMOKE) - dustBefore, 16);
  // The ports open lowest first in each column: the body set their clocks
  // and each started its shot clock from there in the same frame.
  const int stagger[6] = {-10, -18, -26, -10, -18, -26};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(Enemies[body + 5 + k].Timer, stagger[k] + 1) << "port " << k;
    EXPECT_EQ(Enemies[body + 5 + k].ShotTimer, stagger[k] + 1) << "port " << k;
  }
  EXPECT_EQ(Enemies[body].TouchesPlayer, 0);
  for (int update = 1; update <= 50; ++update) Frame();
  EXPECT_EQ(Enemies[body].Link[0], 1);
  EXPECT_EQ(Enemies[body].TouchesPlayer, 1);
  EXPECT_EQ(Enemies[body].VelY100, 0);
  EXPECT_EQ(Enemies[body].Y, 109);
  EXPECT_EQ(Enemies[body + 1].X, Enemies[body].X - 84);  // the left arm rides along
}

TEST_F(Stage3BossTest, StreamsKeepGoingWhileAPodLivesAndTurnToTheSpiralWhenBothAreGone) {
  const int body = FightingFirstForm();
  EnemyRecord& e = Enemies[body];
  // Both series of mode 0 with the pods alive: the clock starts over.
  ASSERT_TRUE(UntilLastVolley(e, 220));
  Frame();
  EXPECT_EQ(e.Work[0], 0);
  EXPECT_EQ(e.ShotTimer, 1);
  // One pod shot down pays its 1500; the other keeps mode 0 going.
  const int score0 = Score;
  Enemies[body + 3].HitPoints = 0;
  Frame();
  EXPECT_EQ(Score, score0 + 1500);
  ASSERT_TRUE(UntilLastVolley(e, 220));
  Frame();
  EXPECT_EQ(e.Work[0], 0);
  EXPECT_EQ(e.ShotTimer, 1);
  // With both gone the spiral starts when the current series ends.
  Enemies[body + 4].HitPoints = 0;
  ASSERT_TRUE(UntilLastVolley(e, 110));
  EXPECT_EQ(e.Work[0], 0);
  Frame();
  EXPECT_EQ(e.Work[0], 1);
  EXPECT_EQ(e.ShotTimer, -16);
  ResetEnemyBullets();
  for (int update = 0; update < 31; ++update) Frame();  // -16 .. 14: both spiral shots
  EXPECT_EQ(BulletsOfType(3), 1 + 1 + 2 + 2);
  EXPECT_EQ(e.Work[1], 1);
}

TEST_F(Stage3BossTest, FirstFormPaysAtOnceThrowsItsArmsAndBecomesTheSecondForm) {
  const int body = FightingFirstForm();
  EnemyRecord& e = Enemies[body];
  for (int update = 0; update < 100; ++update) Frame();
  e.HitPoints = 0;
  const int score0 = Score;
  const int value = e.ScoreValue;
  Frame();
  EXPECT_EQ(Score, score0 + value / 10 * 10);
  EXPECT_EQ(e.Link[0], 2);
  // Pods and ports went in the same frame without their score; the arms stay.
  EXPECT_EQ(LiveEnemies(9, 301), 0);
  EXPECT_EQ(LiveEnemies(9, 302), 0);
  EXPECT_EQ(LiveEnemies(8, 301), 2);
  EXPECT_EQ(Score, score0 + value / 10 * 10);
  EXPECT_EQ(Enemies[body + 1].HitPoints, 1);

  for (int update = 1; update <= 60; ++update) Frame();  // Timer 60: the left arm falls
  EXPECT_EQ(Enemies[body + 1].VelY100, 300);
  EXPECT_EQ(Enemies[body + 2].X, e.X + 84);  // the right one is still held
  for (int update = 61; update <= 119; ++update) Frame();
  EXPECT_EQ(e.Alive, 1);
  const int x = e.X, y = e.Y;
  Frame();  // Timer 120
  EXPECT_EQ(e.Alive, 0);
  const int next = FindKind(7, 303);
  ASSERT_GE(next, 0);
  EXPECT_NEAR(Enemies[next].X, x, 2);  // where the hull stood, one step on
  EXPECT_NEAR(Enemies[next].Y, y, 1);
  EXPECT_EQ(SoundRequest[SOUND_SURGE], 1);
  Frame();
  EXPECT_EQ(LiveEnemies(8, 301), 0);
  EXPECT_EQ(Score, score0 + value / 10 * 10);
}

// The second form in beam mode, just before its first volley.
int SecondFormAboutToBeam() {
  const int form = SpawnRingIndex;
  SpawnEnemy(320, 120, 0, Kind::StageThreeSecondForm, 0, 0, 0, 0, 0);
  EnemyRecord& e = Enemies[form];
  e.Link[0] = 1;  // standing still
  e.Work[0] = 2;
  e.ShotTimer = 60;
  return form;
}

TEST_F(Stage3BossTest, BeamIsEightVolleysAlongItsFirstAimUnlessTheShipWasExploding) {
  const int form = SecondFormAboutToBeam();
  for (int update = 0; update < 15; ++update) Frame();
  EXPECT_EQ(BulletsOfType(6), 8 * 5);
  EXPECT_EQ(Enemies[form].Work[1], 0);
  EXPECT_EQ(Enemies[form].Work[2], 1);

  ClearEnemies();
  ResetEnemyBullets();
  SecondFormAboutToBeam();
  PlayerState.DeathTimer = 30;  // the ship lies destroyed as the beam starts
  Frame();
  PlayerState.DeathTimer = 0;   // and is back for the rest of it
  for (int update = 1; update < 15; ++update) Frame();
  EXPECT_EQ(BulletsOfType(6), 0);
}

TEST_F(Stage3BossTest, SecondFormOpensStandingThenSwingsAndItsDeathReleasesTheHold) {
  BossPresent = 1;
  const int form = Spawn(300, 110, 0, Kind::StageThreeSecondForm, 1);
  EnemyRecord& e = Enemies[form];
  Frame();
  for (int update = 0; update <= 60; ++update) Frame();
  EXPECT_EQ(e.Link[0], 1);
  const int x = e.X;  // stopped within 3 pixels of the centre
  EXPECT_EQ(x, 317);
  // The opening fan: fifteen pairs of lines of three closing in, fifteen
  // opening out, then the swings begin with mode 1.
  int lines = 0;
  while (e.Link[0] == 1 && lines < 2000) {
    Frame();
    ++lines;
    ASSERT_EQ(e.X, x);
  }
  EXPECT_EQ(lines, 116);  // 40 to the first line, 2 apart, 20 between the halves
  EXPECT_EQ(e.Work[0], 1);
  EXPECT_EQ(e.ShotTimer, -29);

  e.HitPoints = 0;
  const int score0 = Score;
  const int value = e.ScoreValue;
  int updates = 0;
  while (e.Alive == 1 && updates < 400) {
    Frame();
    ++updates;
  }
  EXPECT_EQ(updates, 181);
  EXPECT_EQ(Score, score0 + value / 10 * 10);
  EXPECT_EQ(BossPresent, 0);
  EXPECT_EQ(LiveEnemies(11, 111), 1);
}

}  // namespace
