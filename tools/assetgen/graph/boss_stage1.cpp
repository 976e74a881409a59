// The end of stage one, drawn as one family of crimson machines over the
// farmland: the launch silo that opens in the ground, the heavy bomber that
// passes overhead, and the gunship in its two forms with its own turret,
// cross launcher and armour cap. The gunship is laid out nose down (+y); its
// first form and its turret turn that onto +x, the way the game's angle 0
// points, because the game draws them rotated by their heading.
#include <cmath>

#include "boss_kit.h"

namespace {

constexpr Rgb kHull = pal::Crimson;
constexpr Rgb kSteel = pal::Steel;
constexpr Rgb kConcrete = Hex(0x8a897c);
constexpr Rgb kBerm = Hex(0x5f6148);
constexpr Rgb kHazard = Hex(0xd2a13a);
constexpr Rgb kGlass = Hex(0x3a2a5a);

void Canopy(cairo_t* cr, double x, double y, double rx, double ry) {
  ShadeShape(cr, [&](cairo_t* c) { PathEllipse(c, x, y, rx, ry); }, MakeRamp(kGlass), 1.5, 1.5);
  cairo_new_path(cr);
  PathEllipse(cr, x - rx * 0.3, y + ry * 0.25, rx * 0.25, ry * 0.4);
  SetColor(cr, Lighter(kGlass, 0.6), 0.8);
  cairo_fill(cr);
}

// The gunship, nose down. Its first form carries a turret on the centre of a
// recessed deck, four hatch guns at (+-20, +-26) and a side gun on each wing
// at (+-60, 0). The second form is the same hull after the fall: wing tips
// torn off, the deck blown open round the cross launcher at the centre, and
// twin cannons under the wing roots whose muzzles are at (+-42, 46).
void Gunship(cairo_t* cr, double phase, double damage, bool second) {
  const Ramp hull = MakeRamp(kHull), steel = MakeRamp(kSteel), dark = MakeRamp(Darker(kHull, 0.35));
  // Engines at the tail, flames up the ship's back.
  for (int k = -1; k <= 1; ++k) {
    if (second && k == 1) {
      Glow(cr, k * 22, -104, 12, pal::Smoke, 0.7);  // a dead engine smoking
      continue;
    }
    Exhaust(cr, k * 22, -98, 0, -1, 12, second ? 16 : 22, std::fmod(phase + 0.3 * (k + 1), 1.0));
  }
  // Wings with a steel leading edge; a side-gun pylon on each.
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_scale(cr, s, 1);
    if (!second) {
      const double wing[] = {-36, 34, -104, -2, -114, -18, -104, -36, -36, -58};
      ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, wing, 5); }, hull, 3, 2);
      const double edge[] = {-36, 34, -104, -2, -108, -10, -40, 24};
      ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, edge, 4); }, steel, 1.5, 1.2);
      for (int k = 0; k < 3; ++k) Seam(cr, -50 - k * 18, 20 - k * 10, -50 - k * 18, -44 + k * 3, Darker(kHull, 0.45));
      // Wing fence and the tip light.
      ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -100, -30, 8, 26, 3); }, dark, 1.5, 1.2);
      Lamp(cr, -108, -14, 2.4, (int(phase * 2) % 2) == (s > 0) ? pal::Glow : Darker(pal::Glow, 0.5));
      // Pylon of the side gun.
      ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -72, -14, 24, 30, 6); }, dark, 2, 1.5);
      Socket(cr, -60, 0, 13, kSteel);
    } else {
      // Torn short: a jagged break where the outer wing was.
      const double wing[] = {-36, 34, -70, 14, -76, 4, -66, -2, -80, -12, -70, -22, -74, -32, -36, -58};
      ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, wing, 8); }, MakeRamp(Darker(kHull, 0.1)), 3, 2);
      Glow(cr, -74, -10, 10 + 2 * std::sin(phase * 2 * M_PI), pal::Fire3, 0.8);
      Glow(cr, -72, -8, 4, pal::Fire1, 1);
    }
    cairo_restore(cr);
  }
  // The fuselage, nose down.
  const double body[] = {0, 112, -12, 102, -26, 76, -44, 52, -50, 20, -50, -40, -40, -80, -30, -98, 0, -104};
  ShadeShape(cr, [&](cairo_t* c) { PathBoth(c, body, 9); }, hull, 4, 2.5);
  // Armour strakes down the flanks and a steel spine to the nose.
  for (int s = -1; s <= 1; s += 2) {
    const double strake[] = {s * 50.0, -38, s * 42.0, -38, s * 36.0, 46, s * 44.0, 50};
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, strake, 4); }, dark, 1.5, 1.2);
    for (int k = 0; k < 4; ++k) Seam(cr, s * 38, -24 + k * 18, s * 47, -24 + k * 18, Darker(kHull, 0.6));
  }
  if (second) {
    // Cannon pods on the wing roots, barrels reaching to the muzzles.
    for (int s = -1; s <= 1; s += 2) {
      cairo_new_path(cr);
      cairo_rectangle(cr, s * 42 - 3.5, 8, 7, 40);
      SetColor(cr, pal::Ink);
      cairo_fill(cr);
      cairo_rectangle(cr, s * 42 - 1.5, 10, 3, 35);
      SetColor(cr, Lighter(kSteel, 0.35));
      cairo_fill(cr);
      ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, s * 42 - 10, -24, 20, 40, 8); }, steel, 2.5, 2);
      Seam(cr, s * 42 - 6, -10, s * 42 + 6, -10, Darker(kSteel, 0.5));
      Lamp(cr, s * 42, 44, 2.2, pal::Glow);
    }
  }
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -7, 54, 14, 44, 5); }, steel, 1.5, 1.2);
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -16, -94, 32, 34, 6); }, dark, 2, 1.5);
  Vents(cr, 0, -78, 4, 3, kHull, pal::Fire2, second ? 0.6 : 0.25 + 0.25 * std::cos(phase * 2 * M_PI));
  Canopy(cr, 0, 80, 8, 13);
  if (!second) {
    // The recessed deck: four hatch wells round the turret ring.
    Well(cr, 0, 0, 44, 52, Darker(kSteel, 0.2));
    for (int sx = -1; sx <= 1; sx += 2)
      for (int sy = -1; sy <= 1; sy += 2) Well(cr, sx * 20, sy * 26, 19, 22, kSteel);
    Socket(cr, 0, 0, 24, Lighter(kSteel, 0.1));
  } else {
    // The deck blown open: a burnt pit whose rim glows round the launcher.
    cairo_new_path(cr);
    for (int k = 0; k < 14; ++k) {
      double a = k * 2 * M_PI / 14, r = k % 2 ? 46 : 40;
      if (k == 0) cairo_move_to(cr, std::cos(a) * r, std::sin(a) * r * 1.1);
      else cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r * 1.1);
    }
    cairo_close_path(cr);
    SetColor(cr, pal::Fire4);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    SetColor(cr, pal::Ink);
    cairo_fill(cr);
    Glow(cr, 0, 0, 40, pal::Fire3, 0.35 + 0.1 * std::cos(phase * 2 * M_PI));
    Socket(cr, 0, 0, 20, Darker(kSteel, 0.2));
  }
  // Running lights along the spine, stepping through the cells.
  for (int k = 0; k < 2; ++k) Lamp(cr, 0, 62 + k * 10, 1.8, k == int(phase * 2) % 2 ? pal::Fire1 : pal::Glow);
  BattleDamage(cr, 0, -10, 44, 80, damage, phase, second ? 17 : 11);
}

