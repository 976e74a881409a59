/*
 * Runs the start of a stage and the clear sequence that ends it. StepStageClear is called once per
 * frame: it reveals the bonus rows step by step, adds the total to the score and, from t = 300,
 * either ends the game or waits for the back layer to wrap before the next stage. All of this
 * works on global state, so tests that run several sequences call ResetTallyState between them.
 */
#include <gtest/gtest.h>

#include "field_fixture.h"
#include "records/glyphs.h"
#include "records/replay_record.h"

#include <string>

namespace {

// Swaps the global music table for made-up handles during each test and puts the real ones back
// before the base teardown. Its helpers run the clear sequence and read the tally glyphs as text.
class StageFlowTest : public FieldTest {
 protected:
  // Music slots that answer without sound files, so the track changes show.
  void SetUp() override {
    FieldTest::SetUp();
    for (int i = 0; i < MUSIC_SLOTS; ++i) savedTracks_[i] = MusicTrack[i], MusicTrack[i] = 9000 + i;
    CurrentTrack = 0;
  }
  void TearDown() override {
    for (int i = 0; i < MUSIC_SLOTS; ++i) MusicTrack[i] = savedTracks_[i];
    CurrentTrack = 0;
    FieldTest::TearDown();
  }
  int savedTracks_[MUSIC_SLOTS] = {};

