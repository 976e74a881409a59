// The player's ship sheet, its stock icon and its shot.
#include <cmath>

#include "gen.h"

namespace {

// Right half of the hull outline, nose first (the ship points up the screen).
const double kHull[] = {0, -24, 3, -19, 4.5, -9, 6, -4, 9, -1, 21, 8, 22, 13, 12, 13, 8, 17, 5, 21, 0, 19};
const double kWing[] = {7, -2, 21, 8, 22, 13, 12, 13, 8, 9};
const double kFin[] = {5, 8, 9, 10, 10, 21, 6, 19};

// One pose of the ship. bank: -1 banking left, 0 level, +1 banking right.
void DrawShip(cairo_t* cr, double bank, double scale, bool blink) {
  cairo_save(cr);
  cairo_scale(cr, scale * (1 - 0.16 * std::fabs(bank)), scale);
  cairo_translate(cr, bank * -1.5, 0);
  Ramp hull = MakeRamp(pal::PlayerSilver);
  Ramp wing = MakeRamp(pal::PlayerHull);
  if (blink) {
    hull = MakeRamp(Lighter(pal::Canopy, 0.55));
    wing = MakeRamp(Lighter(pal::Canopy, 0.2));
  }
  // Engine flames below the hull.
  for (int s = -1; s <= 1; s += 2) {
    Glow(cr, s * 4.5, 22, 6, pal::Engine, 0.9);
    cairo_new_path(cr);
    PathEllipse(cr, s * 4.5, 21.5, 2, 3.5);
    SetColor(cr, pal::Fire1);
    cairo_fill(cr);
  }
  // Wings: the lower wing (the side the ship banks toward) darker.
  for (int s = -1; s <= 1; s += 2) {
    Ramp w = wing;
    if (bank * s > 0) w = MakeRamp(Darker(w.base, 0.25));
    if (bank * s < 0) w = MakeRamp(Lighter(w.base, 0.15));
    ShadeShape(cr, [&](cairo_t* c) {
      cairo_save(c);
      cairo_scale(c, s, 1);
      PathPolygon(c, kWing, 5);
      cairo_restore(c);
    }, w, 2);
    ShadeShape(cr, [&](cairo_t* c) {
      cairo_save(c);
      cairo_scale(c, s, 1);
      PathPolygon(c, kFin, 4);
      cairo_restore(c);
    }, wing, 1.5);
  }
  ShadeShape(cr, [](cairo_t* c) { PathMirrored(c, kHull, 11); }, hull, 2.2);
  // Blue spine stripe and wing-tip lights.
  cairo_new_path(cr);
  cairo_rectangle(cr, -1.2, 2, 2.4, 14);
  SetColor(cr, blink ? pal::White : pal::PlayerHull);
  cairo_fill(cr);
  Lamp(cr, -20.5, 10.5, 1.4, Hex(0xff4a5a));
  Lamp(cr, 20.5, 10.5, 1.4, Hex(0x5aff8a));
  // Canopy.
  ShadeShape(cr, [](cairo_t* c) { PathEllipse(c, 0, -8, 2.8, 6); }, MakeRamp(pal::Canopy), 1.2, 1.4);
  cairo_new_path(cr);
  PathEllipse(cr, -0.8, -10, 0.9, 2.2);
  SetColor(cr, pal::White);
  cairo_fill(cr);
  cairo_restore(cr);
  if (blink) {
    // Shield shimmer around the ship while it cannot be hit.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 24 * scale, 0, 2 * M_PI);
    SetColor(cr, pal::Canopy, 0.18);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, Lighter(pal::Canopy, 0.5), 0.85);
    cairo_stroke(cr);
  }
}