// The launch silo in the farmland: a concrete block in an earth berm whose
// blast doors slide apart over the cells (0 shut, 1 open) on a lit shaft.
void Silo(cairo_t* cr, double open, int cell) {
  const double berm[] = {-84, -104, -114, -74, -114, 74, -84, 104};
  DropShadow(cr, [&](cairo_t* c) { PathBoth(c, berm, 4); }, 7, 8, 0.35);
  ShadeShape(cr, [&](cairo_t* c) { PathBoth(c, berm, 4); }, MakeRamp(kBerm), 5, 2);
  // Grass tufts on the berm slopes, fixed by a seed.
  Rng rng(41);
  for (int i = 0; i < 26; ++i) {
    double x = rng.Range(-108, 108), y = rng.Range(-98, 98);
    if (std::fabs(x) < 98 && std::fabs(y) < 88) continue;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, rng.Range(2, 4), 0, 2 * M_PI);
    SetColor(cr, Darker(kBerm, 0.3), 0.8);
    cairo_fill(cr);
  }
  DropShadow(cr, [&](cairo_t* c) { PathRoundRect(c, -96, -88, 192, 176, 12); }, 5, 6, 0.45);
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -96, -88, 192, 176, 12); }, MakeRamp(kConcrete), 4, 2.5);
  for (int k = -1; k <= 1; k += 2) {
    Seam(cr, k * 80, -80, k * 80, 80, Darker(kConcrete, 0.35));
    Seam(cr, -88, k * 74, 88, k * 74, Darker(kConcrete, 0.35));
  }
  // Pillboxes on the corners and a radar mast.
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sy = -1; sy <= 1; sy += 2) {
      ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, sx * 82, sy * 74, 10, 0, 2 * M_PI); }, MakeRamp(Darker(kConcrete, 0.15)), 2, 1.5);
      Seam(cr, sx * 82 - 5, sy * 74 + sy * 4, sx * 82 + 5, sy * 74 + sy * 4, pal::Ink, 2);
    }
  // Pipes along the lower side.
  for (int k = 0; k < 2; ++k) {
    ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -60, 70 + k * 7, 120, 5, 2); }, MakeRamp(Darker(kSteel, 0.1)), 1, 1);
  }
  // Hazard frame round the shaft.
  Hazard(cr, -66, -62, 132, 124, kHazard, 6);
  cairo_new_path(cr);
  cairo_rectangle(cr, -58, -54, 116, 108);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  // The shaft: walls stepping down, guide lamps, and the crimson machine in it.
  for (int k = 1; k <= 3; ++k) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -58 + k * 7, -54 + k * 7, 116 - k * 14, 108 - k * 14);
    SetColor(cr, Mix(Hex(0x241e26), Hex(0x0c0a10), k / 3.0));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  if (open > 0) {
    Glow(cr, 0, 0, 60, pal::Fire2, 0.25 + 0.35 * open);
    // The nose of the machine waiting below, lit from the shaft.
    const double nose[] = {0, -40, -14, -26, -22, 10, -16, 40, 0, 44};
    ShadeShape(cr, [&](cairo_t* c) { PathBoth(c, nose, 5); }, MakeRamp(Darker(kHull, 0.25)), 2, 1.5);
    Canopy(cr, 0, -20, 5, 8);
    for (int k = 0; k < 4; ++k) {
      bool lit = (k + cell) % 2 == 0;
      // Guide strips down the shaft walls, stepping by cell.
      for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_rectangle(cr, s * 46 - 2, -44 + k * 26, 4, 10);
        SetColor(cr, (lit == (s < 0)) ? pal::Fire2 : Darker(pal::Fire3, 0.4));
        cairo_fill(cr);
      }
    }
  }
  // The blast doors: two leaves sliding into the walls.
  for (int s = -1; s <= 1; s += 2) {
    const double w = 60 * (1 - open);
    if (w < 1) continue;
    const double x0 = s < 0 ? -60 : 60 - w;
    ShadeShape(cr, [&](cairo_t* c) { cairo_rectangle(c, x0, -56, w, 112); }, MakeRamp(Darker(kConcrete, 0.1)), 2.5, 2);
    for (double y = -44; y < 50; y += 16) Seam(cr, x0 + 3, y, x0 + w - 3, y, Darker(kConcrete, 0.4));
    // Striped leading edge.
    const double ex = s < 0 ? x0 + w - 7 : x0;
    if (w > 8) Hazard(cr, ex, -56, 7, 112, kHazard, 5);
  }
  // Warning lamps on the frame: dark while shut, turning once it opens.
  for (int k = 0; k < 4; ++k) {
    double a = k * M_PI / 2 + M_PI / 4;
    bool lit = open > 0 && (cell + k) % 2 == 0;
    Lamp(cr, std::cos(a) * 88, std::sin(a) * 80, 2.6, lit ? pal::Glow : Darker(pal::Glow, 0.6));
  }
}

