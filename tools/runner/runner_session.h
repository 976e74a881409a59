// The runner's way of driving the real game: the platform started headless
// on the fake clock, one call per frame of the main loop, and scratch run
// directories so a verification never touches the player's files.
#pragma once
#include <string>

#include "shell/replay_run.h"

// The folder of the runner binary (its run directory in a build).
std::string ExeDir();

// Enters dir and starts the platform headless on the fake clock (unless
// realClock); drawing off skips the pixels at the platform level only.
// Returns false when the folder or the platform does not start.
bool StartHeadlessGame(const std::string& dir, bool drawing, bool realClock);
// One frame of the main loop with its pacing: StepGame (shell/replay_run.h).
void StopHeadlessGame();

// A new folder under the system's temporary folder with empty save/ and
// replay/ and data/ linked to dataDir. Empty string on failure.
std::string MakeScratchRunDir(const std::string& dataDir);
void RemoveScratchRunDir(const std::string& dir);
