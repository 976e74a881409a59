#include "bench.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "runner_session.h"
#include "shell/fps_display.h"
#include "shell/main_loop.h"

namespace {

// VmHWM is the kernel's high-water mark of resident memory, in kB. The result is 0 when the line
// is missing, which RunPeer takes as a failed measurement.
long PeakRssKb(const std::string& status = "/proc/self/status") {
  std::ifstream in(status);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// Counts the calling thread alone, so work done on other threads does not show in the per-frame
// CPU figures.
double ThreadCpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// User and system time of all threads together, unlike ThreadCpuSeconds.
double ProcessCpuSeconds() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The processor file repeats its entries for each logical processor, so the core count includes
// hardware threads, and the last model name read is the one reported.
std::string Machine() {
  std::ifstream in("/proc/cpuinfo");
  std::string line, model = "unknown processor";
  int cores = 0;
  while (std::getline(in, line)) {
    if (line.rfind("model name", 0) == 0 && line.find(':') != std::string::npos) model = line.substr(line.find(':') + 2);
    if (line.rfind("processor", 0) == 0) ++cores;
  }
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  char text[64];
  std::snprintf(text, sizeof text, ", load average %.1f at the start", load);
  return model + ", " + std::to_string(cores) + " cores" + text;
}

// Takes the nearest rank in a sorted copy, so the caller's frame order survives. With 200 values
// and q = 0.99, 0.99 * 199 + 0.5 = 197.51 selects index 197; q = 1 selects the largest.
int Percentile(std::vector<int> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(q * (v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

int CountOver(const std::vector<int>& v, int limit) {
  return static_cast<int>(std::count_if(v.begin(), v.end(), [limit](int x) { return x > limit; }));
}

// Takes microseconds and prints milliseconds; an empty list prints as zeros, not as an error.
std::string Distribution(const std::vector<int>& v) {
  char text[160];
  std::snprintf(text, sizeof text, "p50 %.2f, p99 %.2f, p99.9 %.2f, max %.2f ms", Percentile(v, 0.5) / 1000.0,
                Percentile(v, 0.99) / 1000.0, Percentile(v, 0.999) / 1000.0, Percentile(v, 1.0) / 1000.0);
  return text;
}

// An empty list prints the bare name with no space after it, a form that RunChild accepts as an
// empty value.
void PrintInts(const char* name, const std::vector<int>& v) {
  std::printf("probe %s", name);
  for (int x : v) std::printf(" %d", x);
  std::printf("\n");
}

// Ok needs at least one probe line and a clean exit. A key that was not printed reads as 0, an
// empty text or an empty list, so the table can still be printed after a real-window run has
// failed.
struct ChildResult {
  bool Ok = false;
  std::map<std::string, std::string> Probe;
  double PictureMs = 0;  // from the launch to the "picture" line
  double TitleMs = 0;    // ... to the "title" line
  double Num(const std::string& k) const {
    auto it = Probe.find(k);
    return it == Probe.end() ? 0.0 : std::atof(it->second.c_str());
  }
  std::string Text(const std::string& k) const {
    auto it = Probe.find(k);
    return it == Probe.end() ? "" : it->second;
  }
  std::vector<int> Ints(const std::string& k) const {
    std::vector<int> v;
    std::istringstream in(Text(k));
    int x;
    while (in >> x) v.push_back(x);
    return v;
  }
  // Mean per frame of a total given in seconds: 6 s over 3000 frames is 2 ms. Zero frames give 0
  // instead of a division by zero.
  double PerFrameMs(const char* seconds) const {
    const double frames = Num("frames");
    return frames > 0 ? 1000.0 * Num(seconds) / frames : 0.0;
  }
};

// Runs the runner with args in a scratch run folder (with the given screen
// file when screenMode >= 0, and the given environment before it) and
// reads its "picture", "title" and "probe" lines.
ChildResult RunChild(const char* runner, const std::string& dataDir, int screenMode, const std::string& args,
                     const std::string& env = "") {
  ChildResult r;
  const std::string dir = MakeScratchRunDir(dataDir);
  if (dir.empty()) return r;
  if (screenMode >= 0) {
    const int32_t words[3] = {99, screenMode, 0};  // little-endian hosts only, as the game
    std::ofstream out(dir + "/save/screen.dat", std::ios::binary);
    out.write(reinterpret_cast<const char*>(words), sizeof words);
  }
  // With exec the shell is replaced by env and then by the runner, so pclose reports the runner's
  // own exit status. env stands unquoted because it may be empty or hold variable assignments.
  const std::string cmd = "exec env " + env + " '" + runner + "' --dir '" + dir + "' " + args + " 2>/dev/null";
  // The clock starts before popen, so the launch times include starting the shell and loading the
  // program.
  const auto t0 = std::chrono::steady_clock::now();
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) {
    RemoveScratchRunDir(dir);
    return r;
  }
  std::string line;
  char buf[8192];
  auto sinceLaunch = [&]() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(); };
  while (std::fgets(buf, sizeof buf, p)) {
    // The per-frame lists can be far longer than the buffer, so pieces are joined until the
    // newline arrives. Parsing a piece early would cut a list short and read its remainder as
    // another line.
    line += buf;
    if (line.empty() || line.back() != '\n') continue;
    line.pop_back();
    if (line == "picture" && r.PictureMs == 0) r.PictureMs = sinceLaunch();
    if (line == "title" && r.TitleMs == 0) r.TitleMs = sinceLaunch();
    if (line.rfind("probe ", 0) == 0) {
      // The name starts after the 6 characters of "probe " and ends at the next space: "probe late
      // 3 0 12" stores "3 0 12" under "late". Later spaces stay in the value, which lets
      // descriptions hold several words.
      const size_t space = line.find(' ', 6);
      r.Probe[line.substr(6, space - 6)] = space == std::string::npos ? "" : line.substr(space + 1);
      r.Ok = true;
    }
    line.clear();
  }
  // Waits for the child to end, so its folder is removed only after it has stopped using it. A
  // nonzero status discards the run even if its probe lines arrived.
  const int status = pclose(p);
  if (status != 0) r.Ok = false;
  RemoveScratchRunDir(dir);
  return r;
}

// Another game in the same display for a number of seconds: its CPU per
// second and its peak memory, read from /proc just before it is ended.
struct PeerResult {
  bool Ok = false;
  double CpuPerSecond = 0;
  long PeakKb = 0;
};

// argv[0] must be a full path, since execv does not search PATH. The call blocks for the given
// seconds and then until the peer has exited.
PeerResult RunPeer(const std::vector<std::string>& argv, int seconds) {
  PeerResult r;
  const pid_t pid = fork();
  if (pid < 0) return r;
  if (pid == 0) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execv(args[0], args.data());
    // Reached only when execv fails. _exit keeps the forked copy from running the parent's exit
    // handlers and static destructors.
    _exit(127);
  }
  const auto t0 = std::chrono::steady_clock::now();
  sleep(static_cast<unsigned>(seconds));
  const std::string proc = "/proc/" + std::to_string(pid);
  std::ifstream stat(proc + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Has to come before the kill and waitpid, since the /proc entry disappears once the process is
  // reaped. A peer that has already exited is a zombie without a VmHWM line, so its peak is 0 and
  // the result stays not Ok.
  r.PeakKb = PeakRssKb(proc + "/status");
  // The elapsed time is measured, not assumed, because sleep can return early on a signal or wake
  // late.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  // The second field is the command name in parentheses and may itself contain spaces or
  // parentheses. Searching for the last one makes the count reliable: what follows it starts at
  // field 3.
  const size_t close = text.rfind(')');
  if (close == std::string::npos || r.PeakKb == 0) return r;
  std::istringstream in(text.substr(close + 2));
  std::string field;
  long ticks = 0;
  for (int i = 3; i <= 15 && in >> field; ++i)
    if (i == 14 || i == 15) ticks += std::atol(field.c_str());  // utime, stime
  // Ticks become seconds and then a share of one core: 300 ticks at 100 per second over 12 s give
  // 0.25.
  r.CpuPerSecond = ticks / static_cast<double>(sysconf(_SC_CLK_TCK)) / wall;
  r.Ok = true;
  return r;
}


// A sound server for the latency rows: the running one, else a PulseAudio
// server of the bench's own with a null sink (it takes blocks on the
// system's clock, as a sound card would), else SDL's disk driver (which
// sleeps whole milliseconds: its figures are coarse). The environment the
// runner children get; the server is ended by StopBenchSoundServer.
struct BenchSound {
  std::string Env = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null";
  std::string Name = "SDL's disk driver";
  std::string OwnDir;
};

BenchSound StartBenchSoundServer() {
  BenchSound b;
  if (std::system("pactl info >/dev/null 2>&1") == 0) {
    b.Env = "SDL_AUDIODRIVER=pulseaudio";
    b.Name = "the running PulseAudio server";
    return b;
  }
  if (access("/usr/bin/pulseaudio", X_OK) != 0) return b;
  char dir[] = "/tmp/korvane-bench-pulse-XXXXXX";
  if (!mkdtemp(dir)) return b;
  const std::string env = std::string("XDG_RUNTIME_DIR=") + dir;
  const std::string start = "env " + env +
                            " pulseaudio -n --daemonize=yes --exit-idle-time=-1 --disallow-exit "
                            "-L 'module-null-sink sink_name=bench' -L module-native-protocol-unix >/dev/null 2>&1";
  if (std::system(start.c_str()) != 0) return b;
  for (int i = 0; i < 50 && std::system(("env " + env + " pactl info >/dev/null 2>&1").c_str()) != 0; i++) usleep(100000);
  b.Env = "SDL_AUDIODRIVER=pulseaudio " + env;
  b.Name = "a PulseAudio server with a null sink";
  b.OwnDir = dir;
  return b;
}

void StopBenchSoundServer(const BenchSound& b) {
  if (b.OwnDir.empty()) return;
  std::system(("env XDG_RUNTIME_DIR=" + b.OwnDir + " pactl exit >/dev/null 2>&1").c_str());
  std::system(("rm -rf '" + b.OwnDir + "'").c_str());
}

// Every core kept busy (at the default priority) while a run goes on.
std::vector<pid_t> StartBusyCores() {
  std::vector<pid_t> pids;
  const long cores = sysconf(_SC_NPROCESSORS_ONLN);
  for (long i = 0; i < cores; i++) {
    const pid_t pid = fork();
    if (pid == 0) {
      volatile unsigned long x = 0;
      for (;;) x = x + 1;
    }
    if (pid > 0) pids.push_back(pid);
  }
  return pids;
}

void StopBusyCores(const std::vector<pid_t>& pids) {
  for (pid_t p : pids) kill(p, SIGKILL);
  for (pid_t p : pids) waitpid(p, nullptr, 0);
}

std::string Spread(const std::vector<int>& v) {
  char text[160];
  std::snprintf(text, sizeof text, "p50 %.2f, p90 %.2f, p99 %.2f, max %.2f ms (%zu)", Percentile(v, 0.5) / 1000.0,
                Percentile(v, 0.9) / 1000.0, Percentile(v, 0.99) / 1000.0, Percentile(v, 1.0) / 1000.0, v.size());
  return text;
}

// How far each value lies from an even spacing.
std::vector<int> FromEven(const std::vector<int>& v, int even) {
  std::vector<int> d;
  for (int x : v) d.push_back(std::abs(x - even));
  return d;
}
}  // namespace

// Work is timed on the real clock whatever clock the game runs on; the
// present's lateness is measured on the game's clock, against its schedule.
static long long RealMicros() {
  // The monotonic clock is unaffected by changes to the system time and is the one
  // MeasureMachineFloor sleeps on, so deadlines and readings can be subtracted.
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

// The machine's own floor for pacing: a thread with nothing else to do,
// sleeping to 60 Hz deadlines as the present's hold does, how late each
// wake-up comes, and then working 1 ms as a light frame does (reading the
// clock), counting the times the clock jumped more than 2 ms between two
// reads: the thread lost its core mid-work. A virtual machine whose host
// takes the CPU away shows it here, whatever the game does.
struct MachineFloor {
  std::vector<int> Late;  // wake-up after the deadline, microseconds
  int Stalls = 0;         // 1 ms bursts of work interrupted for over 2 ms
  int WorstStall = 0;     // microseconds
};

static MachineFloor MeasureMachineFloor(int seconds) {
  MachineFloor f;
  const long long t0 = RealMicros();
  for (int i = 1; i <= seconds * 60; ++i) {
    // Each deadline is worked out from t0, so one late wake-up does not shift those after it and
    // rounding does not add up: i = 1 gives 16666 us, i = 3 exactly 50000.
    const long long due = t0 + i * 1000000LL / 60;
    const timespec at = {static_cast<time_t>(due / 1000000), static_cast<long>(due % 1000000) * 1000};
    // The absolute deadline lets an interrupted sleep simply be repeated without becoming longer.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
    const long long woke = RealMicros();
    f.Late.push_back(static_cast<int>(woke - due));
    int worst = 0;
    // Finds the largest gap between neighbouring clock reads in the burst. A burst adds at most
    // one to Stalls, however many long gaps it had.
    for (long long prev = woke, now = woke; now - woke < 1000; prev = now) {
      now = RealMicros();
      worst = std::max(worst, static_cast<int>(now - prev));
    }
    if (worst > 2000) f.Stalls += 1;
    f.WorstStall = std::max(f.WorstStall, worst);
  }
  return f;
}

static ThreadCounts ReadThreadCounts() {
  rusage u;
  getrusage(RUSAGE_THREAD, &u);
  return {u.ru_nvcsw, u.ru_nivcsw, u.ru_minflt, u.ru_majflt};
}

void BeginFrameProbe(FrameProbe& p) {
  p.Counts = ReadThreadCounts();
  p.Start = RealMicros();
  p.Cpu = ThreadCpuSeconds();
  p.Decodes = GetPictureDecodeCount();
}

// What the slowest frame's time went to besides its own work: pictures
// decoded at a draw, and the thread's waits, preemptions and page faults
// (the flip's hold, a sleep, is one wait of the frame's own).
static std::string FrameCause(int decoded, double cpuSeconds, const ThreadCounts& in) {
  char text[200];
  std::snprintf(text, sizeof text, "%.2f ms main-thread CPU; %ld wait(s), %ld preemption(s), %ld page fault(s), %ld from disk",
                cpuSeconds * 1000, in.Waits, in.Preempted, in.Faults, in.DiskFaults);
  return (decoded ? std::to_string(decoded) + " picture(s) decoded on first draw; " : std::string()) + text;
}

void EndFrameProbe(FrameProbe& p, FrameTimes& t, int frame, bool inPlay) {
  const long long end = RealMicros();
  PresentTiming present;
  GetPresentTiming(&present);
  // The flip's hold to the frame's due time is waiting, not work.
  const long long presented = present.Due >= 0 ? present.Presented : GetNowMicros();
  const double cpuNow = ThreadCpuSeconds();
  const ThreadCounts now = ReadThreadCounts();
  const ThreadCounts in = {now.Waits - p.Counts.Waits, now.Preempted - p.Counts.Preempted, now.Faults - p.Counts.Faults,
                           now.DiskFaults - p.Counts.DiskFaults};
  const double seconds = (end - p.Start - present.Held) / 1e6;
  const int decoded = GetPictureDecodeCount() - p.Decodes;
  const long long due = p.Due;
  p.Due = -1;
  if (!inPlay) return;
  if (t.PlayCpuStart < 0) {
    t.PlayCpuStart = ProcessCpuSeconds();
    t.PlayWallStart = p.Start / 1e6;
  }
  t.PlayCpu = ProcessCpuSeconds() - t.PlayCpuStart;
  t.PlayWall = end / 1e6 - t.PlayWallStart;
  t.Frames += 1;
  t.Seconds += seconds;
  t.CpuSeconds += cpuNow - p.Cpu;
  if (seconds > t.Slowest) {
    t.Slowest = seconds;
    t.SlowestFrame = frame;
    t.SlowestCause = FrameCause(decoded, cpuNow - p.Cpu, in);
  }
  t.WorkMicros.push_back(static_cast<int>(end - p.Start - present.Held));
  if (t.WorkMicros.back() > 4000) {
    if (in.Preempted > 0) t.OverPreempted += 1;
    else if (in.DiskFaults > 0) t.OverDisk += 1;
    else t.OverOther += 1;
  }
  t.CpuMicros.push_back(static_cast<int>((cpuNow - p.Cpu) * 1e6));
  if (cpuNow - p.Cpu > t.SlowestCpu) {
    t.SlowestCpu = cpuNow - p.Cpu;
    t.SlowestCpuFrame = frame;
    t.SlowestCpuCause = decoded ? std::to_string(decoded) + " picture(s) decoded on first draw" : "";
  }
  if (due >= 0) t.AfterSlotMicros.push_back(static_cast<int>(std::max(0LL, presented - due)));
  if (present.Due >= 0) {
    const int late = static_cast<int>(std::max(0LL, present.Presented - present.Due));
    t.LateMicros.push_back(late);
    // The work before the present: from the frame's start to the call, less
    // the hold.
    const int work = static_cast<int>(present.Sent - present.Held - present.Started);
    const int call = static_cast<int>(present.Presented - present.Sent);
    // Late = (present call's start - due time) + the call: the first part
    // is the hold's late wake-up when it held, else the work's overrun.
    if (late > 2000) {
      if (call > present.Sent - present.Due) t.LatePresentCall += 1;
      else if (present.Held > 0) t.LateWake += 1;
      else t.LateOverrun += 1;
    }
    if (late > t.LatestMicros) {
      t.LatestMicros = late;
      t.LatestFrame = frame;
      t.LatestWorkMicros = work;
      t.LatestCallMicros = call;
      t.LatestCallCpuMicros = static_cast<int>(present.PresentedCpu - present.SentCpu);
    }
  }
}

void WaitNextFrameProbed(FrameProbe& p) {
  // The schedule of WaitNextFrame: frame k of a window is due at window
  // start + k * 1000 / 60 ms; a frame already past it is due at once.
  const long long due = (FpsDisplay.FramesInWindow * 1000LL / 60 + FpsDisplay.WindowStart) * 1000;
  // The due time is read from FpsDisplay before this call, as the wait may move the window on.
  // Frame 3 of a window starting at 1000 ms is due at 1050 ms, stored as 1050000 us.
  WaitNextFrame();
  p.Due = due;
}

void PrintFrameTimes(const FrameTimes& t) {
  std::printf("probe frames %d\nprobe seconds %.6f\nprobe cpu %.6f\nprobe slowest %.6f\nprobe slowestframe %d\n",
              t.Frames, t.Seconds, t.CpuSeconds, t.Slowest, t.SlowestFrame);
  std::printf("probe peakkb %ld\nprobe playcpu %.3f\nprobe playwall %.3f\n", PeakRssKb(), t.PlayCpu, t.PlayWall);
  std::printf("probe where %s\nprobe cause %s\n", t.SlowestWhere.c_str(), t.SlowestCause.c_str());
  std::printf("probe slowestcpu %.6f\nprobe cpuwhere %s\nprobe cpucause %s\n", t.SlowestCpu, t.SlowestCpuWhere.c_str(),
              t.SlowestCpuCause.c_str());
  PrintInts("work", t.WorkMicros);
  PrintInts("workcpu", t.CpuMicros);
  PrintInts("late", t.LateMicros);
  PrintInts("afterslot", t.AfterSlotMicros);
  std::printf("probe latecauses %d %d %d\n", t.LateOverrun, t.LatePresentCall, t.LateWake);
  std::printf("probe overcauses %d %d %d\n", t.OverPreempted, t.OverDisk, t.OverOther);
  std::printf("probe latest %d %d %d %d\nprobe latestwhere %s\n", t.LatestMicros, t.LatestWorkMicros,
              t.LatestCallMicros, t.LatestCallCpuMicros, t.LatestWhere.c_str());
}

// The folder is entered before the platform starts, so relative paths resolve inside it; the
// change stays in force even if the start fails.
bool StartWindowGame(const std::string& dir) {
  if (chdir(dir.c_str()) != 0) return false;
  SetHeadlessMode(0);
  SetupPlatform();
  return StartPlatform() == 0;
}

int RunBenchTable(const char* runner, const std::string& dir, int paceSeconds) {
  const std::string data = dir + "/data";
  const std::string game = "--bot --keepalive --stall 3000 --frame-times";
  const bool display = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
  const std::string sw = "SDL_RENDER_DRIVER=software", gl = "SDL_RENDER_DRIVER=opengl";
  const int cpuSeconds = paceSeconds / 5 > 10 ? paceSeconds / 5 : 10;
  const std::string paced = game + " --window --real-clock --frames " + std::to_string(paceSeconds * 60);
  const std::string short_ = game + " --window --real-clock --frames " + std::to_string(cpuSeconds * 60);
  const std::string machine = Machine();

  std::fprintf(stderr, "bench: start-up ...\n");
  ChildResult start = RunChild(runner, data, 1, "--frames 40 --title-line --real-clock");
  std::fprintf(stderr, "bench: logic over the whole keep-alive game ...\n");
  ChildResult logic = RunChild(runner, data, 1, game + " --no-draw");
  std::fprintf(stderr, "bench: the same game drawn at 640x480 and 1280x960 ...\n");
  ChildResult small = RunChild(runner, data, 1, game);
  ChildResult large = RunChild(runner, data, 2, game);
  if (start.TitleMs <= 0 || !logic.Ok || !small.Ok || !large.Ok) {
    std::fprintf(stderr, "bench: a measured run failed\n");
    return 1;
  }
  ChildResult winStart, winGame, pace, sw2, gl1, gl2, latency, latencyBusy;
  BenchSound sound;
  // Practice from stage 1 with the shot tapped (a held stream of volleys,
  // five frames apart), the ship kept alive, while the probe presses keys.
  constexpr int kLatencyPresses = 300;
  const int latencyFrames = kLatencyPresses * 18 + 300;
  const std::string latencyArgs = "--window --real-clock --stage 1 --keepalive --frames " + std::to_string(latencyFrames) +
                                  " --hold 300-" + std::to_string(latencyFrames) + ":Z/2 --input-probe " +
                                  std::to_string(kLatencyPresses);
  PeerResult peer1, peer2;
  MachineFloor floor;
  const bool peer = access("/usr/games/chromium-bsu", X_OK) == 0;
  if (display) {
    std::fprintf(stderr, "bench: real window: start-up and the whole game unpaced (software renderer) ...\n");
    winStart = RunChild(runner, data, 1, "--frames 40 --title-line --window --real-clock", sw);
    winGame = RunChild(runner, data, 1, game + " --window", sw);
    std::fprintf(stderr, "bench: real window: %d s paced at 640x480 (software) ...\n", paceSeconds);
    pace = RunChild(runner, data, 1, paced, sw);
    std::fprintf(stderr, "bench: this machine's wake-up lateness, %d s ...\n", cpuSeconds);
    floor = MeasureMachineFloor(cpuSeconds);
    std::fprintf(stderr, "bench: real window: %d s each, 1280x960 software, OpenGL at both sizes ...\n", cpuSeconds);
    sw2 = RunChild(runner, data, 2, short_, sw);
    gl1 = RunChild(runner, data, 1, short_, gl);
    gl2 = RunChild(runner, data, 2, short_, gl);
    sound = StartBenchSoundServer();
    std::fprintf(stderr, "bench: real window: %d key presses, input to picture and sound placement (%s) ...\n",
                 kLatencyPresses, sound.Name.c_str());
    latency = RunChild(runner, data, 1, latencyArgs, sw + " " + sound.Env);
    std::fprintf(stderr, "bench: the same with every core busy ...\n");
    const std::vector<pid_t> busy = StartBusyCores();
    latencyBusy = RunChild(runner, data, 1, latencyArgs, sw + " " + sound.Env);
    StopBusyCores(busy);
    StopBenchSoundServer(sound);
    if (peer) {
      std::fprintf(stderr, "bench: chromium-bsu %d s at each size ...\n", cpuSeconds);
      peer1 = RunPeer({"/usr/games/chromium-bsu", "-w", "-v", "1"}, cpuSeconds);
      peer2 = RunPeer({"/usr/games/chromium-bsu", "-w", "-v", "4"}, cpuSeconds);
    }
  }

  std::printf("Korvane benchmark: %s\n", machine.c_str());
  std::printf("| measure | value |\n|---|---|\n");
  std::printf("| logic frames per second, whole keep-alive bot game (%.0f play frames, no pictures) | %.0f |\n",
              logic.Num("frames"), logic.Num("seconds") > 0 ? logic.Num("frames") / logic.Num("seconds") : 0.0);
  std::printf("| mean logic frame (main thread CPU) | %.3f ms (%.3f ms) |\n", logic.PerFrameMs("seconds"),
              logic.PerFrameMs("cpu"));
  std::printf("| slowest logic frame | %.3f ms (%s) |\n", 1000.0 * logic.Num("slowest"), logic.Text("where").c_str());
  std::printf("| drawing per frame at 640x480, same game headless (main thread CPU) | %.3f ms (%.3f ms) |\n",
              small.PerFrameMs("seconds") - logic.PerFrameMs("seconds"), small.PerFrameMs("cpu") - logic.PerFrameMs("cpu"));
  std::printf("| drawing per frame at 1280x960 (main thread CPU) | %.3f ms (%.3f ms) |\n",
              large.PerFrameMs("seconds") - logic.PerFrameMs("seconds"), large.PerFrameMs("cpu") - logic.PerFrameMs("cpu"));
  std::printf("| slowest drawn frame headless 640x480 | %.3f ms (%s%s%s) |\n", 1000.0 * small.Num("slowest"),
              small.Text("where").c_str(), small.Text("cause").empty() ? "" : "; ", small.Text("cause").c_str());
  std::printf("| launch to first picture / to title, headless | %.0f ms / %.0f ms |\n", start.PictureMs, start.TitleMs);
  if (display)
    std::printf("| launch to first picture / to title, real window | %.0f ms / %.0f ms |\n", winStart.PictureMs,
                winStart.TitleMs);
  std::printf("| peak resident memory, whole game headless 640x480 / 1280x960 | %.1f MiB / %.1f MiB |\n",
              small.Num("peakkb") / 1024, large.Num("peakkb") / 1024);
  if (!display) {
    std::printf("| real-window figures | no display (run under xvfb-run) |\n");
    return 0;
  }
  std::printf("| peak resident memory, whole game in a real window, software renderer (unpaced) | %.1f MiB |\n",
              winGame.Num("peakkb") / 1024);
  std::printf("| peak resident memory, %d s in a real window, OpenGL 640x480 / 1280x960 | %.1f MiB / %.1f MiB |\n",
              cpuSeconds, gl1.Num("peakkb") / 1024, gl2.Num("peakkb") / 1024);
  if (peer)
    std::printf("| chromium-bsu peak resident memory, %d s, 640x480 / 1280x960 | %.1f MiB / %.1f MiB |\n", cpuSeconds,
                peer1.PeakKb / 1024.0, peer2.PeakKb / 1024.0);
  const std::vector<int> work = pace.Ints("work"), late = pace.Ints("late"), afterSlot = pace.Ints("afterslot");
  std::printf("| paced game in a real window, 640x480 software, play frames | %zu (%.0f s) |\n", work.size(),
              pace.Num("playwall"));
  std::printf("| frame work (logic, drawing, present; not the hold before the present) | %s; %d over 4 ms |\n",
              Distribution(work).c_str(), CountOver(work, 4000));
  std::printf("| present after its due time (frame start + the hold, at most 4 ms) | %s; %d over 2 ms |\n", Distribution(late).c_str(),
              CountOver(late, 2000));
  std::printf("| present after its slot (frame start) | %s; %d over 6 ms |\n", Distribution(afterSlot).c_str(),
              CountOver(afterSlot, 6000));
  const std::vector<int> causes = pace.Ints("latecauses"), latest = pace.Ints("latest");
  if (causes.size() == 3 && latest.size() == 4) {
    std::printf("| presents over 2 ms late, by the larger part: the frame's work past 4 ms / the present call over 2 ms (SDL's "
                "present into the window, a round trip to the X server) / the hold woke late | %d / %d / %d |\n",
                causes[0], causes[1], causes[2]);
    std::printf("| latest present | %.2f ms after its due time (%s; work before the present %.2f ms, present call %.2f ms with %.2f ms of "
                "main-thread CPU) |\n",
                latest[0] / 1000.0, pace.Text("latestwhere").c_str(), latest[1] / 1000.0, latest[2] / 1000.0,
                latest[3] / 1000.0);
  }
  const auto perPace = [&](int n) { return n * static_cast<double>(paceSeconds) / cpuSeconds; };
  std::printf("| the machine's floor: a bare thread sleeping to 60 Hz deadlines, %d s, wake-up after its deadline | "
              "%s; %d over 2 ms (%.0f per %d s) |\n",
              cpuSeconds, Distribution(floor.Late).c_str(), CountOver(floor.Late, 2000),
              perPace(CountOver(floor.Late, 2000)), paceSeconds);
  std::printf("| the machine's floor: the same thread working 1 ms after each wake-up, bursts that lost the core for "
              "over 2 ms | %d (%.0f per %d s); longest loss %.2f ms |\n",
              floor.Stalls, perPace(floor.Stalls), paceSeconds, floor.WorstStall / 1000.0);
  const std::vector<int> over = pace.Ints("overcauses");
  if (over.size() == 3)
    std::printf("| frames with work over 4 ms, by the main thread's account: preempted in it / a page read from disk / "
                "neither (its own work or a wait) | %d / %d / %d |\n",
                over[0], over[1], over[2]);
  const std::vector<int> workCpu = pace.Ints("workcpu");
  std::printf("| frame work, main-thread CPU (load-independent) | %s; %d over 4 ms |\n", Distribution(workCpu).c_str(),
              CountOver(workCpu, 4000));
  std::printf("| frame with the most main-thread CPU | %.2f ms (%s%s%s) |\n", 1000.0 * pace.Num("slowestcpu"),
              pace.Text("cpuwhere").c_str(), pace.Text("cpucause").empty() ? "" : "; ", pace.Text("cpucause").c_str());
  std::printf("| worst frame of the paced game | %.2f ms (%s%s%s) |\n", 1000.0 * pace.Num("slowest"),
              pace.Text("where").c_str(), pace.Text("cause").empty() ? "" : "; ", pace.Text("cause").c_str());
  for (const ChildResult* l : {&latency, &latencyBusy}) {
    const char* how = l == &latency ? "" : ", every core busy";
    std::printf("| input to picture in a real window (XTest press to the present of the first frame that read it%s) | %s |\n",
                how, Spread(l->Ints("inputlatency")).c_str());
    std::printf("| present spacing%s: off 1/60 s / hold before the present | %s / %s |\n", how,
                Spread(FromEven(l->Ints("presentgap"), 16667)).c_str(), Spread(l->Ints("presenthold")).c_str());
    std::printf("| sound request to its first sample in the mixer's stream (%s%s) | %s |\n", sound.Name.c_str(), how,
                Spread(l->Ints("soundlatency")).c_str());
    std::printf("| held shot's starts in the stream%s: off 5/60 s (the slots are whole milliseconds: 83 or 84 ms) | %s; %d over "
                "1 ms |\n",
                how, Spread(FromEven(l->Ints("shotgap"), 83333)).c_str(), CountOver(FromEven(l->Ints("shotgap"), 83333), 1000));
    std::printf("| sound blocks the device asked for over two blocks late%s | %d |\n", how, static_cast<int>(l->Num("lateblocks")));
  }
  auto cpu = [](const ChildResult& c) { return c.Num("playwall") > 0 ? 100.0 * c.Num("playcpu") / c.Num("playwall") : 0.0; };
  std::printf("| CPU per second of play, software 640x480 / 1280x960 | %.1f %% / %.1f %% |\n", cpu(pace), cpu(sw2));
  std::printf("| CPU per second of play, OpenGL 640x480 / 1280x960 | %.1f %% / %.1f %% |\n", cpu(gl1), cpu(gl2));
  if (peer)
    std::printf("| chromium-bsu CPU per second (its menu running, OpenGL) 640x480 / 1280x960 | %.1f %% / %.1f %% |\n",
                100.0 * peer1.CpuPerSecond, 100.0 * peer2.CpuPerSecond);
  return 0;
}
