// Boss sheets: hulls, forms, arms, pods, gun ports, turrets and cores. Each
// piece shows its role; the first row animates, the second row is the hit look
// (except sheets whose two rows are two animation frames).
#include <cmath>

#include "craft.h"

namespace {

enum class Role { Hull, Fortress, Arm, Turret, Launcher, Hatch, Core, Pod, Debris, Cross, Plate };

struct BossArt {
  const char* name;
  Role role;
  bool rotated;   // points along +x; else faces down
  double size;    // length or radius
  Rgb main, accent;
  int variant;
  bool flash = true;  // second row is the hit look
  bool facesUp = false;  // unrotated and flying up the screen (the fly-by)
};

const BossArt kBoss[] = {
    {"boss_01_001", Role::Fortress, false, 110, pal::Steel, pal::Crimson, 0},
    {"boss_01_002", Role::Hull, false, 200, pal::Steel, pal::Crimson, 2, false, true},
    {"boss_01_003", Role::Hull, true, 190, pal::Crimson, pal::Steel, 0},
    {"boss_01_004", Role::Hull, false, 180, pal::Crimson, pal::Steel, 1},
    {"boss_01_005", Role::Cross, true, 44, pal::Steel, pal::Crimson, 0},
    {"boss_01_006", Role::Plate, true, 24, pal::Crimson, pal::BulletPink, 0},
    {"boss_02_001", Role::Hull, true, 200, pal::Olive, pal::Sand, 3},
    {"boss_02_002", Role::Hull, true, 170, pal::Rust, pal::Sand, 1},
    {"boss_02_003", Role::Turret, true, 26, pal::Olive, pal::Sand, 3},
    {"boss_02_004", Role::Arm, true, 54, pal::Rust, pal::Olive, 0},
    {"boss_02_005", Role::Debris, false, 100, pal::Olive, pal::Rust, 0, false},
    {"boss_03_001", Role::Fortress, false, 130, pal::Sand, pal::Steel, 1, false},
    {"boss_03_002", Role::Hull, false, 140, pal::Steel, pal::Sand, 4},
    {"boss_03_003", Role::Hull, false, 140, pal::Sand, pal::Violet, 0},
    {"boss_03_004", Role::Arm, false, 70, pal::Steel, pal::Sand, 1},
    {"boss_03_005", Role::Launcher, true, 34, pal::Sand, pal::Steel, 0},
    {"boss_04_001", Role::Fortress, false, 108, pal::Steel, pal::Violet, 2, false},
    {"boss_04_002", Role::Hull, false, 200, pal::Violet, pal::Steel, 2},
    {"boss_04_003", Role::Hull, false, 220, pal::Violet, pal::Crimson, 1},
    {"boss_04_004", Role::Core, true, 30, pal::Violet, pal::BulletCyan, 0},
    {"boss_04_005", Role::Turret, true, 22, pal::Steel, pal::Violet, 2},
    {"boss_04_006", Role::Pod, false, 36, pal::Steel, pal::Violet, 0},
    {"boss_04_007", Role::Arm, true, 100, pal::Violet, pal::Steel, 2},
    {"boss_04_008", Role::Launcher, true, 32, pal::Steel, pal::Violet, 0},
    {"boss_04_009", Role::Hatch, true, 36, pal::Violet, pal::Steel, 0},
    {"boss_04_010", Role::Core, false, 34, pal::Steel, pal::BulletCyan, 1},
    {"boss_04_011", Role::Pod, false, 38, pal::Violet, pal::Steel, 1},
    {"boss_05_001", Role::Hull, false, 120, pal::Steel, pal::Olive, 4},
    {"boss_05_002", Role::Turret, true, 26, pal::Olive, pal::Steel, 2},
    {"boss_05_003", Role::Hatch, true, 40, pal::Steel, pal::Olive, 0},
    {"boss_05_004", Role::Turret, true, 22, pal::Steel, pal::Crimson, 1},
    {"boss_05_005", Role::Arm, true, 54, pal::Olive, pal::Steel, 3},
    {"boss_05_006", Role::Arm, true, 56, pal::Steel, pal::Olive, 0},
    {"boss_06_001", Role::Fortress, false, 300, pal::Crimson, pal::Steel, 3},
    {"boss_06_002", Role::Hull, false, 200, pal::Crimson, pal::Violet, 0},
    {"boss_06_003", Role::Turret, true, 28, pal::Crimson, pal::Steel, 2},
    {"boss_06_004", Role::Core, true, 90, pal::Crimson, pal::BulletPink, 2},
    {"boss_07_001", Role::Hull, false, 140, pal::Violet, pal::Crimson, 3},
    {"boss_07_002", Role::Hull, false, 140, pal::Crimson, pal::Violet, 4},
    {"boss_07_003", Role::Hatch, true, 36, pal::Crimson, pal::Violet, 0},
    {"boss_07_004", Role::Arm, true, 100, pal::Violet, pal::Crimson, 1},
};

// Armour plates and gun mounts over an aircraft hull.
void Hull(cairo_t* cr, const BossArt& b, double phase) {
  CraftStyle st{b.main, b.accent, b.variant, 3, false};
  DrawAircraft(cr, b.size, st, phase);
  double L = b.size / 2;
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -L * 0.35, -L * 0.22, L * 0.7, L * 0.44, L * 0.08); },
             MakeRamp(Darker(b.main, 0.15)), 3, 2);
  for (int s = -1; s <= 1; s += 2) Lamp(cr, -L * 0.05, s * L * 0.14, L * 0.05 + 1, pal::Glow);
  Glow(cr, L * 0.12, 0, L * 0.16 * (0.8 + 0.4 * std::sin(phase * 2 * M_PI)), b.accent, 0.9);
  Lamp(cr, L * 0.12, 0, L * 0.07, Lighter(b.accent, 0.3));
}

