#include "platform/platform_hooks.h"
#include "runner_session.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/data_path.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/fps_display.h"
#include "shell/main_loop.h"

namespace fs = std::filesystem;

std::string ExeDir() {
  char buf[4096];
  return SysProgramFolder(buf, sizeof buf) < 0 ? std::string(".") : std::string(buf);
}

bool StartHeadlessGame(const std::string& dir, bool drawing, bool realClock) {
  if (SysEnterFolder(dir.c_str()) != 0) {
    std::fprintf(stderr, "runner: cannot enter %s\n", dir.c_str());
    return false;
  }
  SetHeadlessMode(1);
  if (!realClock) SetFakeClock(1, 0);
  SetupPlatform();
  if (StartPlatform() != 0) {
    std::fprintf(stderr, "runner: the platform did not start\n");
    return false;
  }
  SetRenderingEnabled(drawing ? 1 : 0);
  return true;
}

void StopHeadlessGame() { DxLib_End(); }

std::string MakeScratchRunDir(const std::string& dataDir) {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) return "";
  std::string pattern = (base / "korvane-run-XXXXXX").string();
  if (!SysMakeScratchFolder(pattern.data())) return "";
  const fs::path dir = pattern;
  fs::create_directory(dir / "save", ec);
  fs::create_directory(dir / "replay", ec);
  const fs::path data = fs::absolute(dataDir, ec);
  fs::create_directory_symlink(data, dir / "data", ec);
  // Where folders cannot be linked, the loaders are pointed at the data.
  if (ec) {
    ec.clear();
    SetDataFolder(data.string().c_str());
  }
  if (ec) {
    fs::remove_all(dir, ec);
    return "";
  }
  return dir.string();
}

void RemoveScratchRunDir(const std::string& dir) {
  // MakeScratchRunDir returns an empty string on failure, which may be passed here.
  if (dir.empty()) return;
  std::error_code ec;
  fs::remove_all(dir, ec);  // the data link goes, not what it points to
}
