#include "platform/platform_hooks.h"
#include "replay_verify.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "digest.h"
#include "keep_alive.h"
#include "field/hud.h"
#include "frontend/front_end.h"
#include "platform/platform.h"
#include "records/input.h"
#include "records/replay_record.h"
#include "runner_session.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"
#include "shell/theatre.h"
#include "theatre_watch.h"

namespace {

enum {
  HEADER_WORDS = 42,
  W_MAGIC = 0, W_NAME = 1, W_FINAL_SCORE = 6, W_SEED = 7, W_STAGE_SELECT = 8, W_ALL_CLEARED = 9,
  W_START_X = 10, W_START_Y = 16,
  W_FIRST_STAGE = 22, W_LAST_STAGE = 23, W_SHIPS = 24, W_SCORES = 30, W_EXTENDS = 36,
  LAST_RECORDABLE_FRAME = REPLAY_STAGE_BYTES - 1,
};

int32_t Word(const std::vector<uint8_t>& b, int i) {
  const uint8_t* p = b.data() + 4 * i;
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

bool InRange(int32_t v, int lo, int hi) { return v >= lo && v <= hi; }

// A recorded frame never holds more than bits 0..4, never left with right,
// never up with down; 255 only marks an overflow at the last recordable frame.
bool ValidInputByte(uint8_t b, int frame) {
  if (b == REPLAY_END_MARK) return frame == LAST_RECORDABLE_FRAME;
  return (b & 0xE0) == 0 && (b & 0x06) != 0x06 && (b & 0x09) != 0x09;
}

// The file's bytes, at most one more than a replay holds (a longer file
// shows as too long without being read whole). Only a regular file is read:
// a device or a FIFO could give bytes without end or none at all. Returns
// "" or what is wrong.
std::string ReadReplayBytes(const std::string& path, std::vector<uint8_t>& out) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return "cannot read it";
  if (!std::filesystem::is_regular_file(status)) return "not a regular file";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read it";
  out.resize(static_cast<size_t>(REPLAY_FILE_BYTES) + 1);
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (in.bad()) return "cannot read it";
  out.resize(static_cast<size_t>(in.gcount()));
  if (out.size() > static_cast<size_t>(REPLAY_FILE_BYTES))
    return "longer than a replay (" + std::to_string(REPLAY_FILE_BYTES) + " bytes)";
  return "";
}

int TapAndCheck(int key) {
  ClearInjectedKeys();
  SetInjectedKey(key, 1);
  int r = StepGame();
  ClearInjectedKeys();
  if (r == FRAME_CONTINUE) r = StepGame();
  return r;
}

// One playback of the replay in slot 1 as a player starts it: from the
// title (waiting for it after the last game's restart), the replay list,
// the slot, the stage's row and its confirming press. frame counts the
// frames of play the digest has seen, over all playbacks of the session.
// Returns VERIFY_OK, or VERIFY_BAD_FILE when the pages did not take the file
// or the playback did not start.
int PlayFromTitle(int stage, const VerifyOptions& opt, bool withKeys, GameDigest& digest, int& frame) {
  int r = FRAME_CONTINUE, waited = 0;
  while (r == FRAME_CONTINUE && (GameScene != SCENE_FRONT_END || MenuPage != PAGE_TITLE || waited < 10)) {
    waited = GameScene == SCENE_FRONT_END && MenuPage == PAGE_TITLE ? waited + 1 : 0;
    r = StepGame();
  }
  const int keys[] = {KEY_INPUT_DOWN, KEY_INPUT_DOWN, KEY_INPUT_Z, KEY_INPUT_Z};
  for (int k : keys)
    if (r == FRAME_CONTINUE) r = TapAndCheck(k);
  for (int i = 0; i < stage && r == FRAME_CONTINUE; ++i) r = TapAndCheck(KEY_INPUT_DOWN);
  if (r != FRAME_CONTINUE || GameScene != SCENE_FRONT_END || MenuPage != PAGE_REPLAY_STAGE) {
    std::fprintf(stderr, "verify: the replay pages did not take the file (scene %d page %d)\n", GameScene, MenuPage);
    return VERIFY_BAD_FILE;
  }

  // Several frames of play, or none, can pass in one displayed frame when the
  // keys speed the replay up, stop it or halve its speed.
  WatchUnshownFrames(&digest, &frame, opt.KeepAlive);
  int shown = 0;
  const int framesBefore = frame;
  for (int n = 0; n < opt.MaxFrames && r == FRAME_CONTINUE && !digest.Finished; ++n) {
    if (withKeys) ApplyKeyScript(opt.Keys, n + 1);
    if (n == 0) SetInjectedKey(KEY_INPUT_Z, 1);  // the confirming press starts playback
    if (opt.KeepAlive) KeepShipAlive();
    r = StepGame();
    ClearInjectedKeys();
    ++shown;
    if (withKeys)
      for (const auto& shot : opt.Shots)
        if (shot.first == n + 1 && SaveScreenPNG(OffscreenScreen, shot.second.c_str()) != 0)
          std::fprintf(stderr, "verify: could not write %s\n", shot.second.c_str());
    if (Theatre.FramesRun == 0) continue;
    ++frame;
    ObserveFrame(digest, frame);
    // Noted where the recording noted it; the recorded game went on from there.
    if (Stalled(digest, frame, opt.StallFrames)) NoteStall(digest);
    if (Stalled(digest, frame, 3 * opt.StallFrames))
      StopDigest(digest, "no progress for " + std::to_string(3 * opt.StallFrames) + " frames");
  }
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
  const int recordedLast = Word(bytes, W_LAST_STAGE) + 1;
  // A bot game stuck where the game is not built yet was saved where it
  // stopped; its playback stops at the same place.
  const bool ended = digest.End == "game over" || digest.End == "all clear" || digest.End == "stage clear" ||
                     !digest.Stall.empty();
  if (ended && end && end->Score == Word(bytes, W_FINAL_SCORE) && end->Stage == recordedLast) return true;
  std::fprintf(stderr, "verify: the playback does not end as recorded (%s in stage %d with %07d; recorded %07d in stage %d)\n",
               digest.End.c_str(), end ? end->Stage : 0, end ? end->Score : 0, Word(bytes, W_FINAL_SCORE),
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

std::string CheckReplayBytes(const std::vector<uint8_t>& b) {
  if (b.size() != static_cast<size_t>(REPLAY_FILE_BYTES))
    return "wrong size " + std::to_string(b.size()) + " bytes (a replay has " + std::to_string(REPLAY_FILE_BYTES) + ")";
  if (Word(b, W_MAGIC) != 99) return "not a Korvane replay (first word " + std::to_string(Word(b, W_MAGIC)) + ")";
  for (int i = 0; i < REPLAY_NAME_LENGTH; ++i)
    if (!InRange(Word(b, W_NAME + i), 0, 42)) return "name code out of range";
  if (!InRange(Word(b, W_FINAL_SCORE), 0, MAX_SCORE)) return "final score out of range";
  if (!InRange(Word(b, W_STAGE_SELECT), 0, 1) || !InRange(Word(b, W_ALL_CLEARED), 0, 1)) return "bad flags";
  const int first = Word(b, W_FIRST_STAGE), last = Word(b, W_LAST_STAGE);
  if (!InRange(first, 0, 5) || !InRange(last, first, 5)) return "recorded stage range out of order";
  if (Word(b, W_ALL_CLEARED) == 1 && last != 5) return "all clear before the last stage";
  if (Word(b, W_STAGE_SELECT) == 1 && first != last) return "a stage-select game of more than one stage";
  for (int s = first; s <= last; ++s) {
    if (!InRange(Word(b, W_SHIPS + s), 0, MAX_SHIPS_IN_STOCK)) return "ships of stage " + std::to_string(s + 1) + " out of range";
    if (!InRange(Word(b, W_SCORES + s), 0, MAX_SCORE)) return "score of stage " + std::to_string(s + 1) + " out of range";
    if (!InRange(Word(b, W_EXTENDS + s), 0, MAX_SCORE / EXTEND_INTERVAL + 1)) return "extends of stage " + std::to_string(s + 1) + " out of range";
    // Only the stages after the first start from a recorded position.
    if (s > first && (!InRange(Word(b, W_START_X + s), REPLAY_START_MIN_X, REPLAY_START_MAX_X) ||
                      !InRange(Word(b, W_START_Y + s), REPLAY_START_MIN_Y, REPLAY_START_MAX_Y)))
      return "start position of stage " + std::to_string(s + 1) + " out of range";
  }
  const size_t inputStart = 4 * HEADER_WORDS;
  for (int s = 0; s < REPLAY_STAGES; ++s) {
    const uint8_t* area = b.data() + inputStart + static_cast<size_t>(s) * REPLAY_STAGE_BYTES;
    const bool played = s >= first && s <= last;
    for (int f = 0; f < REPLAY_STAGE_BYTES; ++f) {
      if (played ? ValidInputByte(area[f], f) : area[f] == 0) continue;
      return "input of stage " + std::to_string(s + 1) + " damaged at frame " + std::to_string(f);
    }
  }
  return "";
}

int RunReplayVerify(const VerifyOptions& opt, const std::string& dataDir) {
  std::vector<uint8_t> bytes;
  std::string bad = ReadReplayBytes(opt.File, bytes);
  if (bad.empty()) bad = CheckReplayBytes(bytes);
  if (!bad.empty()) {
    std::fprintf(stderr, "verify: %s: %s\n", opt.File.c_str(), bad.c_str());
    return VERIFY_BAD_FILE;
  }
  const int first = Word(bytes, W_FIRST_STAGE), last = Word(bytes, W_LAST_STAGE);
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
      std::ofstream out(opt.DigestOut);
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
