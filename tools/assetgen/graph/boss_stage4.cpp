// The stage-four bastion, a hovering iron fortress of the factory floor:
// hazard-striped plate, rivets and pipework, amber lift thrusters under its
// corners and a shadow on the floor below. It rises closed out of the floor,
// its roof leaves slide away to bare the gun deck (its first form); broken,
// it is the inner keep with the sockets of its wings, cannon, drop guns, top
// hatch and core. Laid out in screen axes; the wing points along +x.
#include <algorithm>
#include <cmath>

#include "boss_kit.h"

namespace {

constexpr Rgb kIron = Hex(0x5d6472);
constexpr Rgb kPlate = Hex(0x7a8290);
constexpr Rgb kHazard = Hex(0xd2a02e);
constexpr Rgb kDark = Hex(0x30343e);
constexpr Rgb kPaint = Hex(0x52706c);  // the bastion's own green-grey paint

const double kDeck[] = {-60, -100, -104, -56, -104, 56, -60, 100};

void DeckPath(cairo_t* c) { PathBoth(c, kDeck, 4); }

// Lift thruster seen from above: a round housing with the amber wash of its
// downdraught spilling past the hull.
void Lifter(cairo_t* cr, double x, double y, double r, double phase) {
  const double pulse = 0.8 + 0.2 * std::cos(phase * 2 * M_PI) + 0.08 * std::sin(phase * 4 * M_PI);
  Glow(cr, x, y, r * 2.4 * pulse, pal::Fire2, 0.55);
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, x, y, r, 0, 2 * M_PI); }, MakeRamp(kDark), 2, 1.5);
  for (int k = 0; k < 3; ++k) {
    double a = phase * 2 * M_PI / 3 + k * 2 * M_PI / 3;  // fan blades turning
    Seam(cr, x, y, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8, Lighter(kIron, 0.2), 2);
  }
  Lamp(cr, x, y, r * 0.25, Mix(pal::Fire2, pal::Fire1, pulse - 0.6));
}

// Beacon that sweeps round through the cells.
void Beacon(cairo_t* cr, double x, double y, double phase) {
  const double a = phase * 2 * M_PI;
  Glow(cr, x + std::cos(a) * 6, y + std::sin(a) * 6, 9, pal::Glow, 0.55);
  Lamp(cr, x, y, 3, pal::Glow);
}

// The gun deck, the bastion's first form: corner barbettes for the four guns
// at (+-44, +-44), inner hatches at (+-28, 12), outer hatches at (+-72, -24),
// the turret ring at the centre.
void GunDeck(cairo_t* cr, double phase, bool sockets) {
  DropShadow(cr, DeckPath, 12, 16, 0.35);
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sy = -1; sy <= 1; sy += 2) Lifter(cr, sx * 88, sy * 84, 15, std::fmod(phase + (sx + sy + 2) * 0.125, 1.0));
  ShadeShape(cr, DeckPath, MakeRamp(kIron), 5, 2.5);
  const double inner[] = {-50, -86, -90, -48, -90, 48, -50, 86};
  ShadeShape(cr, [&](cairo_t* c) { PathBoth(c, inner, 4); }, MakeRamp(kPaint), 3, 1.5);
  // Plate seams and rivets.
  for (int k = -2; k <= 2; ++k) {
    Seam(cr, k * 34, -84, k * 34, 84, Darker(kPaint, 0.35));
    for (int r = -3; r <= 3; ++r) {
      cairo_new_path(cr);
      cairo_arc(cr, k * 34 + 3, r * 24, 1.1, 0, 2 * M_PI);
      SetColor(cr, Darker(kPaint, 0.5));
      cairo_fill(cr);
    }
  }
  Hazard(cr, -46, -98, 92, 9, kHazard);
  Hazard(cr, -46, 89, 92, 9, kHazard);
  // Pipework down the flanks.
  for (int s = -1; s <= 1; s += 2)
    for (int k = 0; k < 2; ++k)
      ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, s * (97 - k * 6) - 2.5, -50, 5, 100, 2.5); }, MakeRamp(Darker(kPlate, 0.1 + 0.1 * k)), 1, 1);
  // Exhaust vents at the front and the back glowing with the engine beat.
  Vents(cr, 0, 80, 5, 3, kIron, pal::Fire2, 0.35 + 0.3 * std::cos(phase * 2 * M_PI));
  Vents(cr, 0, -80, 5, 3, kIron, pal::Fire2, 0.35 + 0.3 * std::sin(phase * 2 * M_PI));
  for (int s = -1; s <= 1; s += 2) Beacon(cr, s * 64, -90, std::fmod(phase + (s > 0 ? 0.5 : 0), 1.0));
  if (!sockets) return;
  for (int s = -1; s <= 1; s += 2) {
    Well(cr, s * 72, -24, 22, 15, kIron);
    Well(cr, s * 28, 12, 21, 14, kIron);
  }
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sy = -1; sy <= 1; sy += 2) Socket(cr, sx * 44, sy * 44, 19, kPlate);
  Socket(cr, 0, 0, 26, Lighter(kPlate, 0.1));
}

