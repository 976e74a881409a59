// Stage start, the stage-clear sequence and its bonus tally.
#pragma once

#include "base/game_constants.h"

enum { TALLY_SLOTS = 24 };

struct TallySlotRecord {
  int X, Y;
  int Glyph;  // digit 0..9, 10 blank, -1 nothing yet
};

struct StageClearStateRecord {
  int StageClearTimer;  // frame of the clear sequence
  int TallyStep;        // 0..6
  int TallyStage;
  int TallyTotal;
  TallySlotRecord Slots[TALLY_SLOTS];
  int WindowGraph;
};

extern StageClearStateRecord StageClear;
extern const int StageBonusTable[];   // by stage 1..STAGE_COUNT
extern const int NoMissBonusTable[];  // by stage 1..STAGE_COUNT
extern const int PowersOfTen[7];
enum { SHIP_BONUS = 5000 };

// Frame 0 of a stage (and of the ending), after the caller has emptied the
// enemy pool: empties the field's pools, starts the music
// and the stage caption, and sets up the background.
void StartStage(int speedA, int speedB, int sheetA, int sheetB, int lastCellA, int lastCellB,
                int groundIsA);
// Every frame from the stage's clear frame until the stage ends.
void StepStageClear();
// 0 when this stage's clear ends the game (a practice stage, a replay's
// last recorded stage) instead of leading on to the next stage.
int ClearLeadsToNextStage();
void BonusTally(int stage);
void InitBonusTally();
void ResetTallyState();  // StageClearTimer, TallyStep, TallyTotal and TallyStage to 0
void DrawBonusTally();
