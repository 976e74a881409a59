#include "field/stage_flow.h"

#include <iterator>

#include "base/game_state.h"
#include "base/music_requests.h"
#include "field/background.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "field/hud.h"
#include "field/player_shots.h"
#include "platform/platform.h"
#include "records/glyphs.h"
#include "records/replay_record.h"

StageClearStateRecord StageClear;

const int StageBonusTable[] = {0, 5000, 10000, 15000, 20000, 30000, 50000};
const int NoMissBonusTable[] = {0, 15000, 20000, 30000, 50000, 100000, 300000};
static_assert(std::size(StageBonusTable) == STAGE_COUNT + 1 && std::size(NoMissBonusTable) == STAGE_COUNT + 1,
              "one bonus per stage after the unused 0");
const int PowersOfTen[7] = {1, 10, 100, 1000, 10000, 100000, 1000000};

namespace {

enum {
  CLEAR_JINGLE = 8,
  WINDOW_X = 144,
  WINDOW_Y = 168,
  ENDING_STAGE = 99,
  FINAL_STAGE = STAGE_COUNT,
};

// Slot ranges of the four rows; row 2 also has the two stock slots.
enum {
  // The ranges are adjacent and together fill the 24 TALLY_SLOTS; widening a row means moving
  // those after it.
  ROW1_FIRST = 0, ROW1_COUNT = 5,
  ROW2_FIRST = 5, ROW2_COUNT = 5,
  STOCK_ONES = 10, STOCK_TENS = 11,
  ROW3_FIRST = 12, ROW3_COUNT = 6,
  ROW4_FIRST = 18, ROW4_COUNT = 6,
};

int BonusFor(const int* table, int stage) { return IsStageNumber(stage) ? table[stage] : 0; }

// Slot k of a row shows the digit of weight 10^k, blank above the number's
// length; the ones digit of 0 shows 0.
void FillRow(int first, int count, int value) {
  for (int k = 0; k < count; ++k) {
    const int p = PowersOfTen[k];
    int glyph = value > p - 1 ? (value / p) % 10 : DIGIT_BLANK;
    if (k == 0 && value == 0) glyph = 0;
    StageClear.Slots[first + k].Glyph = glyph;
  }
}

void FillStock(int stock) {
  StageClear.Slots[STOCK_TENS].Glyph = stock > 9 ? (stock / 10) % 10 : DIGIT_BLANK;
  StageClear.Slots[STOCK_ONES].Glyph = stock % 10;
}

void DrawRow(int first, int count) {
  for (int k = first; k < first + count; ++k) {
    const TallySlotRecord& s = StageClear.Slots[k];
    DrawGraph(s.X, s.Y, DigitGlyph(s.Glyph), TRUE);
  }
}

void EndStage() {
  BonusTally(StageNumber);  // back to step 0: the rows disappear
  StageClearActive = 0;
  InputFrame = -1;
  StageFrame = -1;
  // Uses the number of the stage just cleared, so it has to come before the increment below.
  // Practice games never get here, since StepStageClear sends them to the results.
  if (ReplayPlayback == 0 && UnlockedStages < StageNumber) UnlockedStages = StageNumber;
  if (StageNumber == FINAL_STAGE) {
    StageNumber = ENDING_STAGE;
    PlayBgm(BGM_STOP);
    GameScene = SCENE_ENDING;
  } else {
    StageNumber += 1;
  }
  // Back to 0, so the next stage's clear begins with the jingle and a fresh tally.
  StageClear.StageClearTimer = 0;
}

}  // namespace

void StartStage(int speedA, int speedB, int sheetA, int sheetB, int lastCellA, int lastCellB, int groundIsA) {
  ClearPlayerShots();
  ClearEnemyBullets();
  ClearEffects();
  if (StageNumber == ENDING_STAGE) {
    PlayBgm(BGM_STOP);
  } else {
    PlayBgm(StageNumber - 1);
    SpawnEffect(320, 240, EFFECT_STAGE_CAPTION + StageNumber, 0);
  }
  Background.ScrollSpeedA = speedA;
  Background.ScrollSpeedB = speedB;
  Background.SheetA = sheetA;
  Background.SheetB = sheetB;
  SetupStageBackground(lastCellA, lastCellB, groundIsA);
}

int ClearLeadsToNextStage() {
  // LastStage is a stage index and StageNumber counts from 1: a replay with LastStage 2 ends when
  // stage 3 is cleared.
  return !(StageSelectGame == 1 || (ReplayPlayback == 1 && StageNumber - 1 == Replay.LastStage));
}

