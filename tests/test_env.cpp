#include "platform/platform_hooks.h"
#include "test_env.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/platform.h"
#include "shell/fps_display.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"

namespace fs = std::filesystem;

static std::string g_oldCwd;

std::string EnterScratchRunDir(bool withSaveDirs) {
  char tmpl[] = "/tmp/korvane-test-XXXXXX";
  const char* made = mkdtemp(tmpl);
  if (!made) return "";
  const std::string dir = made;
  if (withSaveDirs) {
    fs::create_directory(dir + "/save");
    fs::create_directory(dir + "/replay");
  }
  const fs::path data = fs::path(KORVANE_RUN_DIR) / "data";
  std::error_code ec;
  if (fs::exists(data)) fs::create_directory_symlink(fs::canonical(data), dir + "/data", ec);
  g_oldCwd = fs::current_path().string();
  fs::current_path(dir);
  return dir;
}

void LeaveScratchRunDir(const std::string& dir) {
  if (!g_oldCwd.empty()) fs::current_path(g_oldCwd);
  std::error_code ec;
  if (!dir.empty()) fs::remove_all(dir, ec);
}

void WriteBytes(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void HeadlessPlatformTest::SetUp() {
  dir_ = EnterScratchRunDir(false);
  SetHeadlessMode(1);
  ASSERT_EQ(DxLib_Init(), 0);
}

void HeadlessPlatformTest::TearDown() {
  DxLib_End();
  LeaveScratchRunDir(dir_);
}

void HeadlessGameTest::SetUp() {
  dir_ = EnterScratchRunDir();
  SetHeadlessMode(1);
  SetFakeClock(1, 0);
  ClearInjectedKeys();
  GameScene = 0;
  SetupPlatform();
  ASSERT_EQ(StartPlatform(), 0);
}

void HeadlessGameTest::TearDown() {
  ClearInjectedKeys();
  DxLib_End();
  ResourcesLoaded = 0;
  LeaveScratchRunDir(dir_);
}

int HeadlessGameTest::RunFrames(int n) {
  int r = FRAME_CONTINUE;
  for (int i = 0; i < n && r == FRAME_CONTINUE; ++i) {
    r = RunFrame();
    WaitNextFrame();
  }
  return r;
}

// The user a player's game runs as: nobody when the tests run as root, else
// the tests' own user. False when there is no such user.
bool PlayerUser(uid_t* uid, gid_t* gid) {
  if (geteuid() != 0) {
    *uid = geteuid();
    *gid = getegid();
    return true;
  }
  const passwd* pw = getpwnam("nobody");
  if (!pw) return false;
  *uid = pw->pw_uid;
  *gid = pw->pw_gid;
  return true;
}

pid_t StartChild(bool asPlayer, const std::function<void()>& body) {
  uid_t uid = 0;
  gid_t gid = 0;
  if (asPlayer && !PlayerUser(&uid, &gid)) return -1;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  alarm(10);
  if (asPlayer && geteuid() == 0) {
    if (setgroups(0, nullptr) != 0 || setresgid(gid, gid, gid) != 0 || setresuid(uid, uid, uid) != 0) _exit(90);
  }
  body();
  _exit(0);
}

std::string WaitChild(pid_t pid) {
  if (pid < 0) return "no child (no user to run as, or fork failed)";
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) return "the child ended by signal " + std::to_string(WTERMSIG(status));
  if (WEXITSTATUS(status) == 90) return "could not change user";
  if (WEXITSTATUS(status) != 0) return "the child exited " + std::to_string(WEXITSTATUS(status));
  return "";
}

std::string RunInChild(bool asPlayer, const std::function<void()>& body) {
  return WaitChild(StartChild(asPlayer, body));
}
