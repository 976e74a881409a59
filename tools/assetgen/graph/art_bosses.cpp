// Boss sheets: hulls, forms, arms, pods, gun ports, turrets and cores. Each
// piece shows its role; the first row animates, the second row is the hit look
// (except sheets whose two rows are two animation frames).
#include <cmath>

#include "boss_kit.h"
#include "craft.h"

namespace {

enum class Role { Arm, Turret, Launcher, Hatch, Core, Pod, Debris, GunDoor, WingDoor, Cannon, FlyingFortress, Battleship, Mothership, Gunship, GunshipShadow };

struct BossArt {
  const char* name;
  Role role;
  bool rotated;   // points along +x; else faces down
  double size;    // length or radius
  Rgb main, accent;
  int variant;
  bool flash = true;  // second row is the hit look
  bool facesUp = false;  // unrotated and flying up the screen (the fly-by)
  // The first row holds a left-hand piece, then its mirror for the right
  // hand (the game picks the right-hand cells by an offset).
  bool mirroredHalves = false;
};

// The stage-four bastion's iron, plate and hazard ochre (its hull is drawn
// whole elsewhere; these are its parts).
constexpr Rgb kIron4 = Hex(0x5d6472);
constexpr Rgb kPlate4 = Hex(0x7a8290);
constexpr Rgb kHazard4 = Hex(0xd2a02e);

const BossArt kBoss[] = {
    {"boss_02_001", Role::FlyingFortress, false, 118, pal::Olive, pal::Sand, 0},
    {"boss_02_002", Role::FlyingFortress, false, 118, pal::Olive, pal::Sand, 1},
    {"boss_02_003", Role::Turret, true, 26, pal::Olive, pal::Sand, 3},
    {"boss_02_004", Role::Turret, false, 30, pal::Rust, pal::Olive, 2},
    {"boss_02_005", Role::Debris, false, 100, pal::Olive, pal::Rust, 0, false},
    {"boss_03_001", Role::GunshipShadow, false, 80, pal::Steel, pal::Sand, 0, false},
    {"boss_03_002", Role::Gunship, false, 80, pal::Steel, pal::Sand, 0},
    {"boss_03_003", Role::Gunship, false, 80, pal::Sand, pal::Violet, 1},
    {"boss_03_004", Role::Arm, false, 70, pal::Steel, pal::Sand, 1, true, false, true},
    {"boss_03_005", Role::Launcher, false, 34, pal::Sand, pal::Steel, 0},
    {"boss_04_004", Role::Core, true, 30, kIron4, pal::Fire2, 0},
    {"boss_04_005", Role::Turret, true, 22, kPlate4, kHazard4, 2},
    {"boss_04_006", Role::Pod, false, 20, kIron4, kHazard4, 0},
    {"boss_04_008", Role::Launcher, false, 30, kPlate4, kHazard4, 0},
    {"boss_04_009", Role::Hatch, false, 20, kIron4, kHazard4, 0},
    {"boss_04_010", Role::Core, false, 30, kPlate4, pal::Fire2, 1},
    {"boss_04_011", Role::Pod, false, 30, kIron4, kHazard4, 1},
    {"boss_05_001", Role::Battleship, false, 60, pal::Steel, pal::Olive, 0},
    {"boss_05_002", Role::Turret, false, 26, pal::Olive, pal::Steel, 2},
    {"boss_05_003", Role::Hatch, true, 40, pal::Steel, pal::Olive, 0},
    {"boss_05_004", Role::Turret, false, 22, pal::Steel, pal::Crimson, 1},
    {"boss_05_005", Role::GunDoor, false, 30, pal::Olive, pal::Steel, 0, true, false, true},
    {"boss_05_006", Role::WingDoor, false, 56, pal::Steel, pal::Olive, 0, true, false, true},
    {"boss_06_001", Role::Mothership, false, 300, pal::Crimson, pal::Steel, 0},
    {"boss_06_003", Role::Turret, true, 28, pal::Crimson, pal::Steel, 2},
    {"boss_06_004", Role::Core, true, 50, pal::Crimson, Hex(0x5cf0a0), 2},  // the heart: green, as its hull draws it
    {"boss_07_003", Role::Cannon, true, 24, pal::Crimson, pal::Violet, 0},
};

void Arm(cairo_t* cr, const BossArt& b, double phase) {
  double L = b.size;
  if (b.mirroredHalves) cairo_rotate(cr, 0.35);  // a left arm reaches out to its side
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -L * 0.6, -L * 0.18, L * 1.3, L * 0.36, L * 0.1); }, MakeRamp(b.main), 3, 2);
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, -L * 0.55, 0, L * 0.28, 0, 2 * M_PI); }, MakeRamp(b.accent), 3, 2);
  // Claw or gun at the tip, opening with the phase.
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_translate(cr, L * 0.65, s * L * 0.08);
    cairo_rotate(cr, s * (0.2 + 0.5 * phase));  // claws open through the cycle
    ShadeShape(cr, [&](cairo_t* c) {
      const double pts[] = {0, -L * 0.06, L * 0.35, 0, 0, L * 0.08};
      PathPolygon(c, pts, 3);
    }, MakeRamp(Lighter(b.main, 0.1)), 2, 1.5);
    cairo_restore(cr);
  }
  Lamp(cr, L * 0.55, 0, L * 0.06 + 1, pal::Glow);
}

