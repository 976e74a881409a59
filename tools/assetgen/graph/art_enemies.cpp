// Enemy sheets: ground scenery, vehicles, turrets, hatches and aircraft.
// First row: the animation; second row: the same cells flashed (being hit).
// Kinds drawn rotated point along +x; the others face down the screen.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "craft.h"

namespace {

// Turns a table of enemy and scenery descriptions into the frames of their sprite sheets.
// DrawEnemyGroup finds the row whose name matches the picture, then has DrawPiece paint each
// animation cell, and finally the flashed row is added. DrawPiece works around the origin and
// picks a drawing by kind: shared craft helpers for vehicles, turrets and aircraft, local code for
// remains, radar, pod and tile. The animation comes only from the cell number, while random layout
// comes from a seed made from the name, so scattered debris stays put from cell to cell.
enum class Kind { Air, Tank, Jeep, Turret, Radar, Hatch, Pod, Wreck, Blast, Tile, Crater };

// One row describes one whole sheet. A row is plain data, so the meaning of its numbers depends on
// the kind, and DrawPiece is the place that decides it.
struct EnemyArt {
  const char* name;
  Kind kind;
  bool rotated;  // drawn turned to its heading (+x); else faces down
  // wid is read only for tanks and jeeps, which is why the other kinds leave it 0. len is not the
  // same measure everywhere: it is the radius of a radar base, but half the side of a tile and
  // half the width of a crater, so a tile of 30 is 60 across.
  double len, wid;
  Rgb hull, trim;
  int variant;   // wings for aircraft, barrels for turrets, mount flag for vehicles
};

// The names are lookup keys and must equal the picture names exactly. A picture with no row here
// is refused by DrawEnemyGroup.
const EnemyArt kArt[] = {
    {"enem_00_001", Kind::Wreck, false, 30, 0, pal::Rust, pal::Rust, 0},
    {"enem_00_002", Kind::Wreck, false, 44, 0, pal::Rust, pal::Rust, 0},
    {"enem_00_003", Kind::Wreck, false, 62, 0, pal::Rust, pal::Rust, 0},
    {"enem_00_004", Kind::Blast, false, 22, 0, pal::Rust, pal::Rust, 0},
    {"enem_00_005", Kind::Blast, false, 30, 0, pal::Rust, pal::Rust, 0},
    {"enem_00_006", Kind::Tile, false, 30, 0, pal::Steel, pal::Steel, 0},
    {"enem_00_007", Kind::Crater, false, 80, 0, pal::Sand, pal::Sand, 0},
    // Carriers and armoured vehicles (family 1).
    {"enem_01_001", Kind::Tank, true, 140, 100, pal::Olive, pal::Sand, 1},
    {"enem_01_002", Kind::Tank, true, 140, 112, pal::Rust, pal::Sand, 1},
    {"enem_01_003", Kind::Tank, true, 124, 86, pal::Steel, pal::Olive, 0},
    // Ground vehicles (family 3).
    {"enem_02_001", Kind::Tank, true, 86, 56, pal::Olive, pal::Sand, 1},
    {"enem_02_002", Kind::Tank, true, 76, 60, pal::Sand, pal::Olive, 1},
    {"enem_02_003", Kind::Tank, true, 56, 44, pal::Olive, pal::Sand, 1},
    {"enem_02_004", Kind::Jeep, true, 92, 40, pal::Rust, pal::Sand, 1},
    {"enem_02_005", Kind::Tank, true, 60, 50, pal::Steel, pal::Sand, 1},
    {"enem_02_006", Kind::Tank, true, 90, 64, pal::Olive, pal::Rust, 1},
    {"enem_02_007", Kind::Tank, true, 96, 36, pal::Sand, pal::Olive, 1},
    {"enem_02_008", Kind::Tank, false, 84, 46, pal::Rust, pal::Olive, 0},
    {"enem_02_009", Kind::Jeep, false, 62, 32, pal::Steel, pal::Olive, 0},
    {"enem_02_010", Kind::Tank, false, 50, 44, pal::Olive, pal::Rust, 0},
    {"enem_02_011", Kind::Tank, true, 52, 44, pal::Sand, pal::Rust, 1},
    {"enem_02_012", Kind::Jeep, true, 96, 30, pal::Steel, pal::Rust, 1},
    {"enem_02_013", Kind::Turret, false, 24, 0, pal::Rust, pal::Rust, 2},
    // Small vehicles (family 5).
    {"enem_03_001", Kind::Tank, true, 42, 32, pal::Olive, pal::Sand, 1},
    {"enem_03_002", Kind::Tank, true, 42, 32, pal::Sand, pal::Olive, 1},
    {"enem_03_003", Kind::Tank, true, 42, 32, pal::Rust, pal::Sand, 1},
    {"enem_03_004", Kind::Jeep, true, 44, 30, pal::Steel, pal::Sand, 1},
    {"enem_03_005", Kind::Jeep, true, 44, 30, pal::Olive, pal::Rust, 1},
    {"enem_03_006", Kind::Jeep, false, 46, 32, pal::Sand, pal::Rust, 0},
    {"enem_03_007", Kind::Jeep, false, 46, 32, pal::Rust, pal::Olive, 0},
    {"enem_03_008", Kind::Tank, true, 32, 26, pal::Steel, pal::Olive, 0},
    {"enem_03_009", Kind::Tank, true, 34, 28, pal::Olive, pal::Steel, 0},
    {"enem_03_010", Kind::Jeep, false, 42, 30, pal::Steel, pal::Rust, 0},
    {"enem_03_011", Kind::Tank, true, 44, 36, pal::Sand, pal::Steel, 1},
    {"enem_03_012", Kind::Tank, true, 44, 36, pal::Rust, pal::Steel, 1},
    {"enem_03_013", Kind::Radar, false, 14, 0, pal::Steel, pal::Olive, 0},
    // Gunships (family 7): face down.
    {"enem_04_001", Kind::Air, false, 128, 0, pal::Olive, pal::Steel, 2},
    {"enem_04_002", Kind::Air, false, 128, 0, pal::Steel, pal::Crimson, 3},
    {"enem_04_003", Kind::Air, false, 116, 0, pal::Rust, pal::Steel, 1},
    // Medium aircraft (family 9): face down except 9/6.
    {"enem_05_001", Kind::Air, false, 76, 0, pal::Violet, pal::Steel, 1},
    {"enem_05_002", Kind::Air, false, 64, 0, pal::Crimson, pal::Steel, 0},
    {"enem_05_003", Kind::Air, false, 76, 0, pal::Steel, pal::Violet, 2},
    {"enem_05_004", Kind::Air, true, 56, 0, pal::Violet, pal::Crimson, 4},
    {"enem_05_005", Kind::Air, false, 70, 0, pal::Olive, pal::Steel, 3},
    {"enem_05_006", Kind::Air, false, 66, 0, pal::Crimson, pal::Violet, 1},
    {"enem_05_007", Kind::Air, true, 64, 0, pal::Steel, pal::Crimson, 0},
    {"enem_05_008", Kind::Air, false, 90, 0, pal::Violet, pal::Olive, 2},
    {"enem_05_009", Kind::Air, false, 80, 0, pal::Rust, pal::Steel, 3},
    {"enem_05_010", Kind::Air, false, 66, 0, pal::Steel, pal::Olive, 4},
    {"enem_05_011", Kind::Air, false, 84, 0, pal::Crimson, pal::Steel, 1},
    {"enem_05_012", Kind::Air, false, 84, 0, pal::Violet, pal::Rust, 2},
    // Small fliers (family 11).
    {"enem_06_001", Kind::Air, false, 34, 0, pal::Crimson, pal::Steel, 4},
    {"enem_06_002", Kind::Air, true, 40, 0, pal::Crimson, pal::Steel, 0},
    {"enem_06_003", Kind::Air, true, 46, 0, pal::Steel, pal::Crimson, 1},
    {"enem_06_004", Kind::Air, true, 40, 0, pal::Violet, pal::Steel, 0},
    {"enem_06_005", Kind::Air, true, 46, 0, pal::Olive, pal::Crimson, 1},
    {"enem_06_006", Kind::Air, false, 46, 0, pal::Steel, pal::Violet, 2},
    {"enem_06_007", Kind::Air, true, 46, 0, pal::Crimson, pal::Olive, 2},
    {"enem_06_008", Kind::Air, true, 44, 0, pal::Violet, pal::Crimson, 1},
    {"enem_06_009", Kind::Air, false, 54, 0, pal::Rust, pal::Steel, 3},
    {"enem_06_010", Kind::Air, false, 54, 0, pal::Olive, pal::Steel, 3},
    {"enem_06_011", Kind::Air, false, 40, 0, pal::Crimson, pal::Violet, 4},
    {"enem_06_012", Kind::Air, true, 40, 0, pal::Steel, pal::Rust, 0},
    {"enem_06_013", Kind::Air, true, 44, 0, pal::Rust, pal::Crimson, 1},
    {"enem_06_014", Kind::Air, true, 46, 0, pal::Violet, pal::Olive, 2},
    {"enem_06_015", Kind::Air, true, 42, 0, pal::Olive, pal::Violet, 0},
    {"enem_06_016", Kind::Air, true, 44, 0, pal::Crimson, pal::Sand, 1},
    // Turrets, launchers and hatches (the stage-one gunship draws its own turret, enem_09_002).
    {"enem_09_001", Kind::Turret, true, 15, 0, pal::Steel, pal::Steel, 2},
    {"enem_09_003", Kind::Turret, true, 13, 0, pal::Olive, pal::Olive, 1},
    {"enem_09_004", Kind::Turret, true, 11, 0, pal::Steel, pal::Steel, 1},
    {"enem_09_005", Kind::Turret, false, 12, 0, pal::Rust, pal::Rust, 1},
    {"enem_09_006", Kind::Radar, true, 18, 0, pal::Steel, pal::Crimson, 0},
    {"enem_09_007", Kind::Hatch, true, 22, 0, pal::Steel, pal::Steel, 0},
    {"enem_09_011", Kind::Pod, false, 26, 0, pal::Steel, pal::Olive, 0},
};

// Soft scorch on the ground: overlapping blobs whose darkness fades out to
// their edge, so the remains mark the ground without a hard dark disc.
void Scorch(cairo_t* cr, double r, Rng& rng, double strength) {
  for (int i = 0; i < 5; ++i) {
    // The offsets and radii keep the stain within 1.1 r sideways (0.35 + 0.75). These draws also
    // advance the caller's generator, so adding or removing one here rearranges everything
    // GroundRemains places afterwards.
    double x = rng.Range(-r * 0.35, r * 0.35), y = rng.Range(-r * 0.25, r * 0.25);
    double rr = r * rng.Range(0.45, 0.75);
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, rr);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.09, 0.07, 0.06, 0.42 * strength);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.09, 0.07, 0.06, 0.22 * strength);
    // The last stop keeps the same colour and only drops alpha to 0, so the rim melts into the
    // ground without a change of tint.
    cairo_pattern_add_color_stop_rgba(g, 1, 0.09, 0.07, 0.06, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, rr, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this releases only ours;
    // without it each blob would leak one.
    cairo_pattern_destroy(g);
  }
}

