// Presenting each frame a short, steady time after it starts.
//
// The main loop releases a frame at its slot of the 60 Hz schedule; the
// frame's logic and drawing then take a varying time (about 0.4 ms, rarely
// over 1 ms, more with a busy screen). Presented the moment its drawing
// ends, each picture would leave at its slot plus that varying time, and
// the pictures would reach the display unevenly spaced. The flip holds the
// present instead until the frame's start plus a hold sized to the recent
// frames' work: the work that nine frames in ten of the last second stayed
// under, plus a margin (a hold with under a millisecond left is not waited
// for). So the pictures leave evenly spaced, and only as far behind the
// slot as the work needs: every millisecond held is a
// millisecond between the player's key and the picture that answers it. A
// frame whose work runs past its hold is presented at once, late by its
// overrun; the hold never exceeds the frame budget.
//
// A frame starts when the message pump returns (the main loop pumps right
// after waiting for the slot). Only a real window on the real clock holds:
// headless runs and the fake clock present at once.
#include <time.h>

#include <cerrno>

#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/platform_internal.h"

namespace {
constexpr int kWorkWindow = 60;              // the frames the hold is sized from: one second
constexpr int kWorkRank = kWorkWindow / 10;  // the 6th longest of 60: nine in ten stay under it
constexpr long long kHoldMargin = 250;       // microseconds on top, for the present call's own spread
constexpr long long kHoldMin = 300;
constexpr long long kShortestHold = 1000;   // the least wait the flip sleeps for

long long FrameStart = -1;  // -1: no frame started since start-up
long long LastFrameSlot = -1;  // the latest frame's slot, kept past its flip
// A slot this near the pump is this frame's (a frame that began later than
// that, after a long one, is placed by its start).
long long NextSlotMs = -1;
constexpr long long kSlotReach = 8000;
long long RecentWork[kWorkWindow];
int RecentCount = 0;
int RecentNext = 0;

long long ThreadCpuMicros() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}
PresentTiming Last = {-1, -1, -1, 0, -1, -1, -1};

void NoteWork(long long work) {
  RecentWork[RecentNext] = work;
  RecentNext = (RecentNext + 1) % kWorkWindow;
  if (RecentCount < kWorkWindow) RecentCount += 1;
}
}  // namespace

long long PresentHoldMicros() {
  if (RecentCount < kWorkWindow) return kFrameBudgetMicros;  // the first second: the budget
  // The kWorkRank-th longest of the window, by a partial selection of a copy.
  long long w[kWorkWindow];
  for (int i = 0; i < kWorkWindow; i++) w[i] = RecentWork[i];
  for (int i = 0; i < kWorkRank; i++) {
    int longest = i;
    for (int j = i + 1; j < kWorkWindow; j++)
      if (w[j] > w[longest]) longest = j;
    const long long t = w[i];
    w[i] = w[longest];
    w[longest] = t;
  }
  const long long hold = w[kWorkRank - 1] + kHoldMargin;
  return hold < kHoldMin ? kHoldMin : hold > kFrameBudgetMicros ? kFrameBudgetMicros : hold;
}

void MarkFrameStart() {
  FrameStart = IsFakeClockOn() ? -1 : RealMicros();
  const long long slot = NextSlotMs >= 0 ? NextSlotMs * 1000 : -1;
  NextSlotMs = -1;
  LastFrameSlot = FrameStart >= 0 && slot >= 0 && FrameStart - slot < kSlotReach && slot - FrameStart < kSlotReach
                      ? slot
                      : FrameStart;
}

void NoteFrameSlot(int ms) { NextSlotMs = ms; }

long long FrameSlotMicros() { return Platform.Headless ? -1 : LastFrameSlot; }

void ResetPresentPacing() {
  FrameStart = -1;
  LastFrameSlot = -1;
  NextSlotMs = -1;
  RecentCount = 0;
  RecentNext = 0;
  Last = {-1, -1, -1, 0, -1, -1, -1};
}

void HoldPresent() {
  Last = {-1, -1, -1, 0, -1, -1, -1};
  if (Platform.Headless || FrameStart < 0 || IsFakeClockOn()) return;
  const long long before = RealMicros();
  NoteWork(before - FrameStart);
  Last.Started = FrameStart;
  Last.Due = FrameStart + PresentHoldMicros();
  Last.Sent = before;
  // Under a millisecond to go: presented at once. A wait that short buys
  // next to no evenness, and a thread put to sleep for it can wake late.
  if (before + kShortestHold < Last.Due) {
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
