// Score, high score, ships in stock and extends, the per-stage snapshots, and
// the HUD row that shows them at the top of the play area.
#pragma once

enum {
  HUD_DIGITS = 7,
  HUD_STAGES = 6,
  MAX_SCORE = 9999999,
  MAX_SHIPS_IN_STOCK = 20,
  EXTEND_INTERVAL = 500000,
  HUD_TOP_Y = 18,
  HUD_HIDDEN_Y = -6,
  HUD_SLIDE_STEP = 4,
  HUD_SLIDE_LINE = 160,  // the row slides away while the ship is above this y
};

extern int Score;         // 0..9999999 once the HUD has clamped it
extern int HighScore;
extern int ShipsInStock;  // 0..20
extern int ExtendsGiven;
extern int StageSnapshotSaved[HUD_STAGES];
extern int ShipsAtStage[HUD_STAGES];
extern int ScoreAtStage[HUD_STAGES];
extern int ExtendsAtStage[HUD_STAGES];

struct HudStateRecord {
  int HudY;                     // -6..18
  int ScoreDigits[HUD_DIGITS];  // digit i has weight 10^i
  int HighDigits[HUD_DIGITS];
  int ScoreLabelGraph, HighLabelGraph, PracticeLabelGraph, ReplayLabelGraph, StockGraph;
};

extern HudStateRecord Hud;

void ResetHud(int highScore);
void UpdateHud(int stageIndex);
void DrawHud();
