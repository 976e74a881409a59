#include "shell/start_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaxHeadlessFrames = 10000000;

// A whole decimal number in 1..kMaxHeadlessFrames, or 0.
int FrameCount(const char* text) {
  if (!text || *text < '0' || *text > '9') return 0;
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  if (*end != 0 || n < 1 || n > kMaxHeadlessFrames) return 0;
  return static_cast<int>(n);
}

}  // namespace

StartOptions ParseStartOptions(int argc, const char* const* argv) {
  StartOptions o = {START_PLAY, -1, 0, ""};
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
      o.Action = START_HELP;
      return o;
    } else if (std::strcmp(a, "--version") == 0) {
      o.Action = START_VERSION;
      return o;
    } else if (std::strcmp(a, "--window") == 0) {
      o.ScreenMode = 1;
    } else if (std::strcmp(a, "--window2x") == 0) {
      o.ScreenMode = 2;
    } else if (std::strcmp(a, "--fullscreen") == 0) {
      o.ScreenMode = 3;
    } else if (std::strcmp(a, "--headless") == 0 && i + 1 < argc && FrameCount(argv[i + 1]) > 0) {
      o.HeadlessFrames = FrameCount(argv[++i]);
    } else {
      o.Action = START_BAD;
      std::snprintf(o.Bad, sizeof o.Bad, "%s", a);
      return o;
    }
  }
  return o;
}

const char* StartUsageText() {
  return "usage: korvane [--window | --window2x | --fullscreen] [--headless FRAMES]\n"
         "       korvane --help | --version\n"
         "\n"
         "  --window        a 640 x 480 window, for this start only\n"
         "  --window2x      a 1280 x 960 window, for this start only\n"
         "  --fullscreen    full screen, for this start only\n"
         "                  (without these the saved screen mode is used; the option page\n"
         "                  changes it, and its first setting asks at every start)\n"
         "  --headless N    no window and no sound: run N frames, then save and quit as\n"
         "                  Escape does (checks an installation)\n"
         "  --help          this text\n"
         "  --version       the game's version\n"
         "\n"
         "Keys: arrows or numeric keypad move, Z shoots, A pauses (both can be changed on\n"
         "the option page), Space restarts, Escape saves and quits.\n"
         "Alt+Enter switches window and full screen; the window can be resized freely.\n"
         "Saves: save/ and replay/ in $XDG_DATA_HOME/korvane (~/.local/share/korvane),\n"
         "or in the current folder when it has its own save/ and replay/.\n";
}
