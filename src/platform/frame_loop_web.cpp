// The main loop in the browser: the page's display callback runs the 60 Hz
// frames whose time has come and hands the page back to the browser.
//
// Frame n is due at n/60 s after the start; a callback runs every frame due
// by the time it is called, counted half a frame early, so that a display at
// 60 Hz whose callbacks come a little early or late runs one frame in each
// (a faster display runs none in some). After a long gap (a hidden tab stops
// the callbacks) the schedule starts again from now instead of catching up.
#include <emscripten.h>

#include "platform/graph_tables.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {
constexpr long long kFramesPerSecond = 60;
constexpr long long kMostFramesPerCall = 4;
// Pictures decoded ahead on the page's one thread: after a callback's
// frames, while a decode (guessed at kDecodeGuess) still ends within
// kDecodeWindow of the callback's start, so the browser keeps the rest of
// the display frame for its own drawing.
constexpr long long kDecodeWindow = 10000;
constexpr long long kDecodeGuess = 4000;

int (*Frame)() = nullptr;
void (*End)() = nullptr;
long long StartMicros = 0;
long long FramesRun = 0;
// The cost of the callbacks, for the page to show or a test to read
// (Module.frameCost: callbacks, their mean and worst in microseconds, the
// worst of the last second's, the callbacks that took longer than a 60 Hz
// display frame, and whether pictures decode on a worker thread).
constexpr long long kDisplayFrameMicros = 16667;
long long Calls = 0;
long long Hitches = 0;
long long WorkTotal = 0;
long long WorkWorst = 0;
long long RecentWorst = 0;

void NoteWork(long long work) {
  if (++Calls == 1) EM_ASM({ Module.firstFrameAt = performance.now(); });
  WorkTotal += work;
  if (work > WorkWorst) WorkWorst = work;
  if (work > RecentWorst) RecentWorst = work;
  if (work > kDisplayFrameMicros) ++Hitches;
  if (Calls % kFramesPerSecond != 0) return;
  EM_ASM({
    Module.frameCost = Module.frameCost || {};
    Module.frameCost.calls = $0;
    Module.frameCost.meanMicros = $1;
    Module.frameCost.worstMicros = $2;
    Module.frameCost.recentWorstMicros = $3;
    Module.frameCost.hitches = $4;
    Module.frameCost.decodeWorker = $5;
  }, static_cast<double>(Calls), static_cast<double>(WorkTotal / Calls), static_cast<double>(WorkWorst),
         static_cast<double>(RecentWorst), static_cast<double>(Hitches), HasDecodeWorker());
  RecentWorst = 0;
}

long long FramesDue(long long now) {
  return ((now - StartMicros) * kFramesPerSecond * 2 / 1000000 + 1) / 2 + 1 - FramesRun;
}

void Tick() {
  const long long now = RealMicros();
  long long due = FramesDue(now);
  if (due > kMostFramesPerCall) {
    StartMicros = now;
    FramesRun = 0;
    due = 1;
  }
  for (; due > 0; --due) {
    ++FramesRun;
    if (Frame() != 0) {
      emscripten_cancel_main_loop();
      End();
      EM_ASM({ if (Module.onGameEnd) Module.onGameEnd(); });
      return;
    }
  }
  LoadArrivedSoundFiles();
  DecodeAheadUntil(now + kDecodeWindow, kDecodeGuess);
  NoteWork(RealMicros() - now);
}
}  // namespace

int RunFrameLoop(int (*frame)(), void (*end)()) {
  Frame = frame;
  End = end;
  StartMicros = RealMicros();
  FramesRun = 0;
  emscripten_set_main_loop(Tick, 0, 1);
  return 0;
}
