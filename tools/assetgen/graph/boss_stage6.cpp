// The last boss's later forms, crimson and violet like its mothership: the
// fortress core round its glowing heart, the pod carrier with its two racks
// of four pods and the cannon under its centre, the pods themselves, and the
// small final core. Laid out in screen axes facing down; a pod points along
// +x from its socket.
#include <algorithm>
#include <cmath>

#include "boss_kit.h"

namespace {

constexpr Rgb kHull = pal::Crimson;
constexpr Rgb kTrim = pal::Violet;
constexpr Rgb kDark = Hex(0x2a1a2e);
// The heart and its light are green, a colour no enemy shot uses, so the pink
// shots that leave it stay readable over it.
constexpr Rgb kHeart = Hex(0x5cf0a0);

// A gun blister with a dark muzzle and a lamp that heats up with `heat`.
void Blister(cairo_t* cr, double x, double y, double r, double heat) {
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, x, y, r, 0, 2 * M_PI); }, MakeRamp(Darker(kHull, 0.2)), 2, 1.5);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r * 0.5, 0, 2 * M_PI);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  if (heat > 0) Glow(cr, x, y, r * (1 + heat), pal::Glow, 0.5 * heat);
  Lamp(cr, x, y, r * 0.28, Mix(pal::Glow, pal::Fire1, heat));
}

// A conduit of light along a line.
void Conduit(cairo_t* cr, double x0, double y0, double x1, double y1, double bright) {
  Seam(cr, x0, y0, x1, y1, pal::Ink, 5);
  Seam(cr, x0, y0, x1, y1, Mix(kTrim, kHeart, bright), 2.4);
}

// The fortress core (second form), enrage 0..1. Its heart sits in the ring
// at the centre; guns at the shoulders (+-48, -56), the spires (+-28, -84),
// the flanks (+-76, -24) and the lower claws (+-44, 72), the heart's own
// muzzle at (0, 32). Enraged, the ring's armour slides out over hot vents.
void FortressCore(cairo_t* cr, double rage) {
  const Ramp hull = MakeRamp(kHull), trim = MakeRamp(kTrim), dark = MakeRamp(kDark);
  for (int s = -1; s <= 1; s += 2) Exhaust(cr, s * 22, -70, 0, -1, 10, 16 + 8 * rage, 0.3 * rage + (s > 0 ? 0.5 : 0));
  // Spires rising from the upper edge to the emitters at (+-28, -84).
  for (int s = -1; s <= 1; s += 2) {
    const double spire[] = {s * 18.0, -64, s * 24.0, -96, s * 28.0, -110, s * 34.0, -96, s * 40.0, -62};
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, spire, 5); }, trim, 2, 1.5);
    // Lower claws reaching down to the muzzles at (+-44, 72).
    const double claw[] = {s * 40.0, 36, s * 62.0, 50, s * 56.0, 84, s * 44.0, 92, s * 36.0, 70};
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, claw, 5); }, trim, 2, 1.5);
  }
  const double body[] = {0, -62, -18, -72, -40, -70, -64, -50, -94, -34, -104, -12, -88, 8, -62, 20, -56, 50, -36, 86, -14, 98, 0, 108};
  ShadeShape(cr, [&](cairo_t* c) { PathBoth(c, body, 12); }, hull, 5, 2.5);
  // Armour bands and panel seams.
  for (int s = -1; s <= 1; s += 2) {
    const double band[] = {s * 60.0, -46, s * 92.0, -32, s * 98.0, -14, s * 84.0, 4, s * 62.0, -8};
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, band, 5); }, dark, 2, 1.5);
    for (int k = 0; k < 3; ++k) Seam(cr, s * (66 + k * 9), -40 + k * 4, s * (62 + k * 9), 0 + k * 2, Darker(kDark, 0.4));
    Seam(cr, s * 30, 70, s * 14, 94, Darker(kHull, 0.45));
  }
  // Conduits from the heart to its guns, brighter when enraged.
  for (int s = -1; s <= 1; s += 2) {
    Conduit(cr, s * 40, -40, s * 48, -56, 0.3 + 0.7 * rage);
    Conduit(cr, s * 22, -54, s * 28, -82, 0.3 + 0.7 * rage);
    Conduit(cr, s * 58, -18, s * 76, -24, 0.3 + 0.7 * rage);
    Conduit(cr, s * 40, 44, s * 44, 70, 0.3 + 0.7 * rage);
  }
  // The heart's ring.
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, 62, 0, 2 * M_PI); }, trim, -4, 2.5);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 54, 0, 2 * M_PI);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  if (rage > 0) {
    // Hot vents bared round the ring as its armour slides out.
    for (int k = 0; k < 8; ++k) {
      double a = k * M_PI / 4 + M_PI / 8;
      Glow(cr, std::cos(a) * 64, std::sin(a) * 64, 10 + 10 * rage, kHeart, 0.8 * rage);
    }
  }
  for (int k = 0; k < 4; ++k) {
    cairo_save(cr);
    cairo_rotate(cr, k * M_PI / 2 + M_PI / 4);
    cairo_translate(cr, 0, -rage * 16);
    ShadeShape(cr, [&](cairo_t* c) {
      cairo_arc(c, 0, 0, 74, -M_PI / 2 - 0.5, -M_PI / 2 + 0.5);
      cairo_arc_negative(c, 0, 0, 58, -M_PI / 2 + 0.5, -M_PI / 2 - 0.5);
      cairo_close_path(c);
    }, hull, 2.5, 2);
    Lamp(cr, 0, -66, 2.2, rage > 0 ? pal::Fire1 : kTrim);
    cairo_restore(cr);
  }
  // The guns.
  for (int s = -1; s <= 1; s += 2) {
    Blister(cr, s * 48, -56, 11, rage);
    Blister(cr, s * 76, -24, 10, rage);
    Blister(cr, s * 44, 72, 8, rage);
    // Spire emitter: a tall crystal, so it does not read as a shot.
    Glow(cr, s * 28, -84, 7 + 6 * rage, kHeart, 0.45);
    const double gem[] = {s * 28.0, -96, s * 28.0 + 4, -84, s * 28.0, -72, s * 28.0 - 4, -84};
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, gem, 4); }, MakeRamp(rage > 0 ? Lighter(kHeart, 0.3) : kHeart), 1.2, 1.2);
  }
  // The heart's muzzle below the ring.
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -9, 58, 18, 16, 4); }, dark, 1.5, 1.5);
}