// The call at frame 0 opens the tally, 60 fills the stage bonus, 85 the ships, 110 the no-miss
// bonus, 140 the total, and 150 adds it to Score.
void StepStageClear() {
  int& t = StageClear.StageClearTimer;
  switch (t) {
    case 0:
      if (StageNumber != FINAL_STAGE) PlayBgm(CLEAR_JINGLE);
      StageClearActive = 1;
      BonusTally(StageNumber);
      t = 1;
      return;
    case 60:
    case 85:
    case 110:
    case 140:
    case 150:
      BonusTally(StageNumber);
      t += 1;
      return;
    case 300:
      if (!ClearLeadsToNextStage()) {
        PlayBgm(BGM_STOP);
        GameScene = SCENE_RESULTS;
        // Moving past 300 keeps the scene change from being requested again on later calls.
        t += 1;
        return;
      }
      // The timer stays at 300 meanwhile, so this test is repeated on the next call.
      if (Background.BackLayerWrapped == 0) return;  // wait for a seam of the back layer
      EndStage();
      return;
    default:
      t += 1;
      return;
  }
}

// The stage is stored at step 0 and the argument is ignored afterwards. Stage 2 cleared with three
// ships in stock and NoMissFlag 1 gives 10000 + 15000 + 20000 = 45000.
void BonusTally(int stage) {
  StageClearStateRecord& c = StageClear;
  switch (c.TallyStep) {
    case 0:
      c.TallyTotal = 0;
      c.TallyStage = stage;
      c.TallyStep = 1;
      break;
    case 1: {
      const int value = BonusFor(StageBonusTable, c.TallyStage);
      c.TallyTotal = value;
      FillRow(ROW1_FIRST, ROW1_COUNT, value);
      c.TallyStep = 2;
      break;
    }
    case 2:
      FillRow(ROW2_FIRST, ROW2_COUNT, SHIP_BONUS);
      FillStock(ShipsInStock);
      c.TallyTotal += ShipsInStock * SHIP_BONUS;
      c.TallyStep = 3;
      break;
    case 3: {
      // A NoMissFlag of 0 turns the bonus into 0, and the row then shows a single 0.
      const int value = BonusFor(NoMissBonusTable, c.TallyStage) * NoMissFlag;
      c.TallyTotal += value;
      FillRow(ROW3_FIRST, ROW3_COUNT, value);
      c.TallyStep = 4;
      break;
    }
    case 4:
      FillRow(ROW4_FIRST, ROW4_COUNT, c.TallyTotal);
      c.TallyStep = 5;
      break;
    case 5:
      Score += c.TallyTotal;
      // Set again for the next stage, which must wait until step 3 has used the old value.
      NoMissFlag = 1;
      c.TallyStep = 6;
      break;
    default:
      c.TallyStep = 0;
      break;
  }
}

void ResetTallyState() {
  StageClear.StageClearTimer = 0;
  StageClear.TallyStep = 0;
  StageClear.TallyTotal = 0;
  StageClear.TallyStage = 0;
}

void InitBonusTally() {
  // Slots start at the ones column, X 420, and place() shifts them left by 12 per digit, so slot 4
  // of a row stands at 372. The shift is relative and relies on this loop having run just before.
  for (TallySlotRecord& s : StageClear.Slots) s = TallySlotRecord{WINDOW_X + 276, WINDOW_Y + 48, -1};
  auto place = [](int first, int count, int y) {
    for (int k = 0; k < count; ++k) {
      StageClear.Slots[first + k].X -= 12 * k;
      StageClear.Slots[first + k].Y = y;
    }
  };
  place(ROW1_FIRST, ROW1_COUNT, 216);
  place(ROW2_FIRST, ROW2_COUNT, 240);
  place(ROW3_FIRST, ROW3_COUNT, 264);
  place(ROW4_FIRST, ROW4_COUNT, 300);
  StageClear.Slots[STOCK_ONES].X = 468;
  StageClear.Slots[STOCK_ONES].Y = 240;
  StageClear.Slots[STOCK_TENS].X = 456;
  StageClear.Slots[STOCK_TENS].Y = 240;
  StageClear.WindowGraph = LoadGraph("data/graph/font_bonus.png");
}

void DrawBonusTally() {
  if (StageClearActive != 1) return;
  const int step = StageClear.TallyStep;
  DrawGraph(WINDOW_X, WINDOW_Y, StageClear.WindowGraph, TRUE);
  // A row appears once the step that fills it is done: TallyStep is 2 after row 1 was written, 3
  // after row 2. At step 1 the window stands empty.
  if (step > 1) DrawRow(ROW1_FIRST, ROW1_COUNT);
  if (step > 2) {
    DrawRow(ROW2_FIRST, ROW2_COUNT);
    DrawRow(STOCK_ONES, 2);
  }
  if (step > 3) DrawRow(ROW3_FIRST, ROW3_COUNT);
  if (step > 4) DrawRow(ROW4_FIRST, ROW4_COUNT);
}