// A gun bay of the stage-5 battleship, laid out in screen axes for the
// left-hand door: a tall armoured housing with a bay below (cells 1..3 open
// it) and a bay above (cells 4..6). An open bay shows its barrel and a lit
// muzzle; the shutter slides into the housing as it opens.
void GunDoor(cairo_t* cr, const BossArt& b, int cell) {
  const double W = b.size * 0.55, H = b.size * 1.75;
  const double down = cell >= 1 && cell <= 3 ? cell / 3.0 : 0;
  const double up = cell >= 4 ? (cell - 3) / 3.0 : 0;
  // Housing with a sloped outer (left) cheek, so the pair reads as mirrored.
  ShadeShape(cr, [&](cairo_t* c) {
    const double pts[] = {-W * 1.5, -H * 0.7, -W, -H, W, -H, W, H, -W, H, -W * 1.5, H * 0.7};
    PathPolygon(c, pts, 6);
  }, MakeRamp(b.main), 3, 2);
  for (int k = 0; k < 3; ++k) Lamp(cr, -W * 1.1, (k - 1) * H * 0.45, 1.6, Lighter(b.accent, 0.2));
  auto bay = [&](double dir, double open) {
    double y0 = dir * H * 0.22, y1 = dir * H * 0.92;  // bay from centre-side edge to its mouth
    double top = std::min(y0, y1), hgt = std::fabs(y1 - y0);
    cairo_new_path(cr);
    PathRoundRect(cr, -W * 0.62, top, W * 1.24, hgt, 3);
    SetColor(cr, pal::Ink);
    cairo_fill(cr);
    if (open > 0) {
      // Barrel along the bay, its muzzle at the mouth lit as the shutter clears it.
      cairo_new_path(cr);
      cairo_rectangle(cr, -W * 0.22, top + 2, W * 0.44, hgt - 2);
      SetColor(cr, Lighter(b.accent, 0.25));
      cairo_fill(cr);
      Glow(cr, 0, y1, W * (0.6 + 0.8 * open), pal::Fire2, 0.35 + 0.6 * open);
      Lamp(cr, 0, y1 - dir * 2, W * 0.22, open >= 1 ? pal::Fire1 : pal::Fire2);
    }
    // The shutter: covers the bay, slid toward the centre by `open`.
    double cover = hgt * (1 - open * 0.85);
    double sy = dir > 0 ? y0 : y0 - cover;
    ShadeShape(cr, [&](cairo_t* c) { cairo_rectangle(c, -W * 0.66, sy, W * 1.32, cover); },
               MakeRamp(Darker(b.main, 0.18)), 2, 1.5);
    for (double yy = sy + 4; yy < sy + cover - 2; yy += 5) {
      cairo_new_path(cr);
      cairo_move_to(cr, -W * 0.5, yy);
      cairo_line_to(cr, W * 0.5, yy);
      SetColor(cr, Darker(b.main, 0.45));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  };
  bay(1, down);
  bay(-1, up);
  // Hinge block between the bays.
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -W * 0.8, -H * 0.18, W * 1.6, H * 0.36, 3); },
             MakeRamp(b.accent), 2, 1.5);
  Lamp(cr, 0, 0, 2.2, down > 0 || up > 0 ? pal::Fire2 : pal::Glow);
}

