// The replay record: at once the recording of the running game, the replay
// being played back and the buffer through which slot files are read and
// written. Its file form is little-endian and written field by field.
#pragma once
#include <cstdint>

#include "base/game_constants.h"

enum {
  REPLAY_STAGES = STAGE_COUNT,
  REPLAY_STAGE_BYTES = 42000,
  REPLAY_FILE_BYTES = 252168,
  REPLAY_NAME_LENGTH = 5,
};

// Where a recorded game can start a stage after its first: in the play area
// (128, 16)-(512, 464), or on the entry flight up from y 500.
enum {
  REPLAY_START_MIN_X = 128,
  REPLAY_START_MAX_X = 512,
  REPLAY_START_MIN_Y = 16,
  REPLAY_START_MAX_Y = 500,
};

struct ReplayFile {
  int32_t Magic;
  int32_t Name[REPLAY_NAME_LENGTH];
  int32_t FinalScore;
  int32_t Seed;
  int32_t StageSelect;
  int32_t AllCleared;
  int32_t StartX[REPLAY_STAGES];
  int32_t StartY[REPLAY_STAGES];
  int32_t FirstStage;
  int32_t LastStage;
  int32_t ShipsAtStage[REPLAY_STAGES];
  int32_t ScoreAtStage[REPLAY_STAGES];
  int32_t ExtendsAtStage[REPLAY_STAGES];
  uint8_t Input[REPLAY_STAGES][REPLAY_STAGE_BYTES];
};

extern ReplayFile Replay;
