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
// --watch-set S:A-B: WatchStage also prints the stretch in which any
// fighting enemy that came on while stage S's timeline was at frames A..B
// (the units of a set piece, whatever their kind) stands inside the play
// field, from the first one's arrival to the last one's leaving; gaps of up
// to 60 frames with none inside count as held, and the longest is printed.
void WatchSetPiece(int stage, int first, int last);
// The kinds seen, as "f/v" in order of their first appearance.
void PrintKindsSeen(std::FILE* out);