// A wing section of the stage-5 battleship (left-hand), in screen axes: the
// wing runs from the hull (right) out to its tip (left); a launcher hatch
// near the hull swings open toward the tip over cells 0..3.
void WingDoor(cairo_t* cr, const BossArt& b, int cell) {
  const double L = b.size;
  const double open = cell / 3.0;
  ShadeShape(cr, [&](cairo_t* c) {
    const double pts[] = {L * 0.75, -L * 0.32, -L * 0.55, -L * 0.12, -L * 0.95, L * 0.16, -L * 0.7, L * 0.3, L * 0.75, L * 0.36};
    PathPolygon(c, pts, 5);
  }, MakeRamp(b.main), 3, 2);
  // Panel lines and a tip light.
  for (int k = 1; k <= 3; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, L * 0.75 - k * L * 0.38, -L * 0.28 + k * 0.06 * L);
    cairo_line_to(cr, L * 0.75 - k * L * 0.38, L * 0.33);
    SetColor(cr, Darker(b.main, 0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  Lamp(cr, -L * 0.82, L * 0.18, 2.4, Lighter(b.accent, 0.3));
  // The launcher well at the firing point.
  const double hx = L * 0.5, hy = -L * 0.02, hr = L * 0.26;
  cairo_new_path(cr);
  PathRoundRect(cr, hx - hr, hy - hr * 0.75, hr * 2, hr * 1.5, 3);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  if (open > 0) {
    for (int k = -1; k <= 1; k += 2) {
      cairo_new_path(cr);
      cairo_rectangle(cr, hx - hr * 0.9, hy + k * hr * 0.3 - 2, hr * 1.3, 4);
      SetColor(cr, Lighter(b.accent, 0.2));
      cairo_fill(cr);
      Glow(cr, hx - hr * 0.9, hy + k * hr * 0.3, hr * (0.3 + 0.5 * open), pal::Fire2, 0.4 + 0.5 * open);
      Lamp(cr, hx - hr * 0.85, hy + k * hr * 0.3, 1.8, open >= 1 ? pal::Fire1 : pal::Fire2);
    }
  }
  // The hatch leaf, hinged on its hull side, folding back as it opens.
  double lw = hr * 2 * (1 - open * 0.8);
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, hx + hr - lw, hy - hr * 0.8, lw, hr * 1.6, 3); },
             MakeRamp(Darker(b.main, 0.12)), 2, 1.5);
  cairo_new_path(cr);
  cairo_rectangle(cr, hx + hr - 3, hy - hr * 0.8, 3, hr * 1.6);
  SetColor(cr, b.accent);
  cairo_fill(cr);
}

// The last boss's turning cannon along +x: a heavy barrel under an armoured
// cowl whose two halves part over the muzzle from shut (0) to open (1).
void Cannon(cairo_t* cr, const BossArt& b, double open) {
  const double r = b.size;
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, -r * 0.26, r * 1.75, r * 0.52);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, -r * 0.16, r * 1.7, r * 0.2);
  SetColor(cr, Lighter(b.main, 0.35));
  cairo_fill(cr);
  if (open > 0) Glow(cr, r * 1.75, 0, r * (0.3 + 0.5 * open), b.accent, 0.5 + 0.5 * open);
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, r, 0, 2 * M_PI); }, MakeRamp(b.main), r * 0.16, 2);
  for (int s = -1; s <= 1; s += 2) {
    double shift = s * open * r * 0.42;
    ShadeShape(cr, [&](cairo_t* c) {
      const double pts[] = {-r * 0.2, 0, r * 1.6, 0, r * 1.45, s * r * 0.42, -r * 0.1, s * r * 0.62};
      cairo_save(c);
      cairo_translate(c, 0, shift);
      PathPolygon(c, pts, 4);
      cairo_restore(c);
    }, MakeRamp(Darker(b.main, 0.15)), 2, 1.5);
  }
  Lamp(cr, -r * 0.35, 0, r * 0.18, open >= 1 ? Lighter(b.accent, 0.4) : b.accent);
}