// Embers glowing low in the wreck, dull red, breathing with phase: the
// remains smoulder, nothing bright is left to read as a light or an eye.
void Embers(cairo_t* cr, double x, double y, double s, double phase, Rng& rng) {
  for (int i = 0; i < 3; ++i) {
    double ex = x + rng.Range(-s, s), ey = y + rng.Range(-s * 0.6, s * 0.6);
    double f = 0.55 + 0.45 * std::sin((phase + i * 0.31) * 2 * M_PI);
    Glow(cr, ex, ey, s * rng.Range(0.5, 0.9), pal::Fire4, 0.35 + 0.25 * f);
  }
}

// A wisp of smoke rising from (x, y) through the cycle.
void Wisp(cairo_t* cr, double x, double y, double s, double phase) {
  for (int i = 0; i < 3; ++i) {
    double t = std::fmod(phase + i / 3.0, 1.0);
    Glow(cr, x + s * 0.4 * std::sin(t * 3 + i), y - t * s * 2.2, s * (0.5 + t * 0.7), pal::Smoke, 0.5 * (1 - t));
  }
}

// An irregular outline of n corners round (0, 0), l long and w wide, with
// bites taken out of it: a torn plate rather than a whole hull.
void PathTorn(cairo_t* cr, double l, double w, int n, Rng& rng) {
  double pts[2 * 14];
  n = std::min(n, 14);
  for (int i = 0; i < n; ++i) {
    double an = i * 2 * M_PI / n + rng.Range(-0.2, 0.2);
    double d = (i % 3 == 1) ? rng.Range(0.45, 0.7) : rng.Range(0.85, 1.05);
    pts[2 * i] = std::cos(an) * l * d;
    pts[2 * i + 1] = std::sin(an) * w * d;
  }
  PathPolygon(cr, pts, n);
}