// The heavy bomber of the fly-by, nose down (turned to fly up by the caller):
// long straight wings with four engines, a twin tail, crimson and steel like
// the gunship it escorts.
void Bomber(cairo_t* cr, double phase) {
  const Ramp hull = MakeRamp(kHull), steel = MakeRamp(kSteel), dark = MakeRamp(Darker(kHull, 0.35));
  // Its shadow on the fields far below.
  const double ghost[] = {0, 110, -14, 90, -16, 20, -116, 4, -116, -18, -16, -26, -12, -86, -46, -94, -46, -108, 0, -108};
  DropShadow(cr, [&](cairo_t* c) { cairo_scale(c, 0.6, 0.6); PathBoth(c, ghost, 10); }, -30, -40, 0.22);  // down-right once turned
  for (int s = -1; s <= 1; s += 2)
    for (int k = 0; k < 2; ++k) Exhaust(cr, s * (40 + k * 38), -30, 0, -1, 9, 18, std::fmod(phase + 0.25 * k, 1.0));
  const double wing[] = {-14, 22, -116, 8, -118, -6, -112, -20, -14, -26};
  ShadeShape(cr, [&](cairo_t* c) { PathBoth(c, wing, 5); }, steel, 3, 2);
  for (int s = -1; s <= 1; s += 2) {
    Seam(cr, s * 20, 14, s * 112, 2, Darker(kSteel, 0.4));
    ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, s * 116 - 6, -14, 12, 14, 3); }, hull, 1.5, 1.2);
    for (int k = 0; k < 2; ++k) {
      double x = s * (40 + k * 38);
      ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, x - 7, -28, 14, 52, 6); }, hull, 2, 1.5);
      cairo_new_path(cr);
      cairo_arc(cr, x, 20, 4, 0, 2 * M_PI);
      SetColor(cr, pal::Ink);
      cairo_fill(cr);
    }
  }
  // Tailplane with twin fins.
  const double tail[] = {-10, -82, -46, -92, -46, -106, -10, -102};
  ShadeShape(cr, [&](cairo_t* c) { PathBoth(c, tail, 4); }, steel, 2, 1.5);
  for (int s = -1; s <= 1; s += 2)
    ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, s * 40 - 3, -110, 6, 24, 2); }, dark, 1, 1.2);
  const double body[] = {0, 112, -10, 104, -16, 80, -17, 0, -14, -80, -8, -108, 0, -110};
  ShadeShape(cr, [&](cairo_t* c) { PathBoth(c, body, 7); }, hull, 3, 2.5);
  Seam(cr, 0, 60, 0, -96, Darker(kHull, 0.45));
  for (int k = 0; k < 4; ++k) Seam(cr, -14, 40 - k * 30, 14, 40 - k * 30, Darker(kHull, 0.45));
  Canopy(cr, 0, 90, 6, 10);
  // Bomb bay and the belly light, blinking by cell.
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -8, -40, 16, 50, 3); }, dark, 1.5, 1.2);
  Lamp(cr, 0, -60, 2.4, int(phase * 2) % 2 ? pal::Fire1 : pal::Glow);
}