// Both halves of a shape given by its left half (x <= 0) from nose to tail.
void PathBothHalves(cairo_t* cr, const double* xy, int points) {
  cairo_move_to(cr, xy[0], xy[1]);
  for (int i = 1; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
  for (int i = points - 1; i >= 0; --i) cairo_line_to(cr, -xy[2 * i], xy[2 * i + 1]);
  cairo_close_path(cr);
}

// Engine flame pointing up the screen (behind a machine that faces down).
void TailFlame(cairo_t* cr, double x, double y, double w, double phase) {
  double fl = w * (2.2 + 0.6 * std::cos(phase * 2 * M_PI) + 0.3 * std::sin(phase * 2 * M_PI));
  Glow(cr, x, y - fl * 0.45, fl * 0.9, pal::Fire2, 0.85);
  cairo_new_path(cr);
  PathEllipse(cr, x, y - fl * 0.35, w * 0.55, fl * 0.5);
  SetColor(cr, pal::Fire1);
  cairo_fill(cr);
}

// The stage-2 boss, in screen axes facing down. First form: a flying wing
// whose tips carry the platforms of the two wing turrets (120 pixels out)
// and whose centre holds the ring of the centre turret; engines in wing
// nacelles. Second form: the armoured core the wing falls away from, with the
// two gun pods of its twin muzzles (44 pixels out) and torn wing roots.
void FlyingFortress(cairo_t* cr, const BossArt& b, double phase, bool second) {
  const Ramp hull = MakeRamp(b.main), sand = MakeRamp(b.accent), dark = MakeRamp(Darker(b.main, 0.35));
  if (!second) {
    const double wing[] = {0, 62, -34, 30, -106, 14, -117, -2, -114, -22, -62, -34, -30, -62, 0, -58};
    ShadeShape(cr, [&](cairo_t* c) { PathBothHalves(c, wing, 8); }, hull, 4, 2.5);
    // Sand camouflage bands across the wing.
    cairo_save(cr);
    cairo_new_path(cr);
    PathBothHalves(cr, wing, 8);
    cairo_clip(cr);
    for (int s = -1; s <= 1; s += 2) {
      cairo_new_path(cr);
      const double band[] = {s * 40.0, -40, s * 70.0, -36, s * 96.0, 8, s * 66.0, 16};
      PathPolygon(cr, band, 4);
      SetColor(cr, Darker(b.accent, 0.1), 0.8);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    // Panel lines toward the tips.
    for (int s = -1; s <= 1; s += 2)
      for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * (44 + k * 22), -30 + k * 3);
        cairo_line_to(cr, s * (44 + k * 22), 20 - k * 4);
        SetColor(cr, Darker(b.main, 0.45));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      }
    // Nacelles with their engines, flames behind (up the screen).
    for (int s = -1; s <= 1; s += 2) {
      TailFlame(cr, s * 66, -46, 9, std::fmod(phase + (s > 0 ? 0.5 : 0), 1.0));
      ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, s * 66 - 9, -48, 18, 58, 8); }, dark, 2.5, 2);
      Lamp(cr, s * 66, 4, 2.2, pal::Glow);
    }
    // Wing-tip turret platforms.
    for (int s = -1; s <= 1; s += 2) {
      ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, s * 103, -4, 15, 0, 2 * M_PI); }, sand, 3, 2);
      cairo_new_path(cr);
      cairo_arc(cr, s * 103, -4, 9.5, 0, 2 * M_PI);
      SetColor(cr, pal::Ink, 0.85);
      cairo_fill(cr);
    }
  } else {
    // Torn wing roots with sparking ends.
    for (int s = -1; s <= 1; s += 2) {
      const double root[] = {s * 20.0, -30, s * 62.0, -22, s * 70.0, -6, s * 58.0, 4, s * 66.0, 12, s * 20.0, 24};
      ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, root, 6); }, MakeRamp(Darker(b.main, 0.1)), 3, 2);
      Glow(cr, s * 66, 0, 9 + 3 * std::cos((phase + (s > 0 ? 0.3 : 0)) * 2 * M_PI), pal::Fire3, 0.8);
      Glow(cr, s * 66, 0, 4, pal::Fire1, 1);
    }
    // Gun pods of the twin muzzles.
    for (int s = -1; s <= 1; s += 2) {
      cairo_new_path(cr);
      cairo_rectangle(cr, s * 44 - 3, 10, 6, 24);
      SetColor(cr, pal::Ink);
      cairo_fill(cr);
      ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, s * 44 - 9, -18, 18, 36, 7); }, sand, 2.5, 2);
      Lamp(cr, s * 44, 30, 2.4, pal::Glow);
    }
    for (int s = -1; s <= 1; s += 2) TailFlame(cr, s * 14, -70, 8, std::fmod(phase + (s > 0 ? 0.5 : 0), 1.0));
  }
  // The armoured spine, nose down.
  const double spine[] = {0, 96, -14, 72, -22, 20, -26, -40, -20, -76, 0, -84};
  ShadeShape(cr, [&](cairo_t* c) { PathBothHalves(c, spine, 6); }, MakeRamp(Lighter(b.main, 0.08)), 3.5, 2.5);
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -10, -70, 20, 40, 5); }, dark, 2, 1.5);
  // Cockpit glass near the nose and a row of lamps down the spine.
  ShadeShape(cr, [&](cairo_t* c) { PathEllipse(c, 0, 62, 7, 13); }, MakeRamp(Hex(0x3a2a5a)), 1.5, 1.5);
  for (int k = 0; k < 3; ++k) Lamp(cr, 0, -60 + k * 12, 2, k == int(phase * 3) % 3 ? pal::Fire1 : pal::Glow);
  if (!second) {
    // Ring for the centre turret.
    ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, 30, 0, 2 * M_PI); }, sand, -3, 2.5);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 22, 0, 2 * M_PI);
    SetColor(cr, pal::Ink, 0.9);
    cairo_fill(cr);
  } else {
    // Exposed core: the glowing reactor the first form's turret hid.
    ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, 24, 0, 2 * M_PI); }, dark, 3, 2);
    Glow(cr, 0, 0, 20 + 4 * std::cos(phase * 2 * M_PI), pal::Fire2, 0.9);
    Lamp(cr, 0, 0, 8, pal::Fire1);
  }
}

