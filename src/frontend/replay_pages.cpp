// The replay list page and the replay stage page.
#include "base/game_state.h"
#include "frontend/front_end.h"
#include "frontend/replay_list.h"
#include "records/replay_record.h"
#include "stages/stage_script.h"

namespace {
enum { LIST_ROWS = 10, LIST_BACK_ROW = 9, STAGE_ROWS = 7, STAGE_BACK_ROW = 6 };
}

void ReplayListPage() {
  FrontEnd.CursorX = 140;
  BuildReplayList(REPLAY_LIST_BROWSING);
  MenuCursor(LIST_ROWS, REPLAY_LIST_FIRST_Y, 0);
  const int r = MenuConfirm();
  FrontEnd.Confirmed = r;
  if (r == 0) return;
  const int row = r - 1;
  if (row == LIST_BACK_ROW) {
    MenuPage = PAGE_TITLE;
    FrontEnd.Cursor = 0;
    return;
  }
  if (ReplayList.ReplaySlotEmpty[row]) return;
  // The file may have gone since the list was read: then the slot is empty.
  const int loaded = LoadReplay(row);
  if (loaded != 0) {
    ReplayList.ReplaySlotEmpty[row] = loaded == REPLAY_SLOT_NOT_OURS ? SLOT_NOT_OURS : SLOT_EMPTY;
    return;
  }
  MenuPage = PAGE_REPLAY_STAGE;
  FrontEnd.Cursor = 0;
}

void ReplayStagePage() {
  for (int i = 0; i < 6; ++i) {
    SetSprite(i, 284, MENU_FIRST_ROW_Y + MENU_ROW_SPACING * i, FrontEndGraphs.StageLabel[i]);
  }
  FrontEnd.ReplayFirstStage = Replay.FirstStage;
  FrontEnd.ReplayLastStage = Replay.LastStage;
  FrontEnd.CursorX = 260;
  MenuCursor(STAGE_ROWS, MENU_FIRST_ROW_Y, 0);
  if (FrontEnd.Cursor >= FrontEnd.ReplayFirstStage && FrontEnd.Cursor <= FrontEnd.ReplayLastStage)
    PrefetchStageSheets(FrontEnd.Cursor + 1, 1);
  const int r = MenuConfirm();
  FrontEnd.Confirmed = r;
  if (r == 0) return;
  const int row = r - 1;
  if (row == STAGE_BACK_ROW) {
    ReplayPlayback = 0;
    FrontEnd.Cursor = 0;
    MenuPage = PAGE_REPLAY_LIST;
    return;
  }
  // Only recorded stages start; a damaged range simply offers none.
  if (row >= FrontEnd.ReplayFirstStage && row <= FrontEnd.ReplayLastStage) StartReplayGame(row);
}