// The pod carrier (third form), open 0..1 as it breaks open at its end. The
// racks hold the pods at (+-66, -48), (+-78, -20), (+-78, 10), (+-66, 30);
// the cannon turns under the centre at (0, 32).
void PodCarrier(cairo_t* cr, double open, double phase) {
  const Ramp hull = MakeRamp(kHull), trim = MakeRamp(kTrim), dark = MakeRamp(kDark);
  for (int s = -1; s <= 1; s += 2) Exhaust(cr, s * 12, -70, 0, -1, 9, 14, std::fmod(phase + (s > 0 ? 0.5 : 0), 1.0));
  // The carrier's wide armoured body: the pods sit round its rim.
  const double rim[] = {0, -60, -44, -64, -68, -54, -78, -26, -78, 12, -68, 38, -44, 50, 0, 52};
  ShadeShape(cr, [&](cairo_t* c) { PathBoth(c, rim, 8); }, trim, 3, 2);
  const double deck[] = {0, -48, -38, -52, -58, -44, -66, -22, -66, 10, -58, 30, -38, 40, 0, 42};
  ShadeShape(cr, [&](cairo_t* c) { PathBoth(c, deck, 8); }, dark, 2, 1.5);
  for (int s = -1; s <= 1; s += 2) {
    for (int k = 0; k < 3; ++k) Seam(cr, s * (36 + k * 10), -46 + k * 4, s * (36 + k * 10), 36 - k * 4, Darker(kDark, 0.5));
    const double pods[4][2] = {{-66, -48}, {-78, -20}, {-78, 10}, {-66, 30}};
    for (const auto& q : pods) Socket(cr, -s * q[0], q[1], 8, Lighter(kTrim, 0.1));
  }
  // Inside the spine: the final core, seen as the halves part.
  if (open > 0) {
    Glow(cr, 0, 0, 20 + 30 * open, kHeart, 0.9);
    Lamp(cr, 0, 0, 6 + 8 * open, Lighter(kHeart, 0.4));
  }
  const double half[] = {0, -74, -16, -72, -28, -52, -30, 20, -22, 54, -10, 68, 0, 72};
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_translate(cr, -s * open * 16, 0);
    cairo_scale(cr, s, 1);
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, half, 7); }, s < 0 ? hull : MakeRamp(Darker(kHull, 0.1)), 3, 2);
    const double plate[] = {0, -58, -14, -56, -20, -36, -20, 10, 0, 12};
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, plate, 5); }, dark, 1.5, 1.2);
    for (int k = 0; k < 3; ++k) Seam(cr, -4, -44 + k * 16, -16, -44 + k * 16, Darker(kDark, 0.5));
    Lamp(cr, -10, 40, 2, (int(phase * 2) % 2 == 0) == (s < 0) ? pal::Glow : Darker(pal::Glow, 0.5));
    cairo_restore(cr);
  }
  Socket(cr, 0, 32, 16, Lighter(kTrim, 0.1));
}