// The stage-5 battleship's hull, in screen axes facing down. Cell 0 is the
// first form; cells 1..4 the second form's hull opening its side rails (its
// side guns slide out along them and its arms take off); cell 5 enraged,
// vents glowing. The doors, arms and guns are parts drawn over and under it.
void Battleship(cairo_t* cr, const BossArt& b, int cell) {
  const double open = std::min(cell, 4) / 4.0;
  const bool rage = cell >= 5;
  const Ramp hull = MakeRamp(b.main), deck = MakeRamp(Darker(b.main, 0.2)), trim = MakeRamp(b.accent);
  for (int s = -1; s <= 1; s += 2) TailFlame(cr, s * 16, -50, 6, std::fmod(cell * 0.37 + (s > 0 ? 0.5 : 0), 1.0));
  // Side rails the side guns run along, uncovered as the plates slide out.
  for (int s = -1; s <= 1; s += 2) {
    cairo_new_path(cr);
    PathRoundRect(cr, s > 0 ? 20 : -62, -7, 42, 14, 4);
    SetColor(cr, pal::Ink);
    cairo_fill(cr);
    if (rage) Glow(cr, s * 44, 0, 16, pal::Glow, 0.9);
  }
  const double body[] = {0, 60, -26, 44, -42, 14, -50, -18, -42, -48, -20, -60, 0, -54};
  ShadeShape(cr, [&](cairo_t* c) { PathBothHalves(c, body, 7); }, hull, 4, 2.5);
  // Sliding side plates.
  for (int s = -1; s <= 1; s += 2) {
    double x = s * (34 + 14 * open);
    ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, x - 10, -16, 20, 32, 4); }, trim, 2.5, 2);
    Lamp(cr, x, -10, 1.8, open > 0 ? pal::Fire2 : pal::Glow);
  }
  // Deck: armour strakes, the bridge and the chin socket.
  for (int k = 0; k < 3; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, -30 + k * 4, -36 + k * 22);
    cairo_line_to(cr, 30 - k * 4, -36 + k * 22);
    SetColor(cr, Darker(b.main, 0.45));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -15, -46, 30, 36, 6); }, deck, 3, 2);
  for (int k = 0; k < 3; ++k) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -10 + k * 7.5, -22, 5, 4);
    SetColor(cr, rage ? pal::Fire2 : pal::Canopy);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 0, 24, 14, 0, 2 * M_PI);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  if (rage) {
    for (int s = -1; s <= 1; s += 2) {
      Glow(cr, s * 22, 38, 10, pal::Fire3, 0.9);
      Lamp(cr, s * 22, 38, 3, pal::Fire1);
    }
  }
  Lamp(cr, 0, -52, 2.4, rage ? pal::Fire1 : pal::Glow);
}

