#include "platform/platform_hooks.h"
#include "test_env.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/game_state.h"
#include "platform/data_path.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/fps_display.h"
#include "shell/main_loop.h"

namespace fs = std::filesystem;

// Holds a single directory, so each enter needs its leave before the next enter.
static std::string g_oldCwd;

std::string EnterScratchRunDir(bool withSaveDirs) {
  std::error_code ec;
  std::string pattern = fs::temp_directory_path(ec).string() + "/korvane-test-XXXXXX";
  if (ec || !SysMakeScratchFolder(pattern.data())) return "";
  const std::string dir = pattern;
  if (withSaveDirs) {
    fs::create_directory(dir + "/save");
    fs::create_directory(dir + "/replay");
  }
  const fs::path data = fs::path(KORVANE_RUN_DIR) / "data";
  // Where folders cannot be linked, the loaders are pointed at the data.
  if (fs::exists(data)) fs::create_directory_symlink(fs::canonical(data), dir + "/data", ec);
  if (ec && fs::exists(data)) SetDataFolder(fs::canonical(data).string().c_str());
  g_oldCwd = fs::current_path().string();
  fs::current_path(dir);
  return dir;
}

void LeaveScratchRunDir(const std::string& dir) {
  if (!g_oldCwd.empty()) fs::current_path(g_oldCwd);
  std::error_code ec;
  // Removes the data link itself, not the files it points to.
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

void FlipUntilPictureMemory(long long bytes) {
  for (int i = 0; i < 2000 && GetPictureMemoryBytes() < bytes; ++i) {
    ASSERT_EQ(WaitForDecodeWorker(kDecodeWorkerWaitMs), 0) << "the decode worker stayed busy";
    ScreenFlip();
  }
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

// Stops at the first result other than FRAME_CONTINUE and returns it.
int HeadlessGameTest::RunFrames(int n) {
  int r = FRAME_CONTINUE;
  for (int i = 0; i < n && r == FRAME_CONTINUE; ++i) {
    r = RunFrame();
    WaitNextFrame();
  }
  return r;
}
