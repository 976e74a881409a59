// Completing the replay record from a finished game, and handing its
// per-stage snapshots back to the game for playback.
#include "field/replay_save.h"

#include "base/clamp.h"
#include "base/game_state.h"
#include "field/hud.h"
#include "field/player.h"
#include "records/replay_files.h"
#include "records/replay_record.h"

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
  Replay.FirstStage = GameFirstStage;  // Input holds the recording
  WriteReplayFile(slot);
}

void RestoreStageSnapshots() {
  // The ship is put at the start position of every stage after the first
  // one played back. A recorded game starts such a stage with its ship in
  // the play area, or on its entry flight from the line at y 500 below it;
  // a damaged file's numbers are brought into that area, so the ship's
  // movement never starts from beyond it. The entries of the other stages
  // are never used and stay as recorded.
  const int first = Clamp(Replay.FirstStage, -1, REPLAY_STAGES - 1);
  const int last = Clamp(Replay.LastStage, -1, REPLAY_STAGES - 1);
  for (int s = 0; s < REPLAY_STAGES; ++s) {
    const bool placed = s > first && s <= last;
    PlayerState.StageStartX[s] = placed ? Clamp(Replay.StartX[s], REPLAY_START_MIN_X, REPLAY_START_MAX_X) : Replay.StartX[s];
    PlayerState.StageStartY[s] = placed ? Clamp(Replay.StartY[s], REPLAY_START_MIN_Y, REPLAY_START_MAX_Y) : Replay.StartY[s];
    ShipsAtStage[s] = Replay.ShipsAtStage[s];
    ScoreAtStage[s] = Replay.ScoreAtStage[s];
    ExtendsAtStage[s] = Replay.ExtendsAtStage[s];
  }
}