// The last boss's first form, in screen axes facing down: a wide armoured
// mothership. Four turret sockets (88 out, 80 up and 32 down) take its
// turrets; the bay doors in its belly part from shut (0) to open (1) over a
// glowing launch bay.
void Mothership(cairo_t* cr, const BossArt& b, double open) {
  const Ramp hull = MakeRamp(b.main), steel = MakeRamp(b.accent), dark = MakeRamp(Darker(b.main, 0.4));
  // Engines behind (up the screen).
  for (int k = -2; k <= 2; ++k)
    if (k != 0) TailFlame(cr, k * 34, -150, 10, 0.2 * (k + 2));
  // Wings: swept, with steel leading edges.
  const double wing[] = {0, 150, -60, 110, -250, 60, -312, 10, -300, -40, -150, -70, -90, -140, 0, -150};
  ShadeShape(cr, [&](cairo_t* c) { PathBothHalves(c, wing, 8); }, hull, 6, 3);
  for (int s = -1; s <= 1; s += 2) {
    const double edge[] = {s * 62.0, 106, s * 250.0, 56, s * 304.0, 12, s * 296.0, 2, s * 244.0, 44, s * 62.0, 92};
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, edge, 6); }, steel, 2, 1.5);
    // Panel lines and wing lamps.
    for (int k = 0; k < 5; ++k) {
      double x = s * (130 + k * 34);
      cairo_new_path(cr);
      cairo_move_to(cr, x, -58 + k * 12);
      cairo_line_to(cr, x, 62 - k * 11);
      SetColor(cr, Darker(b.main, 0.45));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
    Lamp(cr, s * 296, -16, 3.5, pal::Glow);
    Lamp(cr, s * 220, 40, 2.5, Lighter(b.accent, 0.3));
    // Wing-root armour blocks.
    ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, s * 150 - 30, -54, 60, 90, 10); }, dark, 3, 2);
    for (int k = 0; k < 3; ++k) {
      cairo_new_path(cr);
      cairo_rectangle(cr, s * 150 - 20, -40 + k * 24, 40, 8);
      SetColor(cr, Darker(b.main, 0.6));
      cairo_fill(cr);
    }
  }
  // The central hull.
  const double core[] = {0, 176, -40, 150, -70, 90, -120, 30, -124, -100, -80, -160, 0, -170};
  ShadeShape(cr, [&](cairo_t* c) { PathBothHalves(c, core, 7); }, MakeRamp(Lighter(b.main, 0.06)), 6, 3);
  // Turret sockets.
  for (int sx = -1; sx <= 1; sx += 2)
    for (int row = 0; row < 2; ++row) {
      double x = sx * 88, y = row ? 32 : -80;
      ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, x, y, 30, 0, 2 * M_PI); }, steel, -3, 2.5);
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 22, 0, 2 * M_PI);
      SetColor(cr, pal::Ink, 0.9);
      cairo_fill(cr);
    }
  // Bay in the belly: dark well, glow as the doors part, then the doors.
  const double bx = 44, by0 = -60, by1 = 120;
  cairo_new_path(cr);
  PathRoundRect(cr, -bx, by0, 2 * bx, by1 - by0, 10);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  if (open > 0) {
    Glow(cr, 0, (by0 + by1) / 2, 70 * (0.5 + open), pal::Glow, 0.35 + 0.5 * open);
    for (int k = 0; k < 3; ++k) Lamp(cr, 0, by0 + 40 + k * 40, 5 + 2 * open, open >= 1 ? pal::Fire1 : pal::Fire2);
  }
  for (int s = -1; s <= 1; s += 2) {
    double w = bx * (1 - 0.85 * open);
    double x0 = s < 0 ? -bx - 4 : bx + 4 - w;
    ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, x0, by0 - 2, w, by1 - by0 + 4, 6); }, dark, 3, 2);
    for (double y = by0 + 14; y < by1 - 6; y += 18) {
      cairo_new_path(cr);
      cairo_move_to(cr, x0 + 5, y);
      cairo_line_to(cr, x0 + w - 5, y);
      SetColor(cr, Darker(b.main, 0.7));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
  // Bridge near the nose.
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -22, 126, 44, 30, 8); }, steel, 3, 2);
  for (int k = 0; k < 4; ++k) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -15 + k * 8, 136, 5, 6);
    SetColor(cr, pal::Canopy);
    cairo_fill(cr);
  }
}

