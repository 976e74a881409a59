#include "field/hud.h"

#include <initializer_list>

#include "base/game_state.h"
#include "base/sound_requests.h"
#include "field/player.h"
#include "field/stage_flow.h"
#include "platform/platform.h"
#include "records/glyphs.h"

int Score = 0;
int HighScore = 0;
int ShipsInStock = 0;
int ExtendsGiven = 0;
int StageSnapshotSaved[HUD_STAGES];
int ShipsAtStage[HUD_STAGES];
int ScoreAtStage[HUD_STAGES];
int ExtendsAtStage[HUD_STAGES];
HudStateRecord Hud;

namespace {

enum {
  SCORE_LABEL_X = 129,
  SCORE_ONES_X = 237,
  HIGH_LABEL_X = 391,
  HIGH_ONES_X = 499,
  STOCK_X = 129,
  STOCK_STEP = 18,
  DIGIT_STEP = 12,
};

struct HudGraphs {
  int ScoreLabel, HighLabel, PracticeLabel, ReplayLabel, Stock;
};
// The handles outlive a reset here: ResetHud wipes Hud and copies them back in.
HudGraphs Loaded;

// Seven zero-padded digits, digit i of weight 10^i.
void SetDigits(int value, int* digits) {
  // A place above the value's size gives 0: for 12345, digit 2 is 123 % 10 = 3 and digit 6 is 0.
  for (int i = 0; i < HUD_DIGITS; ++i) digits[i] = value > PowersOfTen[i] - 1 ? (value / PowersOfTen[i]) % 10 : 0;
}

}  // namespace

void ResetHud(int highScore) {
  if (!ResourcesLoaded) {
    Loaded.ScoreLabel = LoadGraph("data/graph/font_sco.png");
    Loaded.HighLabel = LoadGraph("data/graph/font_hi-.png");
    Loaded.PracticeLabel = LoadGraph("data/graph/font_prc.png");
    Loaded.ReplayLabel = LoadGraph("data/graph/font_rep.png");
    Loaded.Stock = LoadGraph("data/graph/jiki_002.png");
    // Drawn every frame of play: decoded ahead and kept, so a game's first
    // frame does not decode them.
    for (int label : {Loaded.ScoreLabel, Loaded.HighLabel, Loaded.PracticeLabel, Loaded.ReplayLabel, Loaded.Stock}) {
      KeepGraphDecoded(label);
      PrefetchGraph(label);
    }
  }
  HighScore = highScore;
  Score = 0;
  ShipsInStock = 0;
  ExtendsGiven = 0;
  Hud = HudStateRecord{};
  Hud.HudY = HUD_TOP_Y;
  SetDigits(0, Hud.ScoreDigits);
  SetDigits(highScore, Hud.HighDigits);
  Hud.ScoreLabelGraph = Loaded.ScoreLabel;
  Hud.HighLabelGraph = Loaded.HighLabel;
  Hud.PracticeLabelGraph = Loaded.PracticeLabel;
  Hud.ReplayLabelGraph = Loaded.ReplayLabel;
  Hud.StockGraph = Loaded.Stock;
  for (int i = 0; i < HUD_STAGES; ++i) {
    StageSnapshotSaved[i] = 0;
    ShipsAtStage[i] = 0;
    ScoreAtStage[i] = 0;
    ExtendsAtStage[i] = 0;
  }
}

void UpdateHud(int stageIndex) {
  if (stageIndex >= 0 && stageIndex < HUD_STAGES && StageSnapshotSaved[stageIndex] == 0) {
    ShipsAtStage[stageIndex] = ShipsInStock;
    ScoreAtStage[stageIndex] = Score;
    ExtendsAtStage[stageIndex] = ExtendsGiven;
    StageSnapshotSaved[stageIndex] = 1;
  }
  if (Score < 0) Score = 0;
  if (Score > MAX_SCORE) Score = MAX_SCORE;
  if (Score > HighScore) HighScore = Score;
  SetDigits(Score, Hud.ScoreDigits);
  SetDigits(HighScore, Hud.HighDigits);

  if (PlayerState.Y >= HUD_SLIDE_LINE) {
    Hud.HudY += HUD_SLIDE_STEP;
    if (Hud.HudY > HUD_TOP_Y) Hud.HudY = HUD_TOP_Y;
  } else {
    Hud.HudY -= HUD_SLIDE_STEP;
    if (Hud.HudY < HUD_HIDDEN_Y) Hud.HudY = HUD_HIDDEN_Y;
  }

  if (Score >= (ExtendsGiven + 1) * EXTEND_INTERVAL) {
    if (ShipsInStock < MAX_SHIPS_IN_STOCK) {
      SoundRequest[SOUND_EXTEND] = 1;
      ShipsInStock += 1;
    }
    ExtendsGiven += 1;
  }
}

void DrawHud() {
  const int y = Hud.HudY;
  const bool showHigh = StageSelectGame != 1 && ReplayPlayback != 1;
  for (int i = 0; i < HUD_DIGITS; ++i) {
    // Digit 0 is the ones place, so the digits run leftward from x 237 to 165.
    DrawGraph(SCORE_ONES_X - DIGIT_STEP * i, y, DigitGlyph(Hud.ScoreDigits[i]), TRUE);
    if (showHigh) DrawGraph(HIGH_ONES_X - DIGIT_STEP * i, y, DigitGlyph(Hud.HighDigits[i]), TRUE);
  }
  DrawGraph(SCORE_LABEL_X, y, Hud.ScoreLabelGraph, TRUE);
  if (showHigh) DrawGraph(HIGH_LABEL_X, y, Hud.HighLabelGraph, TRUE);
  if (StageSelectGame == 1) DrawGraph(HIGH_LABEL_X, y, Hud.PracticeLabelGraph, TRUE);
  if (ReplayPlayback == 1) DrawGraph(HIGH_LABEL_X, y, Hud.ReplayLabelGraph, TRUE);
  for (int k = 0; k < ShipsInStock && k < MAX_SHIPS_IN_STOCK; ++k)
    DrawGraph(STOCK_X + STOCK_STEP * k, y + 12, Hud.StockGraph, TRUE);
}
