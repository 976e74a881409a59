// The list of the nine replay slots, shown by the replay list page and by
// the results scene when a replay is saved.
#pragma once

#include "frontend/front_end.h"
#include "records/replay_files.h"

enum { REPLAY_LIST_BROWSING = 0, REPLAY_LIST_SAVING = 1, REPLAY_LIST_FIRST_Y = 208 };

// ReplaySlotEmpty's values. A slot whose file is there but not the game's
// to use (see REPLAY_SLOT_NOT_OURS) counts as empty, for it holds no replay
// to play; in both lists it shows the browsing list's empty label and the
// dimmed number, and it cannot be chosen to save into.
enum { SLOT_FILLED = 0, SLOT_EMPTY = 1, SLOT_NOT_OURS = 2 };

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
  int ReplaySlotEmpty[REPLAY_SLOTS];  // SLOT_FILLED, SLOT_EMPTY or SLOT_NOT_OURS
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
