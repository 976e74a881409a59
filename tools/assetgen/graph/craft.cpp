// Shapes shared by enemies and bosses.
#include "craft.h"

#include <algorithm>
#include <cmath>

// Each cell from the second row on is made from the cell one row above it: with 4 columns and 8
// cells, cells 4 to 7 come from 0 to 3. The first row must therefore be painted before this runs.
// A one-row sheet is left as it is.
void FlashSecondRow(Picture& p) {
  const SheetInfo& s = *p.info;
  if (s.Rows < 2) return;
  for (int c = s.Columns; c < s.CellCount; ++c) FlashCopy(p, c - s.Columns, c);
}

// Paints back to front: flames, then wings and fuselage or the saucer discs, then the rotor, so
// later parts hide the roots of earlier ones. Sizes scale with k, which is 1 at a length of 48.
void DrawAircraft(cairo_t* cr, double len, const CraftStyle& st, double phase) {
  double L = len / 2, k = len / 48.0;
  Ramp hull = MakeRamp(st.hull), trim = MakeRamp(st.trim);
  // Engine flames behind (toward -x).
  for (int e = 0; e < st.engines; ++e) {
    // Centres the row of engines on the axis: one sits at 0, two at -3.5k and 3.5k, three at -7k,
    // 0 and 7k.
    double y = (e - (st.engines - 1) / 2.0) * 7 * k;
    // Flicker with a cosine and a smaller sine so no two cells of a cycle of
    // two, three or four match.
    double fl = (6 + 3.5 * std::cos(phase * 2 * M_PI) + 1.5 * std::sin(phase * 2 * M_PI)) * k;
    // The two waves together swing fl by about 3.8k around 6k, so the flame shrinks to roughly
    // 2.2k but never goes out.
    Glow(cr, -L * 0.8 - fl * 0.4, y, fl, pal::Fire2, 0.9);
    cairo_new_path(cr);
    PathEllipse(cr, -L * 0.78 - fl * 0.3, y, fl * 0.6, 2 * k);
    SetColor(cr, pal::Fire1);
    cairo_fill(cr);
  }
  // Wings.
  auto wing = [&](cairo_t* c, double s) {
    cairo_save(c);
    // With s = -1 this mirrors the outline across the x axis, so one set of points serves both
    // wings. The restore below drops the scale but keeps the path, which cairo does not save with
    // its state.
    cairo_scale(c, 1, s);
    switch (st.wings) {
      case 0: { const double w[] = {L * 0.3, 2 * k, -L * 0.7, L * 0.95, -L * 0.75, 2 * k}; PathPolygon(c, w, 3); break; }
      case 1: { const double w[] = {L * 0.1, 3 * k, -L * 0.45, L * 0.9, -L * 0.65, L * 0.85, -L * 0.35, 3 * k}; PathPolygon(c, w, 4); break; }
      case 2: { const double w[] = {L * 0.15, 3 * k, L * 0.05, L * 1.0, -L * 0.25, L * 1.0, -L * 0.3, 3 * k}; PathPolygon(c, w, 4); break; }
      case 3: { const double w[] = {L * 0.3, 3 * k, L * 0.3, L * 0.5, -L * 0.9, L * 0.5, -L * 0.9, L * 0.3, -L * 0.1, L * 0.3, -L * 0.1, 3 * k}; PathPolygon(c, w, 6); break; }
      default: break;
    }
    cairo_restore(c);
  };
  if (st.wings == 4) {
    ShadeShape(cr, [&](cairo_t* c) { PathEllipse(c, 0, 0, L * 0.9, L * 0.9); }, hull, 3 * k, 2);
    ShadeShape(cr, [&](cairo_t* c) { PathEllipse(c, 0, 0, L * 0.55, L * 0.55); }, trim, 2 * k, 1.5);
    for (int i = 0; i < 6; ++i) {
      // Over one cycle the lamps advance by exactly one gap of 60 degrees, so phase 1 looks the
      // same as phase 0 and the loop has no jump.
      double a = i * M_PI / 3 + phase * M_PI / 3;
      Lamp(cr, std::cos(a) * L * 0.72, std::sin(a) * L * 0.72, 1.8 * k, pal::Glow);
    }
  } else {
    for (int s = -1; s <= 1; s += 2) ShadeShape(cr, [&](cairo_t* c) { wing(c, s); }, s < 0 ? trim : MakeRamp(Darker(st.trim, 0.15)), 2 * k, 2);
    // Fuselage.
    const double body[] = {L, 0, L * 0.6, -3.5 * k, -L * 0.2, -5 * k, -L * 0.8, -4 * k, -L * 0.85, 0,
                           -L * 0.8, 4 * k, -L * 0.2, 5 * k, L * 0.6, 3.5 * k};
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, body, 8); }, hull, 2 * k, 2);
    // Canopy and a red sensor eye.
    ShadeShape(cr, [&](cairo_t* c) { PathEllipse(c, L * 0.35, 0, 5 * k, 2.4 * k); }, MakeRamp(Hex(0x3a2a5a)), 1, 1.2);
    Lamp(cr, L * 0.72, 0, 1.5 * k, pal::Glow);
  }
  if (st.rotor) {
    double a = phase * M_PI / 2;  // two blades cross, so a quarter turn is a full cycle
    for (int b = 0; b < 2; ++b) {
      cairo_save(cr);
      cairo_rotate(cr, a + b * M_PI / 2);
      cairo_new_path(cr);
      cairo_rectangle(cr, -L * 0.9, -1.5 * k, L * 1.8, 3 * k);
      SetColor(cr, pal::Ink, 0.75);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    Lamp(cr, 0, 0, 3 * k, st.trim);
  }
}

