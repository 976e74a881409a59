// The key-repeat rule shared by the menus and the name grid: a direction
// acts in the frame it is pressed, again 21 frames later, then every second
// frame while it stays held.
#pragma once

#include "frontend/front_end.h"

// Advances one key by a frame; returns 1 when the key acts this frame.
inline int KeyRepeatStep(MenuKeyRecord& key, int pressed) {
  if (!pressed) {
    key.Held = 0;
    key.Delay = MENU_REPEAT_DELAY;
    key.Counter = 0;
    return 0;
  }
  if (!key.Held) {
    key.Held = 1;
    key.Counter = 0;
    return 1;
  }
  key.Counter += 1;
  if (key.Counter > key.Delay) {
    key.Counter = 0;
    key.Delay = 1;
    return 1;
  }
  return 0;
}

// The state a key starts in at every reset: held (so a key held through a
// restart acts nothing until released) and no delay (a held direction
// repeats at once).
inline void ResetHeldKey(MenuKeyRecord& key) {
  key.Held = 1;
  key.Counter = 0;
  key.Delay = 0;
}
