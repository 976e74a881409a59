#include "enemies_fixture.h"
#include "stages/boss_framework.h"

namespace {

// The stage 2 fortress's first form and its three turrets: the centre one a
// bonus part, the wing turrets plain.
const BossPart kFortressParts[] = {
    {11, 8, 201, 0, 0, 1, 1},
    {12, 8, 202, -120, 0, 0, 0},
    {13, 8, 202, 120, 0, 0, 0},
};

// A slot whose Layer is 0 is not counted, whatever Kind it still holds.
int CountEffects(int kind) {
  int n = 0;
  for (const EffectRecord& fx : Effects) n += fx.Layer != 0 && fx.Kind == kind;
  return n;
}

using BossFrameworkTest = EnemyTest;

TEST_F(BossFrameworkTest, FormHandsOverInPlaceAndKillsOnlyItsOwnParts) {
  const int body = Spawn(320, 120, 0, Kind::StageTwoFirstForm);
  TakePartSlots(body, 11, 3);
  MarkAllDrawn();
  // A later spawn took the right wing turret's slot: it is no longer a part.
  SpawnRingIndex = body + 3;
  const int stranger = Spawn(300, 100, 90, Kind::HatchBomber);
  Enemies[body].HitPoints = 0;
  const int next = SpawnRingIndex;
  const int scoreBefore = Score;

  ChangeBossForm(body, kFortressParts, 3, 7, 202);

  EXPECT_EQ(Enemies[body].Alive, 0);
  const EnemyRecord& form = Enemies[next];
  EXPECT_EQ(form.Alive, 1);
  EXPECT_EQ(form.Family * 1000 + form.Variant, 7202);
  EXPECT_EQ(form.X, 320);
  EXPECT_EQ(form.Y, 120);
  EXPECT_EQ(form.HoldUntilDrawn, 1);
  EXPECT_EQ(Score, scoreBefore);  // the first form scores nothing
  EXPECT_EQ(CountEffects(EFFECT_BLAST_LARGE), 1);
  // The bonus turret dies with its score; the wing turret without.
  EXPECT_EQ(Enemies[body + 1].HitPoints, 0);
  EXPECT_EQ(Enemies[body + 1].ScoreValue, 150000);
  EXPECT_EQ(Enemies[body + 2].HitPoints, 0);
  EXPECT_EQ(Enemies[body + 2].ScoreValue, 0);
  EXPECT_EQ(Enemies[body + 2].ScoreFloor, 0);
  EXPECT_GT(Enemies[stranger].HitPoints, 0);
}

TEST_F(BossFrameworkTest, NextFormMeetingAProtectedSlotIsLost) {
  const int body = Spawn(320, 120, 0, Kind::StageTwoSecondForm);
  SpawnRingIndex = 50;
  Enemies[50].Protected = 1;
  ChangeBossForm(body, nullptr, 0, 7, 203);
  EXPECT_EQ(Enemies[body].Alive, 0);
  EXPECT_EQ(LiveEnemies(7, 203), 0);
  EXPECT_EQ(SpawnRingIndex, 51);
}

TEST_F(BossFrameworkTest, NextFormTakesTheBodysOwnSlotWhenTheRingComesRoundToIt) {
  const int body = Spawn(320, 120, 0, Kind::StageTwoSecondForm);
  SpawnRingIndex = body;
  ChangeBossForm(body, nullptr, 0, 7, 203);
  EXPECT_EQ(Enemies[body].Alive, 1);
  EXPECT_EQ(Enemies[body].Variant, 203);
  EXPECT_EQ(Enemies[body].X, 320);
}

TEST_F(BossFrameworkTest, LastFormPaysOnceAndItsDeathReleasesTheStageHold) {
  StageNumber = 2;
  StageFrame = 6500;  // the stage's HoldWhileBoss frame
  BossPresent = 1;
  const int body = Spawn(320, 140, 0, Kind::StageTwoSecondForm);
  MarkAllDrawn();
  EnemyRecord& e = Enemies[body];
  e.ScoreValue = 123456;
  e.HitPoints = 0;
  const int scoreBefore = Score;

  // Drive the dying body as UpdateEnemies and the play frame would.
  int frames = 0;
  while (e.Alive == 1 && frames < 400) {
    FinalDestruction(body, e.Link[19], 1, nullptr, 0);
    if (frames == 0) {
      EXPECT_EQ(Score, scoreBefore + 123450);
      EXPECT_EQ(e.ScoreValue, 0);
      EXPECT_EQ(e.ScoreDecay, 0);
    }
    if (e.Alive == 1) {
      ++e.Timer;
      ++e.ShotTimer;
    }
    RunStageScript();
    if (e.Alive == 1) {
      EXPECT_EQ(StageFrame, 6499) << "held at frame " << frames;
    }
    ++StageFrame;
    ++frames;
  }
  EXPECT_EQ(frames, 181);  // Timer 0 .. 180
  EXPECT_EQ(BossPresent, 0);
  EXPECT_EQ(Score, scoreBefore + 123450);  // RemoveEnemy paid nothing more
  EXPECT_EQ(LiveEnemies(11, 111), 1);      // the explosion emitter stays
  EXPECT_EQ(StageFrame, 6501);             // the timeline runs on
}

// A model attack: five twin shots 4 updates apart at ShotTimer 60, then at
// 65 the parts are told to join and the body pauses 60 updates in mode 2.
void ModelAttack(int body, const BossPart* parts, int count, int* shots, int* fireAt, int update) {
  EnemyRecord& e = Enemies[body];
  if (e.Work[0] == 1 && e.ShotTimer == 60) {
    FireTwin(body, 44, e.Y, {.Speed = 550, .Type = BULLET_BOLT, .Sound = SOUND_CANNON}, AIM);
    fireAt[(*shots)++] = update;
    RepeatTrigger(e.Work[1], 5, e.ShotTimer, 56);
  }
  if (e.Work[0] == 1 && e.ShotTimer == 65) {
    CommandBossParts(body, parts, count, 2, 0);
    SetAttackMode(e, 2, -60);
  }
}

TEST_F(BossFrameworkTest, RepeatedTriggerFiresAtItsIntervalThenHandsOnToTheParts) {
  const int body = Spawn(320, 120, 0, Kind::StageTwoFirstForm);
  TakePartSlots(body, 11, 3);
  MarkAllDrawn();
  EnemyRecord& e = Enemies[body];
  SetAttackMode(e, 1, 0);
  int shots = 0, fireAt[8] = {};
  int modeChangedAt = 0;
  for (int update = 1; update <= 100 && modeChangedAt == 0; ++update) {
    ModelAttack(body, kFortressParts, 3, &shots, fireAt, update);
    if (e.Work[0] == 2) modeChangedAt = update;
    ++e.ShotTimer;
  }
  ASSERT_EQ(shots, 5);
  const int expected[5] = {61, 65, 69, 73, 77};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(fireAt[k], expected[k]);
  EXPECT_EQ(modeChangedAt, 82);
  EXPECT_EQ(e.ShotTimer, -59);
  EXPECT_EQ(LiveBullets(), 10);  // a pair per trigger
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Enemies[body + k].Work[0], 2);
    EXPECT_EQ(Enemies[body + k].ShotTimer, 0);
  }
}

