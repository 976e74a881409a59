// korvane --headless N: the real start-up and frames with no window, no sound
// and a clock that never waits, then Escape, so the game saves and quits
// through its own exit. An installation can be checked this way on a
// machine without a display.
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "shell/fps_display.h"
#include "shell/main_loop.h"
#include "shell/start_options.h"

int RunHeadlessGame(int frames) {
  SetHeadlessMode(1);
  SetFakeClock(1, 0);
  SetupPlatform();
  if (StartPlatform() == -1) return -1;
  int result = FRAME_CONTINUE;
  for (int frame = 1; result == FRAME_CONTINUE; ++frame) {
    if (frame >= frames) SetInjectedKey(KEY_INPUT_ESCAPE, 1);
    result = RunFrame();
    if (result != FRAME_CONTINUE) break;
    WaitNextFrame();
    if (ProcessMessage() != 0) result = FRAME_FAILED;
  }
  DxLib_End();
  return result == FRAME_SAVED_AND_QUIT ? 0 : 1;
}
