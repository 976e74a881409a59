// Drawing of the front end: background, page picture, the page's sprites
// and the cursor.
#include "base/clamp.h"
#include "base/game_state.h"
#include "frontend/front_end.h"
#include "frontend/replay_list.h"
#include "platform/platform.h"

namespace {

enum { CHOSEN_ROW_RIGHT = 500, CHOSEN_ROW_STEPS = 6 };

// A band behind the chosen row, under the page's text: bright at the cursor
// and fading out toward the right in steps.
void DrawChosenRow() {
  static const unsigned kBand[CHOSEN_ROW_STEPS] = {0x33468c, 0x2c3e7c, 0x25356a, 0x1e2c58, 0x182446, 0x131c36};
  if (FrontEnd.CursorX == NOWHERE) return;
  const int left = FrontEnd.CursorX - 4, top = FrontEnd.CursorY - 3, bottom = FrontEnd.CursorY + 15;
  if (left >= CHOSEN_ROW_RIGHT) return;
  const int step = (CHOSEN_ROW_RIGHT - left + CHOSEN_ROW_STEPS - 1) / CHOSEN_ROW_STEPS;
  for (int i = 0; i < CHOSEN_ROW_STEPS; ++i) {
    const int x0 = left + i * step, x1 = x0 + step < CHOSEN_ROW_RIGHT ? x0 + step : CHOSEN_ROW_RIGHT;
    if (x0 < x1) DrawBox(x0, top, x1, bottom, kBand[i], TRUE);
  }
  DrawBox(left, top, CHOSEN_ROW_RIGHT, top + 1, 0x5a70c0, TRUE);
  DrawBox(left, bottom - 1, CHOSEN_ROW_RIGHT, bottom, 0x0a0c18, TRUE);
}

}  // namespace

void DrawFrontEnd() {
  DrawGraph(128, 16, FrontEndGraphs.Background, TRUE);
  DrawChosenRow();
  const int page = MenuPage;
  if (page >= 0 && page <= PAGE_REPLAY_STAGE && FrontEndGraphs.Page[page] > 0)
    DrawGraph(128, 16, FrontEndGraphs.Page[page], TRUE);

  switch (page) {
    case PAGE_STAGE_SELECT:
      for (int i = 0; i < FrontEnd.SelectableStages && i < 5; ++i) DrawMenuSprite(FrontEnd.Sprites[i]);
      break;
    case PAGE_REPLAY_LIST:
      DrawReplayList(REPLAY_LIST_BROWSING);
      break;
    case PAGE_RANKING:
      for (const MenuSpriteRecord& s : FrontEnd.Sprites) DrawMenuSprite(s);
      break;
    case PAGE_OPTIONS:
      for (const MenuSpriteRecord& s : FrontEnd.Sprites) DrawMenuSprite(s);
      DrawGraph(344, 328, FrontEndGraphs.ScreenLabel[Clamp(FrontEnd.ScreenModeCopy, 0, 3)], TRUE);
      break;
    case PAGE_REPLAY_STAGE: {
      const int first = Clamp(FrontEnd.ReplayFirstStage, 0, STAGE_COUNT);
      const int last = Clamp(FrontEnd.ReplayLastStage, -1, 5);
      for (int i = first; i <= last; ++i) DrawMenuSprite(FrontEnd.Sprites[i]);
      break;
    }
    default:
      break;
  }

  if (FrontEnd.CursorX != NOWHERE) DrawGraph(FrontEnd.CursorX, FrontEnd.CursorY, FrontEndGraphs.Cursor, TRUE);
}
