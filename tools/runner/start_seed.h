// --seed N: a game started from the front end draws N as its seed instead
// of the clock reading. The game takes its seed from the clock when a game
// starts, so the runner sets the fake clock to N around every front-end
// frame and puts it back afterwards. A runner aid only: the game's rules are
// untouched and its replay records the seed it used.
#pragma once

// Call before the frame (and before starting a game by hand). Returns the
// shift applied to the fake clock, 0 when nothing was changed.
int PinClockForSeed(int seed);
// Call after the frame with the value PinClockForSeed returned.
void ReleaseClockForSeed(int shift);
