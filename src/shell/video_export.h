// korvane --export-video REPLAY OUT: a replay file played unseen, as the
// replay pages play it, into a video file of its pictures and sound. The
// game's own drawing and mixer make every frame, so the video shows and
// sounds exactly as the playback does; nothing is read from or written to
// the player's saves (the replay plays in a scratch folder of its own).
#pragma once

#include <string>

struct VideoExportOptions {
  std::string Replay;    // the replay file
  std::string Out;       // the video file (MP4)
  int FromStage = 0;     // 1..6: start at that recorded stage; 0: at the first one recorded
  int Scale = 1;         // 1: 640 x 480; 2: 1280 x 960 with sharp pixels
  bool Progress = true;  // a progress line on standard error
};

// Exit statuses of the export.
enum VideoExportExit {
  EXPORT_OK = 0,
  EXPORT_FAILED = 1,       // the platform, the scratch folder or the video file failed
  EXPORT_BAD_REPLAY = 3,   // not a replay of this game, damaged, or the stage was not recorded
  EXPORT_UNAVAILABLE = 4,  // this build cannot write video files, or their libraries are not installed
};

// Plays and writes; the data folder must be set already (as the game's
// start sets it), and both paths must hold from any current folder.
// Returns a VideoExportExit value.
int ExportReplayVideo(const VideoExportOptions& options);