// Small round-headed rivets along a line, in the hull's dark seam colour.
void Rivets(cairo_t* cr, double x0, double y0, double x1, double y1, int n, Rgb c) {
  for (int i = 0; i < n; ++i) {
    const double t = n > 1 ? double(i) / (n - 1) : 0.5;
    cairo_new_path(cr);
    cairo_arc(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 1.1, 0, 2 * M_PI);
    SetColor(cr, c);
    cairo_fill(cr);
  }
}

// A barrel from (x, y0) to (x, y1) (down the part), ink round a steel bore,
// with a dark muzzle brake at its end.
void Barrel(cairo_t* cr, double x, double y0, double y1, double w) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x - w / 2, y0, w, y1 - y0);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  cairo_rectangle(cr, x - w / 2 + 1.3, y0, w - 3.2, y1 - y0 - 1.5);
  SetColor(cr, Lighter(kSteel, 0.3));
  cairo_fill(cr);
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, x - w / 2 - 1.5, y1 - 7, w + 3, 7, 1.5); },
             MakeRamp(Darker(kSteel, 0.3)), 1, 1.2);
}

// The gunship's centre turret, nose down (turned onto +x by the caller): a
// crimson housing on a steel ring that fills the deck's socket, twin barrels
// whose muzzles are 28 out, a sight glass and the hull's seams and rivets.
void GunshipTurret(cairo_t* cr) {
  const Ramp hull = MakeRamp(kHull), dark = MakeRamp(Darker(kHull, 0.35));
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, 19, 0, 2 * M_PI); }, MakeRamp(kSteel), 2, 2);
  for (int s = -1; s <= 1; s += 2) Barrel(cr, s * 4.5, 4, 31, 5);
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -11, 3, 22, 9, 3); }, dark, 1.5, 1.5);
  const double housing[] = {0, -17, -9, -17, -15, -11, -15, 3, -10, 8, 0, 8};
  ShadeShape(cr, [&](cairo_t* c) { PathBoth(c, housing, 6); }, hull, 2.5, 2);
  // A steel strip across the back over rear vents, seams and rivets.
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -9, -15, 18, 5, 2); }, MakeRamp(kSteel), 1, 1.2);
  Vents(cr, 0, -12.5, 3, 1.4, kSteel, pal::Fire2, 0);
  Seam(cr, -14, -5, 14, -5, Darker(kHull, 0.45));
  for (int s = -1; s <= 1; s += 2) {
    Seam(cr, s * 7, -5, s * 7, 7, Darker(kHull, 0.45));
    Rivets(cr, s * 12, -8, s * 12, 2, 3, Darker(kHull, 0.6));
  }
  Canopy(cr, -3.5, 0, 2.8, 4);
  Rivets(cr, -7, 6, 7, 6, 3, Darker(kHull, 0.6));
}

