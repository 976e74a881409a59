// Runner aid: a log of what happens on the play field while a scripted game
// runs, for checking a stage by its text: each enemy kind the first time it
// is seen, boss fights starting and ending, stage changes, and a line with
// the stage frame, score and live enemies every N frames.
#pragma once

#include <cstdio>

// Called after each frame; every > 0 adds the periodic line.
void WatchStage(std::FILE* out, int frame, int every);
// --watch-span F/V: WatchStage also prints each stretch of stage frames in
// which at least one enemy of that kind stands inside the play field, when
// it ends, with its length in frames (how long a big unit holds the player).
void WatchSpanOf(int family, int variant);
// The kinds seen, as "f/v" in order of their first appearance.
void PrintKindsSeen(std::FILE* out);
