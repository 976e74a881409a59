/*
 * Finds the place of a score in a table ordered from best to worst, and inserts an entry there.
 */
#include "frontend/ranking.h"

int FindRankPosition(const ScoreFileRecord& table, int score, int stage) {
  for (int k = 0; k < RANK_COUNT; ++k) {
    if (table.Scores[k] < score) return k;
    // An entry with equal score and equal stage stays ahead of the new one.
    if (table.Scores[k] == score && table.Stages[k] < stage) return k;
  }
  return RANK_COUNT;
}

void InsertRanking(ScoreFileRecord& table, int position, const int* name, int score, int stage) {
  if (position < 0 || position >= RANK_COUNT) return;
  // Runs from the bottom up so that each rank is copied before it is overwritten.
  for (int k = RANK_COUNT - 1; k > position; --k) {
    for (int c = 0; c < NAME_LENGTH; ++c) table.Names[k][c] = table.Names[k - 1][c];
    table.Scores[k] = table.Scores[k - 1];
    table.Stages[k] = table.Stages[k - 1];
  }
  for (int c = 0; c < NAME_LENGTH; ++c) table.Names[position][c] = name[c];
  table.Scores[position] = score;
  table.Stages[position] = stage;
}
