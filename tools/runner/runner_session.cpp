/*
 * Finds the runner's folder, starts, steps and stops the headless game, and makes throwaway
 * folders to run it in. Starting changes the working directory of the whole process, so relative
 * paths used afterwards are looked up in the game's folder.
 */
#include "runner_session.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "platform/platform.h"
#include "shell/fps_display.h"
#include "shell/main_loop.h"

namespace fs = std::filesystem;

std::string ExeDir() {
  char buf[4096];
  // readlink adds no terminating zero; the byte held back leaves room for it.
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  buf[n] = 0;
  char* slash = std::strrchr(buf, '/');
  if (slash) *slash = 0;
  return buf;
}

bool StartHeadlessGame(const std::string& dir, bool drawing, bool realClock) {
  if (chdir(dir.c_str()) != 0) {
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

int StepGame() {
  const int result = RunFrame();
  // Any other result goes back at once, with no pacing or message handling after it.
  if (result != FRAME_CONTINUE) return result;
  WaitNextFrame();
  if (ProcessMessage() != 0) return FRAME_FAILED;
  return FRAME_CONTINUE;
}

void StopHeadlessGame() { DxLib_End(); }

std::string MakeScratchRunDir(const std::string& dataDir) {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) return "";
  std::string pattern = (base / "korvane-run-XXXXXX").string();
  // mkdtemp replaces the X's in pattern itself, which then names the new folder.
  if (!mkdtemp(pattern.data())) return "";
  const fs::path dir = pattern;
  fs::create_directory(dir / "save", ec);
  fs::create_directory(dir / "replay", ec);
  // The target is made absolute because a relative link would be resolved from the scratch folder.
  fs::create_directory_symlink(fs::absolute(dataDir, ec), dir / "data", ec);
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
