#include "field/side_panels.h"

#include "base/enemy_records.h"
#include "base/game_state.h"
#include "base/kind_names.h"
#include "field/effects.h"
#include "field/hud.h"
#include "field/theatre_draw.h"
#include "platform/platform.h"
#include "records/glyphs.h"

namespace {

enum { STAGES = 6, CAPTION_HOLD_CELL = 15 };

// The forms of each stage's boss in the order they fight. An entry image
// counts as its first form at full strength, a sinking wreck as its last
// one spent.
enum FormShows { FORM_STRENGTH, FORM_FULL, FORM_SPENT };
struct FormRow {
  int Stage, Code, Form, Shows;
};
const FormRow kForms[] = {
    {1, KindCode(7, 102), 1, FORM_STRENGTH}, {1, KindCode(7, 103), 2, FORM_STRENGTH},
    {2, KindCode(7, 201), 1, FORM_STRENGTH}, {2, KindCode(7, 202), 2, FORM_STRENGTH},
    {2, KindCode(7, 203), 2, FORM_SPENT},    {3, KindCode(7, 301), 1, FORM_FULL},
    {3, KindCode(7, 302), 1, FORM_STRENGTH}, {3, KindCode(7, 303), 2, FORM_STRENGTH},
    {4, KindCode(7, 401), 1, FORM_FULL},     {4, KindCode(7, 402), 1, FORM_STRENGTH},
    {4, KindCode(9, 401), 2, FORM_STRENGTH}, {5, KindCode(9, 501), 1, FORM_STRENGTH},
    {5, KindCode(9, 502), 2, FORM_STRENGTH}, {6, KindCode(7, 601), 1, FORM_STRENGTH},
    {6, KindCode(7, 602), 2, FORM_STRENGTH}, {6, KindCode(9, 701), 3, FORM_STRENGTH},
    {6, KindCode(9, 702), 4, FORM_STRENGTH},
};
const int kFormCount[STAGES] = {2, 2, 2, 2, 2, 4};

void FilledBox(int x, int y, int w, int h, unsigned colour) { DrawBox(x, y, x + w, y + h, colour, TRUE); }
void Frame(int x, int y, int w, int h, unsigned colour) { DrawBox(x, y, x + w, y + h, colour, FALSE); }

// Capitals from the name glyphs, 12 pixels apart.
void DrawWord(int x, int y, const char* word) {
  for (int i = 0; word[i]; ++i)
    if (word[i] >= 'A' && word[i] <= 'Z') DrawGraph(x + 12 * i, y, NameGlyph(word[i] - 'A'), TRUE);
}

// The lit card gets a gold frame; every other card's window is switched
// off (its name stays), with a gold rule along its foot for the stages
// this game has flown. A handful of boxes: lines across each dark window would
// cost a hundred draws a frame.
void DrawStageCards(int current, bool allLit) {
  for (int s = 1; s <= STAGES; ++s) {
    const int y = CARD_Y + (s - 1) * CARD_STEP;
    if (allLit || s == current) {
      Frame(CARD_X, y, CARD_W, CARD_H, CARD_LIT_COLOUR);
      Frame(CARD_X + 1, y + 1, CARD_W - 2, CARD_H - 2, CARD_LIT_COLOUR);
      continue;
    }
    const int wx = CARD_X + CARD_WINDOW_INSET, wy = y + CARD_WINDOW_INSET, ww = CARD_W - 2 * CARD_WINDOW_INSET;
    FilledBox(wx, wy, ww, CARD_WINDOW_H, CARD_DIM_COLOUR);
    FilledBox(wx + 4, wy + CARD_WINDOW_H / 2, ww - 8, 1, CARD_OFF_LINE_COLOUR);
    // Flown in this game: its first frame was snapshotted (a practice or a
    // replay from a later stage has not flown the ones before it).
    if (s < current && StageSnapshotSaved[s - 1]) FilledBox(wx + 4, wy + CARD_WINDOW_H - 5, ww - 8, 2, CARD_FLOWN_COLOUR);
  }
}

// The boss rows' boxes: one pip per form (spent ones hollow, the current
// one lit) and the strength bar.
void DrawBossBoxes(const BossGauge& g) {
  for (int f = 1; f <= g.Forms; ++f) {
    const int x = BOSS_BAR_X + BOSS_BAR_W - 6 - (g.Forms - f) * 9, y = BOSS_BAR_Y - 13;
    if (f >= g.Form) FilledBox(x, y, 6, 6, f == g.Form ? CARD_LIT_COLOUR : BOSS_BAR_EMPTY_COLOUR);
    Frame(x, y, 6, 6, THEATRE_FRAME_COLOUR);
  }
  FilledBox(BOSS_BAR_X, BOSS_BAR_Y, BOSS_BAR_W, BOSS_BAR_H, BOSS_BAR_EMPTY_COLOUR);
  if (g.Filled > 0)
    FilledBox(BOSS_BAR_X, BOSS_BAR_Y, g.Filled, BOSS_BAR_H, g.Filled * 4 < BOSS_BAR_W ? BOSS_BAR_LOW_COLOUR : BOSS_BAR_COLOUR);
  Frame(BOSS_BAR_X - 1, BOSS_BAR_Y - 1, BOSS_BAR_W + 2, BOSS_BAR_H + 2, THEATRE_FRAME_COLOUR);
}

// The stage's number and its name (the held picture of its caption), and
// the boss rows while it fights. Every box comes before every picture: the
// renderer's queued boxes land once, not between glyphs.
void DrawStagePlate(int stage) {
  BossGauge g;
  const bool boss = ReadBossGauge(stage, &g) != 0;
  const int h = boss ? SIDE_PANEL_BOSS_H : SIDE_PANEL_H;
  FilledBox(SIDE_PANEL_X, SIDE_PANEL_Y, SIDE_PANEL_W, h, THEATRE_PANEL_COLOUR);
  Frame(SIDE_PANEL_X, SIDE_PANEL_Y, SIDE_PANEL_W, h, THEATRE_FRAME_COLOUR);
  if (boss) DrawBossBoxes(g);
  DrawWord(SIDE_PANEL_X + 12, SIDE_PANEL_Y + 8, "STAGE");
  DrawGraph(SIDE_PANEL_X + 76, SIDE_PANEL_Y + 8, DigitGlyph(stage), TRUE);
  DrawGraph(SIDE_PANEL_X + (SIDE_PANEL_W - 84) / 2, SIDE_PANEL_Y + 30,
            EffectGraphs[EFFECT_STAGE_CAPTION + stage][CAPTION_HOLD_CELL], TRUE);
  if (boss) DrawWord(BOSS_BAR_X, BOSS_BAR_Y - 18, "BOSS");
}

}  // namespace

