// Starting a game: from the title, from the stage select, and a replay's
// playback from one of its recorded stages.
#include "base/clamp.h"
#include "base/game_state.h"
#include "field/hud.h"
#include "field/player.h"
#include "field/replay_save.h"
#include "frontend/front_end.h"
#include "frontend/sound.h"
#include "platform/platform.h"
#include "records/input.h"
#include "records/replay_files.h"
#include "records/replay_record.h"

namespace {
constexpr int kTitleShips = 4;
constexpr int kPracticeShips = 9;


// A new recorded game at the stage index, which its replay will record as
// its first stage.
void StartRecordedGame(int stageIndex, int ships) {
  GameScene = SCENE_PLAY;
  RandomSeed = GetNowCount();
  ClearReplayInput();
  SRand(RandomSeed);
  StageNumber = stageIndex + 1;
  ShipsInStock = ships;
  Score = 0;
  ExtendsGiven = 0;
  GameFirstStage = stageIndex;
  SoundRequest[SOUND_ARPEGGIO] = 1;
}
}  // namespace

void StartTitleGame() { StartRecordedGame(0, kTitleShips); }

void StartStageSelectGame(int stageIndex) {
  StartRecordedGame(stageIndex, kPracticeShips);
  StageSelectGame = 1;
}

void StartReplayGame(int stageIndex) {
  ReplayPlayback = 1;
  GameScene = SCENE_PLAY;
  RandomSeed = Replay.Seed;
  RestoreStageSnapshots();
  SRand(RandomSeed);
  // A damaged file may hold any numbers; a recorded game never leaves these ranges.
  ShipsInStock = Clamp(Replay.ShipsAtStage[stageIndex], 0, MAX_SHIPS_IN_STOCK);
  Score = Clamp(Replay.ScoreAtStage[stageIndex], 0, MAX_SCORE);
  ExtendsGiven = Clamp(Replay.ExtendsAtStage[stageIndex], 0, MAX_SCORE / EXTEND_INTERVAL + 1);
  StageNumber = stageIndex + 1;
  // The record keeps the stage its game began at: every later stage played
  // back starts with the ship where the recording had it.
  GameFirstStage = stageIndex;
  SoundRequest[SOUND_ARPEGGIO] = 1;
}