// A ground fortress seen from above; phase opens its central doors.
void Fortress(cairo_t* cr, const BossArt& b, double open, double w, double h) {
  double W = std::min(w, h * 1.2) * 0.45, H = h * 0.42;
  ShadeShape(cr, [&](cairo_t* c) {
    const double pts[] = {-W, -H * 0.6, -W * 0.6, -H, W * 0.6, -H, W, -H * 0.6, W, H * 0.6, W * 0.6, H, -W * 0.6, H, -W, H * 0.6};
    PathPolygon(c, pts, 8);
  }, MakeRamp(b.main), 5, 2.5);
  for (int s = -1; s <= 1; s += 2)
    ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, s * W * 0.75 - W * 0.18, -H * 0.7, W * 0.36, H * 1.4, 6); },
               MakeRamp(Darker(b.main, 0.2)), 3, 2);
  DrawHatch(cr, std::min(W, H) * 0.45, b.accent, open);
  for (int i = 0; i < 4; ++i) Lamp(cr, (i % 2 ? 1 : -1) * W * 0.75, (i / 2 ? 1 : -1) * H * 0.5, 3, pal::Glow);
}

void Arm(cairo_t* cr, const BossArt& b, double phase) {
  double L = b.size;
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -L * 0.6, -L * 0.18, L * 1.3, L * 0.36, L * 0.1); }, MakeRamp(b.main), 3, 2);
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, -L * 0.55, 0, L * 0.28, 0, 2 * M_PI); }, MakeRamp(b.accent), 3, 2);
  // Claw or gun at the tip, opening with the phase.
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_translate(cr, L * 0.65, s * L * 0.08);
    cairo_rotate(cr, s * (0.2 + 0.4 * std::sin(phase * M_PI)));
    ShadeShape(cr, [&](cairo_t* c) {
      const double pts[] = {0, -L * 0.06, L * 0.35, 0, 0, L * 0.08};
      PathPolygon(c, pts, 3);
    }, MakeRamp(Lighter(b.main, 0.1)), 2, 1.5);
    cairo_restore(cr);
  }
  Lamp(cr, L * 0.55, 0, L * 0.06 + 1, pal::Glow);
}

