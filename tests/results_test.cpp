// The results scene: ranking order, name entry, insertion, the replay
// question and slot list.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "base/game_state.h"
#include "field/hud.h"
#include "frontend/grid_cursor.h"
#include "frontend/ranking.h"
#include "frontend/replay_list.h"
#include "frontend/results.h"
#include "frontend/sound.h"
#include "platform/platform.h"
#include "records/glyphs.h"
#include "records/input.h"
#include "records/replay_files.h"
#include "records/replay_record.h"
#include "records/save_files.h"
#include "test_env.h"

namespace fs = std::filesystem;

TEST(Ranking, PositionOrder) {
  SetDefaultScoreFile();  // 50000..10000 at stages 5..1
  struct Case {
    int score, stage, want;
  } cases[] = {
      {60000, 1, 0},  {50000, 99, 0},  // a cleared game beats an equal score
      {50000, 5, 1},                   // equal score and stage: the older entry stays above
      {30000, 4, 2},                   // equal to rank 2 with a higher stage: above it
      {30000, 3, 3}, {30000, 2, 3},    // the same or a lower stage: below it
      {10001, 1, 4}, {10000, 2, 4},
      {10000, 1, 5}, {9999, 6, 5}, {0, 1, 5}, {-5, 99, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score * 100 + c.stage);
    EXPECT_EQ(FindRankPosition(ScoreFile, c.score, c.stage), c.want);
  }
}

TEST(Ranking, InsertionMovesTheRestDown) {
  SetDefaultScoreFile();
  const int name[5] = {1, 2, 3, 4, 5};
  InsertRanking(ScoreFile, 2, name, 30000, 4);
  const int scores[5] = {50000, 40000, 30000, 30000, 20000};
  const int stages[5] = {5, 4, 4, 3, 2};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(ScoreFile.Scores[k], scores[k]);
    EXPECT_EQ(ScoreFile.Stages[k], stages[k]);
  }
  EXPECT_EQ(ScoreFile.Names[2][4], 5);
  EXPECT_EQ(ScoreFile.Names[3][0], 13);
  InsertRanking(ScoreFile, 5, name, 1, 1);  // not a rank: nothing changes
  EXPECT_EQ(ScoreFile.Scores[4], 20000);
}

namespace {
constexpr int kDigitBase = 1000, kNameBase = 2000;

class ResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = EnterScratchRunDir();
    ResourcesLoaded = 1;
    for (int i = 0; i < DIGIT_GLYPHS; ++i) DigitGlyphs[i] = kDigitBase + i;
    for (int i = 0; i < NAME_GLYPHS; ++i) NameFont[i] = kNameBase + i;
    InitInput(PAD_INPUT_1, PAD_INPUT_4);
    InputState.ReplayFrameLimit = REPLAY_STAGE_BYTES - 1;
    InitResults();
    InitReplayList();
    SetDefaultScoreFile();
    GameScene = SCENE_RESULTS;
    StageSelectGame = 0;
    ReplayPlayback = 0;
    StageNumber = 3;
    Score = 35000;
    UnlockedStages = 2;
    Frame(0, 0);  // step 0 into step 1 and its result
  }
  void TearDown() override {
    ResourcesLoaded = 0;
    LeaveScratchRunDir(dir_);
  }
  void Frame(int moveX, int moveY, int shot = 0) {
    InputState.MoveX = moveX;
    InputState.MoveY = moveY;
    InputState.Diagonal = (moveX && moveY) ? 1 : 0;
    InputState.Shot = shot;
    UpdateResults();
  }
  // Puts the grid cursor on a cell and presses the shot button once.
  void Pick(int cell) {
    Grid.Cell = cell;
    Frame(0, 0);
    Frame(0, 0, 1);
  }
  void EnterName(const int* codes, int count) {
    for (int i = 0; i < count; ++i) Pick(codes[i]);
    Pick(NAME_CELL_END);
  }
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) Frame(0, 0);
  }
  std::string dir_;
};
}  // namespace

