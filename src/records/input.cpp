#include "records/input.h"

#include <cstring>

#include "base/game_state.h"
#include "platform/platform.h"
#include "records/replay_record.h"

InputStateRecord InputState;

namespace {
constexpr int kNameBlank = 42;
constexpr int kButtonCount = 12;

// Buttons are consecutive bits from PAD_INPUT_1 (16), so button 4 is 16 << 3 = 128.
int ButtonBit(int n) { return PAD_INPUT_1 << (n - 1); }

// The lowest-numbered button held in the pad word, 0 when none is.
int LowestButtonHeld(int bits) {
  for (int n = 1; n <= kButtonCount; ++n)
    if (bits & ButtonBit(n)) return n;
  return 0;
}

// In play the pause button is also pressed for the player who has let go
// of the game: the window lost the focus or the pad in use was pulled out
// (unless play is paused already, which that press would undo). Pausing is
// not recorded, so a replay plays such a game back exactly.
void PauseForLetGo() {
  const int interrupted = TakePlayInterruption();
  if (GameScene != SCENE_PLAY || GameOver != 0) return;
  if (interrupted && Paused == 0) InputState.Pause = 1;
}

// The mask must equal one button's bit exactly; zero or several bits give the fallback.
int ButtonNumberOf(int mask, int fallback) {
  for (int n = 1; n <= kButtonCount; ++n)
    if (mask == ButtonBit(n)) return n;
  return fallback;
}
}  // namespace

void InitInput(int shotMask, int pauseMask) {
  InputState.ShotMask = shotMask;
  InputState.PauseMask = pauseMask;

  Replay.Magic = 99;
  for (int i = 0; i < REPLAY_NAME_LENGTH; ++i) Replay.Name[i] = kNameBlank;
  Replay.Seed = 0;
  Replay.StageSelect = 0;
  Replay.AllCleared = 0;
  Replay.FirstStage = 0;
  Replay.LastStage = 0;
  for (int s = 0; s < REPLAY_STAGES; ++s) {
    Replay.StartX[s] = NOWHERE;
    Replay.StartY[s] = 0;
    Replay.ShipsAtStage[s] = 0;
    Replay.ScoreAtStage[s] = 0;
    Replay.ExtendsAtStage[s] = 0;
  }
  std::memset(Replay.Input, 0, sizeof Replay.Input);

  if (!ResourcesLoaded) {
    SetJoypadInputToKeyInput(DX_INPUT_KEY_PAD1, PAD_INPUT_9, KEY_INPUT_E, -1, -1, -1);
    SetJoypadInputToKeyInput(DX_INPUT_KEY_PAD1, PAD_INPUT_10, KEY_INPUT_LSHIFT, -1, -1, -1);
    SetJoypadInputToKeyInput(DX_INPUT_KEY_PAD1, PAD_INPUT_11, KEY_INPUT_LCONTROL, -1, -1, -1);
    SetJoypadInputToKeyInput(DX_INPUT_KEY_PAD1, PAD_INPUT_12, KEY_INPUT_TAB, -1, -1, -1);
    InputState.ReplayFrameLimit = REPLAY_STAGE_BYTES - 1;
  }
}

void ReadInput() {
  InputState.MoveX = 0;
  InputState.MoveY = 0;
  InputState.Diagonal = 0;
  InputState.Shot = 0;
  InputState.Pause = 0;
  const int bits = GetJoypadInputState(DX_INPUT_KEY_PAD1);
  InputState.PadBits = bits;
  if (bits & PAD_INPUT_LEFT) InputState.MoveX -= 1;
  if (bits & PAD_INPUT_RIGHT) InputState.MoveX += 1;
  if (bits & PAD_INPUT_UP) InputState.MoveY -= 1;
  if (bits & PAD_INPUT_DOWN) InputState.MoveY += 1;
  if (bits & InputState.ShotMask) InputState.Shot = 1;
  if (bits & InputState.PauseMask) InputState.Pause = 1;
  PauseForLetGo();
  InputState.Diagonal = (InputState.MoveX != 0 && InputState.MoveY != 0) ? 1 : 0;
}

