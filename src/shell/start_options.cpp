#include "shell/start_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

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
  StartOptions o = {START_PLAY, -1, 0, "", nullptr, nullptr, 0, 1, 0};
  bool videoOption = false;  // --from-stage or --video-2x, which only an export takes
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
    } else if (std::strcmp(a, "--export-video") == 0 && i + 2 < argc && argv[i + 1][0] && argv[i + 2][0]) {
      o.Action = START_EXPORT_VIDEO;
      o.ExportReplay = argv[++i];
      o.ExportOut = argv[++i];
    } else if (std::strcmp(a, "--from-stage") == 0 && i + 1 < argc && std::strlen(argv[i + 1]) == 1 &&
               argv[i + 1][0] >= '1' && argv[i + 1][0] <= '6') {
      o.ExportStage = argv[++i][0] - '0';
      videoOption = true;
    } else if (std::strcmp(a, "--no-rumble") == 0) {
      o.NoRumble = 1;
    } else if (std::strcmp(a, "--video-2x") == 0) {
      o.ExportScale = 2;
      videoOption = true;
    } else {
      o.Action = START_BAD;
      std::snprintf(o.Bad, sizeof o.Bad, "%s", a);
      return o;
    }
  }
  if (videoOption && o.Action != START_EXPORT_VIDEO) {
    o.Action = START_BAD;
    std::snprintf(o.Bad, sizeof o.Bad, "%s", o.ExportScale == 2 ? "--video-2x" : "--from-stage");
  }
  return o;
}

namespace {

// A key's name for the help: the label the player's keyboard gives the key
// in that position, else its name on a US keyboard. Upper case, since the
// game's pictures and texts name keys so.
const char* KeyName(int key, const char* usName, char* out, int size) {
  char label[32];
  if (GetKeyLabel(key, label, sizeof label) != 0) return usName;
  std::snprintf(out, static_cast<size_t>(size), "%s", label);
  return out;
}

}  // namespace

const char* StartUsageText() {
  // The game's keys and the replay's, by position, with their US names.
  struct HelpKey {
    int Key;
    const char* UsName;
  };
  static const HelpKey kKeys[] = {
      {KEY_INPUT_Z, "Z"}, {KEY_INPUT_A, "A"}, {KEY_INPUT_X, "X"}, {KEY_INPUT_C, "C"}, {KEY_INPUT_S, "S"},
      {KEY_INPUT_D, "D"}, {KEY_INPUT_Q, "Q"}, {KEY_INPUT_W, "W"}, {KEY_INPUT_E, "E"}, {KEY_INPUT_1, "1"},
      {KEY_INPUT_2, "2"}, {KEY_INPUT_3, "3"}, {KEY_INPUT_4, "4"}, {KEY_INPUT_P, "P"}, {KEY_INPUT_N, "N"},
      {KEY_INPUT_I, "I"}, {KEY_INPUT_H, "H"}, {KEY_INPUT_L, "L"},
  };
  constexpr int kCount = static_cast<int>(sizeof kKeys / sizeof kKeys[0]);
  static char labels[kCount][32];
  static const char* k[kCount];
  static char text[4096];
  if (text[0]) return text;
  for (int i = 0; i < kCount; ++i) k[i] = KeyName(kKeys[i].Key, kKeys[i].UsName, labels[i], sizeof labels[i]);
  std::snprintf(
      text, sizeof text,
      "usage: korvane [--window | --window2x | --fullscreen] [--no-rumble] [--headless FRAMES]\n"
      "       korvane --export-video REPLAY OUT.mp4 [--from-stage N] [--video-2x]\n"
      "       korvane --help | --version\n"
      "\n"
      "  --window        a 640 x 480 window, for this start only\n"
      "  --window2x      a 1280 x 960 window, for this start only\n"
      "  --fullscreen    full screen, for this start only\n"
      "                  (without these the saved screen mode is used; the option page\n"
      "                  changes it, and its first setting asks at every start)\n"
      "  --no-rumble     the game controller does not rumble (it does when the ship\n"
      "                  is hit and when a boss goes down, on pads that can)\n"
      "  --headless N    no window and no sound: run N frames, then save and quit as\n"
      "                  Escape does (checks an installation)\n"
      "  --export-video REPLAY OUT.mp4\n"
      "                  play a replay file (e.g. replay/replay_01.dat) unseen and write\n"
      "                  it as a video: the game's pictures and sound, H.264 and AAC in\n"
      "                  MP4 at 60 frames a second, faster than real time; nothing of\n"
      "                  your saves is read or changed\n"
      "  --from-stage N  the video starts at recorded stage N (1..6) of the replay\n"
      "  --video-2x      1280 x 960 with sharp pixels instead of 640 x 480\n"
      "  --help, -h      this text\n"
      "  --version       the game's version\n"
      "\n"
      "Keys work by their place on the keyboard. Each is named as this keyboard labels\n"
      "it (where the window system tells; else as on a US keyboard), with the key in\n"
      "that place on a US keyboard in brackets.\n"
      "  arrows, keypad 2 4 6 8  move; move the cursor in menus and name entry\n"
      "  %-10s shoot; confirm in menus (button 1) [Z]\n"
      "  %-10s pause and go on (button 4) [A]\n"
      "  %s %s %s %s %s %s %s, left Shift, left Ctrl, Tab   [X C S D Q W E]\n"
      "             buttons 2, 3, 5..12: the option page can make any button the\n"
      "             shot or the pause button\n"
      "  Space      restart from the title at once, saving nothing\n"
      "  Escape     save and quit\n"
      "  Alt+Enter  switch window and full screen (the window can be resized freely)\n"
      "  A game controller: D-pad or left stick move; A B X Y, LB RB, Back, Start and\n"
      "  the stick presses LS RS are buttons 1..10, the triggers LT RT 11 and 12: A\n"
      "  shoots, Y pauses, and Start pauses too while it is neither button.\n"
      "  Leaving the window or pulling the pad out pauses a game in play.\n"
      "While a replay plays:\n"
      "  %s %s %s %s    1x, 2x, 4x, 8x speed [1 2 3 4]\n"
      "  %-10s stop and go on [P]\n"
      "  %-10s one frame while stopped (stops a running replay) [N]\n"
      "  %-10s show the recorded input beside the play area [I]\n"
      "In stage-select (practice) games and their replays:\n"
      "  %-10s show the hit boxes of the ship and the enemy bullets [H]\n"
      "  %-10s half speed (every frame shown twice) [L]\n"
      "\n"
      "Saves: save/ and replay/ in $XDG_DATA_HOME/korvane (~/.local/share/korvane),\n"
      "or in the current folder when it has its own save/ and replay/.\n",
      k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], k[9], k[10], k[11], k[12], k[13], k[14], k[15],
      k[16], k[17]);
  return text;
}