TEST_F(ResultsTest, RankedScoreIsNamedInsertedAndSaved) {
  ASSERT_EQ(Results.ResultsStep, RESULTS_RANK_NAME);
  EXPECT_EQ(Results.RankPosition, 2);
  const int digits[7] = {0, 0, 0, 5, 3, 0, 0};  // 0035000, ones first
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Results.Sprites[5 + i].Graph, kDigitBase + digits[i]);

  const int name[3] = {10, 20, 30};
  EnterName(name, 3);
  EXPECT_EQ(Results.ResultsStep, RESULTS_INSERT);
  EXPECT_EQ(Results.Sprites[1].Graph, kNameBase + 20);
  EXPECT_EQ(Results.Sprites[3].Graph, 0);  // blank
  Wait(29);
  EXPECT_EQ(Results.ResultsStep, RESULTS_INSERT);
  EXPECT_FALSE(fs::exists("save/score.dat"));
  Wait(1);
  EXPECT_EQ(Results.ResultsStep, RESULTS_QUESTION);
  EXPECT_EQ(ScoreFile.Scores[2], 35000);
  EXPECT_EQ(ScoreFile.Stages[2], 3);
  EXPECT_EQ(ScoreFile.Names[2][1], 20);
  EXPECT_EQ(ScoreFile.Names[2][3], NAME_CODE_BLANK);
  EXPECT_EQ(ScoreFile.Scores[3], 30000);
  ASSERT_TRUE(fs::exists("save/score.dat"));
  EXPECT_EQ(static_cast<unsigned char>(ReadBytes("save/score.dat")[144]), 2);  // unlocked stages

  // No replay: the scene restarts the game.
  Frame(0, 0);
  Frame(0, +1);
  EXPECT_EQ(Results.CursorY, 264);
  Frame(0, 0, 1);
  EXPECT_EQ(Results.ResultsStep, RESULTS_LEAVE);
  Frame(0, 0);
  EXPECT_EQ(GameScene, SCENE_RESTART);
  EXPECT_EQ(Results.ResultsStep, RESULTS_ENTER);
}

TEST_F(ResultsTest, NameEntryRules) {
  // End with nothing entered: the default name.
  Pick(NAME_CELL_END);
  EXPECT_EQ(Results.EntryName[0], 13);
  EXPECT_EQ(Results.EntryName[4], 8);

  // The same character five times: the cursor jumps to end, and the name
  // becomes the default one.
  InitResults();
  Results.ResultsStep = RESULTS_RANK_NAME;
  Results.RankPosition = 0;
  for (int i = 0; i < 5; ++i) Pick(7);
  EXPECT_EQ(Grid.Cell, NAME_CELL_END);
  EXPECT_EQ(Results.CursorX, 188 + 24 * 10);
  EXPECT_EQ(Results.CursorY, 248 + 24 * 3);
  Frame(0, 0);
  Frame(0, 0, 1);
  EXPECT_EQ(Results.EntryName[0], 13);

  // Delete after the fifth character clears the fifth and the fourth.
  InitResults();
  Results.ResultsStep = RESULTS_RANK_NAME;
  Results.RankPosition = 0;
  const int five[5] = {1, 2, 3, 4, 5};
  for (int c : five) Pick(c);
  EXPECT_EQ(Results.EntryLength, 4);
  Pick(NAME_CELL_DELETE);
  EXPECT_EQ(Results.EntryLength, 3);
  const int want[5] = {1, 2, 3, NAME_CODE_EMPTIED, NAME_CODE_EMPTIED};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(Results.EntryName[c], want[c]);
  // Delete at the first position stays there.
  for (int i = 0; i < 5; ++i) Pick(NAME_CELL_DELETE);
  EXPECT_EQ(Results.EntryLength, 0);
  EXPECT_EQ(Results.EntryName[0], NAME_CODE_EMPTIED);
}

TEST_F(ResultsTest, GridWrapsAndRepeats) {
  Grid.Cell = 0;
  Frame(0, 0);
  Frame(-1, 0);
  EXPECT_EQ(Grid.Cell, 10);  // wraps to the row's end
  Frame(0, 0);
  Frame(0, -1);
  EXPECT_EQ(Grid.Cell, 43);  // and to the bottom row: the end cell
  Frame(0, 0);
  int moves = 0;
  for (int f = 0; f < 26; ++f) {
    const int before = Grid.Cell;
    Frame(+1, 0);
    if (Grid.Cell != before) ++moves;
  }
  EXPECT_EQ(moves, 4);  // frames 0, 21, 23, 25
}

TEST_F(ResultsTest, UnrankedPracticeAndPlaybackGames) {
  // Below every entry: straight to the question.
  InitResults();
  Score = 5000;
  Frame(0, 0);
  EXPECT_EQ(Results.ResultsStep, RESULTS_QUESTION);
  EXPECT_EQ(Results.RankPosition, 5);

  // A stage-select game never ranks, whatever its score.
  InitResults();
  Score = 9000000;
  StageSelectGame = 1;
  Frame(0, 0);
  EXPECT_EQ(Results.ResultsStep, RESULTS_QUESTION);
  StageSelectGame = 0;

  // The end of a playback restarts at once and asks nothing.
  InitResults();
  ReplayPlayback = 1;
  GameScene = SCENE_RESULTS;
  Frame(0, 0);
  EXPECT_EQ(GameScene, SCENE_RESTART);
  EXPECT_EQ(ScoreFile.Scores[0], 50000);
}