// The stage-3 boss, in screen axes facing down. First form: a heavy gunship
// whose stub wings reach out to the shoulders of its two arms (84 out) and
// carry the rows of its gun ports (56 out). Second form: the arms and wings
// shed, a lean hull with the twin cannons of its muzzles (32 out).
void Gunship(cairo_t* cr, const BossArt& b, double phase, bool second) {
  const Ramp hull = MakeRamp(b.main), trim = MakeRamp(b.accent), dark = MakeRamp(Darker(b.main, 0.35));
  for (int s = -1; s <= 1; s += 2)
    TailFlame(cr, s * (second ? 12 : 20), second ? -58 : -62, second ? 6 : 7, std::fmod(phase + (s > 0 ? 0.5 : 0), 1.0));
  if (!second) {
    // Stub wings with the gun-port strips and the arm shoulders.
    const double wing[] = {-30, -30, -78, -22, -80, 6, -30, 26};
    for (int s = -1; s <= 1; s += 2) {
      cairo_save(cr);
      cairo_scale(cr, s, 1);
      ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, wing, 4); }, trim, 3, 2);
      cairo_new_path(cr);
      PathRoundRect(cr, -66, -26, 20, 52, 5);
      SetColor(cr, pal::Ink, 0.85);
      cairo_fill(cr);
      ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, -80, -8, 12, 0, 2 * M_PI); }, dark, 2, 2);
      cairo_restore(cr);
    }
  } else {
    for (int s = -1; s <= 1; s += 2) {
      // Twin cannons along the flanks, muzzles low.
      cairo_new_path(cr);
      cairo_rectangle(cr, s * 32 - 4, -10, 8, 52);
      SetColor(cr, pal::Ink);
      cairo_fill(cr);
      cairo_rectangle(cr, s * 32 - 2, -8, 4, 48);
      SetColor(cr, Lighter(b.accent, 0.3));
      cairo_fill(cr);
      ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, s * 32 - 9, -30, 18, 30, 6); }, trim, 2.5, 2);
      // Scorched stumps where the wings were.
      Glow(cr, s * 40, -36, 8 + 2 * std::cos((phase + (s > 0 ? 0.5 : 0)) * 2 * M_PI), pal::Fire3, 0.85);
    }
  }
  // Armoured body with a nose turret housing.
  const double body[] = {0, 66, -18, 56, -32, 24, -36, -30, -26, -60, 0, -66};
  const double lean[] = {0, 62, -14, 50, -24, 18, -26, -34, -18, -58, 0, -62};
  ShadeShape(cr, [&](cairo_t* c) { PathBothHalves(c, second ? lean : body, 6); }, hull, 4, 2.5);
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -13, -48, 26, 44, 6); }, dark, 2.5, 2);
  for (int k = 0; k < 4; ++k) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -9, -42 + k * 10, 18, 4);
    SetColor(cr, Darker(b.main, 0.6));
    cairo_fill(cr);
  }
  ShadeShape(cr, [&](cairo_t* c) { PathEllipse(c, 0, 36, 9, 13); }, MakeRamp(Hex(0x3a2a5a)), 1.5, 1.5);
  Lamp(cr, 0, 10, 4, second ? pal::Fire2 : pal::Glow);
  Glow(cr, 0, 10, 10 + 3 * std::cos(phase * 2 * M_PI), second ? pal::Fire2 : b.accent, 0.6);
}

