// The results scene (scene 200): the ranking position, name entry, the
// ranking insertion, the save-replay question, the slot list and the
// replay's name, then the restart.
#pragma once

#include "frontend/front_end.h"

enum {
  RESULTS_SPRITES = 30,
  NAME_GRID_COLUMNS = 11,
  NAME_GRID_ROWS = 4,
  NAME_CELL_DELETE = 42,
  NAME_CELL_END = 43,
  NAME_CODE_EMPTIED = 41,
  NAME_CODE_BLANK = 42,
};

enum ResultsStepValue {
  RESULTS_ENTER = 0,
  RESULTS_RANK = 1,
  RESULTS_RANK_NAME = 2,
  RESULTS_INSERT = 3,
  RESULTS_QUESTION = 4,
  RESULTS_SLOT = 5,
  RESULTS_REPLAY_NAME = 6,
  RESULTS_SAVE = 7,
  RESULTS_LEAVE = 8,
};

struct ResultsRecord {
  int ResultsStep;
  int ResultsTimer;
  int RankPosition;  // 0..4, or 5 when the score does not rank
  int EntryName[5];
  int EntryLength;   // index of the next character, 0..4
  int ReplayOverflow;
  int ReplaySlot;
  int CursorX, CursorY;
  // 0..4 name glyphs, 5..11 score digits, 12 slot number.
  MenuSpriteRecord Sprites[RESULTS_SPRITES];
};

struct ResultsGraphRecord {
  int Background;   // bg_name, with the character grid
  int SlotList;     // menu_007
  int RankTitle;    // font_name_001
  int ReplayTitle;  // font_name_003
  int RankLabel[5];
  int Marker[5];
  int Cursor;
  int Question;     // font_rep_001
  int CannotSave;   // font_rep_002
  int GameOver;     // font_gam, shown by the play screen at a game over
};

extern ResultsRecord Results;
extern ResultsGraphRecord ResultsGraphs;

void InitResults();
void UpdateResults();
void DrawResults();
// Over the play field once the last ship is lost: the GAME OVER picture,
// loaded with the results scene's pictures.
void DrawGameOverCaption();

// One frame of name entry on the character grid (steps 2 and 6); on the end
// cell it goes to nextStep. Exposed for tests.
void RunNameEntry(int nameX, int nextStep);