// The length sets the scale k, 1 at 60, while the width is free. The ground shadow's offset of 4
// and 5 does not scale with k.
void DrawTank(cairo_t* cr, double len, double wid, Rgb hull, double phase, bool mount, bool wheels) {
  double L = len / 2, W = wid / 2, k = len / 60.0;
  cairo_new_path(cr);
  cairo_rectangle(cr, -L + 4, -W + 5, len, wid);
  SetColor(cr, pal::Ink, 0.35);  // shadow on the ground
  cairo_fill(cr);
  // Tracks or wheels with moving marks.
  for (int s = -1; s <= 1; s += 2) {
    // Puts the centre of the 8k wide band 4k inside the edge, so its outer side lies exactly on
    // the vehicle's width.
    double y0 = s * (W - 4 * k);
    cairo_new_path(cr);
    PathRoundRect(cr, -L, y0 - 4 * k, len, 8 * k, 3 * k);
    SetColor(cr, pal::Ink);
    cairo_fill(cr);
    if (wheels) {
      // At length 60 the wheels fall at -24, -12, 0, 12 and 24. Everything here scales with k, so
      // other lengths get the same five.
      for (double x = -L + 6 * k; x < L - 3 * k; x += 12 * k) {
        Lamp(cr, x, y0, 3 * k, Hex(0x4a4a50));
        // A hub bar turning with the wheel (a half turn per cycle).
        double a = phase * M_PI;
        cairo_new_path(cr);
        cairo_move_to(cr, x - std::cos(a) * 2.6 * k, y0 - std::sin(a) * 2.6 * k);
        cairo_line_to(cr, x + std::cos(a) * 2.6 * k, y0 + std::sin(a) * 2.6 * k);
        SetColor(cr, pal::Ink);
        cairo_set_line_width(cr, 1.2 * k + 0.4);
        cairo_stroke(cr);
      }
      // Exhaust puffs drifting back from the tail.
      for (int i = 0; i < 2; ++i) {
        // The two puffs run half a cycle apart: at phase 0.75 they are at 0.75 and 0.25. Their
        // alpha falls to nothing as t nears 1, which hides the jump back to the tail.
        double t = std::fmod(phase + i * 0.5, 1.0);
        Glow(cr, -L - 2 * k - t * 8 * k, -W * 0.3 + i * 2 * k, (2.5 + 3 * t) * k, pal::Smoke, 0.55 * (1 - t));
      }
    } else {
      // The marks repeat every 6k and the start moves by at most one such step, so the end of a
      // cycle joins its beginning.
      for (double x = -L + std::fmod(phase * 6 * k, 6 * k); x < L; x += 6 * k) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y0 - 3.5 * k, 2 * k, 7 * k);
        SetColor(cr, Hex(0x5a5a62));
        cairo_fill(cr);
      }
    }
  }
  // Hull with a sloped front.
  const double body[] = {L * 0.95, -W * 0.62, L * 0.75, -W * 0.78, -L * 0.9, -W * 0.78, -L * 0.95, 0,
                         -L * 0.9, W * 0.78, L * 0.75, W * 0.78, L * 0.95, W * 0.62};
  ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, body, 7); }, MakeRamp(hull), 3 * k, 2);
  cairo_new_path(cr);
  cairo_rectangle(cr, -L * 0.8, -1 * k, L * 0.5, 2 * k);
  SetColor(cr, Darker(hull, 0.3));
  cairo_fill(cr);
  if (mount) {
    // The negative rim swaps the lit and shaded sides in ShadeShape, so the ring looks sunken. It
    // is centred on the origin, as is the base in DrawTurret.
    ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, W * 0.55, 0, 2 * M_PI); }, MakeRamp(Darker(hull, 0.2)), -2 * k, 1.5);
  } else {
    cairo_new_path(cr);
    // The gun is painted before its dome, which covers the inner end; the muzzle reaches past the
    // hull's nose, 1.1 L against 0.95 L.
    cairo_rectangle(cr, 0, -2 * k, L * 1.1, 4 * k);
    SetColor(cr, pal::Ink);
    cairo_fill(cr);
    ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, W * 0.45, 0, 2 * M_PI); }, MakeRamp(Lighter(hull, 0.1)), 2 * k, 1.5);
  }
  Lamp(cr, L * 0.8, -W * 0.5, 1.6 * k, pal::Glow);
  Lamp(cr, L * 0.8, W * 0.5, 1.6 * k, pal::Glow);
}

