// The front end's reset at every InitGame, and its pictures (loaded once).
#include <cstring>

#include "base/clamp.h"
#include "base/game_state.h"
#include "frontend/button_names.h"
#include "frontend/front_end.h"
#include "frontend/key_repeat.h"
#include "platform/platform.h"
#include "records/save_files.h"

FrontEndRecord FrontEnd;
FrontEndGraphRecord FrontEndGraphs;

namespace {

void LoadFrontEndGraphs() {
  FrontEndGraphRecord& g = FrontEndGraphs;
  g.Background = LoadGraph("data/graph/bg_title.png");
  g.Page[0] = LoadGraph("data/graph/menu_001.png");
  g.Page[1] = 0;
  g.Page[2] = LoadGraph("data/graph/menu_002.png");
  g.Page[3] = LoadGraph("data/graph/menu_003.png");
  g.Page[4] = LoadGraph("data/graph/menu_004.png");
  g.Page[5] = LoadGraph("data/graph/menu_005.png");
  g.Page[6] = LoadGraph("data/graph/menu_006.png");
  g.Cursor = LoadGraph("data/graph/cor_001.png");
  g.LeftArrow = LoadGraph("data/graph/cor_002.png");
  g.AllClear = LoadGraph("data/graph/font_all.png");
  LoadDivGraph("data/graph/font_stage.png", STAGE_COUNT, 1, STAGE_COUNT, 84, 12, g.StageLabel);
  LoadDivGraph("data/graph/font_screen.png", 4, 1, 4, 164, 12, g.ScreenLabel);
  LoadDivGraph("data/graph/font_005.png", 12, 12, 1, 24, 12, g.ButtonLabel);
}

// A failed load leaves -1; keep 0 ("nothing") instead so drawing skips it.
void ForgetFailedLoads() {
  // Walks the record as a plain array of 33 ints. That works as long as FrontEndGraphRecord holds
  // nothing but int fields; another type in it would be misread here.
  int* handles = reinterpret_cast<int*>(&FrontEndGraphs);
  const int count = static_cast<int>(sizeof FrontEndGraphs / sizeof(int));
  for (int i = 0; i < count; ++i)
    if (handles[i] < 0) handles[i] = 0;
}
}  // namespace

static_assert(sizeof FrontEndGraphs.KeyLabel / sizeof(int) == KEY_LABELS, "one handle per key label");

void LoadButtonNameGraphs() {
  FrontEndGraphRecord& g = FrontEndGraphs;
  LoadDivGraph("data/graph/font_pad.png", PAD_BUTTON_NAMES, PAD_BUTTON_NAMES, 1, BUTTON_NAME_CELL_WIDTH,
               BUTTON_NAME_CELL_HEIGHT, g.PadButtonName);
  LoadDivGraph("data/graph/font_key.png", KEY_LABELS, KEY_LABELS_ACROSS, KEY_LABELS / KEY_LABELS_ACROSS,
               BUTTON_NAME_CELL_WIDTH, BUTTON_NAME_CELL_HEIGHT, g.KeyLabel);
  for (int& h : g.PadButtonName) h = h < 0 ? 0 : h;
  for (int& h : g.KeyLabel) h = h < 0 ? 0 : h;
}

void InitFrontEnd(int unlockedStages) {
  std::memset(&FrontEnd, 0, sizeof FrontEnd);
  FrontEnd.RowSpacing = MENU_ROW_SPACING;
  ResetHeldKey(FrontEnd.Up);
  ResetHeldKey(FrontEnd.Down);
  ResetHeldKey(FrontEnd.Left);
  ResetHeldKey(FrontEnd.Right);
  FrontEnd.ConfirmHeld = 1;
  FrontEnd.SelectableStages = Clamp(unlockedStages, 0, 5);
  FrontEnd.ScreenModeCopy = Clamp(ScreenFile.ScreenMode, 0, 3);
  for (MenuSpriteRecord& s : FrontEnd.Sprites) s.X = NOWHERE;
  if (!ResourcesLoaded) {
    LoadFrontEndGraphs();
    ForgetFailedLoads();
  }
}
