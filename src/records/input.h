// Per-frame input: the keyboard and first pad read once per frame into
// InputState, and its one-byte form for replays.
#pragma once
#include <cstdint>

struct InputStateRecord {
  int ReplayFrameLimit;  // last recordable frame index of a stage
  int MoveX;             // -1 left, 0, +1 right
  int MoveY;             // -1 up, 0, +1 down
  int PadBits;           // raw pad word of the latest read
  int Shot;
  int PauseMask;
  int Diagonal;
  int ShotMask;
  int Pause;
};

extern InputStateRecord InputState;

enum { REPLAY_END_MARK = 255 };

void InitInput(int shotMask, int pauseMask);
void ReadInput();
void RecordInput();
void PlaybackInput();
void ClearReplayInput();

// The byte a frame of play is recorded as, and the state it plays back as.
uint8_t EncodeInputByte(int moveX, int moveY, int shot);
void DecodeInputByte(uint8_t b, int* moveX, int* moveY, int* diagonal, int* shot);

// Key configuration for the option page.
int CaptureShotButton(int current);
int CapturePauseButton(int current);
int ResetShotButton();
int ResetPauseButton();
int ShotButtonNumber(int fallback);
int PauseButtonNumber(int fallback);
