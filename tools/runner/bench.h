// Benchmarks: the time of every logic frame of a run, and the table of the
// benchmark command: logic speed over a whole keep-alive bot game, the
// slowest logic frame, drawing cost per frame at both window sizes, the time
// from start to the first title frame, and peak memory. Each figure comes
// from a fresh runner process.
#pragma once
#include <string>

struct FrameTimes {
  int Frames = 0;          // play frames timed
  double Seconds = 0;      // their RunFrame time
  double Slowest = 0;      // the slowest of them, seconds
  int SlowestFrame = 0;
  std::string SlowestWhere;
};

// After each frame: its RunFrame time, counted when the frame was in play.
void RecordFrameTime(FrameTimes& t, double seconds, int frame, bool inPlay);
// One line the table command reads back: "frametimes ...".
void PrintFrameTimes(const FrameTimes& t);

// runner: the runner binary (argv[0]); dir: a run folder with data/.
int RunBenchTable(const char* runner, const std::string& dir);
