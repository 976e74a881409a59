// The results scene, step by step.
#include "frontend/results.h"

#include <cstddef>

#include "base/game_state.h"
#include "field/hud.h"
#include "field/replay_save.h"
#include "frontend/digits.h"
#include "frontend/grid_cursor.h"
#include "frontend/ranking.h"
#include "frontend/replay_list.h"
#include "frontend/sound.h"
#include "platform/platform.h"
#include "records/glyphs.h"
#include "records/input.h"
#include "records/replay_record.h"
#include "records/save_files.h"

ResultsRecord Results;
ResultsGraphRecord ResultsGraphs;

namespace {
constexpr int kWaitFrames = 30;
constexpr int kNameEntryMusic = 11;

void Place(int i, int x, int y, int graph) { PlaceSprite(Results.Sprites[i], x, y, graph); }

void LoadResultsGraphs() {
  ResultsGraphRecord& g = ResultsGraphs;
  g.Background = LoadGraph("data/graph/bg_name.png");
  g.SlotList = LoadGraph("data/graph/menu_007.png");
  g.RankTitle = LoadGraph("data/graph/font_name_001.png");
  g.ReplayTitle = LoadGraph("data/graph/font_name_003.png");
  LoadDivGraph("data/graph/font_rank.png", 5, 1, 5, 36, 12, g.RankLabel);
  LoadDivGraph("data/graph/font_name_002.png", 5, 1, 5, 60, 12, g.Marker);
  g.Cursor = LoadGraph("data/graph/cor_001.png");
  g.Question = LoadGraph("data/graph/font_rep_001.png");
  g.CannotSave = LoadGraph("data/graph/font_rep_002.png");
  g.GameOver = LoadGraph("data/graph/font_gam.png");
  // The record is walked as a plain array of int, so its members have to stay int or arrays of
  // int. A negative handle, which is a failed load, becomes 0.
  int* handles = reinterpret_cast<int*>(&ResultsGraphs);
  for (size_t i = 0; i < sizeof ResultsGraphs / sizeof(int); ++i)
    if (handles[i] < 0) handles[i] = 0;
}

void SetBlankName() {
  for (int& c : Results.EntryName) c = NAME_CODE_BLANK;
}

// A stage's recording overflowed when its last recordable byte is the end mark.
int RecordingOverflowed() {
  const int limit = InputState.ReplayFrameLimit;
  // limit indexes the bytes of a stage, so a value outside them reports no overflow instead of
  // reading past the array.
  if (limit < 0 || limit >= REPLAY_STAGE_BYTES) return 0;
  for (int s = 0; s < REPLAY_STAGES; ++s)
    if (Replay.Input[s][limit] == REPLAY_END_MARK) return 1;
  return 0;
}

void StepRankPosition() {
  // Set up front so that the early returns lead to the question without a rank; RANK_COUNT is the
  // value StepInsert and the name step test for.
  Results.ResultsStep = RESULTS_QUESTION;
  Results.RankPosition = RANK_COUNT;
  if (StageSelectGame != 0) return;
  const int k = FindRankPosition(ScoreFile, Score, StageNumber);
  if (k >= RANK_COUNT) return;
  PlayBgm(kNameEntryMusic);
  Results.RankPosition = k;
  // Place i counts from the right: place 0 sits at x 428 and place 6 at 428 - 72 = 356.
  for (int i = 0; i < 7; ++i) Place(5 + i, 428 - 12 * i, 200, DigitGlyphOf(Score, i));
  Results.ResultsStep = RESULTS_RANK_NAME;
}

void StepInsert() {
  Results.ResultsTimer += 1;
  if (Results.ResultsTimer < kWaitFrames) return;
  if (StageSelectGame == 0 && ReplayPlayback == 0 && Results.RankPosition < RANK_COUNT) {
    InsertRanking(ScoreFile, Results.RankPosition, Results.EntryName, Score, StageNumber);
    Results.CursorX = NOWHERE;
    SaveScoreFile();
  }
  Results.ResultsStep = RESULTS_QUESTION;
  Results.ResultsTimer = 0;
}

void StepQuestion() {
  if (ReplayPlayback) {
    Results.ResultsStep = RESULTS_LEAVE;
    return;
  }
  // Done once per visit: resetting the cell in every frame would undo the cursor's movement.
  if (Results.ResultsTimer == 0) {
    Results.ReplayOverflow = RecordingOverflowed();
    Results.ResultsTimer = 1;
    Grid.Cell = 0;
  }
  if (Results.ReplayOverflow == 0) {
    // One column without wrapping makes left and right do nothing, while the two rows wrap.
    const int row = GridCursor(1, 2, 1, 0, 1);
    Results.CursorX = 284;
    Results.CursorY = 240 + 24 * row;
    if (Grid.Confirmed) {
      if (row == 0) {
        Results.ResultsStep = RESULTS_SLOT;
        Grid.Cell = 0;
      } else {
        Results.ResultsStep = RESULTS_LEAVE;
      }
    }
  } else {
    // A single cell cannot move; the call is there for its confirmation.
    GridCursor(1, 1, 1, 1, 0);
    if (Grid.Confirmed) Results.ResultsStep = RESULTS_LEAVE;
  }
}

void StepSlot() {
  if (ReplayPlayback) {
    Results.ResultsStep = RESULTS_LEAVE;
    return;
  }
  BuildReplayList(REPLAY_LIST_SAVING);
  const int row = GridCursor(1, 10, 1, 0, 1);
  Results.CursorX = 140;
  Results.CursorY = REPLAY_LIST_FIRST_Y + 24 * row;
  if (!Grid.Confirmed) return;
  if (row == REPLAY_SLOTS) {
    Results.ResultsStep = RESULTS_LEAVE;
    return;
  }
  if (ReplayList.ReplaySlotEmpty[row] == SLOT_NOT_OURS) return;  // another file holds the slot: pick another
  SetBlankName();
  Results.ReplaySlot = row;
  Place(12, 248, 200, DigitGlyph(row + 1));
  Results.EntryLength = 0;
  Grid.Cell = 0;
  Results.ResultsStep = RESULTS_REPLAY_NAME;
}

void StepSave() {
  // StepQuestion left the timer at 1, so the save comes on the 29th call here: 1 + 29 = 30.
  Results.ResultsTimer += 1;
  if (Results.ResultsTimer < kWaitFrames) return;
  if (!ReplayPlayback) SaveReplay(Results.EntryName, Results.ReplaySlot);
  Results.ResultsStep = RESULTS_LEAVE;
}
}  // namespace

