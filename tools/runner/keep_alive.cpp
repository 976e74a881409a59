#include "keep_alive.h"

#include "field/player.h"

void KeepShipAlive() {
  // The ship's update takes one off before the hits are judged, so 2 leaves
  // it invincible through the whole frame.
  if (PlayerState.InvincibleTimer < 2) PlayerState.InvincibleTimer = 2;
}
