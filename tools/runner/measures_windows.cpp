// The runner's measures on Windows. The benchmark table, the input probe
// and the stage report (children by fork, /proc, getrusage, XTest) are
// Linux tools; here they say so. The frame probe keeps the frames' count and
// time, so a paced run still tells its frame rate.
#include <cstdio>

#include "bench.h"
#include "input_probe.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/fps_display.h"
#include "shell/main_loop.h"
#include "stage_report.h"

void BeginFrameProbe(FrameProbe& p) { p.Start = SysMonotonicMicros(); }

void EndFrameProbe(FrameProbe& p, FrameTimes& t, int, bool inPlay) {
  const long long end = SysMonotonicMicros();
  if (!inPlay) return;
  if (t.Frames == 0) t.PlayWallStart = p.Start / 1e6;
  t.Frames += 1;
  t.Seconds += (end - p.Start) / 1e6;
  t.PlayWall = end / 1e6 - t.PlayWallStart;
}

void WaitNextFrameProbed(FrameProbe&) { WaitNextFrame(); }

void PrintFrameTimes(const FrameTimes& t) {
  std::printf("probe frames %d\nprobe seconds %.6f\nprobe playwall %.3f\n", t.Frames, t.Seconds, t.PlayWall);
}

bool StartWindowGame(const std::string& dir) {
  if (SysEnterFolder(dir.c_str()) != 0) return false;
  SetHeadlessMode(0);
  SetupPlatform();
  return StartPlatform() == 0;
}

int RunBenchTable(const char*, const std::string&, int) {
  std::fprintf(stderr, "runner: the benchmark table is measured on Linux\n");
  return 2;
}

bool StartInputProbe(int) { return false; }
void ObserveInputProbeFrame(bool) {}
void FinishInputProbe() {}

int RunStageReport(const StageReportOptions&) {
  std::fprintf(stderr, "runner: the stage report runs on Linux\n");
  return 2;
}
