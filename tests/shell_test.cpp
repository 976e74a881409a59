#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/game_state.h"
#include "frontend/pause.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "records/input.h"
#include "records/save_files.h"
#include "shell/fps_display.h"
#include "shell/main_loop.h"
#include "shell/scene.h"
#include "test_env.h"

// ---------------------------------------------------------------- frame rate

TEST(FpsDisplay, DigitRule) {
  // Fractions are cut off, not rounded: 59.9 shows 59 and 7.5 shows 07. Finite rates above 99 stay
  // at 99, while negative, infinite and NaN rates show 00.
  struct Case {
    float rate;
    int tens, ones;
  } cases[] = {
      {60.0f, 6, 0}, {59.9f, 5, 9}, {7.5f, 0, 7}, {0.0f, 0, 0}, {99.99f, 9, 9}, {250.0f, 9, 9},
      {-3.0f, 0, 0}, {std::numeric_limits<float>::infinity(), 0, 0}, {std::nanf(""), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    // Starting from -1, which is no digit, exposes an output left unwritten.
    int tens = -1, ones = -1;
    FpsDigits(c.rate, &tens, &ones);
    EXPECT_EQ(tens, c.tens);
    EXPECT_EQ(ones, c.ones);
  }
  // 60 frames in 240 ms is 250 per second; in 0 ms the rate is infinite.
  EXPECT_FLOAT_EQ(FpsRate(240), 250.0f);
  EXPECT_TRUE(std::isinf(FpsRate(0)));
}

class ShellTest : public HeadlessGameTest {};

// Frame k of a window is released no earlier than start + k * 1000 / 60.
TEST_F(ShellTest, PacingScheduleOnFakeClock) {
  // Opens a new window, so the release times below count from `start`.
  FpsDisplay.FramesInWindow = 0;
  const int start = GetNowCount();
  int released[61];
  for (int k = 1; k <= 60; ++k) {
    UpdateFpsDisplay();
    WaitNextFrame();
    released[k] = GetNowCount() - start;
  }
  // The division drops the fraction: frame 1 is due at 16 ms, frame 2 at 33, frame 3 at 50 and
  // frame 60 at 1000. Working from the window's start keeps these losses from adding up.
  for (int k = 1; k <= 60; ++k) EXPECT_EQ(released[k], k * 1000 / 60) << k;
  // A late frame does not sleep, and the following frames catch up without sleeping.
  UpdateFpsDisplay();  // frame 1 of the next window
  const int windowStart = FpsDisplay.WindowStart;
  AdvanceFakeClock(100);
  const int before = GetSleepTotalMs();
  // These five waits are for the slots at 16, 33, 50, 66 and 83 ms. The clock already stands at
  // 100, so none of them sleeps.
  for (int k = 2; k <= 6; ++k) {
    WaitNextFrame();
    UpdateFpsDisplay();
  }
  EXPECT_EQ(GetSleepTotalMs(), before);
  // The sixth slot falls exactly at 100 ms, so there is nothing left to wait for.
  WaitNextFrame();
  UpdateFpsDisplay();
  WaitNextFrame();  // the 7th frame's slot (116 ms) is past 100: it sleeps again
  EXPECT_EQ(GetNowCount() - windowStart, 7 * 1000 / 60);
}

TEST_F(ShellTest, FpsWindowShowsSixtyOnSchedule) {
  RunFrames(200);
  // The tolerance is one percent: 60 frames in 1010 ms would give about 59.4.
  EXPECT_NEAR(FpsDisplay.Rate, 60.0f, 0.6f);
}

// While booting, GameScene itself is the frame counter, going from 1 to 5 before anything is
// loaded.
TEST_F(ShellTest, BootCountUpThenInitInSixthFrame) {
  for (int frame = 1; frame <= 5; ++frame) {
    RunFrames(1);
    EXPECT_EQ(GameScene, frame);
    EXPECT_EQ(ResourcesLoaded, 0);
  }
  RunFrames(1);
  EXPECT_EQ(GameScene, SCENE_FRONT_END);
  EXPECT_EQ(MenuPage, PAGE_TITLE);
  EXPECT_EQ(ResourcesLoaded, 1);
}

TEST_F(ShellTest, SpaceRestartsFromBootWithoutSaving) {
  RunFrames(10);
  GameScene = SCENE_PLAY;
  // Any value but 0 will do: it shows that the restart clears the stage.
  StageNumber = 3;
  SetInjectedKey(KEY_INPUT_SPACE, 1);
  EXPECT_EQ(RunFrames(1), FRAME_CONTINUE);
  EXPECT_EQ(GameScene, 0);
  // The key is let go first, as holding it would ask for another restart during the boot frames.
  ClearInjectedKeys();
  RunFrames(6);
  EXPECT_EQ(GameScene, SCENE_FRONT_END);
  EXPECT_EQ(StageNumber, 0);
  EXPECT_TRUE(ReadBytes("save/score.dat").empty());
}

TEST_F(ShellTest, QuitRequestEscapeAndCloseSaveAllThreeFiles) {
  // Six frames of boot and one in the front end, so the quit starts from a loaded game.
  RunFrames(7);
  GameScene = SCENE_QUIT;
  EXPECT_EQ(RunFrames(1), FRAME_SAVED_AND_QUIT);
  // Three 32-bit words: magic, mode and scale.
  EXPECT_EQ(ReadBytes("save/screen.dat").size(), 12u);
  EXPECT_EQ(ReadBytes("save/score.dat").size(), 148u);
  EXPECT_EQ(ReadBytes("save/config.dat").size(), 24u);

  GameScene = SCENE_FRONT_END;
  SetInjectedKey(KEY_INPUT_ESCAPE, 1);
  EXPECT_EQ(RunFrames(1), FRAME_SAVED_AND_QUIT);
}

// The system's request to end (SDL's of a SIGTERM or SIGINT; the signals
// themselves in a real window: tests/window_end_test.sh) ends the game as
// the close button does, on the title, in play and paused: the next frame
// saves and quits. Where the close button is left to close the window, the
// request ends the loop at once.
TEST_F(ShellTest, AStopRequestSavesAndQuitsAsTheCloseButtonDoes) {
  const struct {
    int scene;
    int paused;
  } cases[] = {{SCENE_FRONT_END, 0}, {SCENE_PLAY, 0}, {SCENE_PLAY, 1}};
  RunFrames(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "scene " << c.scene << ", paused " << c.paused);
    std::remove("save/score.dat");
    GameScene = c.scene;
    StageNumber = 1;
    Paused = c.paused;
    PauseState.Paused = c.paused;
    EXPECT_EQ(RunFrames(1), FRAME_CONTINUE);
    ASSERT_EQ(SendQuitRequest(), 0);
    EXPECT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(RunFrames(1), FRAME_SAVED_AND_QUIT);
    EXPECT_EQ(ReadBytes("save/score.dat").size(), 148u);
  }
  SetWindowUserCloseEnableFlag(TRUE);
  ASSERT_EQ(SendQuitRequest(), 0);
  EXPECT_EQ(ProcessMessage(), -1);
}

