// Korvane: program entry.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/platform.h"
#include "platform/video_out.h"
#include "shell/game_folders.h"
#include "shell/main_loop.h"
#include "shell/start_options.h"
#include "shell/video_export.h"

#ifndef KORVANE_VERSION
// Used when the build passes no version, so that --version style output still has text to print.
#define KORVANE_VERSION "unknown"
#endif
#ifndef KORVANE_INSTALL_DATADIR
#define KORVANE_INSTALL_DATADIR ""
#endif

// The exit status of a start that found no display (after one line saying
// what it tried); any other failed start of the platform gives -1.
constexpr int kExitNoDisplay = 3;

std::string AbsolutePath(const char* path) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(path, ec);
  return ec ? std::string(path) : p.string();
}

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
  // The export's files are named from the folder it was started in, which
  // the start leaves for the save folder.
  VideoExportOptions video;
  if (options.Action == START_EXPORT_VIDEO) {
    video.Replay = AbsolutePath(options.ExportReplay);
    video.Out = AbsolutePath(options.ExportOut);
    video.FromStage = options.ExportStage;
    video.Scale = options.ExportScale;
  }
  // A build without the video encoder, or a machine without its libraries,
  // says so before it looks for data.
  if (options.Action == START_EXPORT_VIDEO && !VideoOutAvailable()) return ExportReplayVideo(video);
  if (options.HeadlessFrames > 0 || options.Action == START_EXPORT_VIDEO) SetHeadlessMode(1);
  if (EnterGameFolders(KORVANE_INSTALL_DATADIR) != 0) return 1;
  if (options.Action == START_EXPORT_VIDEO) return ExportReplayVideo(video);
  ScreenModeOverride = options.ScreenMode;
  if (options.NoRumble) SetRumbleEnabled(0);
  const int result = options.HeadlessFrames > 0 ? RunHeadlessGame(options.HeadlessFrames) : RunGame();
  return (result != 0 && DisplayMissing()) ? kExitNoDisplay : result;
}
