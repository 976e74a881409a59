// The clock's start-up and wait on Linux (the rest is system_posix.cpp).
#include <sys/prctl.h>
#include <time.h>

#include <cerrno>

#include "platform/system.h"

void SysClockStartup() {
  // Wake-ups to the microsecond rather than the default 50 us slack.
  prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
}

// To an absolute deadline, so the time spent getting to sleep cannot make
// the wait overshoot it.
void SysWaitUntilMicros(long long due) {
  timespec at;
  at.tv_sec = static_cast<time_t>(due / 1000000);
  at.tv_nsec = static_cast<long>(due % 1000000) * 1000;
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
}