// A pod along +x from its socket, open 0..1 (its jaws part on the emitter);
// `fan` the widest, brightest cell it shows while fanning.
void Pod(cairo_t* cr, double open, bool fan) {
  cairo_scale(cr, 1.4, 1.4);
  const Ramp hull = MakeRamp(kHull), trim = MakeRamp(kTrim);
  // Tail fins at the socket.
  const double fins[] = {-22, -16, -6, -6, -6, 6, -22, 16, -14, 0};
  ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, fins, 5); }, trim, 1.5, 1.5);
  const double jaw = open * 9 + (fan ? 4 : 0);
  const double heat = fan ? 1.0 : open;
  if (heat > 0) {
    // The emitter: a lit slot between the jaws, not a round light (round
    // bright dots read as bullets).
    Glow(cr, 40, 0, 6 + 8 * heat, kHeart, 0.35 + 0.3 * heat);
    cairo_new_path(cr);
    PathRoundRect(cr, 30, -2 - 2 * heat, 16, 4 + 4 * heat, 2);
    SetColor(cr, pal::Ink);
    cairo_fill(cr);
    cairo_new_path(cr);
    PathRoundRect(cr, 32, -1 - 1.5 * heat, 12, 2 + 3 * heat, 1.5);
    SetColor(cr, Mix(kHeart, pal::White, fan ? 0.7 : 0.3 * heat));
    cairo_fill(cr);
  }
  // The jaws, hinged behind the emitter, opening up and down.
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_translate(cr, 28, s * 4);
    cairo_rotate(cr, s * jaw * 0.045);
    cairo_translate(cr, 0, s * jaw * 0.5);
    const double j[] = {0, 0, 26, s * 2.0, 22, s * 9.0, 0, s * 12.0};
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, j, 4); }, s < 0 ? hull : MakeRamp(Darker(kHull, 0.12)), 2, 1.5);
    cairo_restore(cr);
  }
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -10, -13, 42, 26, 11); }, hull, 2.5, 2);
  ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, 0, -6, 22, 12, 5); }, trim, 1.5, 1.2);
  for (int k = 0; k < 3; ++k) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 2 + k * 7, -2, 4, 4);
    SetColor(cr, k < int(open * 3 + 0.5) || fan ? Lighter(kTrim, 0.5) : kDark);
    cairo_fill(cr);
  }
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, 7, 0, 2 * M_PI); }, trim, 1.5, 1.5);
}

