#include "shell/replay_run.h"

#include <filesystem>
#include <fstream>

#include "base/game_state.h"
#include "field/hud.h"
#include "frontend/front_end.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "records/input.h"
#include "records/replay_record.h"
#include "shell/fps_display.h"
#include "shell/main_loop.h"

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

int TapAndCheck(int key, const ReplayRunHooks& hooks) {
  ClearInjectedKeys();
  SetInjectedKey(key, 1);
  int r = StepGame();
  ClearInjectedKeys();
  if (hooks.MenuFrame) hooks.MenuFrame(hooks.Context);
  if (r == FRAME_CONTINUE) {
    r = StepGame();
    if (hooks.MenuFrame) hooks.MenuFrame(hooks.Context);
  }
  return r;
}

}  // namespace

int StepGame() {
  const int result = RunFrame();
  if (result != FRAME_CONTINUE) return result;
  WaitNextFrame();
  if (ProcessMessage() != 0) return FRAME_FAILED;
  return FRAME_CONTINUE;
}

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

int ReplayBytesFirstStage(const std::vector<uint8_t>& bytes) { return Word(bytes, W_FIRST_STAGE); }
int ReplayBytesLastStage(const std::vector<uint8_t>& bytes) { return Word(bytes, W_LAST_STAGE); }
int ReplayBytesFinalScore(const std::vector<uint8_t>& bytes) { return Word(bytes, W_FINAL_SCORE); }

bool PlayReplayFromTitle(int stage, int maxFrames, const ReplayRunHooks& hooks, int* frameResult) {
  int r = FRAME_CONTINUE, waited = 0;
  while (r == FRAME_CONTINUE && (GameScene != SCENE_FRONT_END || MenuPage != PAGE_TITLE || waited < 10)) {
    waited = GameScene == SCENE_FRONT_END && MenuPage == PAGE_TITLE ? waited + 1 : 0;
    r = StepGame();
    if (hooks.MenuFrame) hooks.MenuFrame(hooks.Context);
  }
  const int keys[] = {KEY_INPUT_DOWN, KEY_INPUT_DOWN, KEY_INPUT_Z, KEY_INPUT_Z};
  for (int k : keys)
    if (r == FRAME_CONTINUE) r = TapAndCheck(k, hooks);
  for (int i = 0; i < stage && r == FRAME_CONTINUE; ++i) r = TapAndCheck(KEY_INPUT_DOWN, hooks);
  if (frameResult) *frameResult = r;
  if (r != FRAME_CONTINUE || GameScene != SCENE_FRONT_END || MenuPage != PAGE_REPLAY_STAGE) return false;

  for (int n = 0; n < maxFrames && r == FRAME_CONTINUE; ++n) {
    if (hooks.BeforeFrame) hooks.BeforeFrame(hooks.Context, n + 1);
    if (n == 0) SetInjectedKey(KEY_INPUT_Z, 1);  // the confirming press starts playback
    r = StepGame();
    ClearInjectedKeys();
    if (hooks.AfterFrame && !hooks.AfterFrame(hooks.Context, n + 1)) break;
  }
  if (frameResult) *frameResult = r;
  return true;
}
