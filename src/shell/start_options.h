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
};

struct StartOptions {
  int Action;
  int ScreenMode;      // 1, 2 or 3 for this start; -1: as saved (mode 0 asks)
  int HeadlessFrames;  // > 0: run this many frames with no window or sound, then save and quit as Escape does
  char Bad[64];        // the option that was not understood
};

StartOptions ParseStartOptions(int argc, const char* const* argv);
const char* StartUsageText();

// The headless run of --headless: returns the exit status (0 once the game
// has saved and quit).
int RunHeadlessGame(int frames);