TEST_F(ResultsTest, ReplayIsSavedToTheChosenSlot) {
  InitResults();
  Score = 1234;
  StageNumber = 3;
  RandomSeed = 777;
  GameFirstStage = 0;
  Replay.Input[1][5] = 16;
  Frame(0, 0);
  ASSERT_EQ(Results.ResultsStep, RESULTS_QUESTION);
  Frame(0, 0);
  EXPECT_EQ(Results.CursorY, 240);
  Frame(0, 0, 1);  // yes
  ASSERT_EQ(Results.ResultsStep, RESULTS_SLOT);
  Frame(0, 0);
  EXPECT_EQ(Results.CursorX, 140);
  Frame(0, +1);
  Frame(0, 0);
  Frame(0, +1);
  EXPECT_EQ(Results.CursorY, 208 + 48);
  Frame(0, 0, 1);  // slot 3
  ASSERT_EQ(Results.ResultsStep, RESULTS_REPLAY_NAME);
  EXPECT_EQ(Results.ReplaySlot, 2);
  EXPECT_EQ(Results.Sprites[12].Graph, kDigitBase + 3);
  const int name[2] = {0, 1};
  EnterName(name, 2);
  EXPECT_EQ(Results.Sprites[0].X, 308);
  EXPECT_EQ(Results.ResultsStep, RESULTS_SAVE);
  for (int f = 0; f < 40 && GameScene != SCENE_RESTART; ++f) Frame(0, 0);
  EXPECT_EQ(Results.ResultsStep, RESULTS_ENTER);
  EXPECT_EQ(GameScene, SCENE_RESTART);
  ASSERT_EQ(LoadReplay(2), 0);
  EXPECT_EQ(Replay.Name[1], 1);
  EXPECT_EQ(Replay.Name[2], NAME_CODE_BLANK);
  EXPECT_EQ(Replay.FinalScore, 1234);
  EXPECT_EQ(Replay.Seed, 777);
  EXPECT_EQ(Replay.LastStage, 2);
  EXPECT_EQ(Replay.Input[1][5], 16);
}

// A slot whose file is not the game's (here a link out of the replay
// folder) cannot be chosen to save into: the cursor stays on the list.
TEST_F(ResultsTest, ASlotTakenBySomethingElseCannotBeChosen) {
  WriteBytes("elsewhere.txt", "notes", 5);
  ASSERT_EQ(symlink((dir_ + "/elsewhere.txt").c_str(), "replay/replay_01.dat"), 0);
  InitReplayList();
  ASSERT_EQ(ReplayList.ReplaySlotEmpty[0], SLOT_NOT_OURS);
  InitResults();
  Score = 1234;  // no ranking: straight to the replay question
  Frame(0, 0);
  ASSERT_EQ(Results.ResultsStep, RESULTS_QUESTION);
  Frame(0, 0);
  Frame(0, 0, 1);  // yes
  ASSERT_EQ(Results.ResultsStep, RESULTS_SLOT);
  Frame(0, 0);
  EXPECT_EQ(Results.CursorY, 208);
  Frame(0, 0, 1);  // slot 1: taken
  EXPECT_EQ(Results.ResultsStep, RESULTS_SLOT);
  Frame(0, 0);
  Frame(0, +1);
  Frame(0, 0);
  EXPECT_EQ(Results.CursorY, 208 + 24);
  Frame(0, 0, 1);  // slot 2: free
  EXPECT_EQ(Results.ResultsStep, RESULTS_REPLAY_NAME);
  EXPECT_EQ(Results.ReplaySlot, 1);
  EXPECT_EQ(ReadBytes("elsewhere.txt"), "notes");
}

TEST_F(ResultsTest, OverflowedRecordingIsOnlyAcknowledged) {
  InitResults();
  Score = 5000;
  Replay.Input[4][REPLAY_STAGE_BYTES - 1] = REPLAY_END_MARK;
  Frame(0, 0);
  Frame(0, 0);
  EXPECT_EQ(Results.ReplayOverflow, 1);
  Frame(0, +1);
  Frame(0, 0, 1);
  EXPECT_EQ(Results.ResultsStep, RESULTS_LEAVE);
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(fs::exists("replay/replay_0" + std::to_string(n) + ".dat"));
}