// What a destroyed ground object leaves, by size: 0 scattered scrap, 1 a
// burnt-out vehicle, 2 the broken halves of a large machine in a crater.
// All of it grey and black, turned by the seed; embers breathe and smoke
// rises through the cells.
void GroundRemains(cairo_t* cr, double r, int size, double phase, uint32_t seed) {
  Rng rng(seed);
  Scorch(cr, r, rng, size == 2 ? 1.0 : 0.8);
  const Ramp metal = MakeRamp(Hex(0x44423f));
  const Ramp burnt = MakeRamp(Hex(0x302e2d));
  if (size == 2) {  // crater rim of thrown earth
    for (int i = 0; i < 14; ++i) {
      double a = i * 2 * M_PI / 14 + rng.Range(-0.15, 0.15), d = r * rng.Range(0.78, 0.92);
      double clod = r * rng.Range(0.05, 0.1);
      cairo_save(cr);
      cairo_translate(cr, std::cos(a) * d, std::sin(a) * d * 0.8);
      cairo_rotate(cr, a);
      cairo_new_path(cr);
      PathTorn(cr, clod * 1.4, clod * 0.7, 6, rng);
      cairo_restore(cr);
      SetColor(cr, Hex(0x2a2420), 0.45);
      cairo_fill(cr);
    }
  }
  // Scrap: torn plates scattered round the centre, each of its own shape.
  int bits = 5 + size * 4;
  for (int i = 0; i < bits; ++i) {
    double a = rng.Range(0, 2 * M_PI), d = r * rng.Range(0.15, 0.7);
    double w = r * rng.Range(0.06, 0.14);
    cairo_save(cr);
    cairo_translate(cr, std::cos(a) * d, std::sin(a) * d * 0.8);
    cairo_rotate(cr, rng.Range(0, M_PI));
    ShadeShape(cr, [&](cairo_t* k) { PathTorn(k, w, w * rng.Range(0.4, 0.7), 5 + rng.Int(2), rng); },
               i % 2 ? metal : burnt, 1.0, 1);
    cairo_restore(cr);
  }
  if (size >= 1) {
    // The hull: a burnt chassis, torn open (two broken halves when large),
    // lying at the angle it came to rest.
    int halves = size == 2 ? 2 : 1;
    double rest = rng.Range(-1.2, 1.2);
    for (int hN = 0; hN < halves; ++hN) {
      double cx = halves == 2 ? (hN ? r * 0.24 : -r * 0.26) : 0, cy = halves == 2 ? (hN ? r * 0.12 : -r * 0.1) : 0;
      double L = r * (halves == 2 ? 0.4 : 0.52), W = r * 0.3;
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, rest + hN * rng.Range(0.3, 0.7));
      uint32_t shape = rng.Next();
      Rng sh(shape);
      ShadeShape(cr, [&](cairo_t* k) { Rng q(shape); PathTorn(k, L, W, 11, q); }, burnt, 1.5, 1.5);
      // The burnt-out inside: a ragged dark hollow, off-centre.
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, L * sh.Range(-0.2, 0.2), W * sh.Range(-0.2, 0.2));
      PathTorn(cr, L * 0.45, W * 0.5, 8, sh);
      cairo_restore(cr);
      SetColor(cr, pal::Ink, 0.7);
      cairo_fill(cr);
      // A track torn off and lying beside it.
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_rotate(cr, sh.Range(-0.25, 0.25));
      cairo_rectangle(cr, -L * 0.8, W * 1.05, L * sh.Range(0.9, 1.4), W * 0.24);
      cairo_restore(cr);
      SetColor(cr, Hex(0x222022));
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  // Smoulder and smoke, more for bigger remains.
  int fires = 1 + size;
  for (int i = 0; i < fires; ++i) {
    double x = rng.Range(-r * 0.35, r * 0.35), y = rng.Range(-r * 0.2, r * 0.25);
    double fs = r * (0.1 + 0.03 * size) * rng.Range(0.8, 1.2);
    Embers(cr, x, y, fs, std::fmod(phase + i * 0.29, 1.0), rng);
    Wisp(cr, x, y - fs, fs * 1.3, std::fmod(phase + i * 0.37, 1.0));
  }
}

