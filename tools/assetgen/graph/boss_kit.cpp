// Drawing tools of the boss machines (see boss_kit.h).
#include "boss_kit.h"

#include <algorithm>
#include <cmath>

// Builds the boss machines from small cairo helpers that draw in the caller's coordinates and take
// colours and sizes as arguments, while DrawMachineSheet runs a drawing callback over a sheet's
// cells. PathBoth only appends a closed outline, walking the points forward and their mirror
// images backward, so the caller starts the path and paints it. The other helpers paint at once,
// so the order of calls decides what covers what. Animated parts take a phase in which 0 and 1
// look the same, letting a cycle loop without a jump.
void PathBoth(cairo_t* cr, const double* xy, int points) {
  cairo_move_to(cr, xy[0], xy[1]);
  for (int i = 1; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
  for (int i = points - 1; i >= 0; --i) cairo_line_to(cr, -xy[2 * i], xy[2 * i + 1]);
  cairo_close_path(cr);
}

// The offsets scale with (dx, dy), so it should have length 1.
void Exhaust(cairo_t* cr, double x, double y, double dx, double dy, double w, double len,
             double phase) {
  // Both waves complete whole turns per phase: the length is 1.22 * len at phase 0 and 0.78 * len
  // at 0.5.
  const double fl = len * (1 + 0.22 * std::cos(phase * 2 * M_PI) + 0.1 * std::sin(phase * 4 * M_PI));
  Glow(cr, x + dx * fl * 0.45, y + dy * fl * 0.45, fl * 0.85, pal::Fire3, 0.75);
  Glow(cr, x + dx * fl * 0.3, y + dy * fl * 0.3, fl * 0.55, pal::Fire2, 0.9);
  cairo_save(cr);
  cairo_translate(cr, x + dx * fl * 0.3, y + dy * fl * 0.3);
  cairo_rotate(cr, std::atan2(dy, dx));
  cairo_new_path(cr);
  PathEllipse(cr, 0, 0, fl * 0.42, w * 0.42);
  SetColor(cr, pal::Fire1);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The pitch must be above zero, or the stripe loop never ends.
void Hazard(cairo_t* cr, double x, double y, double w, double h, Rgb c, double pitch) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColor(cr, Darker(c, 0.75));
  cairo_paint(cr);
  // Each stripe leans right by h over its height, so starting at x - h lets the slanted bands
  // cover the left edge too; the clip trims the overhang.
  for (double s = x - h; s < x + w + h; s += pitch * 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, s, y + h);
    cairo_line_to(cr, s + pitch, y + h);
    cairo_line_to(cr, s + pitch + h, y);
    cairo_line_to(cr, s + h, y);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
  }
  // The clip has to go before the rim is stroked, or it would cut off the outer half of the line.
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  SetColor(cr, pal::Ink);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void Seam(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Socket(cairo_t* cr, double x, double y, double r, Rgb c) {
  ShadeShape(cr, [&](cairo_t* k) { cairo_arc(k, x, y, r, 0, 2 * M_PI); }, MakeRamp(c), -std::max(2.0, r * 0.14), 2);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r * 0.72, 0, 2 * M_PI);
  SetColor(cr, Darker(c, 0.85));
  cairo_fill(cr);
  // Six bolts sit at 0.86 r, midway on the ring left between the dark floor at 0.72 r and the
  // edge.
  for (int k = 0; k < 6; ++k) {
    double a = k * M_PI / 3 + M_PI / 6;
    cairo_new_path(cr);
    cairo_arc(cr, x + std::cos(a) * r * 0.86, y + std::sin(a) * r * 0.86, std::max(0.8, r * 0.06), 0, 2 * M_PI);
    SetColor(cr, Darker(c, 0.5));
    cairo_fill(cr);
  }
}

// hw and hh are half sizes; both must exceed 4 for the inset floor to keep a positive size.
void Well(cairo_t* cr, double x, double y, double hw, double hh, Rgb c) {
  ShadeShape(cr, [&](cairo_t* k) { PathRoundRect(k, x - hw, y - hh, 2 * hw, 2 * hh, 4); }, MakeRamp(c), -3, 2);
  cairo_new_path(cr);
  PathRoundRect(cr, x - hw + 4, y - hh + 4, 2 * hw - 8, 2 * hh - 8, 2);
  SetColor(cr, Darker(c, 0.85));
  cairo_fill(cr);
}

void BattleDamage(cairo_t* cr, double x, double y, double hw, double hh, double amount,
                  double phase, uint32_t seed) {
  if (amount <= 0) return;
  // Reseeding on each call keeps the damage in place from cell to cell, as phase never affects the
  // draws. A change in amount can alter the scorch count, which shifts every later draw.
  Rng rng(seed);
  // An amount of 0.5 gives 5 scorches, 2 holes and 2 fires.
  const int scorches = 3 + int(amount * 5);
  for (int i = 0; i < scorches; ++i) {
    double px = x + rng.Range(-hw, hw), py = y + rng.Range(-hh, hh), r = rng.Range(6, 14);
    Glow(cr, px, py, r * 1.6, Hex(0x140c0c), 0.8);
  }
  // Torn plates: jagged dark holes with a hot rim.
  const int holes = 1 + int(amount * 3);
  for (int i = 0; i < holes; ++i) {
    double px = x + rng.Range(-hw * 0.8, hw * 0.8), py = y + rng.Range(-hh * 0.8, hh * 0.8);
    double r = rng.Range(4, 8);
    cairo_new_path(cr);
    for (int k = 0; k < 7; ++k) {
      double a = k * 2 * M_PI / 7, rr = r * rng.Range(0.6, 1.3);
      if (k == 0) cairo_move_to(cr, px + std::cos(a) * rr, py + std::sin(a) * rr);
      else cairo_line_to(cr, px + std::cos(a) * rr, py + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    SetColor(cr, pal::Fire4);
    cairo_set_line_width(cr, 2.2);
    // The fill then covers the inner half of this stroke, leaving a thin hot rim.
    cairo_stroke_preserve(cr);
    SetColor(cr, pal::Ink);
    cairo_fill(cr);
  }
  // Small fires with smoke drifting off.
  const int fires = 1 + int(amount * 3);
  for (int i = 0; i < fires; ++i) {
    double px = x + rng.Range(-hw * 0.7, hw * 0.7), py = y + rng.Range(-hh * 0.7, hh * 0.7);
    // The 0.37 step per fire keeps them from pulsing together; size swings between 0.55 and 1.15
    // of the drawn value.
    double f = rng.Range(4, 7) * (0.85 + 0.3 * std::sin((phase + i * 0.37) * 2 * M_PI));
    Glow(cr, px + 3, py - f * 1.5, f * 2.4, pal::Smoke, 0.6);
    Glow(cr, px, py, f * 1.8, pal::Fire3, 0.85);
    Glow(cr, px, py - f * 0.3, f * 0.9, pal::Fire1, 1);
  }
}

void Vents(cairo_t* cr, double x, double y, int n, double slot, Rgb c, Rgb glow, double heat) {
  const double w = n * slot * 1.6;
  for (int i = 0; i < n; ++i) {
    double sx = x - w / 2 + i * slot * 1.6;
    cairo_new_path(cr);
    cairo_rectangle(cr, sx, y - slot * 1.4, slot, slot * 2.8);
    SetColor(cr, heat > 0 ? Mix(Darker(c, 0.8), glow, heat) : Darker(c, 0.75));
    cairo_fill(cr);
  }
  if (heat > 0) Glow(cr, x, y, w * 0.7, glow, 0.45 * heat);
}

void DrawMachineSheet(Picture& p, bool hitRow, const std::function<void(cairo_t*, int, int)>& fn) {
  const SheetInfo& s = *p.info;
  const bool flash = hitRow && s.Rows >= 2;
  // With a hit row, fn draws just the first row and gets its length as the cycle length.
  const int cells = flash ? s.Columns : s.CellCount;
  for (int c = 0; c < cells; ++c) InCell(p, c, [&](cairo_t* cr) { fn(cr, c, cells); });
  if (flash) {
    // Ascending order matters: each cell takes the one a row above, which must already be drawn.
    // With 8 columns, cell 8 comes from cell 0.
    for (int c = s.Columns; c < s.CellCount; ++c) FlashCopy(p, c - s.Columns, c);
  }
}
