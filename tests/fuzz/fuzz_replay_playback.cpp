// Replay playback from arbitrary bytes through the real main loop: the
// input's first 168 bytes are a slot file's head (its magic made valid), the
// rest the recorded input of the stage playback starts at. The game boots,
// reads the slot list, starts playback as the replay stage page does and
// runs a few hundred frames with the headless platform.
#include "field/hud.h"
#include "field/player.h"
#include "fuzz_common.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "records/replay_files.h"
#include "records/replay_record.h"
#include "shell/main_loop.h"

namespace {
constexpr int kHeadBytes = 168;
constexpr int kFrames = 400;

void StartPlatformOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  SetHeadlessMode(1);
  SetFakeClock(1, 0);
  SetupPlatform();
  if (StartPlatform() != 0) std::abort();
  SetRenderingEnabled(0);
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

ReplayFile File;  // the slot file being built (too large for the stack)
}  // namespace

KORVANE_FUZZ_INITIALIZE((std::vector<std::string>{
    // Stages 1..3 recorded, playback from stage 1: moving and shooting.
    FuzzWords({99, 1, 2, 3, 4, 5, 12345, 777, 0, 0, -999, 320, 200, 0, 0, 0, 0, 380, 300, 0, 0, 0, 0, 2, 4, 4, 3,
               0, 0, 0, 0, 100, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +
        std::string(100, '\x14') + std::string(100, '\x11') + std::string(100, '\x12'),
    // A stage-select game of stage 5.
    FuzzWords({99, 1, 1, 1, 1, 1, 0, 31337, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 9, 9, 9, 9, 9, 9,
               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +
        std::string(300, '\x18'),
}))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInRunDir inRunDir;
  StartPlatformOnce();

  std::memset(&File, 0, sizeof File);
  std::memcpy(&File, data, size < kHeadBytes ? size : kHeadBytes);
  File.Magic = 99;
  const int first = Clamp(File.FirstStage, 0, REPLAY_STAGES - 1);
  if (size > kHeadBytes) {
    const size_t n = size - kHeadBytes < REPLAY_STAGE_BYTES ? size - kHeadBytes : REPLAY_STAGE_BYTES;
    std::memcpy(File.Input[first], data + kHeadBytes, n);
  }
  FuzzWriteFile("replay/replay_01.dat", reinterpret_cast<const uint8_t*>(&File), sizeof File);

  // Boot: the count-up and the initialisation, which reads the slot list.
  GameScene = 0;
  ClearInjectedKeys();
  int r = FRAME_CONTINUE;
  for (int i = 0; i < 10 && r == FRAME_CONTINUE && GameScene != SCENE_FRONT_END; ++i) r = RunFrame();
  FUZZ_CHECK(r == FRAME_CONTINUE && GameScene == SCENE_FRONT_END);
  if (ReplayList.ReplaySlotEmpty[0] || LoadReplay(0) != 0) return 0;

  // The stage page starts only a recorded stage.
  if (Replay.FirstStage < 0 || Replay.FirstStage > Replay.LastStage || Replay.LastStage > 5) return 0;
  MenuPage = PAGE_REPLAY_STAGE;
  StartReplayGame(Replay.FirstStage);
  for (int i = 0; i < kFrames && r == FRAME_CONTINUE; ++i) {
    r = RunFrame();
    FUZZ_CHECK(Score >= 0 && Score <= MAX_SCORE);
    FUZZ_CHECK(ShipsInStock >= 0 && ShipsInStock <= MAX_SHIPS_IN_STOCK);
    if (GameScene == SCENE_PLAY && PlayerState.Controllable == 1 && PlayerState.EntryTimer > 100) {
      FUZZ_CHECK(PlayerState.X >= 128 && PlayerState.X <= 512);
      FUZZ_CHECK(PlayerState.Y >= 16 && PlayerState.Y <= 500);
    }
  }
  FUZZ_CHECK(r == FRAME_CONTINUE);
  return 0;
}
