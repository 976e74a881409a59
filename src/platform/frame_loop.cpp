// The main loop on a desktop: each frame waits for its own slot.
#include "platform/platform.h"

int RunFrameLoop(int (*frame)(), void (*end)()) {
  while (frame() == 0) {
  }
  end();
  return 0;
}