// Down is 1, left 2, right 4, up 8 and shot 16: up-left with shot gives 8 + 2 + 16 = 26. The
// largest result is 28, so no recorded frame can equal REPLAY_END_MARK.
uint8_t EncodeInputByte(int moveX, int moveY, int shot) {
  int b = 0;
  if (moveY == 1) b += 1;
  if (moveX == -1) b += 2;
  else if (moveX == 1) b += 4;
  if (moveY == -1) b += 8;
  if (shot == 1) b += 16;
  return static_cast<uint8_t>(b);
}

void DecodeInputByte(uint8_t b, int* moveX, int* moveY, int* diagonal, int* shot) {
  int x = 0, y = 0;
  if (b & 2) x = -1;
  if (b & 4) x += 1;
  if (b & 8) y = -1;
  if (b & 1) y += 1;
  *moveX = x;
  *moveY = y;
  *shot = (b & 16) ? 1 : 0;
  *diagonal = (x != 0 && y != 0) ? 1 : 0;
}

// Stage numbers outside 1..6 (the ending uses 99) have no input area;
// play never records there, and a stray call must not write past the record.
static uint8_t* StageInputArea() {
  if (StageNumber < 1 || StageNumber > REPLAY_STAGES) return nullptr;
  return Replay.Input[StageNumber - 1];
}

void RecordInput() {
  uint8_t* area = StageInputArea();
  const int limit = InputState.ReplayFrameLimit;
  // Past the limit the frame counter is pinned: frame 42000 goes back to 41999, and the input
  // stored there gives way to the end mark.
  if (InputFrame > limit) {
    InputFrame = limit;
    if (area) area[limit] = REPLAY_END_MARK;
    return;
  }
  if (area && InputFrame >= 0)
    area[InputFrame] = EncodeInputByte(InputState.MoveX, InputState.MoveY, InputState.Shot);
}

// Pause and PadBits are left as ReadInput set them, so pausing still follows the live pad during
// playback. A frame without an input area plays as no input.
void PlaybackInput() {
  const uint8_t* area = StageInputArea();
  int f = InputFrame;
  if (f > InputState.ReplayFrameLimit) f = InputState.ReplayFrameLimit;
  const uint8_t b = (area && f >= 0) ? area[f] : 0;
  DecodeInputByte(b, &InputState.MoveX, &InputState.MoveY, &InputState.Diagonal, &InputState.Shot);
}

// Only the magic and the input bytes are reset; the seed, name and stage snapshots stay.
void ClearReplayInput() {
  Replay.Magic = 99;
  std::memset(Replay.Input, 0, sizeof Replay.Input);
}

// Returns the new button's number, or current when nothing is held or the button already serves as
// pause. In that case the old mask is put back, so the two actions never share a button through
// this path.
int CaptureShotButton(int current) {
  const int oldMask = InputState.ShotMask;
  const int n = LowestButtonHeld(GetJoypadInputState(DX_INPUT_KEY_PAD1));
  if (n == 0) return current;
  InputState.ShotMask = ButtonBit(n);
  if (InputState.ShotMask == InputState.PauseMask) {
    InputState.ShotMask = oldMask;
    return current;
  }
  return n;
}

int CapturePauseButton(int current) {
  const int oldMask = InputState.PauseMask;
  const int n = LowestButtonHeld(GetJoypadInputState(DX_INPUT_KEY_PAD1));
  if (n == 0) return current;
  InputState.PauseMask = ButtonBit(n);
  if (InputState.PauseMask == InputState.ShotMask) {
    InputState.PauseMask = oldMask;
    return current;
  }
  return n;
}

int ResetShotButton() {
  InputState.ShotMask = PAD_INPUT_1;
  return 1;
}

int ResetPauseButton() {
  InputState.PauseMask = PAD_INPUT_4;
  return 4;
}

int ShotButtonNumber(int fallback) { return ButtonNumberOf(InputState.ShotMask, fallback); }
int PauseButtonNumber(int fallback) { return ButtonNumberOf(InputState.PauseMask, fallback); }
