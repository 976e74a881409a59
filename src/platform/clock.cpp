// The millisecond clock and the wait, with a fake clock that scripts and
// tests can run without waiting.
//
// The clock is the monotonic system clock counted from DxLib_Init. Sleep
// waits until that count has advanced by its argument, to an absolute
// deadline: the frame pacing asks for "the rest of this frame's slot", so a
// wait that ends on the millisecond the schedule names keeps frames from
// drifting late by the part of a millisecond already gone, and a deadline
// cannot be overslept by the time spent getting to sleep.
#include <sys/prctl.h>
#include <time.h>

#include <cerrno>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {
int FakeClockOn = 0;
int FakeNowMs = 0;
int SleepTotalMs = 0;
timespec Start = {0, 0};

long long MicrosSinceStart() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (static_cast<long long>(now.tv_sec) - Start.tv_sec) * 1000000LL + (now.tv_nsec - Start.tv_nsec) / 1000;
}
}  // namespace

void ClockStartup() {
  clock_gettime(CLOCK_MONOTONIC, &Start);
  // Wake-ups to the microsecond rather than the default 50 us slack.
  prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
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

void SleepUntilMicros(long long due) {
  timespec at = Start;
  at.tv_sec += static_cast<time_t>(due / 1000000);
  at.tv_nsec += static_cast<long>(due % 1000000) * 1000;
  if (at.tv_nsec >= 1000000000L) {
    at.tv_sec += 1;
    at.tv_nsec -= 1000000000L;
  }
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
}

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
