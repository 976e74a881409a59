// The game's command line. No option changes the rules: the screen options
// pick the display for this start only (the saved screen mode is kept and
// written back as it was), and the headless run is a smoke test of an
// installation.
#pragma once

enum StartAction {
  START_PLAY = 0,
  START_HELP,
  START_VERSION,
  START_BAD,  // an unknown option or a bad value: usage on stderr, exit 2
  START_EXPORT_VIDEO,  // --export-video REPLAY OUT: a replay into a video file, no window
};

struct StartOptions {
  int Action;
  int ScreenMode;      // 1, 2 or 3 for this start; -1: as saved (mode 0 asks)
  int HeadlessFrames;  // > 0: run this many frames with no window or sound, then save and quit as Escape does
  char Bad[64];        // the option that was not understood
  const char* ExportReplay;  // --export-video's replay file and video file
  const char* ExportOut;
  int ExportStage;           // --from-stage N (1..6); 0: the first recorded stage
  int ExportScale;           // 2 with --video-2x, else 1
  int NoRumble;              // --no-rumble: the pad does not rumble in this run
};

StartOptions ParseStartOptions(int argc, const char* const* argv);
const char* StartUsageText();

// The headless run of --headless: returns the exit status (0 once the game
// has saved and quit).
int RunHeadlessGame(int frames);
