// The five-entry ranking held in the score file.
#pragma once

#include "records/save_files.h"

// The rank a score reaching the given stage takes: the first rank whose
// score is lower, or equal with a lower stage. RANK_COUNT when it does not
// rank.
int FindRankPosition(const ScoreFileRecord& table, int score, int stage);

// Moves the ranks from position down by one (the last falls off) and writes
// the entry at position. Positions outside 0..4 change nothing.
void InsertRanking(ScoreFileRecord& table, int position, const int* name, int score, int stage);
