// Completing the replay record from a finished game, and handing its
// per-stage snapshots back to the game for playback.
#include "field/hud.h"
#include "field/player.h"
#include "records/replay_files.h"
#include "records/replay_record.h"
#include "shell/game_state.h"

void SaveReplay(const int* name, int slot) {
  if (slot < 0 || slot >= REPLAY_SLOTS) return;
  Replay.Magic = 99;
  for (int c = 0; c < REPLAY_NAME_LENGTH; ++c) Replay.Name[c] = name[c];
  Replay.FinalScore = Score;
  Replay.Seed = RandomSeed;
  Replay.StageSelect = StageSelectGame;
  if (StageNumber == 99) {
    Replay.LastStage = 5;
    Replay.AllCleared = 1;
  } else {
    Replay.LastStage = StageNumber - 1;
    Replay.AllCleared = 0;
  }
  for (int s = 0; s < REPLAY_STAGES; ++s) {
    Replay.StartX[s] = PlayerState.StageStartX[s];
    Replay.StartY[s] = PlayerState.StageStartY[s];
    Replay.ShipsAtStage[s] = ShipsAtStage[s];
    Replay.ScoreAtStage[s] = ScoreAtStage[s];
    Replay.ExtendsAtStage[s] = ExtendsAtStage[s];
  }
  // FirstStage was set by the game start; Input holds the recording.
  WriteReplayFile(slot);
}

void RestoreStageSnapshots() {
  for (int s = 0; s < REPLAY_STAGES; ++s) {
    PlayerState.StageStartX[s] = Replay.StartX[s];
    PlayerState.StageStartY[s] = Replay.StartY[s];
    ShipsAtStage[s] = Replay.ShipsAtStage[s];
    ScoreAtStage[s] = Replay.ScoreAtStage[s];
    ExtendsAtStage[s] = Replay.ExtendsAtStage[s];
  }
}