// Here c is the colour, so the shape lambdas call their cairo context k. The barrels go first and
// the round base then covers their inner ends.
void DrawTurret(cairo_t* cr, double r, Rgb c, int barrels, double recoil) {
  Ramp base = MakeRamp(c);
  for (int b = 0; b < barrels; ++b) {
    double y = (b - (barrels - 1) / 2.0) * r * 0.45;
    // Full recoil shortens a barrel from 1.55 r to 1.3 r, so it still sticks out of the base of
    // radius r.
    double len = r * 1.55 - recoil * r * 0.25;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, y - r * 0.17, len, r * 0.34);
    SetColor(cr, pal::Ink);
    cairo_fill(cr);
    // The lighter strip is narrower than the ink bar and ends 1.5 short of it, which leaves an ink
    // outline on both sides and at the muzzle.
    cairo_rectangle(cr, 0, y - r * 0.1, len - 1.5, r * 0.14);
    SetColor(cr, Lighter(c, 0.3));
    cairo_fill(cr);
  }
  ShadeShape(cr, [&](cairo_t* k) { cairo_arc(k, 0, 0, r, 0, 2 * M_PI); }, base, r * 0.18, 2);
  ShadeShape(cr, [&](cairo_t* k) { cairo_arc(k, -r * 0.15, 0, r * 0.55, 0, 2 * M_PI); }, MakeRamp(Lighter(c, 0.1)), r * 0.1, 1.2);
  Lamp(cr, r * 0.45, 0, r * 0.14, pal::Glow);
}