TEST_F(ShellTest, GameOverHoldsFor241FramesThenResults) {
  RunFrames(7);
  GameScene = SCENE_PLAY;
  StageNumber = 1;
  GameOver = 1;
  // The timer reaches 240 with the scene unchanged; the step after that changes the scene and sets
  // the timer back to 0.
  for (int i = 0; i < 240; ++i) StepScene();
  EXPECT_EQ(GameScene, SCENE_PLAY);
  EXPECT_EQ(GameOverTimer, 240);
  StepScene();
  EXPECT_EQ(GameScene, SCENE_RESULTS);
  EXPECT_EQ(GameOverTimer, 0);
}

// Only a new press toggles the pause. Holding the button does nothing more, letting go leaves the
// game paused, and the second press resumes it.
TEST_F(ShellTest, PauseToggleNeedsReleaseAndFreezesPlay) {
  RunFrames(7);
  GameScene = SCENE_PLAY;
  StageNumber = 1;
  SetInjectedKey(KEY_INPUT_A, 1);  // the default pause button
  StepScene();
  EXPECT_EQ(Paused, 1);
  const int frameAtPause = StageFrame;
  for (int i = 0; i < 10; ++i) StepScene();  // held: stays paused
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(StageFrame, frameAtPause);
  ClearInjectedKeys();
  StepScene();
  EXPECT_EQ(Paused, 1);
  SetInjectedKey(KEY_INPUT_A, 1);
  StepScene();
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(StageFrame, frameAtPause);  // the resuming frame itself is still frozen
  StepScene();
  EXPECT_EQ(StageFrame, frameAtPause + 1);
}

