// Korvane: program entry.
#include <cstdio>

#include "platform/platform.h"
#include "shell/game_folders.h"
#include "shell/main_loop.h"
#include "shell/start_options.h"

#ifndef KORVANE_VERSION
#define KORVANE_VERSION "unknown"
#endif
#ifndef KORVANE_INSTALL_DATADIR
#define KORVANE_INSTALL_DATADIR ""
#endif

// The exit status of a start that found no display (after one line saying
// what it tried); any other failed start of the platform gives -1.
constexpr int kExitNoDisplay = 3;

int main(int argc, char** argv) {
  const StartOptions options = ParseStartOptions(argc, argv);
  switch (options.Action) {
    case START_HELP:
      std::fputs(StartUsageText(), stdout);
      return 0;
    case START_VERSION:
      std::printf("Korvane %s\n", KORVANE_VERSION);
      return 0;
    case START_BAD:
      std::fprintf(stderr, "korvane: unknown option or bad value: %s\n%s", options.Bad, StartUsageText());
      return 2;
    default:
      break;
  }
  if (options.HeadlessFrames > 0) SetHeadlessMode(1);
  if (EnterGameFolders(KORVANE_INSTALL_DATADIR) != 0) return 1;
  ScreenModeOverride = options.ScreenMode;
  const int result = options.HeadlessFrames > 0 ? RunHeadlessGame(options.HeadlessFrames) : RunGame();
  return (result != 0 && DisplayMissing()) ? kExitNoDisplay : result;
}
