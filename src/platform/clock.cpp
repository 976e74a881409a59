// The millisecond clock and the wait, with a fake clock that scripts and
// tests can run without waiting.
//
// The clock is the monotonic system clock counted from DxLib_Init. Sleep
// waits until that count has advanced by its argument, to an absolute
// deadline: the frame pacing asks for "the rest of this frame's slot", so a
// wait that ends on the millisecond the schedule names keeps frames from
// drifting late by the part of a millisecond already gone, and a deadline
// cannot be overslept by the time spent getting to sleep.
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/platform_internal.h"
#include "platform/system.h"

namespace {
int FakeClockOn = 0;
int FakeNowMs = 0;
int SleepTotalMs = 0;
long long Start = 0;  // the system clock at DxLib_Init, microseconds

long long MicrosSinceStart() { return SysMonotonicMicros() - Start; }
}  // namespace

void ClockStartup() {
  Start = SysMonotonicMicros();
  SysClockStartup();
}

// Milliseconds since DxLib_Init (or the fake time).
int GetNowCount() {
  if (FakeClockOn) return FakeNowMs;
  return static_cast<int>(MicrosSinceStart() / 1000);
}

long long GetNowMicros() {
  if (FakeClockOn) return FakeNowMs * 1000LL;
  return MicrosSinceStart();
}

long long RealMicros() { return MicrosSinceStart(); }

int IsFakeClockOn() { return FakeClockOn; }

void SleepUntilMicros(long long due) { SysWaitUntilMicros(Start + due); }

int Sleep(int ms) {
  if (ms <= 0) return 0;
  SleepTotalMs += ms;
  if (FakeClockOn) {
    FakeNowMs += ms;
    return 0;
  }
  // Until the millisecond count reads now + ms.
  SleepUntilMicros((MicrosSinceStart() / 1000 + ms) * 1000);
  return 0;
}

void SetFakeClock(int enabled, int startMs) {
  FakeClockOn = enabled ? 1 : 0;
  FakeNowMs = startMs;
  SleepTotalMs = 0;
}

void AdvanceFakeClock(int ms) { FakeNowMs += ms; }

int GetSleepTotalMs() { return SleepTotalMs; }
