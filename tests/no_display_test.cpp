// A start of the game's window where no display answers: one line saying
// what was tried, a failed start-up and exit status 3, never a game that
// runs in no window at all. The first start, which asks about the screen
// before the window opens, ends the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/platform.h"
#include "test_env.h"

namespace {

// The environment of a session without a display; display is DISPLAY's
// value, or nullptr for none. A login session has its runtime folder (the
// run folder stands in), where a Wayland display would have its socket.
void NoDisplayEnvironment(const char* display) {
  char here[4096];
  if (getcwd(here, sizeof here)) setenv("XDG_RUNTIME_DIR", here, 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  if (display)
    setenv("DISPLAY", display, 1);
  else
    unsetenv("DISPLAY");
}

void StderrTo(const char* path) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0 || dup2(fd, 2) < 0) _exit(80);
  close(fd);
}

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

class NoDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = EnterScratchRunDir(); }
  void TearDown() override { LeaveScratchRunDir(dir_); }
  std::string dir_;
};

}  // namespace

TEST_F(NoDisplayTest, StartUpFailsWithOneLineNamingWhatWasTried) {
  const struct {
    const char* display;
    const char* said;
  } cases[] = {{nullptr, "DISPLAY unset"}, {":97", "DISPLAY=:97"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    EXPECT_EQ(RunInChild(false, [&] {
                NoDisplayEnvironment(c.display);
                StderrTo("said.txt");
                SetHeadlessMode(0);
                ChangeWindowMode(TRUE);
                if (DxLib_Init() != -1) _exit(1);
                if (!DisplayMissing()) _exit(2);
              }),
              "");
    const std::string said = ReadBytes("said.txt");
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find("Korvane: no display"), std::string::npos) << said;
    EXPECT_NE(said.find("video drivers tried:"), std::string::npos) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_NE(said.find("WAYLAND_DISPLAY unset"), std::string::npos) << said;
  }
}

// The game itself, at its first start (no screen file: the question comes
// first) and with a saved window mode.
TEST_F(NoDisplayTest, TheGameExitsWithItsStatusAtFirstStartAndLater) {
  const std::string game = std::string(KORVANE_RUN_DIR) + "/korvane";
  if (access(game.c_str(), X_OK) != 0) GTEST_SKIP() << "no game binary at " << game;
  for (bool firstStart : {true, false}) {
    SCOPED_TRACE(firstStart ? "first start" : "window mode saved");
    if (!firstStart) WriteBytes("save/screen.dat", "\x63\0\0\0\x01\0\0\0\0\0\0\0", 12);
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      alarm(20);  // kept across exec: a game that ran on would be stopped by it
      NoDisplayEnvironment(nullptr);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      StderrTo("said.txt");
      execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
      _exit(81);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 3);
    const std::string said = ReadBytes("said.txt");
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find("Korvane: no display"), std::string::npos) << said;
  }
}
