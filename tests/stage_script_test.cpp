#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "enemies_fixture.h"

namespace {

using ScriptTest = EnemyTest;

// Kinds spawned by a timeline, as "family/variant" -> count.
std::map<std::string, int> KindsOf(const StageTimeline& tl) {
  std::map<std::string, int> kinds;
  for (int i = 0; i < tl.Count; ++i) {
    const StageEvent& ev = tl.Events[i];
    // Arguments 3 and 4 are read as family and variant for spawns alone. A kind gets a key only
    // when it is met, so comparing the maps also catches unexpected kinds.
    if (ev.Op == OP_SPAWN) kinds[std::to_string(ev.Args[3]) + "/" + std::to_string(ev.Args[4])] += 1;
  }
  return kinds;
}

TEST(Timelines, AreSortedAndStartWithStartStage) {
  for (int stage = 1; stage <= 7; ++stage) {
    // The seventh pass takes timeline 99, the ending, so it is held to the same rules as the six
    // stages.
    const StageTimeline& tl = TimelineOfStage(stage == 7 ? 99 : stage);
    ASSERT_GT(tl.Count, 0);
    EXPECT_EQ(tl.Events[0].Frame, 0);
    EXPECT_EQ(tl.Events[0].Op, OP_START_STAGE);
    // Events may share a frame, but none may step back, and the stage start may not occur again
    // after the first entry.
    for (int i = 1; i < tl.Count; ++i) {
      EXPECT_LE(tl.Events[i - 1].Frame, tl.Events[i].Frame) << stage;
      EXPECT_NE(tl.Events[i].Op, OP_START_STAGE) << stage;
    }
  }
}

TEST(Timelines, StageOneHasItsSpawnsFramesAndKinds) {
  const StageTimeline& tl = Stage1Timeline;
  std::set<int> frames;
  int firstSpawn = -1;
  for (int i = 0; i < tl.Count; ++i) {
    frames.insert(tl.Events[i].Frame);
    if (tl.Events[i].Op == OP_SPAWN && firstSpawn < 0) firstSpawn = tl.Events[i].Frame;
  }
  EXPECT_EQ(frames.size(), 115u);
  EXPECT_EQ(firstSpawn, 60);
  EXPECT_EQ(tl.ClearFrame, 5100);
  const std::map<std::string, int> expected = {
      {"0/10", 5},  {"0/101", 1}, {"3/0", 6},  {"3/1", 1},  {"5/0", 28},
      {"5/1", 10},  {"5/5", 12},  {"7/101", 1}, {"7/102", 1}, {"9/0", 9},
      {"9/1", 3},   {"11/1", 54}, {"11/2", 20}, {"11/6", 5},  {"11/101", 14}};
  EXPECT_EQ(KindsOf(tl), expected);
  // Adds up the expected table, not the timeline: with the maps already compared, this guards the
  // table against a mistyped count.
  int spawns = 0;
  for (const auto& k : expected) spawns += k.second;
  EXPECT_EQ(spawns, 170);
}

TEST(Timelines, ClearFramesAndBosses) {
  struct Case {
    int stage, clearFrame, bossFrame, family, variant;
  } cases[] = {{1, 5100, 4900, 7, 102}, {2, 6600, 6300, 7, 201}, {3, 7800, 7450, 7, 301},
               {4, 11000, 10100, 7, 401}, {5, 12000, 11700, 9, 501}, {6, 16100, 15700, 7, 601}};
  for (const Case& c : cases) {
    const StageTimeline& tl = TimelineOfStage(c.stage);
    EXPECT_EQ(tl.ClearFrame, c.clearFrame);
    // Without this flag a timeline that lacks its boss would pass, as the checks inside the loop
    // would not run.
    bool found = false;
    // Stops one short of the end because the event after the boss is read too.
    for (int i = 0; i + 1 < tl.Count; ++i) {
      const StageEvent& ev = tl.Events[i];
      if (ev.Op == OP_SPAWN && ev.Args[3] == c.family && ev.Args[4] == c.variant) {
        found = true;
        EXPECT_EQ(ev.Frame, c.bossFrame);
        EXPECT_EQ(tl.Events[i + 1].Op, OP_SET_BOSS_PRESENT);  // right after the boss
        EXPECT_EQ(tl.Events[i + 1].Frame, c.bossFrame);
      }
    }
    EXPECT_TRUE(found) << c.stage;
  }
}

TEST_F(ScriptTest, HoldStandsStillWhileTheBossLives) {
  StageNumber = 1;
  BossPresent = 1;
  // The frame is set back to 5000 by hand on each pass, as the main loop would do, to show that
  // the hold repeats for as long as the flag stays up.
  for (int f = 0; f < 5; ++f) {
    StageFrame = 5000;
    RunStageScript();
    EXPECT_EQ(StageFrame, 4999);  // the main loop brings it back to 5000
  }
  BossPresent = 0;
  StageFrame = 5000;
  RunStageScript();
  EXPECT_EQ(StageFrame, 5000);
}

TEST_F(ScriptTest, StageStartClearsTheEnemies) {
  EnemyRecord& e = Enemies[100];
  e.Alive = 1;
  e.X = 300;
  e.HoldUntilDrawn = 1;
  StageNumber = 1;
  StageFrame = 0;
  RunStageScript();
  EXPECT_EQ(Enemies[100].Alive, 0);
  EXPECT_EQ(Enemies[100].X, NOWHERE);
  EXPECT_EQ(Enemies[100].HoldUntilDrawn, 0);
}

// The timer moves once per call from the clear frame on: 0 after 5099, 1 after 5100, 2 after 5101.
TEST_F(ScriptTest, StageClearRunsFromTheClearFrameOn) {
  StageNumber = 1;
  StageFrame = 5099;
  RunStageScript();
  EXPECT_EQ(StageClearActive, 0);
  EXPECT_EQ(StageClear.StageClearTimer, 0);
  StageFrame = 5100;
  RunStageScript();
  EXPECT_EQ(StageClearActive, 1);
  EXPECT_EQ(StageClear.StageClearTimer, 1);
  StageFrame = 5101;
  RunStageScript();
  EXPECT_EQ(StageClear.StageClearTimer, 2);
}

// Counts on the spawn ring starting at slot 0: the two spawns of frame 420 fill slots 0 and 1 and
// leave the index at 2.
TEST_F(ScriptTest, SpawnsOfOneFrameTakeConsecutiveSlots) {
  StageNumber = 1;
  StageFrame = 420;
  RunStageScript();
  EXPECT_EQ(Enemies[0].Variant, 101);
  EXPECT_EQ(Enemies[0].X, 200);
  EXPECT_EQ(Enemies[1].Variant, 101);
  EXPECT_EQ(Enemies[1].X, 260);
  EXPECT_EQ(Enemies[1].Y, -16);
  EXPECT_EQ(Enemies[1].Param1, 30);
  EXPECT_EQ(SpawnRingIndex, 2);
  StageFrame = 421;
  RunStageScript();
  EXPECT_EQ(SpawnRingIndex, 2);  // nothing at 421
}

TEST_F(ScriptTest, ScrollEventsAndBossApproach) {
  StageNumber = 1;
  Background.ScrollSpeedA = 200;
  Background.ScrollSpeedB = 100;
  StageFrame = 780;
  RunStageScript();
  EXPECT_EQ(Background.ScrollSpeedA, 0);
  // Speed B starts at 100 and must end at 400, so the frames run here raise it by 300 in all.
  for (int f : {4710, 4725, 4735}) {
    StageFrame = f;
    RunStageScript();
  }
  EXPECT_EQ(Background.ScrollSpeedB, 400);
  StageFrame = 4900;
  RunStageScript();
  EXPECT_EQ(BossPresent, 1);
  EXPECT_EQ(LiveEnemies(7, 102), 1);
}

TEST_F(ScriptTest, StageSixWaitsForEachForm) {
  StageNumber = 6;
  for (int hold : {15830, 15839, 15930, 15990, 16000}) {
    // Each hold is tried both ways: with the flag up the frame steps back by one, with it down the
    // frame stays and the script can go on.
    BossPresent = 1;
    StageFrame = hold;
    RunStageScript();
    EXPECT_EQ(StageFrame, hold - 1);
    BossPresent = 0;
    StageFrame = hold;
    RunStageScript();
    EXPECT_EQ(StageFrame, hold);
  }
  // The loop leaves the flag down, so a 1 here can only come from this frame's event.
  StageFrame = 15991;
  RunStageScript();
  EXPECT_EQ(BossPresent, 1);
}

TEST_F(ScriptTest, EndingGoesOnToTheNameEntry) {
  StageNumber = 99;
  StageFrame = 1;
  RunStageScript();
  EXPECT_EQ(BossPresent, 1);
  EXPECT_EQ(LiveEnemies(11, 901), 1);
  EXPECT_EQ(LiveEnemies(11, 902), 2);
  StageFrame = 1550;
  GameScene = SCENE_ENDING;
  RunStageScript();
  // One below zero, so that the main loop's step makes it frame 0 for the next scene.
  EXPECT_EQ(StageFrame, -1);
  EXPECT_EQ(GameScene, SCENE_RESULTS);
  EXPECT_EQ(StageClearActive, 0);  // the ending has no clear frame
}

TEST_F(ScriptTest, ResetClearsTheBossAndTakesTheUnlockedStages) {
  // Nonzero values first, so that the reset has something to clear.
  BossPresent = 1;
  StageClear.StageClearTimer = 40;
  ResetStageScript(3);
  EXPECT_EQ(BossPresent, 0);
  EXPECT_EQ(UnlockedStages, 3);
  EXPECT_EQ(StageClear.StageClearTimer, 0);
}

}  // namespace
