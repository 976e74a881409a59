// Runner aid: a log of what happens on the play field while a scripted game
// runs, for checking a stage by its text: each enemy kind the first time it
// is seen, boss fights starting and ending, stage changes, and a line with
// the stage frame, score and live enemies every N frames.
#pragma once

#include <cstdio>

// Called after each frame; every > 0 adds the periodic line.
void WatchStage(std::FILE* out, int frame, int every);
// The kinds seen, as "f/v" in order of their first appearance.
void PrintKindsSeen(std::FILE* out);
