#include "platform/platform_hooks.h"
#include "replay_verify.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/game_state.h"
#include "digest.h"
#include "field/hud.h"
#include "frontend/front_end.h"
#include "keep_alive.h"
#include "platform/platform.h"
#include "records/input.h"
#include "records/replay_record.h"
#include "runner_session.h"
#include "shell/main_loop.h"
#include "shell/replay_run.h"
#include "shell/theatre.h"
#include "theatre_watch.h"

namespace {

// What the digest and the keys of one playback need from frame to frame.
struct PlaybackWatch {
  const VerifyOptions* Opt;
  bool WithKeys;
  GameDigest* Digest;
  int* Frame;
  int Shown;
};

void BeforePlaybackFrame(void* context, int n) {
  PlaybackWatch& w = *static_cast<PlaybackWatch*>(context);
  if (w.WithKeys) ApplyKeyScript(w.Opt->Keys, n);
  if (w.Opt->KeepAlive) KeepShipAlive();
}

bool AfterPlaybackFrame(void* context, int n) {
  PlaybackWatch& w = *static_cast<PlaybackWatch*>(context);
  const VerifyOptions& opt = *w.Opt;
  GameDigest& digest = *w.Digest;
  ++w.Shown;
  if (w.WithKeys)
    for (const auto& shot : opt.Shots)
      if (shot.first == n && SaveScreenPNG(OffscreenScreen, shot.second.c_str()) != 0)
        std::fprintf(stderr, "verify: could not write %s\n", shot.second.c_str());
  if (Theatre.FramesRun == 0) return true;
  const int frame = ++*w.Frame;
  ObserveFrame(digest, frame);
  // Noted where the recording noted it; the recorded game went on from there.
  if (Stalled(digest, frame, opt.StallFrames)) NoteStall(digest);
  if (Stalled(digest, frame, 3 * opt.StallFrames))
    StopDigest(digest, "no progress for " + std::to_string(3 * opt.StallFrames) + " frames");
  return !digest.Finished;
}

// One playback of the replay in slot 1 as a player starts it: from the
// title (waiting for it after the last game's restart), the replay list,
// the slot, the stage's row and its confirming press. frame counts the
// frames of play the digest has seen, over all playbacks of the session.
// Returns VERIFY_OK, or VERIFY_BAD_FILE when the pages did not take the file
// or the playback did not start.
int PlayFromTitle(int stage, const VerifyOptions& opt, bool withKeys, GameDigest& digest, int& frame) {
  // Several frames of play, or none, can pass in one displayed frame when the
  // keys speed the replay up, stop it or halve its speed.
  WatchUnshownFrames(&digest, &frame, opt.KeepAlive);
  PlaybackWatch watch{&opt, withKeys, &digest, &frame, 0};
  ReplayRunHooks hooks;
  hooks.Context = &watch;
  hooks.BeforeFrame = BeforePlaybackFrame;
  hooks.AfterFrame = AfterPlaybackFrame;
  const int framesBefore = frame;
  int r = FRAME_CONTINUE;
  if (!PlayReplayFromTitle(stage, opt.MaxFrames, hooks, &r)) {
    StopWatchingUnshownFrames();
    std::fprintf(stderr, "verify: the replay pages did not take the file (scene %d page %d)\n", GameScene, MenuPage);
    return VERIFY_BAD_FILE;
  }
  const int shown = watch.Shown;
  StopWatchingUnshownFrames();
  if (!digest.Finished) StopDigest(digest, r == FRAME_CONTINUE ? "frame limit" : "the loop ended");
  if (withKeys && !opt.Keys.holds.empty())
    std::fprintf(stderr, "verify: %d displayed frames for %d frames of play\n", shown, frame - framesBefore);
  if (!digest.Started || ReplayPlayback != 1) {
    std::fprintf(stderr, "verify: playback did not start\n");
    return VERIFY_BAD_FILE;
  }
  return VERIFY_OK;
}

// Played from where the recording began, the game must end as recorded.
bool EndsAsRecorded(const GameDigest& digest, const std::vector<uint8_t>& bytes) {
  const StageDigest* end = digest.Stages.empty() ? nullptr : &digest.Stages.back();
  // A playback ends with the clear of its last recorded stage and goes to
  // the results, so an all-clear game plays back to the clear of stage 6
  // without its ending.
  const int recordedLast = ReplayBytesLastStage(bytes) + 1;
  // A bot game stuck where the game is not built yet was saved where it
  // stopped; its playback stops at the same place.
  const bool ended = digest.End == "game over" || digest.End == "all clear" || digest.End == "stage clear" ||
                     !digest.Stall.empty();
  if (ended && end && end->Score == ReplayBytesFinalScore(bytes) && end->Stage == recordedLast) return true;
  std::fprintf(stderr, "verify: the playback does not end as recorded (%s in stage %d with %07d; recorded %07d in stage %d)\n",
               digest.End.c_str(), end ? end->Stage : 0, end ? end->Score : 0, ReplayBytesFinalScore(bytes),
               recordedLast);
  return false;
}

// A playback from the later stage index `stage` against the whole playback:
// every stage it plays must end with the frames, score and ships the whole
// playback ends it with, and the game must end the same way. The whole
// playback counts the frame that ended the stage before as the first of
// the next, so the stage a playback starts at has one frame less.
bool SameStages(const GameDigest& whole, const GameDigest& part, int stage, bool table) {
  bool same = part.End == whole.End && part.Stall == whole.Stall;
  size_t w = 0;
  while (w < whole.Stages.size() && whole.Stages[w].Stage != stage + 1) ++w;
  if (whole.Stages.size() - w != part.Stages.size()) same = false;
  for (size_t i = 0; i < part.Stages.size(); ++i) {
    const StageDigest& p = part.Stages[i];
    const StageDigest* ref = w + i < whole.Stages.size() ? &whole.Stages[w + i] : nullptr;
    const int frames = ref ? ref->Frames - (i == 0 ? 1 : 0) : 0;
    const bool ok = ref && ref->Stage == p.Stage && frames == p.Frames && ref->Score == p.Score && ref->Ships == p.Ships;
    if (table)
      std::printf("from stage %d: stage %d frames %d score %07d ships %d %s\n", stage + 1, p.Stage, p.Frames, p.Score,
                  p.Ships, ok ? "as the whole playback" : "DIFFERS");
    if (ok) continue;
    same = false;
    if (ref)
      std::fprintf(stderr, "verify: from stage %d, stage %d ends after %d frames with %07d and %d ships; played whole, after %d frames with %07d and %d ships\n",
                   stage + 1, p.Stage, p.Frames, p.Score, p.Ships, frames, ref->Score, ref->Ships);
    else
      std::fprintf(stderr, "verify: from stage %d, stage %d was played; played whole, it was not\n", stage + 1, p.Stage);
  }
  if (!same && part.End != whole.End)
    std::fprintf(stderr, "verify: from stage %d the playback ends with %s; played whole, with %s\n", stage + 1,
                 part.End.c_str(), whole.End.c_str());
  return same;
}

}  // namespace

