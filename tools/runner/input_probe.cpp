#include "input_probe.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "frontend/sound.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/sound_probe.h"
#include "records/input.h"

namespace {
// The few Xlib and XTest calls the key thread makes, found at run time so
// that the runner needs no X headers to build.
struct XCalls {
  void* (*OpenDisplay)(const char*);
  int (*CloseDisplay)(void*);
  unsigned char (*KeysymToKeycode)(void*, unsigned long);
  int (*Sync)(void*, int);
  int (*FakeKeyEvent)(void*, unsigned int, int, unsigned long);
};
constexpr unsigned long kKeysymLeft = 0xff51, kKeysymRight = 0xff53;

bool LoadXCalls(XCalls* x) {
  void* xlib = dlopen("libX11.so.6", RTLD_NOW);
  void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
  if (!xlib || !xtst) return false;
  x->OpenDisplay = reinterpret_cast<void* (*)(const char*)>(dlsym(xlib, "XOpenDisplay"));
  x->CloseDisplay = reinterpret_cast<int (*)(void*)>(dlsym(xlib, "XCloseDisplay"));
  x->KeysymToKeycode = reinterpret_cast<unsigned char (*)(void*, unsigned long)>(dlsym(xlib, "XKeysymToKeycode"));
  x->Sync = reinterpret_cast<int (*)(void*, int)>(dlsym(xlib, "XSync"));
  x->FakeKeyEvent = reinterpret_cast<int (*)(void*, unsigned int, int, unsigned long)>(dlsym(xtst, "XTestFakeKeyEvent"));
  return x->OpenDisplay && x->CloseDisplay && x->KeysymToKeycode && x->Sync && x->FakeKeyEvent;
}

struct Press {
  long long SentMicros;
  int Key;  // KEY_INPUT_LEFT or KEY_INPUT_RIGHT
};
struct FrameNote {
  long long Presented, Hold, Work;
  bool Left, Right;
};

XCalls X;
void* Display = nullptr;
std::thread KeyThread;
std::atomic<int> PressCount{0};
Press Presses[1000];
int PressesWanted = 0;
std::vector<FrameNote> Frames;
std::vector<SoundStartNote> Starts;
SoundStartNote StartBuffer[SoundStartNoteCount];
long long PlayStartMicros = -1;

void Wait(long long micros) {
  const long long until = GetNowMicros() + micros;
  while (GetNowMicros() < until) Sleep(1);
}

void PressKeys() {
  std::mt19937 random(20270104);
  const unsigned char left = X.KeysymToKeycode(Display, kKeysymLeft), right = X.KeysymToKeycode(Display, kKeysymRight);
  Wait(1500000);  // the window up and the stage begun
  for (int i = 0; i < PressesWanted; i++) {
    Wait(150000 + static_cast<long long>(random() % 100000));
    const bool goLeft = i % 2 == 0;
    Press& p = Presses[i];
    p.Key = goLeft ? KEY_INPUT_LEFT : KEY_INPUT_RIGHT;
    p.SentMicros = GetNowMicros();
    X.FakeKeyEvent(Display, goLeft ? left : right, 1, 0);
    X.Sync(Display, 0);
    PressCount.store(i + 1);
    Wait(50000);
    X.FakeKeyEvent(Display, goLeft ? left : right, 0, 0);
    X.Sync(Display, 0);
  }
}

void PrintValues(const char* name, const std::vector<long long>& v) {
  std::printf("probe %s", name);
  for (long long x : v) std::printf(" %lld", x);
  std::printf("\n");
}
}  // namespace

bool StartInputProbe(int presses) {
  if (presses < 1 || presses > 1000 || !LoadXCalls(&X)) return false;
  Display = X.OpenDisplay(nullptr);
  if (!Display) return false;
  PressesWanted = presses;
  Frames.reserve(static_cast<size_t>(presses) * 40);
  KeyThread = std::thread(PressKeys);
  return true;
}

void ObserveInputProbeFrame(bool inPlay) {
  const int n = ReadSoundStarts(StartBuffer, SoundStartNoteCount);
  if (!inPlay) return;
  // Only what play asked for: the device's first blocks, before play, can
  // come late while the sound server starts its stream.
  if (PlayStartMicros < 0) PlayStartMicros = GetNowMicros();
  for (int i = 0; i < n; i++)
    if (StartBuffer[i].RequestMicros >= PlayStartMicros) Starts.push_back(StartBuffer[i]);
  PresentTiming t;
  GetPresentTiming(&t);
  if (t.Due < 0) return;
  // The ship's move as this frame read it (a key asked about now would be a
  // newer reading of the keyboard than the frame's own).
  Frames.push_back({t.Presented, t.Due - t.Started, t.Sent - t.Held - t.Started, InputState.MoveX < 0, InputState.MoveX > 0});
}

void FinishInputProbe() {
  if (KeyThread.joinable()) KeyThread.join();
  if (Display) X.CloseDisplay(Display);
  Display = nullptr;
  std::vector<long long> latency, gaps, holds, works, soundLatency, shotGaps;
  const int pressed = PressCount.load();
  size_t f = 0;
  for (int i = 0; i < pressed; i++) {
    const Press& p = Presses[i];
    while (f < Frames.size() && Frames[f].Presented < p.SentMicros) f++;
    size_t g = f;
    while (g < Frames.size() && !(p.Key == KEY_INPUT_LEFT ? Frames[g].Left : Frames[g].Right)) g++;
    if (g < Frames.size()) latency.push_back(Frames[g].Presented - p.SentMicros);
  }
  for (size_t i = 1; i < Frames.size(); i++) gaps.push_back(Frames[i].Presented - Frames[i - 1].Presented);
  for (const FrameNote& n : Frames) {
    holds.push_back(n.Hold);
    works.push_back(n.Work);
  }
  for (const SoundStartNote& s : Starts) soundLatency.push_back(s.MixedMicros - s.RequestMicros);
  const int shot = EffectSound[0];  // the ship's volley
  long long last = -1;
  for (const SoundStartNote& s : Starts) {
    if (s.Handle != shot) continue;
    if (last >= 0) shotGaps.push_back(s.MixedMicros - last);
    last = s.MixedMicros;
  }
  PrintValues("inputlatency", latency);
  PrintValues("presentgap", gaps);
  PrintValues("presenthold", holds);
  PrintValues("presentwork", works);
  PrintValues("soundlatency", soundLatency);
  PrintValues("shotgap", shotGaps);
  std::printf("probe lateblocks %d\n", SoundLateBlocks());
  std::fflush(stdout);
}
