// The clock's start-up and wait, and the ends that come from outside (a
// display gone, a request to stop), on Linux (the rest is system_posix.cpp).
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

namespace {

// What the display's loss says and ends with, and the process that says it.
char LostLine[512];
int LostLineBytes = 0;
int LostStatus = 1;
pid_t LostSayer = 0;

// Xlib's handler of a broken connection (it takes the Display, unused here):
// Xlib's own would exit(), which runs the program's shut-down.
int EndOnLostConnection(void*) {
  if (getpid() == LostSayer && LostLineBytes > 0) {
    const ssize_t ignored = write(2, LostLine, static_cast<size_t>(LostLineBytes));
    (void)ignored;
  }
  _exit(LostStatus);
}

using ConnectionLostHandler = int (*)(void*);
using SetConnectionLostHandler = ConnectionLostHandler (*)(ConnectionLostHandler);

}  // namespace

// SDL loads Xlib itself when its X11 driver starts: the handler is set in the
// library already loaded (it is one for every connection of the process), and
// nothing is loaded where the driver is another.
void SysEndOnDisplayLoss(const char* line, int status) {
  const int n = std::snprintf(LostLine, sizeof LostLine, "%s\n", line);
  LostLineBytes = n < 0 ? 0 : (n < static_cast<int>(sizeof LostLine) ? n : static_cast<int>(sizeof LostLine) - 1);
  LostStatus = status;
  LostSayer = getpid();
  // A write to the broken connection must come back as a failure Xlib
  // reports to the handler, not end the program silently.
  struct sigaction was;
  if (sigaction(SIGPIPE, nullptr, &was) == 0 && was.sa_handler == SIG_DFL) signal(SIGPIPE, SIG_IGN);
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!x11) return;
  if (void* set = dlsym(x11, "XSetIOErrorHandler"))
    reinterpret_cast<SetConnectionLostHandler>(set)(EndOnLostConnection);
  dlclose(x11);
}

namespace {

// The question box's thread's list of child processes: on X11 SDL shows the
// box from a process of its own, started from the thread that asks.
char QuestionChildren[64];
struct sigaction KeptStopHandling[2];
constexpr int kStopSignals[2] = {SIGTERM, SIGINT};

// In the signal's handler: only calls that are safe there.
void EndQuestion(int) {
  const int fd = open(QuestionChildren, O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    char list[512];
    const ssize_t n = read(fd, list, sizeof list - 1);
    close(fd);
    pid_t pid = 0;
    for (ssize_t i = 0; i <= n; ++i) {
      if (i < n && list[i] >= '0' && list[i] <= '9') {
        pid = pid * 10 + (list[i] - '0');
      } else {
        if (pid > 0) kill(pid, SIGKILL);
        pid = 0;
      }
    }
  }
  _exit(0);
}

}  // namespace

void SysStopEndsQuestion(int on) {
  if (on) {
    std::snprintf(QuestionChildren, sizeof QuestionChildren, "/proc/self/task/%d/children", static_cast<int>(gettid()));
    struct sigaction end {};
    end.sa_handler = EndQuestion;
    sigemptyset(&end.sa_mask);
    for (int i = 0; i < 2; ++i) sigaction(kStopSignals[i], &end, &KeptStopHandling[i]);
  } else {
    for (int i = 0; i < 2; ++i) sigaction(kStopSignals[i], &KeptStopHandling[i], nullptr);
  }
}

void* SysLoadLibrary(const char* name) { return dlopen(name, RTLD_NOW | RTLD_LOCAL); }

void* SysLibraryFunction(void* library, const char* name) { return library ? dlsym(library, name) : nullptr; }