// Its entry: rising closed out of the floor (rise 0..1), then the four roof
// leaves sliding out past the rim (open 0..1).
void Entry(cairo_t* cr, double rise, double open, double phase) {
  const double s = 0.72 + 0.28 * rise;
  if (rise < 1) {
    // Dust and smoke thrown up round it as it climbs.
    Rng rng(7);
    for (int i = 0; i < 10; ++i) {
      double a = rng.Range(0, 2 * M_PI), d = rng.Range(70, 105);
      Glow(cr, std::cos(a) * d, std::sin(a) * d, rng.Range(16, 26) * (1.2 - rise * 0.5), pal::Smoke, 0.7 * (1 - rise));
    }
  }
  cairo_save(cr);
  cairo_scale(cr, s, s);
  GunDeck(cr, phase, true);
  // The roof: four leaves meeting in a low pyramid, clipped to the deck.
  cairo_save(cr);
  cairo_new_path(cr);
  DeckPath(cr);
  cairo_clip(cr);
  for (int k = 0; k < 4; ++k) {
    cairo_save(cr);
    cairo_rotate(cr, k * M_PI / 2);
    cairo_translate(cr, 0, -open * 120);
    const double leaf[] = {0, 0, -104, -104, 104, -104};
    Rgb tone = k == 0 || k == 3 ? Lighter(kPaint, 0.08) : Darker(kPaint, 0.12);  // lit from the upper left
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, leaf, 3); }, MakeRamp(tone), 2, 2);
    for (int r = 1; r <= 3; ++r) Seam(cr, -r * 24, -r * 24, r * 24, -r * 24, Darker(kPlate, 0.35));
    Hazard(cr, -30, -100, 60, 7, kHazard, 5);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  if (open <= 0) Lamp(cr, 0, 0, 4, int(phase * 2) % 2 ? pal::Glow : Darker(pal::Glow, 0.5));
  cairo_restore(cr);
}

// The inner keep (the second form), 320 wide: wing joints at (+-48, -16),
// the cannon ring at (0, -48), drop-gun bays at (+-40, 24), the top hatch at
// (0, -88) and the core socket at the centre. Damaged: its wing roots torn.
void Keep(cairo_t* cr, double phase, bool damaged) {
  const double keep[] = {-28, -116, -50, -94, -58, 36, -36, 86};
  const double sponson[] = {-30, -44, -82, -40, -92, -20, -84, 12, -30, 16};
  DropShadow(cr, [&](cairo_t* c) { PathBoth(c, keep, 4); }, 12, 16, 0.35);
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_scale(cr, s, 1);
    DropShadow(cr, [&](cairo_t* c) { PathPolygon(c, sponson, 5); }, 12, 16, 0.35);
    cairo_restore(cr);
    Lifter(cr, s * 64, 62, 14, std::fmod(phase + (s > 0 ? 0.5 : 0), 1.0));
    Lifter(cr, s * 100, -4, 11, std::fmod(phase + (s > 0 ? 0.25 : 0.75), 1.0));
  }
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_scale(cr, s, 1);
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, sponson, 5); }, MakeRamp(kIron), 3, 2);
    Hazard(cr, -84, -34, 8, 40, kHazard, 5);
    cairo_restore(cr);
  }
  ShadeShape(cr, [&](cairo_t* c) { PathBoth(c, keep, 4); }, MakeRamp(kPaint), 4, 2.5);
  // Bared machinery: pipe runs between the sockets, glowing conduits.
  for (int s = -1; s <= 1; s += 2) {
    for (int k = 0; k < 3; ++k)
      ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, s * (20 + k * 7) - 2.5, -70, 5, 130, 2.5); }, MakeRamp(Darker(kIron, 0.05 * k)), 1, 1);
    Seam(cr, s * 52, -80, s * 54, 30, Darker(kPaint, 0.4));
  }
  const double beat = 0.5 + 0.5 * std::cos(phase * 2 * M_PI);
  Vents(cr, 0, 66, 4, 3, kIron, pal::Fire2, 0.3 + 0.4 * beat);
  for (int s = -1; s <= 1; s += 2) {
    Socket(cr, s * 48, -16, 17, kPlate);
    Well(cr, s * 40, 24, 15, 18, kIron);
  }
  Socket(cr, 0, -88, 24, kPlate);
  Socket(cr, 0, -48, 18, Lighter(kPlate, 0.05));
  Socket(cr, 0, 0, 24, Darker(kPlate, 0.1));
  Hazard(cr, -22, 76, 44, 7, kHazard, 5);
  if (damaged) {
    for (int s = -1; s <= 1; s += 2) {
      // The wing roots torn out: burning stumps.
      Glow(cr, s * 78, -18, 20 + 3 * std::sin((phase + (s > 0 ? 0.5 : 0)) * 2 * M_PI), pal::Fire3, 0.9);
      Glow(cr, s * 74, -18, 8, pal::Fire1, 1);
    }
    BattleDamage(cr, 0, 0, 56, 80, 1.0, phase, 23);
  }
}

