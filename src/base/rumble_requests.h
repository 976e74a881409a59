// The pad's rumble, asked for like a sound: any part of the game raises the
// request during the frame and the main loop sends the strongest one asked
// for to the pad after the frame is drawn. Output only: the request is no
// part of the game's state, never hashed nor recorded, and nothing reads it
// back but the main loop.
#pragma once

enum RumbleKind {
  RUMBLE_NONE = 0,
  RUMBLE_SHIP_HIT = 1,   // a short pulse: the ship is hit
  RUMBLE_BOSS_DOWN = 2,  // a long one: a boss's last blast
};

extern int RumbleRequest;

inline void RequestRumble(int kind) {
  if (kind > RumbleRequest) RumbleRequest = kind;
}
