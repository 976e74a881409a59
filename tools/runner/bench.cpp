#include "bench.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "runner_session.h"

namespace {

long PeakRssKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

std::string Machine() {
  std::ifstream in("/proc/cpuinfo");
  std::string line, model = "unknown processor";
  int cores = 0;
  while (std::getline(in, line)) {
    if (line.rfind("model name", 0) == 0 && line.find(':') != std::string::npos) model = line.substr(line.find(':') + 2);
    if (line.rfind("processor", 0) == 0) ++cores;
  }
  return model + ", " + std::to_string(cores) + " cores";
}

struct ChildResult {
  bool Ok = false;
  FrameTimes Times;
  long PeakKb = 0;
  double TitleMs = 0;  // from the start of the process to the "title" line
};

// Runs the runner with args in a scratch run folder (with the given screen
// file when screenMode >= 0) and reads its "title" and "frametimes" lines.
ChildResult RunChild(const char* runner, const std::string& dataDir, int screenMode, const std::string& args) {
  ChildResult r;
  const std::string dir = MakeScratchRunDir(dataDir);
  if (dir.empty()) return r;
  if (screenMode >= 0) {
    const int32_t words[3] = {99, screenMode, 0};  // little-endian hosts only, as the game
    std::ofstream out(dir + "/save/screen.dat", std::ios::binary);
    out.write(reinterpret_cast<const char*>(words), sizeof words);
  }
  const std::string cmd = std::string("exec '") + runner + "' --dir '" + dir + "' " + args + " 2>/dev/null";
  const auto t0 = std::chrono::steady_clock::now();
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) {
    RemoveScratchRunDir(dir);
    return r;
  }
  char buf[1024];
  while (std::fgets(buf, sizeof buf, p)) {
    buf[std::strcspn(buf, "\n")] = 0;
    if (std::strncmp(buf, "title", 5) == 0 && r.TitleMs == 0)
      r.TitleMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (std::strncmp(buf, "frametimes ", 11) == 0) {
      std::istringstream in(buf + 11);
      FrameTimes& t = r.Times;
      in >> t.Frames >> t.Seconds >> t.Slowest >> t.SlowestFrame >> r.PeakKb;
      std::getline(in >> std::ws, t.SlowestWhere);
      r.Ok = true;
    }
  }
  const int status = pclose(p);
  if (status != 0) r.Ok = false;
  RemoveScratchRunDir(dir);
  return r;
}

}  // namespace

void RecordFrameTime(FrameTimes& t, double seconds, int frame, bool inPlay) {
  if (!inPlay) return;
  t.Frames += 1;
  t.Seconds += seconds;
  if (seconds > t.Slowest) {
    t.Slowest = seconds;
    t.SlowestFrame = frame;
  }
}

void PrintFrameTimes(const FrameTimes& t) {
  std::printf("frametimes %d %.6f %.6f %d %ld %s\n", t.Frames, t.Seconds, t.Slowest, t.SlowestFrame, PeakRssKb(),
              t.SlowestWhere.c_str());
}

int RunBenchTable(const char* runner, const std::string& dir) {
  const std::string data = dir + "/data";
  const std::string game = "--bot --keepalive --stall 3000 --frame-times";
  enum { DRAW_FRAMES = 6000 };
  const std::string drawn = game + " --frames " + std::to_string(DRAW_FRAMES);

  std::fprintf(stderr, "bench: start-up ...\n");
  ChildResult start = RunChild(runner, data, 1, "--frames 20 --title-line");
  std::fprintf(stderr, "bench: logic over the whole keep-alive game ...\n");
  ChildResult logic = RunChild(runner, data, 1, game + " --no-draw");
  std::fprintf(stderr, "bench: drawing ...\n");
  ChildResult plain = RunChild(runner, data, 1, drawn + " --no-draw");
  ChildResult small = RunChild(runner, data, 1, drawn);
  ChildResult large = RunChild(runner, data, 2, drawn);
  start.Ok = start.TitleMs > 0;
  if (!start.Ok || !logic.Ok || !plain.Ok || !small.Ok || !large.Ok) {
    std::fprintf(stderr, "bench: a measured run failed\n");
    return 1;
  }
  auto perFrameMs = [](const ChildResult& c) { return c.Times.Frames ? 1000.0 * c.Times.Seconds / c.Times.Frames : 0.0; };
  long peak = 0;
  for (const ChildResult* c : {&start, &logic, &plain, &small, &large})
    if (c->PeakKb > peak) peak = c->PeakKb;

  std::printf("Korvane benchmark: %s\n", Machine().c_str());
  std::printf("| measure | value |\n|---|---|\n");
  std::printf("| logic frames per second, whole keep-alive bot game (%d play frames, no pictures) | %.0f |\n",
              logic.Times.Frames, logic.Times.Seconds > 0 ? logic.Times.Frames / logic.Times.Seconds : 0.0);
  std::printf("| mean logic frame | %.3f ms |\n", perFrameMs(logic));
  std::printf("| slowest logic frame | %.3f ms (%s) |\n", 1000.0 * logic.Times.Slowest, logic.Times.SlowestWhere.c_str());
  std::printf("| drawing per frame at 640x480 (first %d play frames) | %.3f ms |\n", small.Times.Frames,
              perFrameMs(small) - perFrameMs(plain));
  std::printf("| drawing per frame at 1280x960 (same frames) | %.3f ms |\n", perFrameMs(large) - perFrameMs(plain));
  std::printf("| start to the first title frame | %.0f ms |\n", start.TitleMs);
  std::printf("| peak resident memory (largest run) | %.1f MiB |\n", peak / 1024.0);
  return 0;
}
