// Sends the frame's rumble request to the pad (see base/rumble_requests.h).
#pragma once

#include "base/rumble_requests.h"

// How strong (0..100) and how long (milliseconds) each kind of rumble is.
struct RumblePulse {
  int Strength;
  int Milliseconds;
};
RumblePulse RumblePulseOf(int kind);

// Once per frame, after the sounds: the strongest request of the frames
// since the last call goes to the pad; the request is cleared.
void PlayRequestedRumble();
