// A player who lets go of the game mid-play: the window losing the focus or
// the pad in use pulled out presses the pause button on the next frame; the
// pad's Start is the pause button by default. Through the real
// input path: the window system's events, ProcessMessage, ReadInput and the
// pause toggle.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "base/game_state.h"
#include "field/replay_save.h"
#include "frontend/front_end.h"
#include "frontend/pause.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "records/input.h"
#include "records/replay_files.h"
#include "records/replay_record.h"
#include "shell/fps_display.h"
#include "shell/main_loop.h"
#include "shell/state_hash.h"
#include "test_env.h"

namespace {

// The state of play alone: not the menus, the live input, the pause
// itself or the replay record (filled while recording, whole in playback).
uint64_t PlayHash() {
  static const char* const kOutside[] = {"MenuPage", "ReplayPlayback", "InputState", "Replay",  "ScoreFile",
                                         "FrontEnd", "Grid",           "Results",    "ReplayList", "PauseState",
                                         "Paused",   "SoundRequest"};
  const StateBlock* blocks = nullptr;
  const int n = GetStateBlocks(&blocks);
  uint64_t h = 0xcbf29ce484222325ULL;
  for (int i = 0; i < n; ++i) {
    bool outside = false;
    for (const char* name : kOutside) outside = outside || std::strcmp(name, blocks[i].Name) == 0;
    if (!outside) h = HashBytes(h, blocks[i].Data, blocks[i].Size);
  }
  return h;
}

class LetGoPauseTest : public HeadlessGameTest {
 protected:
  // One frame as the main loop runs it, window messages last.
  void Step() {
    RunFrame();
    WaitNextFrame();
    ProcessMessage();
  }
  void BootToTitle() {
    for (int i = 0; i < 30 && GameScene != SCENE_FRONT_END; ++i) Step();
    ASSERT_EQ(GameScene, SCENE_FRONT_END);
  }
  void StartPlay() {
    StartTitleGame();
    Step();
    ASSERT_EQ(GameScene, SCENE_PLAY);
    ASSERT_EQ(Paused, 0);
  }
  void TapPauseKey() {
    SetInjectedKey(KEY_INPUT_A, 1);
    Step();
    SetInjectedKey(KEY_INPUT_A, 0);
    Step();
  }
};

struct LetGo {
  const char* name;
  bool withPad;
  std::function<int()> happen;
};

const LetGo kLetGos[] = {
    {"window loses the focus", false, [] { return SendWindowFocusLost(); }},
    {"pad pulled out", true, [] { return DetachTestPad(); }},
};

TEST_F(LetGoPauseTest, LettingGoPausesOnTheNextFrameAndNeverResumes) {
  for (const LetGo& g : kLetGos) {
    SCOPED_TRACE(g.name);
    GameScene = SCENE_RESTART;
    Step();
    BootToTitle();
    if (g.withPad) {
      ASSERT_EQ(AttachTestPad(), 0);
      Step();  // the pad is opened when its arrival is seen
      ASSERT_EQ(IsPadInUse(), 1);
    }
    StartPlay();
    Step();
    ASSERT_EQ(g.happen(), 0);
    const int frame = InputFrame;
    Step();  // the window system's news arrives at the end of this frame
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(InputFrame, frame + 1);
    Step();  // and presses the pause button in the next
    EXPECT_EQ(InputState.Pause, 1);
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(InputFrame, frame + 2);  // that frame of play was complete
    Step();
    EXPECT_EQ(InputState.Pause, 0);    // released again at once
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(InputFrame, frame + 2);
    // Losing the focus again while paused does not undo the pause.
    ASSERT_EQ(SendWindowFocusLost(), 0);
    Step();
    Step();
    EXPECT_EQ(Paused, 1);
    TapPauseKey();
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(InputFrame, frame + 3);
  }
}

TEST_F(LetGoPauseTest, OutsidePlayLettingGoIsForgotten) {
  BootToTitle();
  ASSERT_EQ(SendWindowFocusLost(), 0);
  Step();
  Step();
  EXPECT_EQ(InputState.Pause, 0);  // the title's cursor is not held up
  StartPlay();
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(Paused, 0);
}

// Start fills button 4, the default pause button: it pauses and goes on,
// and Y (button 8) does nothing in play. Made the shot button on the option
// page, button 4 shoots instead, as any button does.
TEST_F(LetGoPauseTest, PadStartIsThePauseButtonByDefault) {
  BootToTitle();
  ASSERT_EQ(AttachTestPad(), 0);
  Step();
  StartPlay();
  ASSERT_EQ(SetTestPadButton(4, 1), 0);
  Step();
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(InputState.PadBits & PAD_INPUT_4, PAD_INPUT_4);
  ASSERT_EQ(SetTestPadButton(4, 0), 0);
  Step();
  ASSERT_EQ(SetTestPadButton(4, 1), 0);
  Step();
  EXPECT_EQ(Paused, 0);  // and goes on, as the pause button does
  ASSERT_EQ(SetTestPadButton(4, 0), 0);
  Step();
  ASSERT_EQ(SetTestPadButton(8, 1), 0);
  Step();
  EXPECT_EQ(InputState.PadBits & PAD_INPUT_8, PAD_INPUT_8);
  EXPECT_EQ(InputState.Pause, 0);
  EXPECT_EQ(Paused, 0);
  ASSERT_EQ(SetTestPadButton(8, 0), 0);
  Step();
  InputState.ShotMask = PAD_INPUT_4;
  InputState.PauseMask = PAD_INPUT_8;
  ASSERT_EQ(SetTestPadButton(4, 1), 0);
  Step();
  EXPECT_EQ(InputState.Shot, 1);
  EXPECT_EQ(InputState.Pause, 0);
  EXPECT_EQ(Paused, 0);
}

TEST_F(LetGoPauseTest, TheLatestPressSaysWhetherThePadIsInUse) {
  BootToTitle();
  EXPECT_EQ(IsPadInUse(), 0);
  ASSERT_EQ(AttachTestPad(), 0);
  Step();
  EXPECT_EQ(IsPadInUse(), 1);  // plugged in: in use until a key is pressed
  SetInjectedKey(KEY_INPUT_X, 1);
  Step();
  EXPECT_EQ(IsPadInUse(), 0);
  ASSERT_EQ(SetTestPadButton(1, 1), 0);
  Step();
  EXPECT_EQ(IsPadInUse(), 1);  // a new press on the pad, the key still held
  ASSERT_EQ(DetachTestPad(), 0);
  Step();
  EXPECT_EQ(IsPadInUse(), 0);
}

// A game paused by a focus loss and resumed by the pause key, recorded and
// played back: every frame of play is the same, the paused ones left out
// as the recording leaves them out.
TEST_F(LetGoPauseTest, AGamePausedByLettingGoPlaysBackExactly) {
  BootToTitle();
  StartPlay();
  std::vector<uint64_t> recorded;
  int lastFrame = InputFrame;
  for (int i = 0; i < 900 && GameScene == SCENE_PLAY; ++i) {
    SetInjectedKey(KEY_INPUT_Z, 1);
    SetInjectedKey(KEY_INPUT_LEFT, (i / 40) % 2);
    SetInjectedKey(KEY_INPUT_RIGHT, 1 - (i / 40) % 2);
    if (i == 200) {
      ASSERT_EQ(SendWindowFocusLost(), 0);
    }
    SetInjectedKey(KEY_INPUT_A, i == 260);
    Step();
    if (i == 230) {
      ASSERT_EQ(Paused, 1);
    }
    if (InputFrame != lastFrame) recorded.push_back(PlayHash());
    lastFrame = InputFrame;
  }
  ClearInjectedKeys();
  ASSERT_EQ(GameScene, SCENE_PLAY);
  ASSERT_EQ(Paused, 0);
  ASSERT_GT(recorded.size(), 800u);

  // Saved, and loaded again after the restart as the replay list does.
  const int name[REPLAY_NAME_LENGTH] = {0, 1, 2, 3, 4};
  SaveReplay(name, 4);
  GameScene = SCENE_RESTART;
  Step();
  BootToTitle();
  ASSERT_EQ(LoadReplay(4), 0);
  StartReplayGame(0);
  Step();
  std::vector<uint64_t> played;
  lastFrame = InputFrame;
  while (GameScene == SCENE_PLAY && played.size() < recorded.size()) {
    Step();
    if (InputFrame != lastFrame) played.push_back(PlayHash());
    lastFrame = InputFrame;
  }
  ASSERT_EQ(played.size(), recorded.size());
  for (size_t i = 0; i < played.size(); ++i) ASSERT_EQ(played[i], recorded[i]) << "frame of play " << i;
}

}  // namespace
