// Presenting each frame a fixed time after it starts.
//
// The main loop releases a frame at its slot of the 60 Hz schedule; the
// frame's logic and drawing then take 1 to 4 ms, more with a busy screen.
// Presented the moment its drawing ends, each picture would leave at its
// slot plus that varying time, and the pictures would reach the display
// unevenly spaced. The flip holds the present instead until the frame's
// start plus kFrameBudgetMicros, so the pictures leave at the schedule's own
// even spacing, a fixed 4 ms behind it; a frame whose work runs past the
// budget is presented at once, late by its overrun.
//
// A frame starts when the message pump returns (the main loop pumps right
// after waiting for the slot). Only a real window on the real clock holds:
// headless runs and the fake clock present at once.
#include <time.h>

#include <cerrno>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {
long long FrameStart = -1;  // -1: no frame started since start-up

long long ThreadCpuMicros() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}
PresentTiming Last = {-1, -1, 0, -1, -1, -1};
}  // namespace

void MarkFrameStart() { FrameStart = IsFakeClockOn() ? -1 : RealMicros(); }

void ResetPresentPacing() {
  FrameStart = -1;
  Last = {-1, -1, 0, -1, -1, -1};
}

void HoldPresent() {
  Last = {-1, -1, 0, -1, -1, -1};
  if (Platform.Headless || FrameStart < 0 || IsFakeClockOn()) return;
  Last.Due = FrameStart + kFrameBudgetMicros;
  const long long before = RealMicros();
  Last.Sent = before;
  if (before < Last.Due) {
    SleepUntilMicros(Last.Due);
    Last.Sent = RealMicros();
    Last.Held = Last.Sent - before;
  }
  Last.SentCpu = ThreadCpuMicros();
  FrameStart = -1;  // one hold per started frame
}

void NotePresented() {
  if (Last.Due < 0) return;
  Last.Presented = RealMicros();
  Last.PresentedCpu = ThreadCpuMicros();
}

void GetPresentTiming(PresentTiming* out) {
  if (out) *out = Last;
}
