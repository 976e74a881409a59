// The list of the nine replay slots, shown by the replay list page and by
// the results scene when a replay is saved.
#pragma once

#include "frontend/front_end.h"
#include "records/replay_files.h"

enum { REPLAY_LIST_BROWSING = 0, REPLAY_LIST_SAVING = 1, REPLAY_LIST_FIRST_Y = 208 };

struct ReplaySlotRecord {
  int Name[5];
  int FinalScore;
  int LastStage;
  int AllCleared;
  MenuSpriteRecord Number;
  MenuSpriteRecord NameSprites[5];
  MenuSpriteRecord ScoreSprites[7];
  MenuSpriteRecord StageSprite;
};

struct ReplayListRecord {
  int ReplaySlotEmpty[REPLAY_SLOTS];
  ReplaySlotRecord Slots[REPLAY_SLOTS];
};

struct ReplayListGraphRecord {
  int FilledLabel;      // font_rep_003
  int EmptyBrowsing;    // font_rep_004
  int EmptySaving;      // font_rep_005
  int AllClear;
};

extern ReplayListRecord ReplayList;
extern ReplayListGraphRecord ReplayListGraphs;

void InitReplayList();
void BuildReplayList(int mode);
void DrawReplayList(int mode);
