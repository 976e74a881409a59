// A whole game through the real main loop: title, play until game over,
// name entry into the ranking, the replay saved to slot 3, the restart, the
// replay list, and playback that repeats the recorded game frame by frame.
// With KORVANE_SHOTS=DIR set, it also writes screenshots of every page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "field/hud.h"
#include "field/player.h"
#include "fixture_bytes.h"
#include "frontend/front_end.h"
#include "frontend/grid_cursor.h"
#include "frontend/replay_list.h"
#include "frontend/results.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "records/replay_files.h"
#include "records/replay_record.h"
#include "records/save_files.h"
#include "shell/fps_display.h"
#include "shell/main_loop.h"
#include "shell/state_hash.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {
// Records that legitimately differ between a recorded game and its
// playback: the menus that led there, the live pad, the replay record
// itself (filled while recording, whole while playing) and the ranking
// (which the recorded game's results changed).
bool PartOfPlay(const char* name) {
  static const char* const kOutside[] = {"MenuPage", "ReplayPlayback", "InputState", "Replay",
                                         "ScoreFile", "FrontEnd", "Grid", "Results", "ReplayList"};
  for (const char* n : kOutside)
    if (std::strcmp(n, name) == 0) return false;
  return true;
}

uint64_t PlayHash() {
  const StateBlock* blocks = nullptr;
  const int n = GetStateBlocks(&blocks);
  uint64_t h = 0xcbf29ce484222325ULL;
  for (int i = 0; i < n; ++i)
    if (PartOfPlay(blocks[i].Name)) h = HashBytes(h, blocks[i].Data, blocks[i].Size);
  return h;
}

// A ranking the short test game enters at rank 2 without becoming the high score.
const char* const kLowRanking =
    "63000000"
    "00000000 00000000 00000000 00000000 00000000"
    "01000000 01000000 01000000 01000000 01000000"
    "02000000 02000000 02000000 02000000 02000000"
    "03000000 03000000 03000000 03000000 03000000"
    "04000000 04000000 04000000 04000000 04000000"
    "a0860100 c8000000 0a000000 05000000 01000000"
    "01000000 01000000 01000000 01000000 01000000"
    "00000000";

class RoundTripTest : public HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    const std::string ranking = HexBytes(kLowRanking);
    WriteBytes("save/score.dat", ranking.data(), ranking.size());
    LoadScoreFile();
    const char* shots = std::getenv("KORVANE_SHOTS");
    if (shots) shotDir_ = shots;
  }

  void Step() {
    RunFrame();
    WaitNextFrame();
    ++frame_;
  }
  void Idle(int n) {
    ClearInjectedKeys();
    for (int i = 0; i < n; ++i) Step();
  }
  // Pressed for one frame, released for one.
  void Tap(int key) {
    ClearInjectedKeys();
    SetInjectedKey(key, 1);
    Step();
    ClearInjectedKeys();
    Step();
  }
  void Shot(const char* name) {
    if (shotDir_.empty()) return;
    SaveScreenPNG(OffscreenScreen, (shotDir_ + "/" + name + ".png").c_str());
  }
  // Runs while the game is in play, holding the given key, and returns the
  // play hash of every frame from the one the game started in.
  std::vector<uint64_t> PlayUntilOver(int key, int limit) {
    std::vector<uint64_t> hashes;
    ClearInjectedKeys();
    if (key) SetInjectedKey(key, 1);
    Step();  // the confirming frame starts the game and plays its first frame
    while (GameScene == SCENE_PLAY && static_cast<int>(hashes.size()) < limit) {
      hashes.push_back(PlayHash());
      if (hashes.size() == 400) Shot("play");
      if (GameOver && GameOverTimer == 100) Shot("game_over");
      Step();
    }
    ClearInjectedKeys();
    return hashes;
  }

  std::string shotDir_;
  int frame_ = 0;
};
}  // namespace