// The second form's cross launcher, one arm along each axis (the +x arm is
// its heading): four cannon sleeves on a crimson hub whose barrels run out
// through the cells as it opens, muzzles 32 out once open. No lamps at the
// muzzles: round bright dots there would pass for its shots.
void GunshipLauncher(cairo_t* cr, double open) {
  const Ramp hull = MakeRamp(kHull), dark = MakeRamp(Darker(kHull, 0.35));
  const double reach = 20 + 14 * open;
  for (int k = 0; k < 4; ++k) {
    cairo_save(cr);
    cairo_rotate(cr, k * M_PI / 2 - M_PI / 2);  // arm k along +y, k = 0 onto +x
    Barrel(cr, 0, 10, reach, 7);
    ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -8, 8, 16, 12, 3); }, dark, 1.5, 1.5);
    Seam(cr, -6, 14, 6, 14, Darker(kHull, 0.7));
    cairo_restore(cr);
  }
  // The hub: a crimson drum with steel rim, a heading mark toward +x.
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, 14, 0, 2 * M_PI); }, MakeRamp(kSteel), 2, 2);
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, 11, 0, 2 * M_PI); }, hull, 2, 1.2);
  for (int k = 0; k < 4; ++k) {
    const double a = k * M_PI / 2 + M_PI / 4;
    Rivets(cr, std::cos(a) * 8, std::sin(a) * 8, std::cos(a) * 8, std::sin(a) * 8, 1, Darker(kHull, 0.6));
  }
  Vents(cr, 0, 0, 3, 1.6, kHull, pal::Fire2, 0.2 + 0.6 * open);
}

// The armour cap over the launcher's hub, along +x (it turns from 0 to 180
// as the form starts): a crimson shield with a steel bar, seams and rivets,
// a sight glass and hazard stripes at its front so its turn shows.
void GunshipCap(cairo_t* cr) {
  const Ramp hull = MakeRamp(kHull);
  const double cap[] = {-20, -14, -14, -21, 12, -21, 21, -10, 21, 10, 12, 21, -14, 21, -20, 14};
  ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, cap, 8); }, hull, 3, 2);
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -18, -5, 30, 10, 3); }, MakeRamp(kSteel), 1.5, 1.5);
  for (int s = -1; s <= 1; s += 2) {
    Seam(cr, -14, s * 12, 12, s * 12, Darker(kHull, 0.45));
    Rivets(cr, -12, s * 17, 8, s * 17, 4, Darker(kHull, 0.6));
  }
  Hazard(cr, 14, -8, 6, 16, kHazard, 3);
  ShadeShape(cr, [&](cairo_t* c) { PathEllipse(c, -6, 0, 6, 3); }, MakeRamp(kGlass), 1, 1.2);
}

}  // namespace

bool DrawStage1Machine(Picture& p) {
  if (p.name == "boss_01_001") {  // the silo opens one cell after another
    DrawMachineSheet(p, false, [](cairo_t* cr, int cell, int cells) { Silo(cr, double(cell) / (cells - 1), cell); });
    return true;
  }
  if (p.name == "boss_01_002") {  // the fly-by heads up the screen
    DrawMachineSheet(p, false, [](cairo_t* cr, int cell, int cells) {
      cairo_rotate(cr, M_PI);
      Bomber(cr, double(cell) / cells);
    });
    return true;
  }
  if (p.name == "boss_01_003") {  // cells 0, 1 whole; 2, 3 damaged (while it turns to fall)
    DrawMachineSheet(p, true, [](cairo_t* cr, int cell, int) {
      cairo_rotate(cr, -M_PI / 2);  // nose onto +x
      Gunship(cr, (cell % 2) / 2.0, cell >= 2 ? 1.0 : 0.0, false);
    });
    return true;
  }
  if (p.name == "boss_01_004") {
    DrawMachineSheet(p, true, [](cairo_t* cr, int cell, int cells) { Gunship(cr, double(cell) / cells, 0.45, true); });
    return true;
  }
  if (p.name == "boss_01_005") {  // the cross launcher opens over its four cells
    DrawMachineSheet(p, true, [](cairo_t* cr, int cell, int cells) { GunshipLauncher(cr, double(cell) / (cells - 1)); });
    return true;
  }
  if (p.name == "boss_01_006") {
    DrawMachineSheet(p, true, [](cairo_t* cr, int, int) { GunshipCap(cr); });
    return true;
  }
  if (p.name == "enem_09_002") {  // the first form's turret (only it uses this sheet)
    DrawMachineSheet(p, true, [](cairo_t* cr, int, int) {
      cairo_rotate(cr, -M_PI / 2);  // nose onto +x
      GunshipTurret(cr);
    });
    return true;
  }
  return false;
}