// Paints one cell around the origin, with shapes designed to point along +x. The rotation made
// here is not undone, so every call needs a fresh transform.
void DrawPiece(cairo_t* cr, const EnemyArt& a, int cell, int frames, uint32_t seed) {
  // Runs from 0 up to but not including 1, so a looping animation does not show its first pose
  // twice. With 8 cells the last phase is 0.875.
  double phase = frames > 0 ? double(cell) / frames : 0;
  if (!a.rotated) cairo_rotate(cr, M_PI / 2);  // +x becomes down the screen
  switch (a.kind) {
    case Kind::Air: {
      // Only lengths above 60 get the larger value 2, so an aircraft of exactly 60 would get 1.
      // The last flag needs both a length over 100 and variant 2, which in the table holds for
      // enem_04_001 alone.
      CraftStyle st{a.hull, a.trim, a.variant, a.len > 100 ? 2 : a.len > 60 ? 2 : 1, a.len > 100 && a.variant == 2};
      DrawAircraft(cr, a.len, st, phase);
      break;
    }
    // Tanks and jeeps share one routine and differ only in its last argument. The mount flag is on
    // for variant 1 exactly, not for any non-zero value.
    case Kind::Tank: DrawTank(cr, a.len, a.wid, a.hull, phase, a.variant == 1, false); break;
    case Kind::Jeep: DrawTank(cr, a.len, a.wid, a.hull, phase, a.variant == 1, true); break;
    // Unlike phase, this progress reaches 1 in the last cell, as suits a movement with an end
    // pose: 4 cells give 0, 1/3, 2/3 and 1. A sheet of one cell uses 0, which avoids dividing by
    // zero.
    case Kind::Turret: DrawTurret(cr, a.len, a.hull, a.variant, frames > 1 ? double(cell) / (frames - 1) : 0); break;
    case Kind::Radar: {
      ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, 0, 0, a.len, 0, 2 * M_PI); }, MakeRamp(a.hull), 3, 2);
      cairo_save(cr);
      // One full turn per cycle. The save and restore confine the turn to the dish, so the base
      // and the lamp stay still.
      cairo_rotate(cr, phase * 2 * M_PI);
      ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -a.len * 0.3, -a.len * 1.1, a.len * 0.6, a.len * 2.2, 3); },
                 MakeRamp(a.trim), 2, 1.5);
      cairo_restore(cr);
      Lamp(cr, 0, 0, a.len * 0.2, pal::Glow);
      break;
    }
    case Kind::Hatch: DrawHatch(cr, a.len, a.hull, frames > 1 ? double(cell) / (frames - 1) : 0); break;
    case Kind::Pod: {
      ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -a.len, -a.len * 0.45, a.len * 2, a.len * 0.9, 6); },
                 MakeRamp(a.hull), 3, 2);
      // The turret's progress flips between 0 and 1 on even and odd cells, whatever the length of
      // the animation.
      DrawTurret(cr, a.len * 0.4, a.trim, 2, cell % 2);
      break;
    }
    case Kind::Wreck:
      // Cancels the quarter turn made at the top, which happens only for rows with rotated set to
      // false. A wreck row marked as rotated would come out lying on its side.
      cairo_rotate(cr, -M_PI / 2);  // remains are laid out in screen axes: fire rises up
      // The table's lengths 30, 44 and 62 land in sizes 0, 1 and 2; the limits are 40 and 55, each
      // belonging to the larger size.
      GroundRemains(cr, a.len * 1.15, a.len < 40 ? 0 : a.len < 55 ? 1 : 2, phase, seed); break;
    // Samples the middle of each cell's share of time, so neither the very start nor the very end
    // is drawn. Four cells give 0.125, 0.375, 0.625 and 0.875.
    case Kind::Blast: DrawGroundBlast(cr, a.len, (cell + 0.5) / frames, seed); break;
    case Kind::Tile:
      ShadeShape(cr, [&](cairo_t* c) { PathRoundRect(c, -a.len, -a.len, a.len * 2, a.len * 2, 4); }, MakeRamp(a.hull), 3, 2);
      // The low bit of i picks left or right and the high bit picks the row, which visits the four
      // corners once each.
      for (int i = 0; i < 4; ++i) Lamp(cr, (i % 2 ? 1 : -1) * a.len * 0.7, (i / 2 ? 1 : -1) * a.len * 0.7, 2, Hex(0x9aa4b8));
      cairo_new_path(cr);
      cairo_move_to(cr, -a.len * 0.6, -a.len * 0.6);
      cairo_line_to(cr, a.len * 0.6, a.len * 0.6);
      cairo_move_to(cr, a.len * 0.6, -a.len * 0.6);
      cairo_line_to(cr, -a.len * 0.6, a.len * 0.6);
      cairo_set_line_width(cr, 3);
      SetColor(cr, Darker(a.hull, 0.3));
      cairo_stroke(cr);
      break;
    case Kind::Crater:
      ShadeShape(cr, [&](cairo_t* c) { PathEllipse(c, 0, 0, a.len, a.len * 0.8); }, MakeRamp(Darker(a.hull, 0.55)), -6, 2);
      DrawWreck(cr, a.len * 0.5, 0.25, seed);
      break;
  }
}

}  // namespace