void DrawHatch(cairo_t* cr, double r, Rgb c, double open) {
  ShadeShape(cr, [&](cairo_t* k) { PathRoundRect(k, -r, -r, 2 * r, 2 * r, r * 0.2); }, MakeRamp(c), r * 0.12, 2);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r * 0.7, 0, 2 * M_PI);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  if (open > 0) Glow(cr, 0, 0, r * 0.6 * open, pal::Glow, 0.9);
  // Two doors sliding apart.
  for (int s = -1; s <= 1; s += 2) {
    // Shut, the doors meet at x = 0. With r = 20 and open = 1 each moves 12 outward, leaving a gap
    // 24 wide and a thin sliver of door at either side of the opening.
    double shift = s * open * r * 0.6;
    cairo_save(cr);
    // The clip keeps the sliding door inside the round opening. Clips only ever shrink, so each
    // door needs its own save and restore.
    cairo_arc(cr, 0, 0, r * 0.68, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, s < 0 ? -r * 0.7 + shift : shift, -r * 0.7, r * 0.7, r * 1.4);
    SetColor(cr, Darker(c, 0.15));
    cairo_fill_preserve(cr);
    SetColor(cr, pal::Ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

void DrawWreck(cairo_t* cr, double r, double phase, uint32_t seed) {
  Rng rng(seed);
  cairo_new_path(cr);
  PathEllipse(cr, 0, 0, r, r * 0.75);
  SetColor(cr, Hex(0x1a1410), 0.75);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    double x = rng.Range(-r * 0.6, r * 0.6), y = rng.Range(-r * 0.4, r * 0.4), s = rng.Range(r * 0.12, r * 0.25);
    double a = rng.Range(0, M_PI);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    ShadeShape(cr, [&](cairo_t* k) { cairo_rectangle(k, -s, -s * 0.5, 2 * s, s); }, MakeRamp(Hex(0x42403c)), 1.5, 1.2);
    cairo_restore(cr);
  }
  // Smouldering, not burning: dull red embers under drifting smoke.
  for (int i = 0; i < 3; ++i) {
    double x = rng.Range(-r * 0.5, r * 0.5), y = rng.Range(-r * 0.3, r * 0.3);
    double f = r * (0.16 + 0.05 * std::sin((phase + i * 0.33) * 2 * M_PI));
    Glow(cr, x, y, f * 1.3, pal::Fire4, 0.55);
    Glow(cr, x + f * 0.3, y - f * 1.2, f * 1.6, pal::Smoke, 0.45);
  }
}

void DrawGroundBlast(cairo_t* cr, double r, double t, uint32_t seed) {
  Rng rng(seed);
  cairo_new_path(cr);
  PathEllipse(cr, 0, 0, r * 0.8 * std::min(1.0, t * 3), r * 0.6 * std::min(1.0, t * 3));
  SetColor(cr, Hex(0x1a1410), 0.6);
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) {
    // With the same seed a puff keeps its angle from frame to frame and only drifts outward: the
    // farthest is 0.2 r out at t = 0 and 0.7 r at t = 1.
    double a = rng.Range(0, 2 * M_PI), d = rng.Range(0, 0.5) * r * (0.4 + t);
    double rr = r * rng.Range(0.2, 0.35) * (0.5 + t);
    // Heat picks the colours: the hottest set until t is about 0.38, the cooler fire set until
    // about 0.77, then smoke. At t = 0.5 heat is 0.35, which gives the middle set.
    double heat = 1 - t * 1.3;
    Rgb dk = heat > 0.5 ? pal::Fire3 : heat > 0 ? pal::Fire4 : Darker(pal::Smoke, 0.3);
    Rgb md = heat > 0.5 ? pal::Fire2 : heat > 0 ? pal::Fire3 : pal::Smoke;
    Rgb lt = heat > 0.5 ? pal::Fire1 : heat > 0 ? pal::Fire2 : Lighter(pal::Smoke, 0.2);
    // Puffs stay opaque until t = 0.375, then fade: alpha is 0.4 at t = 0.75 and 0 at t = 1, where
    // only the scorch is left.
    double alpha = std::clamp(1.6 - t * 1.6, 0.0, 1.0);
    double x = std::cos(a) * d, y = std::sin(a) * d - t * r * 0.2;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, rr, 0, 2 * M_PI);
    SetColor(cr, dk, alpha);
    cairo_fill(cr);
    // Each smaller, lighter disc is shifted further up and left, matching the side ShadeShape
    // lights.
    cairo_arc(cr, x - rr * 0.15, y - rr * 0.15, rr * 0.75, 0, 2 * M_PI);
    SetColor(cr, md, alpha);
    cairo_fill(cr);
    cairo_arc(cr, x - rr * 0.3, y - rr * 0.3, rr * 0.4, 0, 2 * M_PI);
    SetColor(cr, lt, alpha);
    cairo_fill(cr);
  }
}
