// Drawing of the front end: background, page picture, the page's sprites
// and the cursor.
#include "frontend/front_end.h"
#include "platform/platform.h"
#include "records/replay_list.h"
#include "shell/clamp.h"
#include "shell/game_state.h"

// Paints from back to front: background, page picture, the page's sprites, then the cursor on top.
void DrawFrontEnd() {
  DrawGraph(128, 16, FrontEndGraphs.Background, TRUE);
  const int page = MenuPage;
  // A handle of 0 means no picture, either because the page has none or because its load failed,
  // so just the background shows.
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
      // The whole array can be walked, as DrawMenuSprite skips hidden entries.
      for (const MenuSpriteRecord& s : FrontEnd.Sprites) DrawMenuSprite(s);
      break;
    case PAGE_OPTIONS:
      for (const MenuSpriteRecord& s : FrontEnd.Sprites) DrawMenuSprite(s);
      DrawGraph(344, 328, FrontEndGraphs.ScreenLabel[Clamp(FrontEnd.ScreenModeCopy, 0, 3)], TRUE);
      break;
    case PAGE_REPLAY_STAGE: {
      // The two clamps keep the index within 0..5, and a last stage of -1 draws nothing.
      const int first = Clamp(FrontEnd.ReplayFirstStage, 0, 6);
      const int last = Clamp(FrontEnd.ReplayLastStage, -1, 5);
      for (int i = first; i <= last; ++i) DrawMenuSprite(FrontEnd.Sprites[i]);
      break;
    }
    default:
      break;
  }

  if (FrontEnd.CursorX != -999) DrawGraph(FrontEnd.CursorX, FrontEnd.CursorY, FrontEndGraphs.Cursor, TRUE);
}