TEST_F(ShellTest, PauseIgnoredOnceGameOverIsSet) {
  RunFrames(7);
  GameScene = SCENE_PLAY;
  StageNumber = 1;
  GameOver = 1;
  // The same button that pauses in the test above, pressed here with GameOver already set.
  SetInjectedKey(KEY_INPUT_A, 1);
  StepScene();
  EXPECT_EQ(Paused, 0);
}

// ---------------------------------------------------------------- screen.dat

class ScreenFileTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = EnterScratchRunDir(); }
  void TearDown() override { LeaveScratchRunDir(dir_); }
  std::string dir_;
};

TEST_F(ScreenFileTest, Cases) {
  struct Case {
    const char* what;
    // A short count cuts the file inside or between its words, and only words that are complete
    // are taken. With 4 bytes the magic is valid but the mode of 2 is missing, so the 0 already in
    // memory stays.
    int bytes;  // how many bytes of the file to write; -1 = no file
    int32_t magic, mode, scale;
    int expectMode;
  } cases[] = {
      {"missing", -1, 0, 0, 0, 0},
      {"valid window", 12, 99, 1, 0, 1},
      {"valid full screen", 12, 99, 3, 1, 3},
      {"mode 7 clamps to 3", 12, 99, 7, 0, 3},
      {"negative clamps to 0", 12, 99, -5, 0, 0},
      {"foreign magic", 12, 42, 2, 1, 0},
      {"shorter than magic", 3, 99, 2, 1, 0},
      {"magic only keeps mode in memory", 4, 99, 2, 1, 0},
      {"mode read, scale missing", 8, 99, 2, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous row wrote, so a row with -1 finds no file.
    std::remove("save/screen.dat");
    if (c.bytes >= 0) {
      const int32_t words[3] = {c.magic, c.mode, c.scale};  // little-endian host
      WriteBytes("save/screen.dat", words, static_cast<size_t>(c.bytes));
    }
    // Reset for each row, or a mode left by the previous one could pass for a loaded value.
    ScreenFile = {};
    LoadScreenFile();
    // The magic is 99 after every load, even from a missing or foreign file.
    EXPECT_EQ(ScreenFile.Magic, 99);
    EXPECT_EQ(ScreenFile.ScreenMode, c.expectMode);
  }
}

TEST_F(ScreenFileTest, SavedFileIsTwelveLittleEndianBytes) {
  // The magic is set to 0 here, yet the file must begin with 99: saving fills it in.
  ScreenFile = {0, 2, 1};
  SaveScreenFile();
  const std::string b = ReadBytes("save/screen.dat");
  const unsigned char want[12] = {99, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0};
  ASSERT_EQ(b.size(), 12u);
  EXPECT_EQ(0, std::memcmp(b.data(), want, 12));
}

TEST(ScreenFileNoSaveFolder, NothingWrittenNothingFails) {
  const std::string dir = EnterScratchRunDir(false);
  ScreenFile = {99, 1, 0};
  SaveScreenFile();
  SaveScoreFile();
  SaveConfigFile();
  EXPECT_TRUE(ReadBytes("save/screen.dat").empty());
  LoadScreenFile();
  // With no file to read, loading replaces the mode of 1 set above with 0.
  EXPECT_EQ(ScreenFile.ScreenMode, 0);
  LeaveScratchRunDir(dir);
}
