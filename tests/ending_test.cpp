#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "enemies_fixture.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "shell/main_loop.h"
#include "stages/ending.h"
#include "test_env.h"

namespace {

// ---------------------------------------------------------------------------
// The whole ending through the real loop

class EndingSceneTest : public HeadlessGameTest {
 protected:
  // Boots to the title and enters the ending as the last stage clear does.
  void EnterEnding() {
    RunFrames(8);
    ASSERT_EQ(GameScene, SCENE_FRONT_END);
    GameScene = SCENE_ENDING;
    StageNumber = 99;
    StageFrame = 0;
    PlayerState.X = 320;
    PlayerState.Y = 380;
    const char* shots = std::getenv("KORVANE_SHOTS");
    if (shots) shotDir_ = shots;
    SetRenderingEnabled(0);  // the drawing still clears the spawn holds
  }
  void TearDown() override {
    SetRenderingEnabled(1);
    HeadlessGameTest::TearDown();
  }
  // Runs ending frames until `frame` frames have run since EnterEnding.
  void RunTo(int frame) {
    while (frames_ < frame) {
      const bool shot = !shotDir_.empty() && (frames_ + 1) % 150 == 0;
      SetRenderingEnabled(shot ? 1 : 0);
      RunFrames(1);
      ++frames_;
      NoteLines();
      if (shot) {
        SaveScreenPNG(OffscreenScreen, (shotDir_ + "/ending_" + std::to_string(frames_) + ".png").c_str());
      }
    }
  }
  void NoteLines() {
    for (const EnemyRecord& e : Enemies) {
      if (e.Alive != 1 || e.Family != 11 || e.Variant != 903) continue;
      if (firstSeen_[e.Param1] == 0) firstSeen_[e.Param1] = frames_;
      lastSeen_[e.Param1] = frames_;
    }
  }
  static int Live(int variant) {
    int n = 0;
    for (const EnemyRecord& e : Enemies) n += e.Alive == 1 && e.Family == 11 && e.Variant == variant;
    return n;
  }
  int frames_ = 0;
  int firstSeen_[16] = {};
  int lastSeen_[16] = {};
  std::string shotDir_;
};

// The controller is spawned on the ending's second frame and updated from
// its third. Its barrage clears BossPresent at its 870th update, which
// releases the hold at 549; the caption at 900 sets it again; the close
// clears it 150 updates into its third stage (after 1330 barrage and 2950
// roll updates), and the timeline runs on to its last frame, 1550, which
// hands over to the results with every line of the roll gone.
TEST_F(EndingSceneTest, ShowReleasesTheTimelineAndHandsOverToTheResults) {
  EnterEnding();
  RunTo(871);
  EXPECT_EQ(BossPresent, 1);
  EXPECT_EQ(StageFrame, 549);
  EXPECT_EQ(Live(111), 0);
  RunTo(872);
  EXPECT_EQ(BossPresent, 0);
  EXPECT_EQ(StageFrame, 550);
  EXPECT_EQ(Live(111), 4);  // the four explosion emitters
  RunTo(900 + 322 + 1);
  EXPECT_EQ(BossPresent, 1);
  RunTo(999 + 322 + 1);
  EXPECT_EQ(StageFrame, 999);
  EXPECT_EQ(Live(902), 2);
  RunTo(4431);
  EXPECT_EQ(StageFrame, 999);
  EXPECT_EQ(BossPresent, 1);
  RunTo(4432);
  EXPECT_EQ(BossPresent, 0);
  EXPECT_EQ(StageFrame, 1000);
  EXPECT_EQ(Live(902), 0);
  EXPECT_EQ(Live(901), 1);
  RunTo(4632);
  EXPECT_EQ(Live(901), 0);
  EXPECT_EQ(Live(903), 2);  // the last two lines
  RunTo(4982);
  EXPECT_EQ(GameScene, SCENE_ENDING);
  EXPECT_EQ(Live(903), 0);
  RunTo(4983);
  EXPECT_EQ(GameScene, SCENE_RESULTS);
  EXPECT_EQ(StageFrame, 0);

  // Every line of the roll was on the field; lines 0 and 1 from the roll's
  // first spawn (Timer 150 of the roll, ending frame 1331 + 150) for 350
  // updates after their first drawing, line 3 about 900 frames longer and
  // line 7 about 300, lines 14 and 15 for 300.
  for (int line = 0; line < 16; ++line) EXPECT_GT(firstSeen_[line], 0) << line;
  EXPECT_EQ(firstSeen_[0], 1482);
  EXPECT_EQ(firstSeen_[1], 1482);
  EXPECT_EQ(lastSeen_[0] - firstSeen_[0], 350);
  EXPECT_EQ(lastSeen_[2] - firstSeen_[2], 350);
  EXPECT_EQ(lastSeen_[3] - firstSeen_[3], 350 + 900);
  EXPECT_EQ(lastSeen_[7] - firstSeen_[7], 350 + 300);
  EXPECT_EQ(lastSeen_[14] - firstSeen_[14], 300);
}

// ---------------------------------------------------------------------------
// The roll lines one by one

using EndingLineTest = EnemyTest;

// Updates the pool until the line in `slot` is gone; returns how many
// updates it took (its removal comes in the update of its Timer 350) and records where it stood still.
struct LineRun {
  int Updates;
  int RestX;
  int RestFrom, RestUntil;  // first and last update at that rest position
};
LineRun RunLine(int slot) {
  LineRun r{0, -1, -1, -1};
  while (Enemies[slot].Alive == 1 && r.Updates < 3000) {
    UpdateEnemies();
    ++r.Updates;
    const EnemyRecord& e = Enemies[slot];
    if (e.Alive == 1 && e.VelX100 == 0 && r.Updates > 1) {
      if (r.RestFrom < 0) r.RestFrom = r.Updates;
      r.RestUntil = r.Updates;
      r.RestX = e.X;
    }
  }
  return r;
}

TEST_F(EndingLineTest, LinesRestInTheirBandsAndLeaveOnTheFarSide) {
  struct Case {
    int line, direction, x, y;
    int restX, restFor, lives;
  };
  const Case cases[] = {
      {0, 0, -150, 32, 291, 120, 351},        // rests from Timer 90 to 210
      {1, 1, 790, 448, 349, 120, 351},
      {7, 0, -150, 32, 291, 120 + 300, 651},  // waits until its age passes 509
      {3, 1, 790, 448, 349, 120 + 900, 1251}, // until its age passes 1109
  };
  for (const Case& c : cases) {
    ClearEnemies();
    const int slot = Spawn(c.x, c.y, 0, Kind::EndingRollLine, 0, c.line, c.direction);
    EXPECT_EQ(Enemies[slot].AnimCell, c.line);
    Enemies[slot].HitPoints = 0;  // nothing in the ending can be shot down
    const LineRun r = RunLine(slot);
    EXPECT_EQ(r.RestX, c.restX) << c.line;
    EXPECT_EQ(r.RestUntil - r.RestFrom + 1, c.restFor) << c.line;
    EXPECT_EQ(r.Updates, c.lives) << c.line;
    EXPECT_EQ(Enemies[slot].X, -999) << c.line;
  }
}

TEST_F(EndingLineTest, LastTwoLinesMeetInTheMiddleAndPartWays) {
  const int upper = Spawn(-150, 220, 0, Kind::EndingRollLine, 0, 14, 0);
  const int lower = Spawn(790, 260, 0, Kind::EndingRollLine, 0, 15, 1);
  for (int i = 0; i < 200; ++i) UpdateEnemies();
  EXPECT_NEAR(Enemies[upper].X, 320, 3);
  EXPECT_NEAR(Enemies[lower].X, 320, 3);
  EXPECT_EQ(Enemies[upper].VelX100, 0);
  for (int i = 0; i < 21; ++i) UpdateEnemies();
  // 50, doubled, x3/2, x5/3, doubled: 500 per update, in opposite directions.
  EXPECT_EQ(Enemies[upper].VelX100, 500);
  EXPECT_EQ(Enemies[lower].VelX100, -500);
  for (int i = 0; i < 79; ++i) UpdateEnemies();
  EXPECT_EQ(Enemies[upper].Alive, 1);
  UpdateEnemies();
  EXPECT_EQ(Enemies[upper].Alive, 0);
  EXPECT_EQ(Enemies[lower].Alive, 0);
}

// The controller's first barrage row: 15 medium blasts from x 512 leftward,
// 6 updates apart, drifting with the ground; the controller ignores hits.
TEST_F(EndingLineTest, BarrageRowRunsRightToLeft) {
  StageNumber = 99;
  BossPresent = 1;
  const int controller = Spawn(0, 0, 0, Kind::EndingController);
  Enemies[controller].HitPoints = 0;
  int xs[15], n = 0;
  for (int update = 0; update < 200 && n < 15; ++update) {
    const int cursor = EffectCursor;
    UpdateEnemies();
    for (int i = cursor; i != EffectCursor; i = (i + 1) % EFFECT_POOL_SIZE) {
      if (Effects[i].Kind == EFFECT_BLAST_MEDIUM && Effects[i].Y100 == 5000) {
        EXPECT_EQ(update, 110 + 6 * n);
        EXPECT_EQ(Effects[i].Scrolls, 1);
        xs[n++] = Effects[i].X;
      }
    }
  }
  ASSERT_EQ(n, 15);
  for (int k = 0; k < 15; ++k) EXPECT_EQ(xs[k], 512 - 25 * k);
  EXPECT_EQ(Enemies[controller].Alive, 1);
  EXPECT_EQ(BossPresent, 1);
}

}  // namespace