void Piece(cairo_t* cr, const BossArt& b, int cell, int frames, double w, double h) {
  double phase = frames > 1 ? double(cell) / frames : 0;
  double open = frames > 1 ? double(cell) / (frames - 1) : 0;
  if (!b.rotated) cairo_rotate(cr, b.facesUp ? -M_PI / 2 : M_PI / 2);
  if (!b.rotated) std::swap(w, h);
  switch (b.role) {
    case Role::Arm: Arm(cr, b, phase); break;
    case Role::Turret: {
      // The last cell is the shot (full recoil, muzzle flash); the cells
      // before it ease the barrel back out.
      double recoil = frames > 1 ? double(cell) / (frames - 1) : 0;
      if (recoil >= 1) Glow(cr, b.size * 1.4, 0, b.size * 0.7, pal::Fire2, 0.9);
      DrawTurret(cr, b.size, b.main, b.variant, recoil);
      break;
    }
    case Role::Launcher:
      ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -b.size, -b.size * 0.7, b.size * 2, b.size * 1.4, 5); }, MakeRamp(b.main), 3, 2);
      for (int i = 0; i < 3; ++i) {
        double y = (i - 1) * b.size * 0.45;
        cairo_new_path(cr);
        cairo_arc(cr, b.size * 0.2, y, b.size * 0.16, 0, 2 * M_PI);
        SetColor(cr, pal::Ink);
        cairo_fill(cr);
        if (i <= int(open * 3)) Lamp(cr, b.size * 0.2, y, b.size * 0.1, pal::Fire2);
      }
      // A charge bar along the side fills through the cells.
      cairo_new_path(cr);
      cairo_rectangle(cr, -b.size * 0.8, -b.size * 0.55, b.size * 0.22, b.size * 1.1);
      SetColor(cr, pal::Ink);
      cairo_fill(cr);
      cairo_rectangle(cr, -b.size * 0.78, b.size * 0.53 - b.size * 1.06 * open, b.size * 0.18, b.size * 1.06 * open);
      SetColor(cr, Mix(pal::Fire3, pal::Fire1, open));
      cairo_fill(cr);
      break;
    case Role::Hatch: DrawHatch(cr, b.size, b.main, open); break;
    case Role::Core: {
      // Dark at first, then brighter glow stages.
      // Variant 2 wakes in three steps of three cells (a flicker inside each
      // step); the others pulse.
      double glow = b.variant == 2 ? (cell == 0 ? 0 : 0.2 + 0.75 * ((cell - 1) / 3 + 1) / 3.0 + 0.05 * ((cell - 1) % 3))
                                   : 0.6 + 0.3 * std::cos(phase * 2 * M_PI) + 0.1 * std::sin(phase * 2 * M_PI);
      ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, b.size, 0, 2 * M_PI); }, MakeRamp(b.main), b.size * 0.12, 2);
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, b.size * 0.62, 0, 2 * M_PI);
      SetColor(cr, pal::Ink);
      cairo_fill(cr);
      Glow(cr, 0, 0, b.size * 0.75 * glow + 1, b.accent, glow);
      Lamp(cr, 0, 0, b.size * 0.3 * (0.5 + glow * 0.5), Mix(Darker(b.accent, 0.6), b.accent, glow));
      break;
    }
    case Role::Pod:
      ShadeShape(cr, [&](cairo_t* c) { PathEllipse(c, 0, 0, b.size, b.size * 0.6); }, MakeRamp(b.main), 3, 2);
      DrawTurret(cr, b.size * 0.35, b.accent, 1 + b.variant, frames > 1 ? double(cell) / (frames - 1) : 0);
      break;
    case Role::Debris: DrawWreck(cr, b.size, phase, 5); break;
    case Role::Cannon: Cannon(cr, b, open); break;
    case Role::GunshipShadow: {
      // The stage-3 gunship's shadow on the ground as it glides in: its
      // first form with both arms, flat ink, a little larger (it flies
      // above the sea), the two cells breathing slightly.
      cairo_rotate(cr, -M_PI / 2);
      cairo_push_group(cr);
      cairo_scale(cr, 1.05, 1.05);
      Gunship(cr, b, 0, false);
      for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        PathRoundRect(cr, s * 84 - 12, -40, 24, 96, 10);
        cairo_fill(cr);
      }
      cairo_pattern_t* shape = cairo_pop_group(cr);
      cairo_push_group(cr);
      SetColor(cr, pal::Ink);
      cairo_mask(cr, shape);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, cell == 0 ? 0.42 : 0.46);
      cairo_pattern_destroy(shape);
      break;
    }
    case Role::Gunship:
      cairo_rotate(cr, -M_PI / 2);
      Gunship(cr, b, phase, b.variant == 1);
      break;
    case Role::Mothership:
      cairo_rotate(cr, -M_PI / 2);
      Mothership(cr, b, open);
      break;
    case Role::Battleship:
      cairo_rotate(cr, -M_PI / 2);
      Battleship(cr, b, cell);
      break;
    case Role::FlyingFortress:
      cairo_rotate(cr, -M_PI / 2);  // laid out in screen axes, facing down
      FlyingFortress(cr, b, phase, b.variant == 1);
      break;
    case Role::GunDoor:
      cairo_rotate(cr, -M_PI / 2);  // laid out in screen axes
      GunDoor(cr, b, cell);
      break;
    case Role::WingDoor:
      cairo_rotate(cr, -M_PI / 2);
      WingDoor(cr, b, cell);
      break;
  }
}

}  // namespace

bool DrawBossGroup(Picture& p) {
  if (DrawStage1Machine(p) || DrawStage4Machine(p) || DrawStage6Machine(p)) return true;
  const BossArt* b = nullptr;
  for (const BossArt& e : kBoss)
    if (p.name == e.name) b = &e;
  if (!b) return false;
  const SheetInfo& s = *p.info;
  bool flash = b->flash && s.Rows >= 2;
  int frames = flash ? s.Columns : s.CellCount;
  // Mirrored sheets: the left-hand cells, then the same cells flipped.
  int half = b->mirroredHalves ? frames / 2 : frames;
  for (int c = 0; c < frames; ++c)
    InCell(p, c, [&](cairo_t* cr) {
      if (c >= half) cairo_scale(cr, -1, 1);
      Piece(cr, *b, c % half, half, s.CellWidth, s.CellHeight);
    });
  if (flash) FlashSecondRow(p);
  return true;
}