int RunReplayVerify(const VerifyOptions& opt, const std::string& dataDir) {
  std::vector<uint8_t> bytes;
  std::string bad = ReadReplayBytes(opt.File, bytes);
  if (bad.empty()) bad = CheckReplayBytes(bytes);
  if (!bad.empty()) {
    std::fprintf(stderr, "verify: %s: %s\n", opt.File.c_str(), bad.c_str());
    return VERIFY_BAD_FILE;
  }
  const int first = ReplayBytesFirstStage(bytes), last = ReplayBytesLastStage(bytes);
  const int stage = opt.FromStage <= 0 ? first : opt.FromStage - 1;
  if (stage < first || stage > last) {
    std::fprintf(stderr, "verify: stage %d was not recorded (stages %d..%d)\n", stage + 1, first + 1, last + 1);
    return VERIFY_BAD_FILE;
  }

  // The file plays as slot 1 of a scratch run folder: the player's own
  // ranking and replays stay untouched, and every run starts alike.
  const std::string dir = MakeScratchRunDir(dataDir);
  if (dir.empty()) {
    std::fprintf(stderr, "verify: cannot make a scratch run folder\n");
    return VERIFY_PLATFORM_FAILED;
  }
  {
    std::ofstream out(dir + "/replay/replay_01.dat", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  if (!StartHeadlessGame(dir, opt.Drawing || !opt.Shots.empty(), false)) {
    RemoveScratchRunDir(dir);
    return VERIFY_PLATFORM_FAILED;
  }

  // The whole playback first: it must end as recorded, and it gives every
  // stage's end that the playbacks from later stages must meet. One session
  // plays them all, each started from the title after the last one's restart.
  const bool everyStage = opt.FromStage == VERIFY_EVERY_STAGE;
  int frame = 0;
  GameDigest whole;
  int result = PlayFromTitle(first, opt, stage == first || everyStage, whole, frame);
  bool reproduced = result == VERIFY_OK && EndsAsRecorded(whole, bytes);
  GameDigest part;
  if (result == VERIFY_OK && stage != first) {
    result = PlayFromTitle(stage, opt, true, part, frame);
    if (result == VERIFY_OK && !SameStages(whole, part, stage, false)) reproduced = false;
  }
  if (result == VERIFY_OK) {
    const std::string text = FormatDigest(stage == first ? whole : part);
    std::fputs(text.c_str(), stdout);
    if (!opt.DigestOut.empty()) {
      std::ofstream out(opt.DigestOut, std::ios::binary);
      out << text;
    }
  }
  for (int s = first + 1; everyStage && result == VERIFY_OK && s <= last; ++s) {
    GameDigest from;
    result = PlayFromTitle(s, opt, false, from, frame);
    if (result == VERIFY_OK && !SameStages(whole, from, s, true)) reproduced = false;
  }
  StopHeadlessGame();
  RemoveScratchRunDir(dir);
  if (result != VERIFY_OK) return result;
  return reproduced ? VERIFY_OK : VERIFY_NOT_REPRODUCED;
}