  // Runs the clear sequence from its first frame through t = 300.
  static void RunTally() {
    // The first call is t = 0, so reaching t = 300 takes 301 calls.
    for (int i = 0; i < 301; ++i) StepStageClear();
  }
  static int Glyph(int slot) { return StageClear.Slots[slot].Glyph; }
  // A row's digits from its highest slot down, blanks as '.'.
  static std::string Row(int first, int count) {
    std::string s;
    // The ones digit is in the lowest slot, so walking down from the top slot gives reading order,
    // as in "15000".
    for (int k = count - 1; k >= 0; --k) {
      const int g = Glyph(first + k);
      s += g == DIGIT_BLANK ? '.' : static_cast<char>('0' + g);
    }
    return s;
  }
};

TEST_F(StageFlowTest, StartStageClearsPoolsAndSetsTheStageUp) {
  StageNumber = 3;
  // Bullets and shots are put in flight first, so that the checks below show StartStage removing
  // them.
  FireEnemyBullets(BULLET_FROM_NO_ENEMY, 0, 300, 100, 90, 500, 5, 10, 0, 0, 0);
  ShotControl.FireTimer = 5;
  PlaceShip(300, 300);
  FirePlayerVolley();
  StartStage(0, 100, 2, 2, 5, 21, 0);
  for (const auto& b : EnemyBullets) EXPECT_EQ(b.Alive, 0);
  for (const auto& s : PlayerShots) EXPECT_EQ(s.Alive, 0);
  EXPECT_EQ(ShotControl.Cursor, 0);
  EXPECT_EQ(EffectCursor, 1);  // only the stage caption
  // Caption kinds follow the stage number: 21 for stage 1, 23 for stage 3.
  EXPECT_EQ(Effects[0].Kind, 23);
  EXPECT_EQ(Effects[0].X, 320);
  EXPECT_EQ(Effects[0].Scrolls, 0);
  EXPECT_EQ(CurrentTrack, 2);
  EXPECT_EQ(Background.ScrollSpeedB, 100);
  EXPECT_EQ(Background.Tiles[1][0].Sheet, 2);
  EXPECT_EQ(Background.LastCellB, 21);
  EXPECT_EQ(PlayerState.X, 300);  // the ship keeps flying

  // 99 is the stage number of the ending. The cursor reads 0 below because this second start also
  // clears the caption of the first.
  StageNumber = 99;
  StartStage(0, 750, 5, 6, 9, 1, 0);
  EXPECT_EQ(EffectCursor, 0);  // no caption for the ending
}

// Stage 3 with 2 ships: 15000 + 10000 + 30000 = 55000; after a lost ship 25000.
TEST_F(StageFlowTest, BonusTallySums) {
  // Each ship is worth 5000, but the stage bonus does not grow evenly: stage 5 gives 30000 + 60000
  // + 100000 = 190000, and stage 6 without ships gives 50000 + 300000.
  struct Case {
    int stage, ships, noMiss, total;
    const char* row3;
  } cases[] = {
      {3, 2, 1, 55000, ".30000"}, {3, 2, 0, 25000, ".....0"}, {1, 4, 1, 40000, ".15000"},
      {6, 0, 1, 350000, "300000"}, {5, 12, 1, 190000, "100000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    ResetTallyState();
    StageNumber = c.stage;
    ShipsInStock = c.ships;
    NoMissFlag = c.noMiss;
    // A score above zero shows that the bonus is added and does not replace it.
    Score = 1000;
    StageClearActive = 0;
    RunTally();
    EXPECT_EQ(StageClear.TallyTotal, c.total);
    EXPECT_EQ(Score, 1000 + c.total);
    // The flag is up again even in the case that began with 0, so a lost ship costs only the bonus
    // of its own stage.
    EXPECT_EQ(NoMissFlag, 1);
    EXPECT_EQ(StageClear.TallyStep, 6);
    EXPECT_EQ(Row(12, 6), c.row3);
  }
}

TEST_F(StageFlowTest, TallyRowsRevealOnSchedule) {
  StageNumber = 3;
  ShipsInStock = 12;
  const struct {
    // Frames count calls, one more than t: step 2 comes on call 61, at t = 60.
    int frames, step;
  } schedule[] = {{1, 1}, {60, 1}, {61, 2}, {86, 3}, {111, 4}, {141, 5}, {151, 6}};
  int done = 0;
  for (const auto& s : schedule) {
    while (done < s.frames) StepStageClear(), ++done;
    EXPECT_EQ(StageClear.TallyStep, s.step) << s.frames;
  }
  EXPECT_EQ(StageClearActive, 1);
  EXPECT_EQ(CurrentTrack, 8);
  EXPECT_EQ(Row(0, 5), "15000");
  EXPECT_EQ(Row(5, 5), ".5000");
  EXPECT_EQ(Glyph(11), 1);  // stock tens
  EXPECT_EQ(Glyph(10), 2);  // stock ones
  EXPECT_EQ(Row(12, 6), ".30000");
  // 15000 for the stage, 12 ships at 5000 and 30000 for no miss.
  EXPECT_EQ(Row(18, 6), "105000");
  // Higher digits stand further left, 12 pixels apart.
  EXPECT_EQ(StageClear.Slots[10].X, 468);
  EXPECT_EQ(StageClear.Slots[11].X, 456);
  EXPECT_EQ(StageClear.Slots[17].X, 360);
  EXPECT_EQ(StageClear.Slots[18].Y, 300);
}

TEST_F(StageFlowTest, StockBelowTenShowsABlankTens) {
  StageNumber = 1;
  ShipsInStock = 3;
  for (int i = 0; i < 86; ++i) StepStageClear();
  EXPECT_EQ(Glyph(11), DIGIT_BLANK);
  EXPECT_EQ(Glyph(10), 3);
  EXPECT_EQ(Row(0, 5), ".5000");
}

TEST_F(StageFlowTest, WaitsForTheBackLayerThenStartsTheNextStage) {
  StageNumber = 2;
  UnlockedStages = 1;
  RunTally();
  EXPECT_EQ(StageClear.StageClearTimer, 300);
  // The timer holds at 300 for as long as the layer has not wrapped, however many frames pass.
  Background.BackLayerWrapped = 0;
  for (int i = 0; i < 50; ++i) StepStageClear();
  EXPECT_EQ(StageClear.StageClearTimer, 300);
  EXPECT_EQ(StageNumber, 2);
  Background.BackLayerWrapped = 1;
  StepStageClear();
  EXPECT_EQ(StageNumber, 3);
  EXPECT_EQ(StageClearActive, 0);
  EXPECT_EQ(StageClear.TallyStep, 0);
  EXPECT_EQ(StageClear.StageClearTimer, 0);
  // Both counters are left one below the 0 that the fixture uses for a stage's first frame.
  EXPECT_EQ(StageFrame, -1);
  EXPECT_EQ(InputFrame, -1);
  EXPECT_EQ(UnlockedStages, 2);
  EXPECT_EQ(GameScene, SCENE_PLAY);
}

TEST_F(StageFlowTest, StageSixLeadsIntoTheEndingWithoutTheJingle) {
  StageNumber = 6;
  // Any track other than 8, the clear jingle, would do; it has to be unchanged after the tally.
  CurrentTrack = 5;
  RunTally();
  EXPECT_EQ(CurrentTrack, 5);
  Background.BackLayerWrapped = 1;
  StepStageClear();
  EXPECT_EQ(StageNumber, 99);
  EXPECT_EQ(GameScene, SCENE_ENDING);
  EXPECT_EQ(UnlockedStages, 6);
}

TEST_F(StageFlowTest, StageSelectAndLastReplayStageEndAtThreeHundred) {
  StageNumber = 4;
  StageSelectGame = 1;
  UnlockedStages = 1;
  RunTally();  // t = 300 on the 301st call, without waiting for the background
  EXPECT_EQ(GameScene, SCENE_RESULTS);
  EXPECT_EQ(UnlockedStages, 1);
  // The flag stays up because the change to a next stage, which lowers it, does not happen here.
  EXPECT_EQ(StageClearActive, 1);

  ResetTallyState();
  GameScene = SCENE_PLAY;
  StageSelectGame = 0;
  ReplayPlayback = 1;
  // LastStage counts from 0, so 3 means stage 4, the one being cleared.
  Replay.LastStage = 3;
  RunTally();
  EXPECT_EQ(GameScene, SCENE_RESULTS);

  // A replay clearing an earlier stage goes on like the recorded game, but
  // never raises the unlocked stages.
  ResetTallyState();
  GameScene = SCENE_PLAY;
  // Now stage 6 is the last one, so clearing stage 4 has to lead on to stage 5.
  Replay.LastStage = 5;
  RunTally();
  EXPECT_EQ(GameScene, SCENE_PLAY);
  Background.BackLayerWrapped = 1;
  StepStageClear();
  EXPECT_EQ(StageNumber, 5);
  EXPECT_EQ(UnlockedStages, 1);
  ReplayPlayback = 0;
}

}  // namespace
