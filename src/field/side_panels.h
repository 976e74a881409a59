// The side panels beside the play area come alive during play: the card of
// the stage being flown is lit and the others switched off, and the lower left
// plate names the stage and, while a boss fights, shows how much of it is
// left. Drawing only: nothing here changes the game.
#pragma once

// Where the pieces stand (screen pixels).
enum {
  CARD_X = 528,
  CARD_Y = 8,
  CARD_W = 104,
  CARD_H = 70,
  CARD_STEP = 74,
  CARD_WINDOW_INSET = 6,  // the card's little window onto the stage's ground
  CARD_WINDOW_H = 46,
  SIDE_PANEL_X = 14,
  SIDE_PANEL_Y = 330,
  SIDE_PANEL_W = 98,
  SIDE_PANEL_H = 52,         // the stage rows; the boss rows below them
  SIDE_PANEL_BOSS_H = 114,   // with the boss rows, the whole plate
  BOSS_BAR_X = 20,
  BOSS_BAR_Y = 404,
  BOSS_BAR_W = 86,
  BOSS_BAR_H = 10,
  BOSS_FORMS_MAX = 4,
};

enum : unsigned {
  CARD_LIT_COLOUR = 0xffd866,
  CARD_DIM_COLOUR = 0x080a14,       // the window of a card not being flown
  CARD_OFF_LINE_COLOUR = 0x1e2440,  // the faint line across it
  CARD_FLOWN_COLOUR = 0x8a7440,     // the rule under a stage already flown
  BOSS_BAR_COLOUR = 0xf0602e,
  BOSS_BAR_LOW_COLOUR = 0xff3c3c,
  BOSS_BAR_EMPTY_COLOUR = 0x20243a,
};

// What the panel shows of the boss: its form (1..Forms) and the form's
// strength left, in BOSS_BAR_W pixels.
struct BossGauge {
  int Form, Forms;
  int Filled;  // 0..BOSS_BAR_W
};

// Reads the enemy pool: 1 with the gauge filled while a form of the boss of
// `stage` (1..6) is alive, else 0. Parts and other enemies are not forms.
int ReadBossGauge(int stage, BossGauge* out);

// Draws both panels for the scene shown (play: the current stage; the
// ending: every card lit); after the play area's clip is lifted.
void DrawSidePanels();
