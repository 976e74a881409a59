#include "shell/theatre_overlay.h"

#include "base/game_state.h"
#include "field/enemy_bullets.h"
#include "field/player.h"
#include "field/theatre_draw.h"
#include "platform/platform.h"
#include "records/glyphs.h"
#include "shell/theatre.h"

namespace {

// A small cross after a speed digit, from 2 x 2 squares.
void DrawTimesSign(int x, int y) {
  for (int i = 0; i < 4; ++i) {
    DrawBox(x + 2 * i, y + 2 + 2 * i, x + 2 * i + 2, y + 4 + 2 * i, 0xffffff, TRUE);
    DrawBox(x + 6 - 2 * i, y + 2 + 2 * i, x + 8 - 2 * i, y + 4 + 2 * i, 0xffffff, TRUE);
  }
}

// A slash between two digits, from 2 x 2 squares.
void DrawSlash(int x, int y) {
  for (int i = 0; i < 6; ++i) DrawBox(x + i, y + 10 - 2 * i, x + i + 2, y + 12 - 2 * i, 0xffffff, TRUE);
}

void DrawPanel() {
  DrawBox(THEATRE_PANEL_X, THEATRE_PANEL_Y, THEATRE_PANEL_X + THEATRE_PANEL_W, THEATRE_PANEL_Y + THEATRE_PANEL_H,
          THEATRE_PANEL_COLOUR, TRUE);
  DrawBox(THEATRE_PANEL_X, THEATRE_PANEL_Y, THEATRE_PANEL_X + THEATRE_PANEL_W, THEATRE_PANEL_Y + THEATRE_PANEL_H,
          THEATRE_FRAME_COLOUR, FALSE);
}

// The eight directions around a centre cell that lights when the ship is
// not steered, and the shot lamp beside them.
void DrawRecordedInput() {
  const int known = Theatre.FedValid;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const int x = THEATRE_CELL_X + THEATRE_CELL_STEP * col, y = THEATRE_CELL_Y + THEATRE_CELL_STEP * row;
      const int lit = known && Theatre.FedMoveX == col - 1 && Theatre.FedMoveY == row - 1;
      const bool centre = row == 1 && col == 1;
      if (lit) DrawBox(x, y, x + THEATRE_CELL, y + THEATRE_CELL, centre ? THEATRE_FRAME_COLOUR : THEATRE_DIRECTION_COLOUR, TRUE);
      DrawBox(x, y, x + THEATRE_CELL, y + THEATRE_CELL, THEATRE_FRAME_COLOUR, FALSE);
    }
  }
  const int x = THEATRE_SHOT_X, y = THEATRE_SHOT_Y;
  if (known && Theatre.FedShot) DrawBox(x, y, x + THEATRE_CELL, y + THEATRE_CELL, THEATRE_SHOT_COLOUR, TRUE);
  DrawBox(x, y, x + THEATRE_CELL, y + THEATRE_CELL, THEATRE_FRAME_COLOUR, FALSE);
}

// Bottom row of the panel: the replay's speed ("8x") or two bars while it
// stands; on the right "1/2" while the half speed runs.
void DrawPaceMarks(bool replay, bool half) {
  const int y = THEATRE_PANEL_Y + THEATRE_PANEL_H - 20;
  if (replay) {
    const int x = THEATRE_PANEL_X + 8;
    if (Theatre.Stopped) {
      DrawBox(x, y, x + 4, y + 12, 0xffffff, TRUE);
      DrawBox(x + 7, y, x + 11, y + 12, 0xffffff, TRUE);
    } else {
      DrawGraph(x, y, DigitGlyph(Theatre.Speed), TRUE);
      DrawTimesSign(x + 13, y + 2);
    }
  }
  if (half) {
    const int x = THEATRE_PANEL_X + THEATRE_PANEL_W - 40;
    DrawGraph(x, y, DigitGlyph(1), TRUE);
    DrawSlash(x + 13, y);
    DrawGraph(x + 22, y, DigitGlyph(2), TRUE);
  }
}

// The real collision rectangles: a contact needs an overlap on all four
// sides, so boxes that only share an edge line do not touch.
void DrawHitBoxes() {
  SetDrawArea(128, 16, 512, 464);
  for (int n = 0; n < EnemyBulletList.Count; ++n) {
    const int slot = EnemyBulletList.Slots[n];
    if (EnemyBullets[slot].Alive != 1) continue;
    const BulletHitBoxRecord& b = EnemyBulletHitBox[slot];
    DrawBox(b.Left, b.Top, b.Right + 1, b.Bottom + 1, THEATRE_BULLET_BOX_COLOUR, FALSE);
  }
  const PlayerStateRecord& p = PlayerState;
  if (p.DeathTimer == 0) {
    DrawBox(p.HitLeft, p.HitTop, p.HitRight + 1, p.HitBottom + 1, THEATRE_SHIP_BOX_COLOUR, TRUE);
    DrawBox(p.HitLeft, p.HitTop, p.HitRight + 1, p.HitBottom + 1, THEATRE_SHIP_EDGE_COLOUR, FALSE);
  }
  SetDrawArea(0, 0, 640, 480);
}

}  // namespace

void DrawTheatre() {
  if (GameScene != SCENE_PLAY) return;
  const bool replay = ReplayTheatreActive() != 0;
  const bool aids = PracticeAidsAvailable() != 0;
  if (aids && Theatre.ShowHitBoxes) DrawHitBoxes();
  const bool paceShown = replay && (Theatre.Speed != 1 || Theatre.Stopped);
  const bool half = aids && Theatre.HalfSpeed;
  const bool input = replay && Theatre.ShowInput;
  if (!paceShown && !half && !input) return;
  DrawPanel();
  if (input) DrawRecordedInput();
  DrawPaceMarks(replay, half);
}