TEST_F(BossFrameworkTest, PartsFollowTheBodyAndOnlyFlashingOnesCopyItsHit) {
  const int body = Spawn(300, 150, 0, Kind::StageTwoFirstForm);
  TakePartSlots(body, 11, 3);
  EnemyRecord& e = Enemies[body];
  e.FlashSign = -1;
  e.HitThisFrame = 1;
  PlaceBossParts(body, kFortressParts, 3);
  EXPECT_EQ(Enemies[body + 1].X100, 30000);
  EXPECT_EQ(Enemies[body + 2].X, 180);
  EXPECT_EQ(Enemies[body + 3].X100, 42000);
  EXPECT_EQ(Enemies[body + 3].Y100, 15000);
  EXPECT_EQ(Enemies[body + 3].Parent, body);
  EXPECT_EQ(Enemies[body + 1].HitThisFrame, 1);
  EXPECT_EQ(Enemies[body + 1].FlashSign, -1);
  EXPECT_EQ(Enemies[body + 2].HitThisFrame, 0);
  EXPECT_EQ(Enemies[body + 2].FlashSign, 1);
}

// The negative odd cases tell division from an arithmetic shift: -75 halved is -37, where a shift
// would give -38. Scaling multiplies first, so -75 * 5 / 4 is -375 / 4, cut to -93. The operand 50
// matters to VEL_SET alone among these cases.
TEST_F(BossFrameworkTest, VelocityOpsTruncateTowardZero) {
  struct Case {
    VelocityOp op;
    int32_t in, out;
  } cases[] = {
      {VEL_HALVE, -75, -37}, {VEL_HALVE, 75, 37},       {VEL_DOUBLE, -50, -100},
      {VEL_SCALE_5_4, -400, -500}, {VEL_SCALE_5_4, -75, -93}, {VEL_SCALE_4_3, 100, 133},
      {VEL_SCALE_3_2, -25, -37},  {VEL_SET, 12, 50},        {VEL_NONE, 12, 12},
  };
  for (const Case& c : cases) {
    int32_t v = c.in;
    ApplyVelocityOp(v, c.op, 50);
    EXPECT_EQ(v, c.out) << "op " << c.op << " on " << c.in;
  }
}

