// The title menu, the stage select and the ranking page.
#include "base/game_state.h"
#include "frontend/digits.h"
#include "frontend/front_end.h"
#include "records/glyphs.h"
#include "records/save_files.h"
#include "stages/stage_script.h"

namespace {
// The 13 sprites of a rank are 5 name glyphs, 7 score digits and 1 for the stage.
enum { TITLE_ROWS = 6, STAGE_ROWS = 7, STAGE_BACK_ROW = 6, RANK_SPRITES_PER_ROW = 13 };
}  // namespace

void TitlePage() {
  FrontEnd.CursorX = 260;
  for (int i = 0; i <= 10; ++i) HideSprite(i);
  MenuCursor(TITLE_ROWS, MENU_FIRST_ROW_Y, 0);
  PrefetchStageSheets(1, 1);  // a game from here starts at stage 1
  const int r = MenuConfirm();
  FrontEnd.Confirmed = r;
  if (r == 0) return;
  // r is the row plus 1, so 6 is the last row, quit, and 2..5 reach the page change below.
  if (r == 1) {
    StartTitleGame();
  } else if (r == TITLE_ROWS) {
    GameScene = SCENE_QUIT;
  } else {
    FrontEnd.Cursor = 0;
    MenuPage = r;  // 2 stage select, 3 replay list, 4 ranking, 5 options
  }
}

void StageSelectPage() {
  FrontEnd.CursorX = 260;
  for (int i = 0; i < 5; ++i)
    SetSprite(i, 284, MENU_FIRST_ROW_Y + MENU_ROW_SPACING * (i + 1), FrontEndGraphs.StageLabel[i + 1]);

  // Saved before MenuCursor overwrites CursorY; the jump below compares the two to tell the
  // direction.
  const int previousY = FrontEnd.CursorY;
  MenuCursor(STAGE_ROWS, MENU_FIRST_ROW_Y, 0);
  const int r = MenuConfirm();
  FrontEnd.Confirmed = r;

  // A locked stage is jumped over: onto back when moving down, back onto
  // the last selectable stage when moving up.
  if (FrontEnd.Cursor > FrontEnd.SelectableStages && FrontEnd.Cursor != STAGE_BACK_ROW) {
    // With SelectableStages at 2, down from row 2 lands on 3 and goes on to 6; up from 6 lands on
    // 5 and goes back to 2.
    FrontEnd.Cursor = FrontEnd.CursorY >= previousY ? STAGE_BACK_ROW : FrontEnd.SelectableStages;
    // MenuCursor placed the cursor for the locked row, so its y is worked out again.
    FrontEnd.CursorY = MENU_FIRST_ROW_Y + FrontEnd.Cursor * FrontEnd.RowSpacing;
  }

  if (FrontEnd.Cursor <= FrontEnd.SelectableStages) PrefetchStageSheets(FrontEnd.Cursor + 1, 1);

  // r was taken before the jump, so its stage is checked against SelectableStages once more before
  // a game starts.
  if (r == STAGE_BACK_ROW + 1) {
    FrontEnd.Cursor = 0;
    MenuPage = PAGE_TITLE;
  } else if (r >= 1 && r - 1 <= FrontEnd.SelectableStages) {
    StartStageSelectGame(r - 1);
  }
}

void RankingPage() {
  FrontEnd.CursorX = NOWHERE;
  for (int k = 0; k < RANK_COUNT; ++k) {
    const int y = MENU_FIRST_ROW_Y + 36 * k;
    const int base = k * RANK_SPRITES_PER_ROW;
    for (int c = 0; c < NAME_LENGTH; ++c)
      SetSprite(base + c, 226 + 13 * c, y, NameGlyph(ScoreFile.Names[k][c]));
    for (int i = 0; i < 7; ++i)
      SetSprite(base + 5 + i, 380 - 12 * i, y, DigitGlyphOf(ScoreFile.Scores[k], i));
    const int stage = ScoreFile.Stages[k];
    if (stage == 99)
      SetSprite(base + 12, 428, y, FrontEndGraphs.AllClear);
    else
      SetSprite(base + 12, 440, y, DigitGlyphOf(stage, 0));
  }
  MenuCursor(1, 0, 1);
  const int r = MenuConfirm();
  FrontEnd.Confirmed = r;
  if (r != 0) {
    FrontEnd.Cursor = 0;
    MenuPage = PAGE_TITLE;
  }
}
