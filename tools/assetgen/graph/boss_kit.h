// Small drawing tools shared by the boss machines: mirrored outlines,
// exhaust, hazard stripes, sockets for the parts and battle damage. All in
// the machine's own axes, the origin at the cell centre.
#pragma once

#include "gen.h"

// Closed outline from its left half (x <= 0) mirrored onto the right.
void PathBoth(cairo_t* cr, const double* xy, int points);
// Exhaust flame from (x, y) along (dx, dy) (a unit direction), width w;
// phase 0..1 flickers it.
void Exhaust(cairo_t* cr, double x, double y, double dx, double dy, double w, double len,
             double phase);
// Ink-and-colour diagonal stripes filling a rectangle.
void Hazard(cairo_t* cr, double x, double y, double w, double h, Rgb c, double pitch = 7);
// A straight panel seam.
void Seam(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width = 1.2);
// A raised ring with a dark well: where a part of the machine sits.
void Socket(cairo_t* cr, double x, double y, double r, Rgb c);
// A recessed square frame with a dark well (for hatches).
void Well(cairo_t* cr, double x, double y, double hw, double hh, Rgb c);
// Scorch, torn plates, holes and small fires over an area (centre x, y;
// half sizes hw, hh); `amount` 0..1, phase flickers the fires.
void BattleDamage(cairo_t* cr, double x, double y, double hw, double hh, double amount,
                  double phase, uint32_t seed);
// Row of small vent slots, centred at (x, y), `n` slots along x.
void Vents(cairo_t* cr, double x, double y, int n, double slot, Rgb c, Rgb glow, double heat);

// Draws every cell of a boss sheet with fn(cr, cell, cells), the origin at
// the cell centre; when `hitRow`, the second row gets the brightened copies
// of the first (cells then counts the first row only).
void DrawMachineSheet(Picture& p, bool hitRow, const std::function<void(cairo_t*, int, int)>& fn);

// Bosses drawn whole, one machine each; false for pictures they do not draw.
bool DrawStage1Machine(Picture& p);
bool DrawStage4Machine(Picture& p);
bool DrawStage6Machine(Picture& p);