TEST_F(RoundTripTest, RecordRankSaveRestartAndPlayBack) {
  Idle(12);
  ASSERT_EQ(GameScene, SCENE_FRONT_END);
  Shot("title");

  // Title start, shooting all the way until the last ship is lost.
  const std::vector<uint64_t> recorded = PlayUntilOver(KEY_INPUT_Z, 30000);
  ASSERT_EQ(GameScene, SCENE_RESULTS);
  const int finalScore = Score;
  ASSERT_GT(finalScore, 200);  // enters the ranking at rank 2
  ASSERT_GT(recorded.size(), 300u);

  // Name entry: characters 0 and 1, then up and left round onto end.
  Idle(2);
  ASSERT_EQ(Results.ResultsStep, RESULTS_RANK_NAME);
  EXPECT_EQ(Results.RankPosition, 1);
  Tap(KEY_INPUT_Z);
  Tap(KEY_INPUT_RIGHT);
  Tap(KEY_INPUT_Z);
  Shot("name_entry");
  Tap(KEY_INPUT_UP);
  Tap(KEY_INPUT_LEFT);
  Tap(KEY_INPUT_LEFT);
  ASSERT_EQ(Results.CursorX, 188 + 24 * 10);
  Tap(KEY_INPUT_Z);
  Idle(35);
  ASSERT_EQ(Results.ResultsStep, RESULTS_QUESTION);
  EXPECT_EQ(ScoreFile.Scores[1], finalScore);
  EXPECT_EQ(ScoreFile.Stages[1], 1);
  EXPECT_EQ(ScoreFile.Names[1][0], 0);
  EXPECT_EQ(ScoreFile.Names[1][1], 1);
  EXPECT_EQ(ScoreFile.Names[1][2], NAME_CODE_BLANK);
  EXPECT_EQ(ScoreFile.Scores[2], 200);  // the old rank 1, moved down
  Shot("replay_question");

  // Save the replay into slot 3 under the name 2, 3.
  Tap(KEY_INPUT_Z);
  ASSERT_EQ(Results.ResultsStep, RESULTS_SLOT);
  Tap(KEY_INPUT_DOWN);
  Tap(KEY_INPUT_DOWN);
  Shot("replay_slots");
  Tap(KEY_INPUT_Z);
  ASSERT_EQ(Results.ResultsStep, RESULTS_REPLAY_NAME);
  Tap(KEY_INPUT_RIGHT);
  Tap(KEY_INPUT_RIGHT);
  Tap(KEY_INPUT_Z);
  Tap(KEY_INPUT_RIGHT);
  Tap(KEY_INPUT_Z);
  Shot("replay_name");
  Tap(KEY_INPUT_UP);
  for (int i = 0; i < 7; ++i) Tap(KEY_INPUT_RIGHT);
  ASSERT_EQ(Grid.Cell, NAME_CELL_END);
  Tap(KEY_INPUT_Z);
  for (int i = 0; i < 60 && GameScene != SCENE_RESTART && GameScene != 0; ++i) Step();
  ASSERT_TRUE(fs::exists("replay/replay_03.dat"));
  EXPECT_EQ(fs::file_size("replay/replay_03.dat"), static_cast<uintmax_t>(REPLAY_FILE_BYTES));

  // The restart reads the ranking and the slots again.
  Idle(10);
  ASSERT_EQ(GameScene, SCENE_FRONT_END);
  LoadScoreFile();
  EXPECT_EQ(ScoreFile.Scores[1], finalScore);
  EXPECT_EQ(ReplayList.ReplaySlotEmpty[2], 0);
  EXPECT_EQ(ReplayList.Slots[2].Name[0], 2);
  EXPECT_EQ(ReplayList.Slots[2].Name[1], 3);
  EXPECT_EQ(ReplayList.Slots[2].FinalScore, finalScore);
  EXPECT_EQ(ReplayList.Slots[2].LastStage, 0);
  EXPECT_EQ(ReplayList.Slots[2].AllCleared, 0);

  // The ranking page, then the replay list and its stage page.
  Tap(KEY_INPUT_UP);
  Tap(KEY_INPUT_UP);
  Tap(KEY_INPUT_UP);
  Tap(KEY_INPUT_Z);
  ASSERT_EQ(MenuPage, PAGE_RANKING);
  Shot("ranking");
  Tap(KEY_INPUT_Z);
  Tap(KEY_INPUT_DOWN);
  Tap(KEY_INPUT_DOWN);
  Tap(KEY_INPUT_Z);
  ASSERT_EQ(MenuPage, PAGE_REPLAY_LIST);
  Tap(KEY_INPUT_DOWN);
  Tap(KEY_INPUT_DOWN);
  Shot("replay_list");
  Tap(KEY_INPUT_Z);
  ASSERT_EQ(MenuPage, PAGE_REPLAY_STAGE);
  Idle(2);
  Shot("replay_stage");

  // Playback from stage 1: every frame's state matches the recording.
  const std::vector<uint64_t> played = PlayUntilOver(KEY_INPUT_Z, 30000);
  ASSERT_EQ(played.size(), recorded.size());
  for (size_t i = 0; i < played.size(); ++i) ASSERT_EQ(played[i], recorded[i]) << "frame " << i;
  EXPECT_EQ(Score, finalScore);
  // The end of a playback asks nothing and restarts.
  EXPECT_EQ(GameScene, 0);
}

