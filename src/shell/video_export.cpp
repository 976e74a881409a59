#include "shell/video_export.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

#include "base/game_state.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/video_out.h"
#include "records/run_folder_lock.h"
#include "shell/main_loop.h"
#include "shell/replay_run.h"
#include "shell/theatre.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSamplesPerFrame = 44100 / 60;  // the mixer's stereo frames in one frame of play
constexpr int kMaxFrames = 6 * 42000 + 20000;  // every recordable frame and the stage clears
constexpr int kProgressEvery = 30;

// A new folder under the system's temporary folder with empty save/ and
// replay/, the player's alone; "" when none can be made.
fs::path MakeScratchFolder() {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) return {};
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[64];
    std::snprintf(name, sizeof name, "korvane-export-%08x%08x", random(), random());
    const fs::path dir = base / name;
    if (!fs::create_directory(dir, ec)) {
      if (ec) return {};
      continue;  // taken: another name
    }
    fs::permissions(dir, fs::perms::owner_all, ec);
    fs::create_directory(dir / "save", ec);
    if (!ec) fs::create_directory(dir / "replay", ec);
    if (ec) {
      fs::remove_all(dir, ec);
      return {};
    }
    return dir;
  }
  return {};
}

struct ExportRun {
  const VideoExportOptions* Options = nullptr;
  int FirstStage = 0, LastStage = 0;
  int Frames = 0;  // pictures written
  bool Started = false;
  bool Failed = false;
  std::chrono::steady_clock::time_point Start;
  int16_t Sound[kSamplesPerFrame * 2] = {};
};

// The sounds of the pages on the way (cursor steps) are mixed and dropped,
// so the video starts with the playback's own.
void DropMenuSound(void* context) {
  ExportRun& run = *static_cast<ExportRun*>(context);
  RenderMixedSound(run.Sound, kSamplesPerFrame);
}

void ShowProgress(const ExportRun& run, bool last) {
  if (!run.Options->Progress) return;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - run.Start).count();
  const int videoSeconds = run.Frames / 60;
  const double speed = seconds > 0 ? run.Frames / 60.0 / seconds : 0.0;
  std::fprintf(stderr, "\rexport: stage %d (recorded %d-%d), %d:%02d of video, %.1fx real time   %s",
               StageNumber >= 1 && StageNumber <= 6 ? StageNumber : run.LastStage + 1, run.FirstStage + 1,
               run.LastStage + 1, videoSeconds / 60, videoSeconds % 60, speed, last ? "\n" : "");
  std::fflush(stderr);
}

// Every displayed frame of play becomes a picture and its 735 frames of
// sound; the playback ends when the game leaves play for the results.
bool AfterExportFrame(void* context, int) {
  ExportRun& run = *static_cast<ExportRun*>(context);
  if (GameScene != SCENE_PLAY) {
    RenderMixedSound(run.Sound, kSamplesPerFrame);
    return !run.Started;  // before its first frame, the playback has not begun
  }
  run.Started = true;
  RenderMixedSound(run.Sound, kSamplesPerFrame);
  if (WriteVideoFrame(OffscreenScreen) != 0 || WriteVideoSound(run.Sound, kSamplesPerFrame) != 0) {
    run.Failed = true;
    return false;
  }
  ++run.Frames;
  if (run.Frames % kProgressEvery == 0) ShowProgress(run, false);
  return true;
}

int PlayInto(const VideoExportOptions& options, int first, int last, int stage) {
  SetHeadlessMode(1);
  SetFakeClock(1, 0);
  SetupPlatform();
  if (StartPlatform() == -1) {
    std::fprintf(stderr, "korvane: the platform did not start\n");
    DxLib_End();
    return EXPORT_FAILED;
  }
  SetRenderingEnabled(1);
  HoldSoundOutput(1);  // the mixer runs only as the export asks it to
  char error[256] = "";
  if (OpenVideoOut(options.Out.c_str(), 640, 480, options.Scale, error, sizeof error) != 0) {
    std::fprintf(stderr, "korvane: %s: %s\n", options.Out.c_str(), error);
    DxLib_End();
    return EXPORT_FAILED;
  }

  ExportRun run;
  run.Options = &options;
  run.FirstStage = first;
  run.LastStage = last;
  run.Start = std::chrono::steady_clock::now();
  ReplayRunHooks hooks;
  hooks.Context = &run;
  hooks.MenuFrame = DropMenuSound;
  hooks.AfterFrame = AfterExportFrame;
  int result = FRAME_CONTINUE;
  const bool taken = PlayReplayFromTitle(stage, kMaxFrames, hooks, &result);
  const bool closed = CloseVideoOut() == 0;
  ShowProgress(run, true);
  DxLib_End();
  // A video that did not come out whole is not left behind.
  std::error_code ec;
  if (!taken || !run.Started) {
    std::fprintf(stderr, "korvane: %s: the replay did not start\n", options.Replay.c_str());
    fs::remove(options.Out, ec);
    return EXPORT_BAD_REPLAY;
  }
  if (run.Failed || !closed) {
    std::fprintf(stderr, "korvane: %s: the video could not be written\n", options.Out.c_str());
    fs::remove(options.Out, ec);
    return EXPORT_FAILED;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - run.Start).count();
  std::printf("%s: %d frames (%d:%02d.%02d at 60 fps), %dx%d, in %.1f s\n", options.Out.c_str(), run.Frames,
              run.Frames / 3600, run.Frames / 60 % 60, run.Frames % 60 * 100 / 60, 640 * options.Scale,
              480 * options.Scale, seconds);
  return EXPORT_OK;
}

}  // namespace

int ExportReplayVideo(const VideoExportOptions& options) {
  if (!VideoOutAvailable()) {
    std::fprintf(stderr, "korvane: --export-video: %s\n", VideoOutAbsence());
    return EXPORT_UNAVAILABLE;
  }
  std::vector<uint8_t> bytes;
  std::string bad = ReadReplayBytes(options.Replay, bytes);
  if (bad.empty()) bad = CheckReplayBytes(bytes);
  if (!bad.empty()) {
    std::fprintf(stderr, "korvane: %s: %s\n", options.Replay.c_str(), bad.c_str());
    return EXPORT_BAD_REPLAY;
  }
  const int first = ReplayBytesFirstStage(bytes), last = ReplayBytesLastStage(bytes);
  const int stage = options.FromStage <= 0 ? first : options.FromStage - 1;
  if (stage < first || stage > last) {
    std::fprintf(stderr, "korvane: %s: stage %d was not recorded (stages %d-%d)\n", options.Replay.c_str(), stage + 1,
                 first + 1, last + 1);
    return EXPORT_BAD_REPLAY;
  }
  std::error_code ec;
  const fs::path home = fs::current_path(ec);
  const fs::path dir = MakeScratchFolder();
  if (dir.empty()) {
    std::fprintf(stderr, "korvane: cannot make a scratch folder to play the replay in\n");
    return EXPORT_FAILED;
  }
  {
    std::ofstream out(dir / "replay" / "replay_01.dat", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  fs::current_path(dir, ec);
  int result = EXPORT_FAILED;
  if (ec) {
    std::fprintf(stderr, "korvane: cannot enter %s\n", dir.string().c_str());
  } else {
    SetNoSaveFolder(0);  // the scratch folder's own, whatever the player's folder allowed
    result = PlayInto(options, first, last, stage);
  }
  fs::current_path(home, ec);
  fs::remove_all(dir, ec);
  return result;
}
