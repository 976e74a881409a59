// Test-only help of the runner: keeps the ship from being destroyed so that a
// scripted run can fly a whole stage. The game itself has no such switch; only
// the runner calls this, between frames.
#pragma once

// Before a frame: the ship counts as freshly respawned, so hits from bullets
// and enemies are ignored for that frame (it blinks as after a respawn).
void KeepShipAlive();