// The wreck shown while the ship is destroyed: broken halves, fire and smoke.
void DrawWreck(cairo_t* cr) {
  Rng rng(77);
  for (int i = 0; i < 7; ++i) {
    double a = rng.Range(0, 2 * M_PI), d = rng.Range(4, 14);
    Glow(cr, std::cos(a) * d, std::sin(a) * d, rng.Range(6, 11), pal::Smoke, 0.8);
  }
  Ramp burnt = MakeRamp(Darker(pal::PlayerSilver, 0.55));
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_translate(cr, s * 6, s * 3);
    cairo_rotate(cr, s * 0.5);
    ShadeShape(cr, [&](cairo_t* c) {
      cairo_scale(c, s, 1);
      const double half[] = {0, -16, 4, -8, 16, 4, 12, 10, 2, 12, 0, 2};
      PathPolygon(c, half, 6);
    }, burnt, 1.5);
    cairo_restore(cr);
  }
  Glow(cr, 0, 0, 12, pal::Fire2, 0.9);
  Glow(cr, 3, -4, 6, pal::Fire1, 1);
  for (int i = 0; i < 9; ++i) {
    double a = rng.Range(0, 2 * M_PI), d = rng.Range(12, 22);
    cairo_new_path(cr);
    cairo_rectangle(cr, std::cos(a) * d - 1.5, std::sin(a) * d - 1.5, 3, 3);
    SetColor(cr, i % 2 ? pal::Fire2 : pal::Ink);
    cairo_fill(cr);
  }
}

// A player shot pointing along +x: a thin translucent streak of pale cyan
// with a tapering tail and no dark rim, so it stays behind the enemy's
// needles in the eye (they are solid, rimmed and bright) and a column of
// them under a boss reads as a haze of fire, not as a wall of bullets.
void DrawShot(cairo_t* cr, int cell) {
  Glow(cr, 2, 0, 7, pal::Canopy, 0.22);
  auto streak = [](cairo_t* c, double head, double tail, double w) {
    cairo_move_to(c, head, 0);
    cairo_curve_to(c, head * 0.6, -w, -tail * 0.3, -w * 0.7, -tail, 0);
    cairo_curve_to(c, -tail * 0.3, w * 0.7, head * 0.6, w, head, 0);
    cairo_close_path(c);
  };
  double flick = cell == 0 ? 1.0 : 0.85;
  cairo_new_path(cr);
  streak(cr, 10, 11 * flick, 2.6);
  SetColor(cr, pal::Canopy, 0.5);
  cairo_fill(cr);
  cairo_new_path(cr);
  streak(cr, 9, 6 * flick, 1.1);
  SetColor(cr, Lighter(pal::Canopy, 0.45), 0.75);
  cairo_fill(cr);
}

// Muzzle flash above the ship, unrotated: a fan of light opening upward.
void DrawMuzzle(cairo_t* cr) {
  Glow(cr, 0, 3, 11, pal::Canopy, 0.8);
  for (int i = -2; i <= 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 0, 6);
    cairo_rotate(cr, i * 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, -2, 0);
    cairo_line_to(cr, 0, i == 0 ? -17 : -12);
    cairo_line_to(cr, 2, 0);
    cairo_close_path(cr);
    SetColor(cr, i == 0 ? pal::White : Lighter(pal::Canopy, 0.4));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  Glow(cr, 0, 5, 5, pal::White, 1);
}

}  // namespace

// The ship level and at any size, for pictures outside the sprite sheets.
void DrawShipArt(cairo_t* cr, double scale) { DrawShip(cr, 0, scale, false); }

bool DrawShipGroup(Picture& p) {
  if (p.name == "jiki_001") {
    for (int i = 0; i < 3; ++i) {
      InCell(p, i, [&](cairo_t* cr) { DrawShip(cr, i - 1, 1.0, false); });
      InCell(p, 4 + i, [&](cairo_t* cr) { DrawShip(cr, i - 1, 1.0, true); });
    }
    InCell(p, 3, DrawWreck);
    return true;
  }
  if (p.name == "jiki_002") {
    InCell(p, 0, [](cairo_t* cr) { DrawShip(cr, 0, 0.33, false); });
    return true;
  }
  if (p.name == "shot") {
    InCell(p, 0, [](cairo_t* cr) { DrawShot(cr, 0); });
    InCell(p, 1, [](cairo_t* cr) { DrawShot(cr, 1); });
    InCell(p, 2, DrawMuzzle);
    return true;
  }
  return false;
}
