#include "frontend/rumble.h"

#include "platform/platform.h"

int RumbleRequest = RUMBLE_NONE;

RumblePulse RumblePulseOf(int kind) {
  switch (kind) {
    case RUMBLE_SHIP_HIT: return {60, 180};
    case RUMBLE_BOSS_DOWN: return {100, 900};
    default: return {0, 0};
  }
}

void PlayRequestedRumble() {
  const int kind = RumbleRequest;
  RumbleRequest = RUMBLE_NONE;
  if (kind == RUMBLE_NONE) return;
  const RumblePulse pulse = RumblePulseOf(kind);
  RumblePad(pulse.Strength, pulse.Milliseconds);
}