void InitResults() {
  SetBlankName();
  Results.ResultsTimer = 0;
  Results.RankPosition = 0;
  Results.ReplayOverflow = 0;
  Results.ReplaySlot = 0;
  Results.ResultsStep = RESULTS_ENTER;
  Results.EntryLength = 0;
  Grid.Cell = 0;
  Grid.Confirmed = 0;
  for (MenuSpriteRecord& s : Results.Sprites) s = {NOWHERE, 0, 0};
  Results.CursorX = NOWHERE;
  Results.CursorY = 0;
  if (!ResourcesLoaded) LoadResultsGraphs();
}

void RunNameEntry(int nameX, int nextStep) {
  const int cell = GridCursor(NAME_GRID_COLUMNS, NAME_GRID_ROWS, 0, 0, 0);
  if (Grid.Confirmed) {
    int* name = Results.EntryName;
    if (cell == NAME_CELL_DELETE) {
      if (Results.EntryLength == 4) name[4] = NAME_CODE_EMPTIED;
      Results.EntryLength -= 1;
      if (Results.EntryLength < 0) Results.EntryLength = 0;
      name[Results.EntryLength] = NAME_CODE_EMPTIED;
    } else if (cell == NAME_CELL_END) {
      // Five equal codes count as no name, so an untouched entry of five 42s becomes DefaultName.
      bool allEqual = true;
      for (int c = 1; c < 5; ++c) allEqual = allEqual && name[c] == name[0];
      if (allEqual)
        for (int c = 0; c < NAME_LENGTH; ++c) name[c] = DefaultName[c];
      Results.ResultsStep = nextStep;
    } else {
      name[Results.EntryLength] = cell;
      Results.EntryLength += 1;
      // After the fifth character the length stays at 4, so another one replaces name[4], and the
      // cursor jumps to the end cell.
      if (Results.EntryLength > 4) {
        Results.EntryLength = 4;
        Grid.Cell = NAME_CELL_END;
      }
    }
  }
  // Taken from Grid.Cell because the local cell is out of date after the jump to the end cell.
  // Cell 43 gives x 188 + 24 * 10 = 428 and y 248 + 24 * 3 = 320.
  Results.CursorX = 188 + 24 * (Grid.Cell % NAME_GRID_COLUMNS);
  Results.CursorY = 248 + 24 * (Grid.Cell / NAME_GRID_COLUMNS);
  for (int c = 0; c < 5; ++c) Place(c, nameX + 12 * c, 200, NameGlyph(Results.EntryName[c]));
}

void UpdateResults() {
  switch (Results.ResultsStep) {
    case RESULTS_ENTER:
      StopBgm();
      Results.ResultsTimer = 0;
      // Playback goes through the recursive call straight to RESULTS_LEAVE in the same frame;
      // otherwise the ranking is looked up at once.
      Results.ResultsStep = ReplayPlayback == 1 ? RESULTS_LEAVE : RESULTS_RANK;
      if (Results.ResultsStep == RESULTS_RANK) StepRankPosition();
      else UpdateResults();
      break;
    case RESULTS_RANK:
      StepRankPosition();
      break;
    case RESULTS_RANK_NAME:
      if (StageSelectGame || ReplayPlayback || Results.RankPosition >= RANK_COUNT)
        Results.ResultsStep = RESULTS_QUESTION;
      else
        RunNameEntry(272, RESULTS_INSERT);
      break;
    case RESULTS_INSERT:
      StepInsert();
      break;
    case RESULTS_QUESTION:
      StepQuestion();
      break;
    case RESULTS_SLOT:
      StepSlot();
      break;
    case RESULTS_REPLAY_NAME:
      RunNameEntry(308, RESULTS_SAVE);
      break;
    case RESULTS_SAVE:
      StepSave();
      break;
    case RESULTS_LEAVE:
    default:
      // Putting the step back to RESULTS_ENTER makes the next visit begin from the start.
      GameScene = SCENE_RESTART;
      Results.ResultsTimer = 0;
      Results.ResultsStep = RESULTS_ENTER;
      break;
  }
}