bool DrawEnemyGroup(Picture& p) {
  const EnemyArt* a = nullptr;
  for (const EnemyArt& e : kArt)
    if (p.name == e.name) a = &e;
  if (!a) return false;
  const SheetInfo& s = *p.info;
  int frames = s.Rows >= 2 ? s.Columns : s.CellCount;
  uint32_t seed = HashString(p.name);
  // An aircraft drawn facing down casts its shadow on the ground below and
  // behind it: its own outline in ink at a third of full strength, offset
  // toward the lower right by its height above the ground (bigger craft fly
  // higher). One turned to its heading cannot carry one: the shadow would
  // turn with it.
  const bool shadow = a->kind == Kind::Air && !a->rotated;
  const double lift = std::min(16.0, 5 + a->len * 0.08);
  for (int c = 0; c < frames; ++c)
    InCell(p, c, [&](cairo_t* cr) {
      if (!shadow) {
        DrawPiece(cr, *a, c, frames, seed);
        return;
      }
      cairo_push_group(cr);
      DrawPiece(cr, *a, c, frames, seed);
      cairo_pattern_t* craft = cairo_pop_group(cr);
      cairo_save(cr);
      cairo_translate(cr, lift * 0.7, lift);
      SetColor(cr, pal::Ink, 0.34);
      cairo_mask(cr, craft);
      cairo_restore(cr);
      cairo_set_source(cr, craft);
      cairo_paint(cr);
      cairo_pattern_destroy(craft);
    });
  FlashSecondRow(p);
  return true;
}