int ReadBossGauge(int stage, BossGauge* out) {
  if (stage < 1 || stage > STAGES) return 0;
  for (int slot = 0; slot < EnemyPoolSize; ++slot) {
    const EnemyRecord& e = Enemies[slot];
    if (e.Alive != 1 || (e.Family != 7 && e.Family != 9)) continue;
    const int code = KindCode(e.Family, e.Variant);
    for (const FormRow& f : kForms) {
      if (f.Stage != stage || f.Code != code) continue;
      int filled = BOSS_BAR_W;
      if (f.Shows == FORM_SPENT) {
        filled = 0;
      } else if (f.Shows == FORM_STRENGTH) {
        const int hp = e.HitPoints < 0 ? 0 : e.HitPoints;
        filled = e.MaxHitPoints > 0 ? static_cast<int>(static_cast<long long>(hp) * BOSS_BAR_W / e.MaxHitPoints) : 0;
        if (filled > BOSS_BAR_W) filled = BOSS_BAR_W;
        if (filled == 0 && hp > 0) filled = 1;  // a sliver while it still stands
      }
      *out = {f.Form, kFormCount[stage - 1], filled};
      return 1;
    }
  }
  return 0;
}

void DrawSidePanels() {
  if (GameScene == SCENE_ENDING) {
    DrawStageCards(0, true);
    return;
  }
  if (GameScene != SCENE_PLAY || StageNumber < 1 || StageNumber > STAGES) return;
  DrawStageCards(StageNumber, false);
  DrawStagePlate(StageNumber);
}
