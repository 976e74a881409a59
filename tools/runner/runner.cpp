// The headless runner: drives the real game loop without a person. It runs
// the frames with keys held from a script, writes PNG screenshots of chosen
// frames, prints state hashes and measures speed.
//
//   korvane_runner [--dir DIR] [--frames N] [--script FILE] [--hold FROM-TO:KEY+KEY]...
//                  [--shot FRAME:FILE.png]... [--hash-every N] [--hash-final]
//                  [--no-draw] [--real-clock] [--bench] [--keepalive] [--watch N]
//
// Script lines: "FROM TO KEY [KEY...]" holds the keys from frame FROM to
// frame TO inclusive (frames count from 1); KEY/N taps the key instead (down
// for the first half of every N frames); '#' starts a comment. --keepalive
// keeps the ship from being destroyed (a test aid of the runner only);
// --watch N logs the kinds seen, boss and stage events, and a status line
// every N frames (0: events only).
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "keep_alive.h"
#include "platform/platform.h"
#include "runner_script.h"
#include "stage_watch.h"
#include "shell/fps_display.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"
#include "shell/state_hash.h"

namespace {

struct Shot {
  int frame;
  std::string path;
};

void Usage() {
  std::fprintf(stderr,
               "usage: korvane_runner [--dir DIR] [--frames N] [--script FILE] [--hold FROM-TO:KEY+KEY]\n"
               "                      [--shot FRAME:FILE.png] [--hash-every N] [--hash-final]\n"
               "                      [--no-draw] [--real-clock] [--bench] [--keepalive] [--watch N]\n");
}

std::string ExeDir() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  buf[n] = 0;
  char* slash = std::strrchr(buf, '/');
  if (slash) *slash = 0;
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = ExeDir();
  int frames = 600;
  int hashEvery = 0;
  int watchEvery = -1;
  bool hashFinal = false, drawing = true, realClock = false, bench = false, keepAlive = false;
  std::vector<Shot> shots;
  KeyScript script;

  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--dir") dir = next();
    else if (a == "--frames") frames = std::atoi(next().c_str());
    else if (a == "--script") {
      std::string err;
      if (!LoadKeyScript(next(), &script, &err)) {
        std::fprintf(stderr, "runner: %s\n", err.c_str());
        return 2;
      }
    } else if (a == "--hold") {
      std::string err;
      if (!ParseHoldSpec(next(), &script, &err)) {
        std::fprintf(stderr, "runner: %s\n", err.c_str());
        return 2;
      }
    } else if (a == "--shot") {
      const std::string v = next();
      const size_t colon = v.find(':');
      if (colon == std::string::npos) {
        Usage();
        return 2;
      }
      shots.push_back({std::atoi(v.substr(0, colon).c_str()), v.substr(colon + 1)});
    } else if (a == "--hash-every") hashEvery = std::atoi(next().c_str());
    else if (a == "--hash-final") hashFinal = true;
    else if (a == "--no-draw") drawing = false;
    else if (a == "--real-clock") realClock = true;
    else if (a == "--bench") bench = true;
    else if (a == "--keepalive") keepAlive = true;
    else if (a == "--watch") watchEvery = std::atoi(next().c_str());
    else {
      Usage();
      return 2;
    }
  }

  if (chdir(dir.c_str()) != 0) {
    std::fprintf(stderr, "runner: cannot enter %s\n", dir.c_str());
    return 2;
  }
  SetHeadlessMode(1);
  if (!realClock) SetFakeClock(1, 0);
  SetupPlatform();
  if (StartPlatform() != 0) {
    std::fprintf(stderr, "runner: the platform did not start\n");
    return 1;
  }

  SetRenderingEnabled(drawing ? 1 : 0);
  const auto t0 = std::chrono::steady_clock::now();
  int frame = 0;
  int result = FRAME_CONTINUE;
  while (frame < frames) {
    ++frame;
    ApplyKeyScript(script, frame);
    if (keepAlive) KeepShipAlive();
    result = RunFrame();
    for (const Shot& s : shots)
      if (s.frame == frame && SaveScreenPNG(OffscreenScreen, s.path.c_str()) != 0)
        std::fprintf(stderr, "runner: could not write %s\n", s.path.c_str());
    if (hashEvery > 0 && frame % hashEvery == 0)
      std::printf("frame %d scene %d hash %016" PRIx64 "\n", frame, GameScene, HashGameState());
    if (watchEvery >= 0) WatchStage(stdout, frame, watchEvery);
    if (result != FRAME_CONTINUE) break;
    if (!bench || realClock) WaitNextFrame();
    if (ProcessMessage() != 0) break;
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  if (watchEvery >= 0) PrintKindsSeen(stdout);
  if (hashFinal) std::printf("final frame %d scene %d hash %016" PRIx64 "\n", frame, GameScene, HashGameState());
  if (bench)
    std::printf("bench frames %d drawing %s seconds %.3f fps %.1f\n", frame, drawing ? "on" : "off", secs,
                secs > 0 ? frame / secs : 0.0);
  if (result == FRAME_SAVED_AND_QUIT) std::printf("quit after frame %d (files saved)\n", frame);
  if (result == FRAME_FAILED) std::printf("frame %d failed\n", frame);
  DxLib_End();
  return result == FRAME_FAILED ? 1 : 0;
}