// One wing along +x from its joint, leading edge toward -y: a box girder
// with lightening holes, an under-wing gun blister and a lift engine at the
// tip.
void Wing(cairo_t* cr, double phase) {
  const Ramp iron = MakeRamp(kIron);
  Exhaust(cr, 108, -16, 0, -1, 10, 18, phase);
  const double girder[] = {6, -18, 100, -12, 100, 12, 6, 16};
  ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, girder, 4); }, iron, 3, 2);
  for (int k = 0; k < 4; ++k) {
    double x = 22 + k * 20;
    const double hole[] = {x, -8, x + 12, -8, x + 6, 6};
    const double hole2[] = {x + 10, 8, x + 16, -4, x + 22, 8};
    for (const double* h : {hole, hole2}) {
      cairo_new_path(cr);
      PathPolygon(cr, h, 3);
      SetColor(cr, kDark);
      cairo_fill(cr);
    }
  }
  Hazard(cr, 14, -17, 80, 5, kHazard, 5);
  // Gun blister under the wing.
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, 56, 10, 22, 12, 5); }, MakeRamp(kPlate), 2, 1.5);
  Seam(cr, 67, 22, 67, 28, pal::Ink, 3);
  // Tip engine.
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, 96, -22, 24, 40, 8); }, MakeRamp(kPlate), 2.5, 2);
  Lamp(cr, 114, 10, 2.4, int(phase * 2) % 2 ? pal::Glow : Darker(pal::Glow, 0.5));
  // The joint.
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, 16, 0, 2 * M_PI); }, MakeRamp(kPlate), 2.5, 2);
  Lamp(cr, 0, 0, 4, kHazard);
}

}  // namespace

bool DrawStage4Machine(Picture& p) {
  if (p.name == "boss_04_001") {
    // Cells 0..5 rise, 6 and 7 wait closed, 8..23 open the roof, 24..31 are
    // the open deck's loop (the first form's own cells).
    DrawMachineSheet(p, false, [](cairo_t* cr, int cell, int) {
      if (cell >= 24) {
        GunDeck(cr, (cell - 24) / 8.0, true);
        return;
      }
      const double rise = std::min(1.0, (cell + 1) / 6.0);
      const double open = cell >= 8 ? (cell - 7) / 16.0 : 0;
      Entry(cr, rise, open, (cell % 8) / 8.0);
    });
    return true;
  }
  if (p.name == "boss_04_002") {
    DrawMachineSheet(p, true, [](cairo_t* cr, int cell, int cells) { GunDeck(cr, double(cell) / cells, true); });
    return true;
  }
  if (p.name == "boss_04_003") {  // 0, 1 whole; 2, 3 after the break-up
    DrawMachineSheet(p, true, [](cairo_t* cr, int cell, int) { Keep(cr, (cell % 2) / 2.0, cell >= 2); });
    return true;
  }
  if (p.name == "boss_04_007") {
    // Cells 0, 1 the left wing (turned to 180, so drawn mirrored top to
    // bottom to keep its leading edge up), 2, 3 the right wing.
    DrawMachineSheet(p, true, [](cairo_t* cr, int cell, int) {
      if (cell < 2) cairo_scale(cr, 1, -1);
      Wing(cr, (cell % 2) / 2.0);
    });
    return true;
  }
  return false;
}
