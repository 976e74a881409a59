// The latency probe of the benchmark, for a game in a real window on an X
// server: a thread of its own presses the arrow keys through the server's
// test extension (XTest) at random moments, as a player's keyboard would,
// while the game plays (the bench holds the shot with --hold). Per press, input to picture:
// from the moment the press was sent to the end of the present of the
// first frame that read the key down (that frame moved the ship and drew
// it). Per frame, the spacing of the presents; per sound played, request
// to its first sample in the mixer's stream, and the spacing of the held
// shot's starts.
#pragma once

// Starts the key thread: `presses` presses of Left and Right in turn, each
// 200 to 300 ms after the last, held 50 ms. False without a display or
// the X libraries.
bool StartInputProbe(int presses);
// After each RunFrame of the probed run.
void ObserveInputProbeFrame(bool inPlay);
// Waits for the key thread and prints "probe NAME VALUES..." lines.
void FinishInputProbe();
