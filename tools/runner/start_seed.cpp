#include "platform/platform_hooks.h"
#include "start_seed.h"

#include "base/game_state.h"
#include "platform/platform.h"

int PinClockForSeed(int seed) {
  if (GameScene != SCENE_FRONT_END) return 0;
  const int shift = seed - GetNowCount();
  AdvanceFakeClock(shift);
  return shift;
}

void ReleaseClockForSeed(int shift) {
  if (shift != 0) AdvanceFakeClock(-shift);
}
