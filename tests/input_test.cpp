#include <gtest/gtest.h>

#include "base/game_state.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "records/input.h"
#include "records/replay_record.h"
#include "test_env.h"

// Every direction and shot combination: the recorded byte and what it plays back as.
TEST(InputBytes, EncodeDecodeTable) {
  // Bits add up: MoveY 1 is 1, MoveX -1 is 2, MoveX 1 is 4, MoveY -1 is 8 and shot is 16, so {-1,
  // -1, 1} gives 8 + 2 + 16 = 26. The diagonal flag is not stored; decoding derives it when both
  // axes are nonzero.
  struct Case {
    int moveX, moveY, shot;
    int byte;
    int diagonal;
  } cases[] = {
      {0, 0, 0, 0, 0},    {0, 1, 0, 1, 0},    {-1, 0, 0, 2, 0},   {1, 0, 0, 4, 0},
      {0, -1, 0, 8, 0},   {0, 0, 1, 16, 0},   {-1, -1, 1, 26, 1}, {1, 1, 0, 5, 1},
      {1, -1, 1, 28, 1},  {-1, 1, 0, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byte);
    EXPECT_EQ(EncodeInputByte(c.moveX, c.moveY, c.shot), c.byte);
    int x, y, d, s;
    DecodeInputByte(static_cast<uint8_t>(c.byte), &x, &y, &d, &s);
    EXPECT_EQ(x, c.moveX);
    EXPECT_EQ(y, c.moveY);
    EXPECT_EQ(s, c.shot);
    EXPECT_EQ(d, c.diagonal);
  }
}

TEST(InputBytes, OppositeBitsCancelAndEndMarkShoots) {
  int x, y, d, s;
  DecodeInputByte(2 | 4 | 1 | 8, &x, &y, &d, &s);  // never recorded, but must decode sanely
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(d, 0);
  DecodeInputByte(REPLAY_END_MARK, &x, &y, &d, &s);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(s, 1);
}

class InputTest : public HeadlessGameTest {};

TEST_F(InputTest, LeftAndRightTogetherCancel) {
  InitInput(PAD_INPUT_1, PAD_INPUT_4);
  SetInjectedKey(KEY_INPUT_LEFT, 1);
  SetInjectedKey(KEY_INPUT_RIGHT, 1);
  SetInjectedKey(KEY_INPUT_UP, 1);
  SetInjectedKey(KEY_INPUT_Z, 1);
  ReadInput();
  EXPECT_EQ(InputState.MoveX, 0);
  EXPECT_EQ(InputState.MoveY, -1);
  EXPECT_EQ(InputState.Diagonal, 0);
  EXPECT_EQ(InputState.Shot, 1);
  EXPECT_EQ(EncodeInputByte(InputState.MoveX, InputState.MoveY, InputState.Shot), 8 + 16);
}

TEST_F(InputTest, GameKeysForButtonsNineToTwelve) {
  // The platform's default key table gives left shift and tab no pad bit, so this passes only once
  // they have been assigned to buttons 10 and 12.
  InitInput(PAD_INPUT_10, PAD_INPUT_12);  // shot on left shift, pause on tab
  SetInjectedKey(KEY_INPUT_LSHIFT, 1);
  ReadInput();
  EXPECT_EQ(InputState.Shot, 1);
  EXPECT_EQ(InputState.Pause, 0);
  ClearInjectedKeys();
  SetInjectedKey(KEY_INPUT_TAB, 1);
  ReadInput();
  EXPECT_EQ(InputState.Pause, 1);
  ClearInjectedKeys();
  SetInjectedKey(KEY_INPUT_ESCAPE, 1);
  SetInjectedKey(KEY_INPUT_SPACE, 1);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY_PAD1), 0);
}

TEST_F(InputTest, LongStageEndsWithEndMarkAndHoldsFrame) {
  InitInput(PAD_INPUT_1, PAD_INPUT_4);
  StageNumber = 2;
  SetInjectedKey(KEY_INPUT_Z, 1);
  ReadInput();
  InputFrame = 0;
  // Runs past the last slot, 41999, on purpose: from there RecordInput must keep writing the end
  // mark in place instead of running into the next stage's bytes.
  for (int frame = 0; frame < 50000; ++frame) {
    RecordInput();
    InputFrame += 1;  // as the play frame does after recording
  }
  EXPECT_EQ(InputFrame, 42000);  // held at the limit, then the frame's +1
  const uint8_t* area = Replay.Input[1];
  EXPECT_EQ(area[0], 16);
  EXPECT_EQ(area[41998], 16);
  EXPECT_EQ(area[41999], REPLAY_END_MARK);
  EXPECT_EQ(Replay.Input[2][0], 0);  // the next stage's area is untouched

  ClearReplayInput();
  EXPECT_EQ(area[41999], 0);
  EXPECT_EQ(Replay.Magic, 99);
}

TEST_F(InputTest, PlaybackTakesMovesFromRecordButPauseLive) {
  InitInput(PAD_INPUT_1, PAD_INPUT_4);
  StageNumber = 1;
  InputFrame = 7;
  // Left, down and shot, 19 in all. The held right key would give MoveX 1, so -1 below proves the
  // record wins.
  Replay.Input[0][7] = 2 | 1 | 16;
  SetInjectedKey(KEY_INPUT_RIGHT, 1);
  SetInjectedKey(KEY_INPUT_A, 1);
  ReadInput();
  PlaybackInput();
  EXPECT_EQ(InputState.MoveX, -1);
  EXPECT_EQ(InputState.MoveY, 1);
  EXPECT_EQ(InputState.Diagonal, 1);
  EXPECT_EQ(InputState.Shot, 1);
  EXPECT_EQ(InputState.Pause, 1);
}

TEST_F(InputTest, KeyConfiguration) {
  InitInput(PAD_INPUT_1, PAD_INPUT_4);
  // Z and X held: the lowest button wins.
  SetInjectedKey(KEY_INPUT_X, 1);
  SetInjectedKey(KEY_INPUT_Z, 1);
  EXPECT_EQ(CaptureShotButton(7), 1);
  ClearInjectedKeys();
  // Nothing held: unchanged.
  EXPECT_EQ(CaptureShotButton(1), 1);
  // The pause button's key cannot become the shot button.
  SetInjectedKey(KEY_INPUT_A, 1);
  // A is button 4, the current pause button, so the passed number comes back and ShotMask stays as
  // it was.
  EXPECT_EQ(CaptureShotButton(1), 1);
  EXPECT_EQ(InputState.ShotMask, PAD_INPUT_1);
  ClearInjectedKeys();
  SetInjectedKey(KEY_INPUT_C, 1);
  EXPECT_EQ(CapturePauseButton(4), 3);
  EXPECT_EQ(InputState.PauseMask, PAD_INPUT_3);
  EXPECT_EQ(ResetPauseButton(), 4);
  EXPECT_EQ(ResetShotButton(), 1);
  // Masks that are not one button bit show the fallback.
  InputState.ShotMask = PAD_INPUT_1 | PAD_INPUT_2;
  // Two bits name no single button, so the caller's 9 is returned.
  EXPECT_EQ(ShotButtonNumber(9), 9);
  InputState.PauseMask = PAD_INPUT_12;
  EXPECT_EQ(PauseButtonNumber(9), 12);
}
