#include "digest.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "base/game_state.h"
#include "field/hud.h"
#include "field/player.h"
#include "shell/state_hash.h"
#include "stages/stage_script.h"

namespace {
bool PartOfPlay(const char* name) {
  static const char* const kOutside[] = {
      "MenuPage",  "ReplayPlayback", "InputState", "Replay",     "ScoreFile", "ConfigFile",
      "FrontEnd",  "Grid",           "Results",    "ReplayList", "HighScore", "Hud",
      "UnlockedStages", "MusicVolume", "EffectVolume", "GameFirstStage"};
  for (const char* n : kOutside)
    if (std::strcmp(n, name) == 0) return false;
  return true;
}

int StageKey() { return GameScene == SCENE_ENDING ? 99 : StageNumber; }

void CloseStage(GameDigest& d) {
  if (d.Current.Frames > 0) d.Stages.push_back(d.Current);
  d.Current = StageDigest{};
}

std::string StageName(int stage) {
  return stage == 99 ? std::string("ending") : "stage " + std::to_string(stage);
}
}  // namespace

uint64_t PlayStateHash() {
  // A playback knows the start of every recorded stage from the outset (the
  // replay's snapshots are restored when it starts); a recording learns each
  // one as the stage begins. Only the stages begun so far count.
  const int begun = StageNumber >= 1 && StageNumber <= HUD_STAGES ? StageNumber : HUD_STAGES;
  // A copy, so the live record stays intact. In stage 2 entries 0 and 1 are kept and those from 2
  // on are zeroed.
  PlayerStateRecord player = PlayerState;
  for (int s = begun; s < PLAYER_STAGES; ++s)
    player.StageStartX[s] = player.StageStartY[s] = player.StageStartSaved[s] = 0;

  const StateBlock* blocks = nullptr;
  const int n = GetStateBlocks(&blocks);
  uint64_t h = 0xcbf29ce484222325ULL;
  for (int i = 0; i < n; ++i) {
    const StateBlock& b = blocks[i];
    if (!PartOfPlay(b.Name)) continue;
    if (b.Data == &PlayerState) h = HashBytes(h, &player, sizeof player);
    else if (b.Data == ShipsAtStage || b.Data == ScoreAtStage || b.Data == ExtendsAtStage || b.Data == StageSnapshotSaved)
      h = HashBytes(h, b.Data, begun * sizeof(int));
    else h = HashBytes(h, b.Data, b.Size);
  }
  return h;
}

void ObserveFrame(GameDigest& d, int runnerFrame) {
  if (d.Finished) return;
  const bool inPlay = GameScene == SCENE_PLAY || GameScene == SCENE_ENDING;
  if (!d.Started) {
    if (!inPlay) return;
    d.Started = true;
  }
  if (!inPlay) {
    const int stage = d.Current.Stage;
    CloseStage(d);
    // CloseStage has cleared Current; the stage number is put back for the ending test below and
    // for WhereText.
    d.Current.Stage = stage;
    d.Finished = true;
    // The end of a playback passes through the results within one frame.
    if (GameOver) d.End = "game over";
    else if (d.Current.Stage == 99 || StageNumber == 99) d.End = "all clear";
    else if (d.ClearRunning) d.End = "stage clear";
    else d.End = "restart";
    return;
  }
  if (d.Current.Frames == 0 || d.Current.Stage != StageKey()) {
    CloseStage(d);
    d.Current.Stage = StageKey();
    d.TimelineMax = StageFrame;
    d.LastProgressFrame = runnerFrame;
    d.BossFrames = 0;
  }
  d.Current.Frames += 1;
  d.Current.Score = Score;
  d.Current.Ships = ShipsInStock;
  // Taken every play frame, because the last one is known only once play has been left and the
  // state has moved on.
  d.Current.Hash = PlayStateHash();
  if (StageFrame > d.TimelineMax) {
    d.TimelineMax = StageFrame;
    d.LastProgressFrame = runnerFrame;
  }
  if (BossPresent) d.BossFrames += 1;
  // Kept from the last play frame, as the frame that leaves play returns before reaching this.
  d.ClearRunning = StageClearActive != 0;
}

// With the last progress at frame 1000 and a limit of 600, this turns true at frame 1600. A limit
// of 0 switches it off.
bool Stalled(const GameDigest& d, int runnerFrame, int stallFrames) {
  return d.Started && !d.Finished && stallFrames > 0 && runnerFrame - d.LastProgressFrame >= stallFrames;
}

std::string WhereText(const GameDigest& d) {
  if (!d.Started) return "before the first play frame";
  std::string s = StageName(d.Current.Stage) + " timeline frame " + std::to_string(d.TimelineMax);
  if (BossPresent) s += " (boss present for " + std::to_string(d.BossFrames) + " frames)";
  return s;
}

void NoteStall(GameDigest& d) {
  if (d.Stall.empty()) d.Stall = WhereText(d);
}

void StopDigest(GameDigest& d, const std::string& reason) {
  if (d.Finished) return;
  // Read before CloseStage, which wipes the stage number the text needs.
  const std::string where = WhereText(d);
  CloseStage(d);
  d.Finished = true;
  d.End = "stopped at " + where + ": " + reason;
}

std::string FormatDigest(const GameDigest& d) {
  std::string out = "korvane digest 1\n";
  char line[256];
  // These end as the last filed stage's values, or 0 when no stage was filed; a stage still open
  // in Current is not printed.
  int score = 0, ships = 0;
  for (const StageDigest& s : d.Stages) {
    std::snprintf(line, sizeof line, "%s frames %d score %07d ships %d hash %016" PRIx64 "\n",
                  StageName(s.Stage).c_str(), s.Frames, s.Score, s.Ships, s.Hash);
    out += line;
    score = s.Score;
    ships = s.Ships;
  }
  if (!d.Stall.empty()) out += "stall at " + d.Stall + "\n";
  std::snprintf(line, sizeof line, "final score %07d ships %d stages %d\n", score, ships,
                static_cast<int>(d.Stages.size()));
  out += line;
  out += "end " + (d.Finished ? d.End : std::string(d.Started ? "still in play" : "never played")) + "\n";
  return out;
}