// A cross of four gun arms round a hub, drawn turned with its heading; the
// arms reach out as it opens, so its four-way fire reads from its shape.
void Cross(cairo_t* cr, const BossArt& b, double open) {
  const double L = b.size, reach = L * (0.6 + 0.4 * open);
  for (int k = 0; k < 4; ++k) {
    cairo_save(cr);
    cairo_rotate(cr, k * M_PI / 2);
    ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, 0, -L * 0.13, reach, L * 0.26, L * 0.07); },
               MakeRamp(b.main), 2.5, 1.5);
    ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, reach - L * 0.2, -L * 0.17, L * 0.2, L * 0.34, L * 0.05); },
               MakeRamp(Darker(b.main, 0.25)), 2, 1.5);
    Lamp(cr, reach - L * 0.1, 0, L * 0.06 + open * 1.5, open > 0.9 ? pal::Fire2 : b.accent);
    cairo_restore(cr);
  }
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, L * 0.36, 0, 2 * M_PI); }, MakeRamp(b.accent), 3, 2);
}

// A round armour plate with a bar across it and a lamp at its front, so its
// turn shows.
void Plate(cairo_t* cr, const BossArt& b) {
  const double R = b.size;
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, R, 0, 2 * M_PI); }, MakeRamp(b.main), R * 0.12, 2);
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -R * 0.75, -R * 0.22, R * 1.5, R * 0.44, R * 0.1); },
             MakeRamp(Darker(b.main, 0.3)), 2, 1.5);
  cairo_new_path(cr);
  cairo_arc(cr, -R * 0.2, 0, R * 0.3, 0, 2 * M_PI);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  Glow(cr, -R * 0.2, 0, R * 0.32, b.accent, 0.8);
  Lamp(cr, -R * 0.2, 0, R * 0.14, b.accent);
  Lamp(cr, R * 0.62, 0, R * 0.1 + 1, pal::Glow);
}

void Piece(cairo_t* cr, const BossArt& b, int cell, int frames, double w, double h) {
  double phase = frames > 1 ? double(cell) / frames : 0;
  double open = frames > 1 ? double(cell) / (frames - 1) : 0;
  if (!b.rotated) cairo_rotate(cr, b.facesUp ? -M_PI / 2 : M_PI / 2);
  if (!b.rotated) std::swap(w, h);
  switch (b.role) {
    case Role::Hull: Hull(cr, b, phase); break;
    case Role::Fortress:
      cairo_rotate(cr, -M_PI / 2);  // fortresses are laid out in screen axes
      Fortress(cr, b, open, b.rotated ? w : h, b.rotated ? h : w);
      break;
    case Role::Arm: Arm(cr, b, phase); break;
    case Role::Turret: DrawTurret(cr, b.size, b.main, b.variant, cell % 2); break;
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
      break;
    case Role::Hatch: DrawHatch(cr, b.size, b.main, open); break;
    case Role::Core: {
      // Dark at first, then brighter glow stages.
      double glow = b.variant == 2 ? (cell == 0 ? 0 : 0.25 + 0.75 * ((cell - 1) / 3 + 1) / 3.0) : 0.6 + 0.4 * std::sin(phase * 2 * M_PI);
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
      DrawTurret(cr, b.size * 0.35, b.accent, 1 + b.variant, cell % 2);
      break;
    case Role::Debris: DrawWreck(cr, b.size, phase, 5); break;
    case Role::Cross: Cross(cr, b, open); break;
    case Role::Plate: Plate(cr, b); break;
  }
}

}  // namespace

bool DrawBossGroup(Picture& p) {
  const BossArt* b = nullptr;
  for (const BossArt& e : kBoss)
    if (p.name == e.name) b = &e;
  if (!b) return false;
  const SheetInfo& s = *p.info;
  bool flash = b->flash && s.Rows >= 2;
  int frames = flash ? s.Columns : s.CellCount;
  for (int c = 0; c < frames; ++c)
    InCell(p, c, [&](cairo_t* cr) { Piece(cr, *b, c, frames, s.CellWidth, s.CellHeight); });
  if (flash) FlashSecondRow(p);
  return true;
}
