// Drawing of the results scene.
#include "base/game_state.h"
#include "frontend/front_end.h"
#include "frontend/replay_list.h"
#include "frontend/results.h"
#include "platform/platform.h"
#include "records/glyphs.h"

namespace {
// An index outside the array gives handle 0 instead of reading past it; an EntryLength of 5, for
// instance, has no marker among the five.
int Pick(const int* graphs, int count, int index) { return (index >= 0 && index < count) ? graphs[index] : 0; }

void DrawCursor() {
  if (Results.CursorX != NOWHERE) DrawGraph(Results.CursorX, Results.CursorY, ResultsGraphs.Cursor, TRUE);
}

void DrawName() {
  for (int c = 0; c < 5; ++c) DrawMenuSprite(Results.Sprites[c]);
}

enum { SLOT_CURSOR_X = 140, SLOT_NUMBER_X = 200 };

// The slot list is laid out by the slot step's own update, which first runs
// the frame after the question was answered: on that first frame the
// numbers the list has not placed yet are drawn here, and a cursor still
// standing where the question had it is left out.
void DrawSlotList() {
  if (Results.CursorX == SLOT_CURSOR_X) DrawCursor();
  DrawReplayList(REPLAY_LIST_SAVING);
  for (int n = 0; n < REPLAY_SLOTS; ++n) {
    const MenuSpriteRecord& number = ReplayList.Slots[n].Number;
    const int y = REPLAY_LIST_FIRST_Y + 24 * n;
    if (number.Graph != DigitGlyph(n + 1) || number.X != SLOT_NUMBER_X || number.Y != y)
      DrawGraph(SLOT_NUMBER_X, y, DigitGlyph(n + 1), TRUE);
  }
}
}  // namespace

void DrawResults() {
  const int step = Results.ResultsStep;
  if (step >= RESULTS_RANK_NAME) DrawGraph(128, 16, ResultsGraphs.Background, TRUE);
  switch (step) {
    case RESULTS_RANK_NAME:
    case RESULTS_INSERT:
      DrawGraph(188, 152, ResultsGraphs.RankTitle, TRUE);
      DrawGraph(272, 212, Pick(ResultsGraphs.Marker, 5, Results.EntryLength), TRUE);
      DrawGraph(212, 200, Pick(ResultsGraphs.RankLabel, 5, Results.RankPosition), TRUE);
      DrawName();
      for (int i = 5; i < 12; ++i) DrawMenuSprite(Results.Sprites[i]);
      DrawCursor();
      break;
    case RESULTS_QUESTION:
      // The question stands alone over the sky, not over a stale name grid.
      DrawGraph(128, 16, FrontEndGraphs.Background, TRUE);
      if (Results.ReplayOverflow == 1) {
        DrawGraph(192, 180, ResultsGraphs.CannotSave, TRUE);
      } else if (Results.ResultsTimer > 0) {
        DrawCursor();
        DrawGraph(248, 204, ResultsGraphs.Question, TRUE);
      }
      break;
    case RESULTS_SLOT:
      DrawGraph(128, 16, ResultsGraphs.SlotList, TRUE);
      DrawSlotList();
      break;
    case RESULTS_REPLAY_NAME:
    case RESULTS_SAVE:
      DrawGraph(188, 152, ResultsGraphs.ReplayTitle, TRUE);
      DrawMenuSprite(Results.Sprites[12]);
      DrawGraph(308, 212, Pick(ResultsGraphs.Marker, 5, Results.EntryLength), TRUE);
      DrawName();
      DrawCursor();
      break;
    default:
      break;
  }
}

void DrawGameOverCaption() {
  if (GameOver == 1) DrawRotaGraph(320, 240, 1.0, 0.0, ResultsGraphs.GameOver, TRUE, FALSE);
}
