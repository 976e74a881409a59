// The frames of play that the replay theatre and the practice aids run
// without showing them (several per displayed frame at 2x..8x): the digest
// sees each of them as it sees a shown one, and a kept-alive game keeps its
// ship alive before each, so a game gives the same digest at every speed.
#pragma once
#include "digest.h"

// frameCounter counts frames of play; it goes up by one per unshown frame.
void WatchUnshownFrames(GameDigest* digest, int* frameCounter, bool keepAlive);
void StopWatchingUnshownFrames();
