#include <gtest/gtest.h>

#include "field_fixture.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "shell/main_loop.h"
#include "shell/state_hash.h"
#include "test_env.h"

namespace {

class PlayFrameTest : public HeadlessGameTest {
 protected:
  // Boots and starts a game from the title with the shot button; the play
  // frame runs in that same frame. Then n more frames.
  void StartGame(int playFrames) {
    RunFrames(8);
    SetInjectedKey(KEY_INPUT_Z, 1);
    RunFrames(1);
    SetInjectedKey(KEY_INPUT_Z, 0);
    ASSERT_EQ(GameScene, SCENE_PLAY);
    RunFrames(playFrames);
  }
};

// The field runs inside the play frame: the stage starts with its caption
// and background, the ship flies in and is under control on its 33rd frame,
// the HUD takes the stage snapshot and the background scrolls.
TEST_F(PlayFrameTest, StageStartsAndTheShipFliesIn) {
  StartGame(0);
  EXPECT_EQ(StageNumber, 1);
  EXPECT_EQ(Effects[0].Kind, 21);  // the stage 1 caption
  EXPECT_EQ(Background.LastCellB, 14);
  EXPECT_EQ(Background.Tiles[1][0].Y100, 24000 + 100);  // one scroll at speed 100
  EXPECT_EQ(PlayerState.Y, 495);
  EXPECT_EQ(StageSnapshotSaved[0], 1);
  EXPECT_EQ(ShipsAtStage[0], 4);
  RunFrames(31);
  EXPECT_EQ(PlayerState.Controllable, 0);
  RunFrames(1);
  EXPECT_EQ(PlayerState.Controllable, 1);
  EXPECT_EQ(PlayerState.Y, 380);
  EXPECT_EQ(PlayerState.StageStartX[0], -999);
}

// The same input from the same seed gives the same state, frame by frame.
TEST_F(PlayFrameTest, SameInputSameState) {
  auto run = [this](uint64_t* hashes, int n) {
    GameScene = SCENE_RESTART;
    RunFrames(1);
    StartGame(0);
    RandomSeed = 77;  // the same random numbers whatever the clock said
    SRand(77);
    for (int f = 0; f < n; ++f) {
      SetInjectedKey(KEY_INPUT_LEFT, f % 40 < 20);
      SetInjectedKey(KEY_INPUT_UP, f % 60 < 25);
      SetInjectedKey(KEY_INPUT_Z, f % 7 == 0);
      RunFrames(1);
      hashes[f] = HashGameState();
    }
    ClearInjectedKeys();
  };
  static uint64_t a[200], b[200];
  run(a, 200);
  run(b, 200);
  for (int f = 0; f < 200; ++f) ASSERT_EQ(a[f], b[f]) << f;
}

}  // namespace
