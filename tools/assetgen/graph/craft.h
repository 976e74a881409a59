// Shared shapes of the enemy and boss art. Everything is drawn pointing
// along +x around the origin; callers turn it for pictures that face down.
#pragma once

#include "gen.h"

struct CraftStyle {
  Rgb hull;
  Rgb trim;
  int wings;      // 0 delta, 1 swept, 2 straight, 3 twin boom, 4 saucer
  int engines;    // 1..3
  bool rotor;     // a rotor disc on top (gunships)
};

// Aircraft of length len; phase 0..1 animates engine flames and rotors.
void DrawAircraft(cairo_t* cr, double len, const CraftStyle& st, double phase);
// Tracked vehicle; mount: a turret ring only (the turret is a separate piece),
// else a short gun of its own.
void DrawTank(cairo_t* cr, double len, double wid, Rgb hull, double phase, bool mount, bool wheels);
// Turret with barrels along +x on a round base.
void DrawTurret(cairo_t* cr, double r, Rgb c, int barrels, double recoil);
// Armoured hatch, open 0..1, seen from above.
void DrawHatch(cairo_t* cr, double r, Rgb c, double open);
// Burning wreckage with flames at phase 0..1.
void DrawWreck(cairo_t* cr, double r, double phase, uint32_t seed);
// Ground explosion frame t in 0..1 (scorch, fire, smoke).
void DrawGroundBlast(cairo_t* cr, double r, double t, uint32_t seed);
// Fills the second row of a two-row sheet with the flashed first row.
void FlashSecondRow(Picture& p);
