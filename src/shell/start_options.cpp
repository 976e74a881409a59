/*
 * Turns the command line into one StartOptions in a single pass from left to right, and holds the
 * usage text. Help, version and the first argument that is not understood end the pass at once, so
 * whatever follows them is not looked at. The screen and headless options only fill in fields and
 * let the pass go on, so the last of several screen options wins. Nothing is printed and nothing
 * exits here; the caller has to act on Action.
 */
#include "shell/start_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The limit fits an int, so the narrowing cast in FrameCount loses nothing.
constexpr int kMaxHeadlessFrames = 10000000;

// A whole decimal number in 1..kMaxHeadlessFrames, or 0.
int FrameCount(const char* text) {
  // strtol would skip leading blanks and take a sign, so the first character must already be a
  // digit: " 5", "+5" and the empty string all give 0.
  if (!text || *text < '0' || *text > '9') return 0;
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  // A leftover character rejects "60x". A number too large for long comes back from strtol as
  // LONG_MAX, which is above the limit, so overflow needs no test of errno.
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
      // The condition has already found the count positive; the increment here steps over it so
      // that the loop does not read it as an option. With a missing or bad count, as in
      // "--headless 0", the branch is not taken and Bad names "--headless", not the number.
      o.HeadlessFrames = FrameCount(argv[++i]);
    } else {
      o.Action = START_BAD;
      // A long argument is cut to the 63 characters that fit before the terminating zero.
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
         "  --help, -h      this text\n"
         "  --version       the game's version\n"
         "\n"
         "Keys:\n"
         "  arrows, keypad 2 4 6 8  move; move the cursor in menus and name entry\n"
         "  Z          shoot; confirm in menus (button 1)\n"
         "  A          pause and go on (button 4)\n"
         "  X C S D Q W E, left Shift, left Ctrl, Tab\n"
         "             buttons 2, 3, 5..12: the option page can make any button the\n"
         "             shot or the pause button\n"
         "  Space      restart from the title at once, saving nothing\n"
         "  Escape     save and quit\n"
         "  Alt+Enter  switch window and full screen (the window can be resized freely)\n"
         "  A game controller: D-pad or left stick move; A B X Y, the shoulder buttons,\n"
         "  Back, Start and the stick presses are buttons 1..10, the triggers 11 and 12.\n"
         "While a replay plays:\n"
         "  1 2 3 4    1x, 2x, 4x, 8x speed\n"
         "  P          stop and go on\n"
         "  N          one frame while stopped (stops a running replay)\n"
         "  I          show the recorded input beside the play area\n"
         "In stage-select (practice) games and their replays:\n"
         "  H          show the hit boxes of the ship and the enemy bullets\n"
         "  L          half speed (every frame shown twice)\n"
         "\n"
         "Saves: save/ and replay/ in $XDG_DATA_HOME/korvane (~/.local/share/korvane),\n"
         "or in the current folder when it has its own save/ and replay/.\n";
}