TEST_F(RoundTripTest, PlaybackFromALaterStageBeginsWithItsSnapshot) {
  // A replay of stages 1..3 whose stage 3 began with 7 ships, 123450 points
  // and 0 extends; the input is empty (the ship just sits).
  ReplayFile& r = Replay;
  std::memset(&r, 0, sizeof r);
  r.Magic = 99;
  for (int& c : r.Name) c = 5;
  r.FinalScore = 200000;
  r.Seed = 4242;
  r.FirstStage = 0;
  r.LastStage = 2;
  for (int s = 0; s < 6; ++s) r.StartX[s] = -999;
  r.StartX[1] = 250;
  r.StartY[1] = 300;
  r.StartX[2] = 200;
  r.StartY[2] = 400;
  r.ShipsAtStage[0] = 4;
  r.ShipsAtStage[1] = 5;
  r.ShipsAtStage[2] = 7;
  r.ScoreAtStage[1] = 60000;
  r.ScoreAtStage[2] = 123450;
  ASSERT_EQ(WriteReplayFile(0), 0);

  Idle(12);
  Tap(KEY_INPUT_DOWN);
  Tap(KEY_INPUT_DOWN);
  Tap(KEY_INPUT_Z);
  Tap(KEY_INPUT_Z);
  ASSERT_EQ(MenuPage, PAGE_REPLAY_STAGE);
  EXPECT_EQ(FrontEnd.ReplayFirstStage, 0);
  EXPECT_EQ(FrontEnd.ReplayLastStage, 2);
  // Stage 4 was not recorded: nothing happens.
  for (int i = 0; i < 3; ++i) Tap(KEY_INPUT_DOWN);
  Tap(KEY_INPUT_Z);
  ASSERT_EQ(GameScene, SCENE_FRONT_END);
  Tap(KEY_INPUT_UP);
  ClearInjectedKeys();
  SetInjectedKey(KEY_INPUT_Z, 1);
  Step();
  ASSERT_EQ(GameScene, SCENE_PLAY);
  EXPECT_EQ(ReplayPlayback, 1);
  EXPECT_EQ(StageNumber, 3);
  EXPECT_EQ(RandomSeed, 4242);
  EXPECT_EQ(ShipsInStock, 7);
  EXPECT_EQ(Score, 123450);
  EXPECT_EQ(ShipsAtStage[1], 5);
  EXPECT_EQ(ScoreAtStage[2], 123450);
  EXPECT_EQ(Replay.FirstStage, 0);
  EXPECT_EQ(GameFirstStage, 2);
  // The recorded game reached stage 3 flying: the ship starts where it was
  // then, under control, with no entry flight.
  EXPECT_EQ(PlayerState.X, 200);
  EXPECT_EQ(PlayerState.Y, 400);
  EXPECT_EQ(PlayerState.Controllable, 1);
  EXPECT_EQ(PlayerState.EntryTimer, PLAYER_NO_ENTRY);
  Idle(60);
  Shot("playback_stage3");
}
