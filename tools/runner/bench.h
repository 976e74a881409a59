// Benchmarks: the time of every frame of a run, and the table of the
// benchmark command: logic speed over a whole keep-alive bot game, the
// slowest logic frame, drawing cost per frame at both window sizes, the time
// from launch to the first picture and to the title, peak memory headless
// and in a real window, the frame-time distribution of a paced game in a
// real window, and CPU per second of play beside another game's. Each
// figure comes from a fresh runner process.
#pragma once
#include <string>
#include <vector>

struct FrameTimes {
  int Frames = 0;          // play frames timed
  double Seconds = 0;      // their RunFrame time
  double CpuSeconds = 0;   // the main thread's CPU time in them
  double Slowest = 0;      // the slowest of them, seconds
  int SlowestFrame = 0;
  std::string SlowestWhere;
  std::string SlowestCause;  // what the platform did in it besides drawing
  // Paced runs (the real clock): per play frame, the work (RunFrame, whose
  // flip presents it, less the flip's hold before the present) in
  // microseconds, how late its present came after its due time (the frame's
  // start plus the frame budget), and how long after the slot the pacing
  // gave it.
  std::vector<int> WorkMicros, LateMicros, AfterSlotMicros;
  // Presents more than 2 ms after their due time, by what made them late:
  // the frame's work ran past the budget; the present call itself (SDL's
  // present into the window: for a window on an X server, a round trip to
  // the server) took over 2 ms; or neither, so the hold woke late. And the
  // latest present of all, with its parts.
  int LateOverrun = 0, LatePresentCall = 0, LateWake = 0;
  int LatestMicros = 0, LatestFrame = 0, LatestWorkMicros = 0, LatestCallMicros = 0, LatestCallCpuMicros = 0;
  std::string LatestWhere;
  // Per play frame, the main thread's CPU time in it (microseconds): unlike
  // the wall time, it does not grow when other programs take the cores.
  std::vector<int> CpuMicros;
  // Frames whose work ran past 4 ms, by what the thread's account shows:
  // preempted in it, a page read from disk, or neither (its own work, or a
  // wait: a lock, the X server).
  int OverPreempted = 0, OverDisk = 0, OverOther = 0;
  double SlowestCpu = 0;  // the frame with the most main-thread CPU, seconds
  int SlowestCpuFrame = 0;
  std::string SlowestCpuWhere, SlowestCpuCause;
  // Process CPU (all threads: sound, the renderer's) and wall time from the
  // first play frame to the last.
  double PlayCpuStart = -1, PlayWallStart = 0, PlayCpu = 0, PlayWall = 0;
};

// The main thread's own account: times it waited (a lock, a file, the X
// server), times it was preempted, page faults (minor, and major: read
// from disk).
struct ThreadCounts {
  long Waits = 0, Preempted = 0, Faults = 0, DiskFaults = 0;
};

// Frame probe, used by the runner's loop around RunFrame and WaitNextFrame.
struct FrameProbe {
  long long Start = 0, Due = -1;  // this frame's start; its slot (-1: none)
  double Cpu = 0;
  int Decodes = 0;
  ThreadCounts Counts;  // the main thread's own account at the frame's start
};
void BeginFrameProbe(FrameProbe& p);
// After RunFrame: records the frame when it was in play.
void EndFrameProbe(FrameProbe& p, FrameTimes& t, int frame, bool inPlay);
// WaitNextFrame, noting the slot the next frame is due in.
void WaitNextFrameProbed(FrameProbe& p);
// One block of "probe NAME VALUE" lines the table command reads back.
void PrintFrameTimes(const FrameTimes& t);

// The runner in a real window (--window): the platform started as the game
// starts it, in the display mode of dir's save/screen.dat, on the real clock.
bool StartWindowGame(const std::string& dir);

// runner: the runner binary (argv[0]); dir: a run folder with data/;
// paceSeconds: the paced game in a real window (the other window runs take
// a fifth of it, at least 10 s). The real-window rows need a display.
int RunBenchTable(const char* runner, const std::string& dir, int paceSeconds);