// The fortress's vertical swing: bounds 120 and 150 on its own Link[1].
const VelocityKey kSwingKeys[] = {
    {60, VEL_SET, 50},     {1000, VEL_HALVE}, {1010, VEL_HALVE}, {1020, VEL_SET, 0},
    {1030, VEL_SET, -50},  {2000, VEL_HALVE}, {2010, VEL_HALVE}, {2020, VEL_SET, 0, 0},
};
// The bounds are whole pixels while the key velocities are hundredths of a pixel. The 8 must match
// the number of rows in kSwingKeys.
const SwingAxis kSwing = {BOSS_AXIS_Y, SWING_ON_LINK1, 120, 150, SwingPastHigh, SwingPastLow,
                          kSwingKeys, 8};

TEST_F(BossFrameworkTest, SwingAxisEasesAtEachBoundAndStartsOver) {
  EnemyRecord e{};
  e.Y = 130;
  e.Y100 = 13000;
  int firstBelowZero = 0, restartAt = 0, topY = 0, bottomY = 1000;
  for (int update = 1; update <= 1200 && restartAt == 0; ++update) {
    StepSwingAxis(e, kSwing);
    // Link[1] is read after the step has counted it on, so 1001 means the key at 1000 has just
    // been applied: 50 halves to 25, then to 12 at 1010. The upward leg mirrors this from -50.
    if (e.Link[1] == 1001) {
      EXPECT_EQ(e.VelY100, 25);
    }
    if (e.Link[1] == 1011) {
      EXPECT_EQ(e.VelY100, 12);
    }
    if (e.Link[1] == 2001) {
      EXPECT_EQ(e.VelY100, -25);
    }
    if (e.Link[1] == 2011) {
      EXPECT_EQ(e.VelY100, -12);
    }
    if (e.VelY100 < 0 && firstBelowZero == 0) firstBelowZero = update;
    // The first update also ends with the counter at 1, so it is left out; a later 1 means the
    // last key sent the counter back to 0.
    if (e.Link[1] == 1 && update > 1) restartAt = update;
    // The move comes after the step, so a bound crossed here is noticed in the next update. Y
    // drops the fraction: 15050 still reads as 150, and 15100 is the first value past the bound.
    e.Y100 += e.VelY100;
    e.Y = e.Y100 / 100;
    if (e.Y > topY) topY = e.Y;
    if (e.Y < bottomY) bottomY = e.Y;
  }
  // Down from 130 at half a pixel per update from the 61st update; past 150
  // after 41 more; eased over 31 updates, then up at -50 from counter 1030.
  EXPECT_EQ(firstBelowZero, 61 + 42 + 31);
  EXPECT_GT(topY, 150);
  EXPECT_LT(bottomY, 120);
  EXPECT_NE(restartAt, 0);
  EXPECT_EQ(e.VelY100, 0);
}

TEST_F(BossFrameworkTest, ApproachArrivesWithinThreePixels) {
  EnemyRecord e{};
  e.X = 400;
  e.X100 = 40000;
  int updates = 0;
  // ApproachAxis sets the velocity and reports arrival, while the loop does the moving. If it
  // never arrives, the loop stops at 200 and the limit of 60 fails.
  while (!ApproachAxis(e, BOSS_AXIS_X, 320) && updates < 200) {
    e.X100 += e.VelX100;
    e.X = e.X100 / 100;
    ++updates;
  }
  EXPECT_LE(e.X - 320, 3);
  EXPECT_GE(e.X - 320, -3);
  EXPECT_LT(updates, 60);
}

}  // namespace
