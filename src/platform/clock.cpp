// The millisecond clock and the wait, with a fake clock that scripts and
// tests can run without waiting.
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {
int FakeClockOn = 0;
int FakeNowMs = 0;
int SleepTotalMs = 0;
}  // namespace

// Milliseconds since DxLib_Init (or the fake time).
int GetNowCount() {
  if (FakeClockOn) return FakeNowMs;
  return static_cast<int>(SDL_GetTicks64() - Platform.StartTicks);
}

int Sleep(int ms) {
  if (ms <= 0) return 0;
  SleepTotalMs += ms;
  if (FakeClockOn)
    FakeNowMs += ms;
  else
    SDL_Delay(static_cast<Uint32>(ms));
  return 0;
}

void SetFakeClock(int enabled, int startMs) {
  FakeClockOn = enabled ? 1 : 0;
  FakeNowMs = startMs;
  SleepTotalMs = 0;
}

void AdvanceFakeClock(int ms) { FakeNowMs += ms; }

int GetSleepTotalMs() { return SleepTotalMs; }