// The final core, open 0..1 (its petals part), rage 0..1 (it runs hot);
// twin prongs with muzzles at (+-28, 32), its own emitter at the centre.
void FinalCore(cairo_t* cr, double open, double rage, double phase) {
  const Ramp hull = MakeRamp(kHull), trim = MakeRamp(kTrim), dark = MakeRamp(kDark);
  for (int s = -1; s <= 1; s += 2) Exhaust(cr, s * 14, -50, 0, -1, 8, 12 + 8 * rage, std::fmod(phase + (s > 0 ? 0.5 : 0), 1.0));
  // Prongs curving down to the muzzles.
  for (int s = -1; s <= 1; s += 2) {
    const double prong[] = {s * 30.0, -24, s * 46.0, -6, s * 40.0, 34, s * 28.0, 40, s * 20.0, 16};
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, prong, 5); }, trim, 2, 1.5);
    cairo_new_path(cr);
    cairo_arc(cr, s * 28, 32, 4, 0, 2 * M_PI);
    SetColor(cr, pal::Ink);
    cairo_fill(cr);
    Lamp(cr, s * 28, 32, 2, rage > 0 ? pal::Fire1 : pal::Glow);
    if (rage > 0) Glow(cr, s * 28, 32, 8 + 6 * rage, pal::Glow, 0.6 * rage);
  }
  // Frame ring with fins.
  for (int k = 0; k < 4; ++k) {
    cairo_save(cr);
    cairo_rotate(cr, k * M_PI / 2);
    const double fin[] = {-6, -40, 0, -52, 6, -40};
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, fin, 3); }, dark, 1, 1.2);
    cairo_restore(cr);
  }
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, 40, 0, 2 * M_PI); }, hull, 3, 2.5);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 31, 0, 2 * M_PI);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  // The core itself: pink, white-hot when enraged.
  const Rgb core = Mix(kHeart, pal::Fire2, rage);
  Glow(cr, 0, 0, 28 + 6 * rage, core, 0.5 + 0.5 * open);
  Lamp(cr, 0, 0, 10 + 6 * open, Mix(Darker(kHeart, 0.5), Lighter(core, 0.3), 0.3 + 0.7 * open));
  // Petals: four quarters over the core, sliding out as it opens.
  for (int k = 0; k < 4; ++k) {
    cairo_save(cr);
    cairo_rotate(cr, k * M_PI / 2 + M_PI / 4);
    cairo_translate(cr, 0, -open * 14);
    ShadeShape(cr, [&](cairo_t* c) {
      cairo_move_to(c, 0, -2);
      cairo_arc(c, 0, 0, 32, -M_PI / 2 - 0.72, -M_PI / 2 + 0.72);
      cairo_close_path(c);
    }, k == 0 || k == 3 ? trim : MakeRamp(Darker(kTrim, 0.15)), 1.5, 1.5);
    if (rage > 0) Seam(cr, 0, -10, std::sin(k * 1.7) * 6, -28, Mix(pal::Fire3, pal::Fire1, rage), 1.6);
    cairo_restore(cr);
  }
  // Ring lamps stepping round.
  for (int k = 0; k < 8; ++k) {
    double a = k * M_PI / 4;
    bool lit = k % 4 == int(phase * 4) % 4;
    Lamp(cr, std::cos(a) * 36, std::sin(a) * 36, 1.6, lit ? pal::Fire1 : (rage > 0 ? pal::Glow : kTrim));
  }
}

}  // namespace

bool DrawStage6Machine(Picture& p) {
  if (p.name == "boss_06_002") {  // cell 0 calm, 1..3 the armour sliding out
    DrawMachineSheet(p, true, [](cairo_t* cr, int cell, int) { FortressCore(cr, cell / 3.0); });
    return true;
  }
  if (p.name == "boss_07_001") {  // cell 0 whole, 1..3 breaking open on the core
    DrawMachineSheet(p, true, [](cairo_t* cr, int cell, int) { PodCarrier(cr, cell / 3.0, cell / 4.0); });
    return true;
  }
  if (p.name == "boss_07_004") {  // 0 shut, 1..6 opening, 7 while it fans
    DrawMachineSheet(p, true, [](cairo_t* cr, int cell, int) { Pod(cr, std::min(cell, 6) / 6.0, cell == 7); });
    return true;
  }
  if (p.name == "boss_07_002") {  // 0..3 opening, 3..6 running hot, 7 hottest
    DrawMachineSheet(p, true, [](cairo_t* cr, int cell, int) {
      FinalCore(cr, std::min(cell, 3) / 3.0, std::min(1.0, std::max(0, cell - 3) / 3.0), cell / 8.0);
    });
    return true;
  }
  return false;
}
