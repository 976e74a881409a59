// Background sheets. Every cell is 384 x 448 and cell n + 1 continues above
// cell n. The ground texture and the long features (rivers, roads, trenches)
// repeat every 448 pixels and meander only inside a cell with zero offset and
// slope at its edges, so any cell joins any other; objects never cross the
// edges of a cell a layer can be held at, so held cells repeat seamlessly.
#include <algorithm>
#include <cmath>
#include <vector>

#include "gen.h"

namespace {

constexpr int kW = 384, kH = 448;

// ------------------------------------------------------------ periodic noise

double Hash2(int x, int y, uint32_t seed) {
  uint32_t h = seed ^ (uint32_t(x) * 374761393u) ^ (uint32_t(y) * 668265263u);
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffffff) / 16777215.0;
}
// Value noise with lattice step s; rows wrap every 448 pixels (s divides 448).
double Noise(double x, double y, int s, uint32_t seed) {
  int period = kH / s;
  double fx = x / s, fy = y / s;
  int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  double tx = fx - ix, ty = fy - iy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto at = [&](int a, int b) { return Hash2(a, ((b % period) + period) % period, seed); };
  double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
  double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
  return a + (b - a) * ty;
}
double Fbm(double x, double y, uint32_t seed) {
  return 0.5 * Noise(x, y, 64, seed) + 0.3 * Noise(x, y, 32, seed + 1) + 0.2 * Noise(x, y, 16, seed + 2);
}

const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// ------------------------------------------------------------ themes

enum class Theme { Meadow, Desert, Sea, Factory, Ice, Space, Sky, Clouds, Haze, Catwalk, Fortress, None };

struct LayerDesc {
  const char* name;
  Theme theme;
  bool opaque;          // back layers cover the whole cell
  std::vector<int> held;  // cells the layer can stop at
  std::vector<int> clear; // cells left (nearly) empty
  bool dusk = false;      // clouds of the ending: its day gives way to dusk from cell 2
};

// Ground tones, dark to light, per theme: two sets, and the stage moves
// between them along its length (see Zone). Values stay mid to dark with a
// small spread so bullets keep their contrast over every part of the ground.
constexpr int kTones = 6;
void Tones(Theme t, double zone, Rgb* c) {
  static const uint32_t kSets[][2][kTones] = {
      // Meadow: deep summer green, then late-summer fields toward olive.
      {{0x1b2d19, 0x223a1e, 0x2a4723, 0x325428, 0x3b5f2e, 0x456a35},
       {0x262e18, 0x30391d, 0x3b4522, 0x475128, 0x525c2e, 0x5d6634}},
      // Desert: burnt umber shadows to dusty ochre, then redder rock.
      {{0x3a2616, 0x4a311c, 0x5a3d23, 0x6a4a2b, 0x7a5733, 0x88633c},
       {0x3e2218, 0x502c1e, 0x613725, 0x72432d, 0x824f35, 0x905b3e}},
      // Sea: deep navy, then the greener water of the shallows.
      {{0x0a1a34, 0x0d213f, 0x11284a, 0x153055, 0x1a3860, 0x20406a},
       {0x0b2034, 0x0e283f, 0x12304a, 0x173955, 0x1c4260, 0x224b6a}},
      // Factory: blue-grey plate, then rust-stained sheds.
      {{0x202229, 0x282b33, 0x30343d, 0x383d47, 0x414651, 0x4a505b},
       {0x25221f, 0x2e2a27, 0x38332f, 0x423c37, 0x4b453f, 0x554e47}},
      // Ice: slate shadows to blue-grey snow, kept well below white.
      {{0x2a3446, 0x334053, 0x3d4b60, 0x47576d, 0x52637a, 0x5d6f86},
       {0x2c3240, 0x363d4d, 0x41485a, 0x4b5467, 0x565f74, 0x616a80}},
      // Space: black to the faint violet-grey of a dust lane.
      {{0x040308, 0x07060e, 0x0a0914, 0x0e0c1a, 0x121020, 0x161426},
       {0x040308, 0x07060e, 0x0a0914, 0x0e0c1a, 0x121020, 0x161426}},
      // Sky (the ending: no bullets fly there): day above the clouds, then
      // the dusk the roll ends in.
      {{0x2e4a88, 0x3a5aa0, 0x4a70b8, 0x5a80c2, 0x6a90cc, 0x9ab8e0},
       {0x2a2450, 0x46305e, 0x6e3c6a, 0x9a5468, 0xc4705a, 0xe09a62}},
  };
  int i = t == Theme::Meadow ? 0 : t == Theme::Desert ? 1 : t == Theme::Sea ? 2 : t == Theme::Factory ? 3
        : t == Theme::Ice ? 4 : t == Theme::Space ? 5 : 6;
  for (int k = 0; k < kTones; ++k) c[k] = Mix(Hex(kSets[i][0][k]), Hex(kSets[i][1][k]), zone);
}

// World y grows downward; cell c covers wy in [-(c + 1) * 448, -c * 448].
struct Ctx {
  const LayerDesc* d;
  int cells;
  uint32_t seed;
  bool Forbidden(double y0, double y1) const {  // span crosses an edge of a held cell
    for (int h : d->held) {
      double top = -(h + 1) * double(kH), bottom = -h * double(kH);
      if ((y0 < top && y1 > top) || (y0 < bottom && y1 > bottom)) return true;
    }
    return false;
  }
  bool Clear(int c) const { return std::find(d->clear.begin(), d->clear.end(), c) != d->clear.end(); }
  bool Held(int c) const { return std::find(d->held.begin(), d->held.end(), c) != d->held.end(); }
  // The stage's character at the bottom edge of cell b: it swings between the
  // two tone sets over about eight cells. A held cell keeps one value from
  // its bottom to its top, so it still joins onto itself.
  double ZoneAt(int b) const {
    if (b > 0 && Held(b - 1)) return ZoneAt(b - 1);
    double v = 0.5 - 0.5 * std::cos(M_PI * b / 4.0) + (Hash2(b, 3, seed) - 0.5) * 0.3;
    return std::clamp(v, 0.0, 1.0);
  }
  double Zone(double wy) const {
    double v = -wy / kH;
    int b = int(std::floor(v));
    double f = v - b;
    f = f * f * (3 - 2 * f);
    return ZoneAt(b) + (ZoneAt(b + 1) - ZoneAt(b)) * f;
  }
};

// A long feature's x at world y: centre plus a meander that is zero, with zero
// slope, at every cell edge.
double Meander(double wy, double centre, double amp, uint32_t seed) {
  double v = -wy / kH;
  int cell = int(std::floor(v));
  double f = v - cell;
  double a = (Hash2(cell, 7, seed) - 0.5) * 2 * amp;
  double s = std::sin(M_PI * f);
  return centre + a * s * s;
}

double Smooth(double a, double b, double v) {
  double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Islands of the sea stage: a slow field that rises above the water mostly
// toward the sides, so the middle of the field stays open water.
double IslandLayout(double x, double wy, uint32_t seed) {
  double e = std::fabs(x - 192) / 192;
  // The sample point is pushed about by another field (itself periodic), so
  // coasts wander instead of following the noise lattice.
  double wx = x + 40 * (Noise(x, wy, 56, seed + 11) - 0.5), wwy = wy + 40 * (Noise(x, wy, 56, seed + 12) - 0.5);
  return 0.75 * Noise(wx, wwy, 112, seed + 4) + 0.25 * Noise(wx, wwy, 28, seed + 5) + 0.2 * e * e * e;
}
// Two layouts of islands, each repeating every cell, mixed by the stage's
// zone: the coasts change along the stage, and a held cell (one zone value
// from its bottom to its top) still joins onto itself.
double IslandField(double x, double wy, uint32_t seed, double zone) {
  double a = IslandLayout(x, wy, seed), b = IslandLayout(x, wy, seed + 101);
  return a + (b - a) * zone + 0.05 * zone;
}
constexpr double kShore = 0.8;

// Height of the ground, 0..1, at a point: its relief is lit from the upper
// left, and steps in it (mesas, ice shelves, island shores) cast shadows.
double Height(Theme t, double x, double wy, uint32_t seed, double zone) {
  switch (t) {
    case Theme::Meadow:
      return 0.6 * Fbm(x, wy, seed) + 0.4 * Noise(x, wy, 112, seed + 7);
    case Theme::Desert: {
      // Wind ripples across slow dunes, and flat-topped mesas.
      double warp = 18 * Noise(x, wy, 56, seed + 3);
      double ripple = 0.5 + 0.5 * std::sin((x * 0.5 + wy + warp) * (2 * M_PI / 28));
      double wx = x + 30 * (Noise(x, wy, 56, seed + 11) - 0.5);
      double mesa = Smooth(0.68 - 0.05 * zone, 0.71 - 0.05 * zone, Noise(wx, wy, 112, seed + 9));
      return 0.35 * Fbm(x, wy, seed) + 0.05 * ripple + 0.4 * mesa;
    }
    case Theme::Sea: {
      double land = Smooth(kShore - 0.01, kShore + 0.02, IslandField(x, wy, seed, zone));
      return 0.45 * Fbm(x, wy, seed) + 0.5 * land;
    }
    case Theme::Ice: {
      // Floes with raised pressure ridges along the noise's mid line.
      double n = Noise(x, wy, 56, seed + 3);
      double ridge = 1 - Smooth(0.0, 0.06, std::fabs(n - 0.5));
      double shelf = Smooth(0.6, 0.63, Noise(x, wy, 112, seed + 6));
      return 0.5 * Fbm(x, wy, seed) + 0.1 * ridge + 0.3 * shelf;
    }
    default:
      return Fbm(x, wy, seed);
  }
}

// Per-pixel ground of an opaque layer.
void Ground(cairo_surface_t* surf, double ox, double oy, int cell, const Ctx& k) {
  Theme t = k.d->theme;
  unsigned char* data = cairo_image_surface_get_data(surf);
  int stride = cairo_image_surface_get_stride(surf);
  // Heights with a margin for the light and shadow look-ups.
  constexpr int kM = 6, kBW = kW + 2 * kM, kBH = kH + 2 * kM;
  std::vector<double> hb(size_t(kBW) * kBH);
  double top = -(cell + 1) * double(kH);
  for (int y = 0; y < kBH; ++y) {
    double wy = top + y - kM;
    double z = k.Zone(wy);
    for (int x = 0; x < kBW; ++x) hb[size_t(y) * kBW + x] = Height(t, x - kM, wy, k.seed, z);
  }
  auto H = [&](int x, int y) { return hb[size_t(y + kM) * kBW + x + kM]; };
  Rgb sand[kTones], grass[kTones];
  Tones(Theme::Desert, 0.2, sand);
  Tones(Theme::Meadow, 0.3, grass);
  for (int y = 0; y < kH; ++y) {
    double wy = top + y;
    double z = k.Zone(wy);
    Rgb tone[kTones];
    Tones(t, z, tone);
    uint32_t* row = reinterpret_cast<uint32_t*>(data + (int(oy) + y) * stride) + int(ox);
    for (int x = 0; x < kW; ++x) {
      double d = (kBayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
      double h = H(x, y);
      double light = (H(x + 1, y + 1) - H(x - 1, y - 1)) * 2.2;
      // Cast shadow: ground up and to the left stands higher than here.
      double caster = std::max({H(x - 2, y - 2), H(x - 4, y - 4), H(x - 6, y - 6)});
      double shadow = Smooth(0.08, 0.2, caster - h);
      const Rgb* set = tone;
      double v;
      switch (t) {
        case Theme::Factory: {
          // Deck plates of 32 pixels, each a shade of its own, with seams.
          // Seams sit 16 pixels off the cell edges.
          double pwy = wy + 16;
          int px = x >> 5, py = int(std::floor(pwy / 32));
          int pyw = ((py % 14) + 14) % 14;  // plates repeat with the 448-pixel period
          double plate = Hash2(px, pyw, k.seed);
          int lx = x & 31, ly = int(pwy - std::floor(pwy / 32) * 32);
          v = 0.3 + 0.25 * plate + 0.15 * Noise(x, wy, 16, k.seed + 2);
          if (lx == 0 || ly == 0) v = 0.02;
          else if (lx == 1 || ly == 1) v += 0.2;
          light = 0;
          shadow = 0;
          break;
        }
        case Theme::Space:
          v = 0.15 + 0.8 * Noise(x, wy, 112, k.seed) * Noise(x, wy, 56, k.seed + 5);
          light = 0;
          shadow = 0;
          break;
        case Theme::Sky:
          v = 0.3 + 0.5 * Noise(x, wy, 64, k.seed) + 0.2 * Noise(x, wy, 16, k.seed + 3);
          light = 0;
          shadow = 0;
          break;
        case Theme::Sea: {
          double f = IslandField(x, wy, k.seed, z);
          if (f > kShore + 0.035) {
            set = grass;  // island
            v = 0.25 + 0.6 * (h - 0.5) * 2;
          } else if (f > kShore) {
            set = sand;  // beach
            v = 0.45 + 0.2 * (f - kShore) / 0.035;
          } else {
            v = 0.2 + 0.7 * h + 0.35 * Smooth(kShore - 0.08, kShore, f);  // shallows near the shore
          }
          break;
        }
        default:
          v = h;
          if (t == Theme::Desert || t == Theme::Ice) v = 0.15 + 0.9 * (h - 0.2);
          break;
      }
      v += light - 0.35 * shadow + d * 0.14;
      int i = std::clamp(int(v * kTones), 0, kTones - 1);
      Rgb c = set[i];
      row[x] = 0xff000000u | (uint32_t(c.r * 255) << 16) | (uint32_t(c.g * 255) << 8) | uint32_t(c.b * 255);
    }
  }
  cairo_surface_mark_dirty(surf);
}

// ------------------------------------------------------------ features

void Band(cairo_t* cr, double wy0, double wy1, double centre, double amp, double width, uint32_t seed, Rgb edge,
          Rgb fill, Rgb mid) {
  for (int pass = 0; pass < 3; ++pass) {
    double w = width * (pass == 0 ? 1.0 : pass == 1 ? 0.82 : 0.3);
    cairo_new_path(cr);
    for (double y = wy0; y <= wy1; y += 4) cairo_line_to(cr, Meander(y, centre, amp, seed) - w / 2, y);
    for (double y = wy1; y >= wy0; y -= 4) cairo_line_to(cr, Meander(y, centre, amp, seed) + w / 2, y);
    cairo_close_path(cr);
    SetColor(cr, pass == 0 ? edge : pass == 1 ? fill : mid, pass == 2 ? 0.5 : 1.0);
    cairo_fill(cr);
  }
}

void Crater(cairo_t* cr, double x, double y, double r, Rgb base) {
  ShadeShape(cr, [&](cairo_t* c) { PathEllipse(c, x, y, r, r * 0.8); }, MakeRamp(Darker(base, 0.2)), -r * 0.25, 1.5);
}

// A cloud of seven overlapping puffs in three passes, shadow to lit top. A
// cloud in the sky below the ship is drawn in full white; one that drifts over
// the field where bullets fly (veil) is grey-blue and thin, so its lit top
// stays far below the bright core of every bullet.
void Cloud(cairo_t* cr, double x, double y, double r, uint32_t seed, bool veil, double dusk = 0) {
  Rng rng(seed);
  double px[7], py[7], pr[7];
  for (int i = 0; i < 7; ++i) {
    px[i] = x + rng.Range(-r, r);
    py[i] = y + rng.Range(-r * 0.45, r * 0.45);
    pr[i] = r * rng.Range(0.35, 0.6);
  }
  static const Rgb kSky[3] = {Hex(0x8a98c0), Hex(0xc8d4ec), Hex(0xf4f8ff)};
  static const Rgb kVeil[3] = {Hex(0x46506c), Hex(0x606c8a), Hex(0x7c88a6)};
  static const Rgb kDusk[3] = {Hex(0x6a4060), Hex(0xc87a6a), Hex(0xffc890)};
  Rgb tones[3];
  static const Rgb kVeilDusk[3] = {Hex(0x4a3a5c), Hex(0x6a5070), Hex(0x8a6a84)};
  for (int i = 0; i < 3; ++i) tones[i] = veil ? Mix(kVeil[i], kVeilDusk[i], dusk) : Mix(kSky[i], kDusk[i], dusk);
  double alpha = veil ? 0.55 : 1.0;
  for (int pass = 0; pass < 3; ++pass) {
    cairo_new_path(cr);
    for (int i = 0; i < 7; ++i) {
      double off = pass * pr[i] * 0.16;
      cairo_new_sub_path(cr);
      cairo_arc(cr, px[i] - off, py[i] - off, pr[i] * (1 - pass * 0.18), 0, 2 * M_PI);
    }
    SetColor(cr, tones[pass], alpha);
    cairo_fill(cr);
  }
}

// A slatted floor grille, dark on the floor.
void Grille(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x - w / 2, y - h / 2, w, h);
  SetColor(cr, Darker(c, 0.55));
  cairo_fill(cr);
  for (double i = -w / 2 + 2; i < w / 2 - 1; i += 3) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x + i, y - h / 2 + 1.5, 1.5, h - 3);
    SetColor(cr, c);
    cairo_fill(cr);
  }
}

// A flush square hatch in an armoured deck.
void Hatch(cairo_t* cr, double x, double y, double w, double h) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x - w / 2, y - h / 2, w, h);
  SetColor(cr, Hex(0x1a1d26));
  cairo_fill(cr);
  cairo_rectangle(cr, x - w / 2 + 1, y - h / 2 + 1, w - 2, h - 2);
  SetColor(cr, Hex(0x4a5262));
  cairo_fill(cr);
  cairo_rectangle(cr, x - w / 2 + 1, y - h / 2 + 1, w - 2, 1.5);
  SetColor(cr, Hex(0x5e6878));
  cairo_fill(cr);
  cairo_rectangle(cr, x - 0.5, y - h / 2 + 2, 1, h - 4);
  SetColor(cr, Hex(0x262a34));
  cairo_fill(cr);
}

// Objects of one cell, in world coordinates, placed so they never cross the
// edge of a held cell.

// A grove: overlapping crowns in one clump with a shadow under it, so trees
// read as patches of wood, never as loose round dots.
void Grove(cairo_t* cr, double x, double y, double r, uint32_t seed, Rgb base) {
  Rng rng(seed);
  int n = 5 + rng.Int(5);
  double px[10], py[10], pr[10];
  for (int i = 0; i < n; ++i) {
    double a = rng.Range(0, 2 * M_PI), d = rng.Range(0, r * 0.7);
    px[i] = x + std::cos(a) * d * 1.3;
    py[i] = y + std::sin(a) * d;
    pr[i] = r * rng.Range(0.35, 0.55);
  }
  auto crowns = [&](cairo_t* q, double grow, double off) {
    for (int i = 0; i < n; ++i) {
      cairo_new_sub_path(q);
      cairo_arc(q, px[i] - off, py[i] - off, pr[i] * grow, 0, 2 * M_PI);
    }
  };
  DropShadow(cr, [&](cairo_t* q) { crowns(q, 1.0, 0); }, 4, 4, 0.4);
  cairo_new_path(cr);
  crowns(cr, 1.0, 0);
  SetColor(cr, Darker(base, 0.35));
  cairo_fill(cr);
  cairo_new_path(cr);
  crowns(cr, 0.78, 1.2);
  SetColor(cr, base);
  cairo_fill(cr);
  cairo_new_path(cr);
  crowns(cr, 0.4, 2.4);
  SetColor(cr, Lighter(base, 0.1), 0.7);
  cairo_fill(cr);
}

// A farm field: a parcel with furrows, turned a little.
void Field(cairo_t* cr, double x, double y, double w, double h, double turn, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_new_path(cr);
  cairo_rectangle(cr, -w / 2, -h / 2, w, h);
  SetColor(cr, c, 0.55);
  cairo_fill(cr);
  for (double i = -h / 2 + 3; i < h / 2; i += 4) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -w / 2, i, w, 1);
    SetColor(cr, Darker(c, 0.4), 0.35);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A pitched roof seen from above, lit side and shaded side, with its shadow.
void House(cairo_t* cr, double x, double y, double w, double h, Rgb roof) {
  DropShadow(cr, [&](cairo_t* q) { cairo_rectangle(q, x - w / 2, y - h / 2, w, h); }, 5, 5, 0.45);
  cairo_new_path(cr);
  cairo_rectangle(cr, x - w / 2, y - h / 2, w, h / 2);
  SetColor(cr, roof);
  cairo_fill(cr);
  cairo_rectangle(cr, x - w / 2, y, w, h / 2);
  SetColor(cr, Darker(roof, 0.3));
  cairo_fill(cr);
  cairo_rectangle(cr, x - w / 2, y - 0.5, w, 1);
  SetColor(cr, Lighter(roof, 0.2));
  cairo_fill(cr);
  OutlineShape(cr, [&](cairo_t* q) { cairo_rectangle(q, x - w / 2, y - h / 2, w, h); }, 1.2);
}

// An irregular rock or boulder with its shadow.
void Rock(cairo_t* cr, double x, double y, double r, uint32_t seed, Rgb c) {
  Rng rng(seed);
  double pts[16];
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4 + rng.Range(-0.3, 0.3), d = r * rng.Range(0.6, 1.0);
    pts[2 * i] = x + std::cos(a) * d * 1.3;
    pts[2 * i + 1] = y + std::sin(a) * d;
  }
  DropShadow(cr, [&](cairo_t* q) { PathPolygon(q, pts, 8); }, r * 0.4, r * 0.4, 0.45);
  ShadeShape(cr, [&](cairo_t* q) { PathPolygon(q, pts, 8); }, MakeRamp(c), r * 0.25, 1.2);
}

// Broken walls of a ruin: an outline with gaps, casting shadows.
void Ruin(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Rgb c) {
  Rng rng(seed);
  double segs[4][4] = {{x - w / 2, y - h / 2, w, 5}, {x - w / 2, y + h / 2 - 5, w, 5},
                       {x - w / 2, y - h / 2, 5, h}, {x + w / 2 - 5, y - h / 2, 5, h}};
  for (auto& sg : segs) {
    // Each wall loses a piece somewhere along it.
    bool across = sg[2] > sg[3];
    double len = across ? sg[2] : sg[3], gap0 = rng.Range(0.2, 0.6) * len, gap = rng.Range(8, 18);
    for (int part = 0; part < 2; ++part) {
      double a = part ? gap0 + gap : 0, b = part ? len : gap0;
      double rx = across ? sg[0] + a : sg[0], ry = across ? sg[1] : sg[1] + a;
      double rw = across ? b - a : sg[2], rh = across ? sg[3] : b - a;
      DropShadow(cr, [&](cairo_t* q) { cairo_rectangle(q, rx, ry, rw, rh); }, 4, 4, 0.45);
      ShadeShape(cr, [&](cairo_t* q) { cairo_rectangle(q, rx, ry, rw, rh); }, MakeRamp(c), 1.5, 1.2);
    }
  }
}

// A pipe run across the ground on low supports, with its shadow.
void Pipe(cairo_t* cr, double x0, double x1, double y, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, y - r + 6, x1 - x0, 2 * r);
  SetColor(cr, pal::Ink, 0.4);
  cairo_fill(cr);
  Ramp rp = MakeRamp(c);
  Rgb bands[4] = {rp.light, rp.base, rp.shadow, rp.dark};
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y - r + i * r / 2, x1 - x0, r / 2 + 0.5);
    SetColor(cr, bands[i]);
    cairo_fill(cr);
  }
  for (double sx = x0 + 20; sx < x1 - 4; sx += 48) {
    cairo_new_path(cr);
    cairo_rectangle(cr, sx, y - r - 1, 4, 2 * r + 2);
    SetColor(cr, rp.dark);
    cairo_fill(cr);
  }
  OutlineShape(cr, [&](cairo_t* q) { cairo_rectangle(q, x0, y - r, x1 - x0, 2 * r); }, 1.2);
}

// A wide shed roof with skylight strips and its shadow.
void Hall(cairo_t* cr, double x, double y, double w, double h, Rgb roof) {
  DropShadow(cr, [&](cairo_t* q) { cairo_rectangle(q, x - w / 2, y - h / 2, w, h); }, 8, 8, 0.5);
  ShadeShape(cr, [&](cairo_t* q) { cairo_rectangle(q, x - w / 2, y - h / 2, w, h); }, MakeRamp(roof), 3, 1.5);
  for (double i = -h / 2 + 10; i < h / 2 - 8; i += 16) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x - w / 2 + 8, y + i, w - 16, 5);
    SetColor(cr, Darker(roof, 0.45));
    cairo_fill(cr);
    cairo_rectangle(cr, x - w / 2 + 8, y + i, w - 16, 1.5);
    SetColor(cr, Lighter(roof, 0.12));
    cairo_fill(cr);
  }
}

// The fortress deck passes through four sections, nine cells each: the
// outer deck, the hangar bays, the machinery, and the core (the cells the
// layer stops at all lie in the core, so it still joins onto itself). A
// bulkhead beam covers each change of section at a cell edge.
constexpr int kDeckSectionCells = 9, kDeckSections = 4;
int DeckSection(double wy) {
  int cell = int(std::floor(-wy / kH));
  return std::clamp(cell / kDeckSectionCells, 0, kDeckSections - 1);
}
Rgb DeckTone(int section) {
  static const uint32_t kTone[kDeckSections] = {0x3e4452, 0x383e4c, 0x42403c, 0x3a3446};
  return Hex(kTone[section]);
}

void Bulkhead(cairo_t* cr, double y) {
  DropShadow(cr, [&](cairo_t* q) { cairo_rectangle(q, 40, y - 12, kW - 80, 24); }, 6, 8, 0.5);
  ShadeShape(cr, [&](cairo_t* q) { cairo_rectangle(q, 40, y - 12, kW - 80, 24); }, MakeRamp(Hex(0x4a5060)), 3, 2);
  for (double x = 52; x < kW - 52; x += 20) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y - 8, 10, 16);
    SetColor(cr, Hex(0x2a2e38));
    cairo_fill(cr);
  }
}

// A hangar bay let into the deck: a dark pit with ribs across its floor and
// the dull edging of its rim.
void Bay(cairo_t* cr, double x, double y, double w, double h) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x - w / 2 - 3, y - h / 2 - 3, w + 6, h + 6);
  SetColor(cr, Hex(0x5a5f6c));
  cairo_fill(cr);
  cairo_rectangle(cr, x - w / 2, y - h / 2, w, h);
  SetColor(cr, Hex(0x101219));
  cairo_fill(cr);
  for (double ry = y - h / 2 + 10; ry < y + h / 2 - 4; ry += 14) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x - w / 2 + 4, ry, w - 8, 3);
    SetColor(cr, Hex(0x1e222c));
    cairo_fill(cr);
  }
  // The inner wall in shadow under the upper rim.
  cairo_new_path(cr);
  cairo_rectangle(cr, x - w / 2, y - h / 2, w, 8);
  SetColor(cr, pal::Ink, 0.7);
  cairo_fill(cr);
  for (int e = -1; e <= 1; e += 2) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x + e * (w / 2 + 1) - 1.5, y - h / 2, 3, h);
    SetColor(cr, Hex(0x6a5a34), 0.8);
    cairo_fill(cr);
  }
}

// Machinery over the deck: a block of radiator fins with a duct feeding it.
void Machinery(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  DropShadow(cr, [&](cairo_t* q) { cairo_rectangle(q, x - w / 2, y - h / 2, w, h); }, 7, 7, 0.5);
  ShadeShape(cr, [&](cairo_t* q) { cairo_rectangle(q, x - w / 2, y - h / 2, w, h); }, MakeRamp(c), 2.5, 1.5);
  for (double fx = x - w / 2 + 5; fx < x + w / 2 - 4; fx += 5) {
    cairo_new_path(cr);
    cairo_rectangle(cr, fx, y - h / 2 + 4, 2, h - 8);
    SetColor(cr, Darker(c, 0.5));
    cairo_fill(cr);
  }
}

// Where a stage's river runs into a lake and ends: the lake's centre, in
// world y, inside a cell no layer stops at; 0 for a river without an end.
double RiverLakeY(Theme t) {
  if (t == Theme::Meadow) return -10.0 * kH - 90;
  if (t == Theme::Ice) return -20.0 * kH - 90;
  return 0;
}
constexpr double kLakeRx = 70, kLakeRy = 56;

// A river from below up to its lake (or through the whole sheet).
void River(cairo_t* cr, Theme t, double wy0, double wy1, double centre, double amp, double width, uint32_t seed,
           Rgb edge, Rgb fill, Rgb mid) {
  double lake = RiverLakeY(t);
  if (lake == 0) {
    Band(cr, wy0, wy1, centre, amp, width, seed, edge, fill, mid);
    return;
  }
  if (wy1 > lake) Band(cr, std::max(wy0, lake), wy1, centre, amp, width, seed, edge, fill, mid);
  if (wy0 < lake + kLakeRy + 8 && wy1 > lake - kLakeRy - 8) {
    double lx = Meander(lake, centre, amp, seed);
    for (int pass = 0; pass < 3; ++pass) {
      double g = pass == 0 ? 1.0 : pass == 1 ? 0.88 : 0.45;
      cairo_new_path(cr);
      PathEllipse(cr, lx, lake, kLakeRx * g, kLakeRy * g);
      SetColor(cr, pass == 0 ? edge : pass == 1 ? fill : mid, pass == 2 ? 0.5 : 1.0);
      cairo_fill(cr);
    }
  }
}
// Whether (x, y) lies within r of the lake.
bool NearLake(Theme t, double x, double y, double r, double centreX) {
  double lake = RiverLakeY(t);
  if (lake == 0) return false;
  double dx = (x - centreX) / (kLakeRx + r), dy = (y - lake) / (kLakeRy + r);
  return dx * dx + dy * dy < 1;
}

// A bridge over a river at (x, y): a deck with railings and its shadow on
// the water.
void Bridge(cairo_t* cr, double x, double y, double len, double w, Rgb c) {
  DropShadow(cr, [&](cairo_t* q) { cairo_rectangle(q, x - len / 2, y - w / 2, len, w); }, 5, 6, 0.5);
  ShadeShape(cr, [&](cairo_t* q) { cairo_rectangle(q, x - len / 2, y - w / 2, len, w); }, MakeRamp(c), 2, 1.5);
  for (int e = -1; e <= 1; e += 2) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x - len / 2 + 2, y + e * (w / 2 - 1.5) - 0.5, len - 4, 1);
    SetColor(cr, Darker(c, 0.45));
    cairo_fill(cr);
  }
}

// A pier from the coast at x0 (running right when `left`), planked, with a
// boat or two moored along it: long hulls, never round.
void Pier(cairo_t* cr, double x0, double y, double len, bool left, Rng& rng) {
  DropShadow(cr, [&](cairo_t* q) { cairo_rectangle(q, x0, y - 4, len, 8); }, 4, 5, 0.45);
  ShadeShape(cr, [&](cairo_t* q) { cairo_rectangle(q, x0, y - 4, len, 8); }, MakeRamp(Hex(0x5a4a38)), 1.5, 1.2);
  for (double px = x0 + 4; px < x0 + len - 2; px += 6) {
    cairo_new_path(cr);
    cairo_rectangle(cr, px, y - 3, 1, 6);
    SetColor(cr, Hex(0x3a2e24));
    cairo_fill(cr);
  }
  int boats = 1 + rng.Int(2);
  for (int b = 0; b < boats; ++b) {
    double bx = left ? x0 + len * rng.Range(0.3, 0.85) : x0 + len * rng.Range(0.15, 0.7);
    double by = y + (b % 2 ? -11 : 11), bl = rng.Range(22, 30);
    auto hull = [&](cairo_t* q) {
      cairo_move_to(q, bx - bl / 2, by - 3);
      cairo_line_to(q, bx + bl / 2 - 5, by - 3);
      cairo_line_to(q, bx + bl / 2, by);
      cairo_line_to(q, bx + bl / 2 - 5, by + 3);
      cairo_line_to(q, bx - bl / 2, by + 3);
      cairo_close_path(q);
    };
    DropShadow(cr, hull, 3, 3, 0.4);
    ShadeShape(cr, hull, MakeRamp(Hex(0x4a5058)), 1.2, 1.0);
  }
}

// Objects of one cell, in world coordinates, placed so they never cross the
// edge of a held cell. Every few cells a landmark passes by.
void Objects(cairo_t* cr, const Ctx& k, int c) {
  Theme t = k.d->theme;
  Rng rng(k.seed ^ (uint32_t(c) * 2654435761u));
  double top = -(c + 1) * double(kH);
  double zone = k.Zone(top + kH / 2);
  auto place = [&](double r, double* x, double* y) {
    for (int tries = 0; tries < 8; ++tries) {
      *x = rng.Range(10, kW - 10);
      *y = top + rng.Range(0, kH);
      if (!k.Forbidden(*y - r - 8, *y + r + 8)) return true;
    }
    return false;
  };
  // A landmark's spot: the middle of the cell, clear of held edges.
  bool landmark = !k.Held(c) && c > 0 && c % 4 == 2;
  double ly = top + kH / 2;
  double x, y;
  switch (t) {
    case Theme::Meadow: {
      auto clearOfWater = [&](double px, double py, double r) {
        bool river = py > RiverLakeY(Theme::Meadow) && std::fabs(px - Meander(py, 250, 60, k.seed)) <= 30 + r;
        return !river && !NearLake(Theme::Meadow, px, py, r, 250) && std::fabs(px - Meander(py, 90, 30, k.seed + 9)) > 8 + r;
      };
      for (int i = 0; i < 5; ++i) {
        double r = rng.Range(18, 34) * (1.0 - 0.3 * zone);
        if (place(r, &x, &y) && clearOfWater(x, y, r * 1.3))
          Field(cr, x, y, r * 2.4, r * 1.6, rng.Range(-0.25, 0.25), i % 2 ? Hex(0x4e5a2a) : Hex(0x3c3420));
      }
      for (int i = 0; i < 9; ++i) {
        double r = rng.Range(14, 26);
        if (place(r, &x, &y) && clearOfWater(x, y, r)) Grove(cr, x, y, r, rng.Next(), Hex(0x2c4a24));
      }
      // Woods thicken along one side now and then.
      if (zone < 0.4)
        for (int i = 0; i < 8; ++i) {
          double r = rng.Range(18, 28);
          if (place(r, &x, &y)) {
            x = c % 2 ? rng.Range(330, 390) : rng.Range(-6, 40);
            if (clearOfWater(x, y, r)) Grove(cr, x, y, r, rng.Next(), Hex(0x26421f));
          }
        }
      if (place(24, &x, &y) && clearOfWater(x, y, 26)) House(cr, x, y, rng.Range(24, 34), rng.Range(16, 22), Hex(0x6a4a38));
      if (landmark && (c / 4) % 2 == 0) {
        // A hamlet: a few roofs round a square.
        double hx = Meander(ly, 250, 60, k.seed) > 192 ? 150 : 300;
        for (int i = 0; i < 5; ++i)
          House(cr, hx + std::cos(i * 1.3) * 30, ly + std::sin(i * 1.3) * 26, rng.Range(18, 26), rng.Range(12, 16),
                i % 2 ? Hex(0x6a4a38) : Hex(0x5a5048));
      }
      if (!k.Held(c) && c % 3 == 1 && top + kH * 0.3 > RiverLakeY(Theme::Meadow)) {
        // A bridge carries a track over the river now and then.
        double by = top + kH * 0.3, rx = Meander(by, 250, 60, k.seed);
        Bridge(cr, rx, by, 84, 12, Hex(0x6a6050));
      }
      break;
    }
    case Theme::Desert:
      for (int i = 0; i < 3; ++i)
        if (place(26, &x, &y)) Crater(cr, x, y, rng.Range(16, 26), Hex(0x5a3d23));
      for (int i = 0; i < 4; ++i)
        if (place(14, &x, &y)) Rock(cr, x, y, rng.Range(8, 13), rng.Next(), Hex(0x5e4430));
      if (landmark) {
        if ((c / 4) % 2 == 0) Ruin(cr, c % 8 == 2 ? 300 : 96, ly, rng.Range(60, 80), rng.Range(50, 70), rng.Next(), Hex(0x7a5a3a));
        else Pipe(cr, -4, kW + 4, ly, 7, Hex(0x6a6058));
      }
      break;
    case Theme::Sea:
      // The harbour: piers run out from both coasts, with moored boats.
      if (c >= 7 && c <= 14 && !k.Held(c))
        for (int i = 0; i < 3; ++i) {
          double py = top + 60 + i * 140 + rng.Range(-20, 20);
          bool left = (i + c) % 2 == 0;
          double len = rng.Range(70, 110), x0 = left ? -4 : kW + 4 - len;
          Pier(cr, x0, py, len, left, rng);
        }
      // Wave crests: short pale strokes, dim and never round.
      for (int i = 0; i < 14; ++i)
        if (place(10, &x, &y)) {
          cairo_new_path(cr);
          cairo_move_to(cr, x - 8, y + 1);
          cairo_curve_to(cr, x - 3, y - 2, x + 3, y - 2, x + 8, y + 1);
          cairo_set_line_width(cr, 1.5);
          SetColor(cr, Hex(0x4a6a90), 0.6);
          cairo_stroke(cr);
        }
      if (landmark) {
        // A breakwater running out from the side of the field.
        bool left = (c / 4) % 2 == 0;
        double x0 = left ? -4 : kW - 150, x1 = left ? 150 : kW + 4;
        DropShadow(cr, [&](cairo_t* q) { cairo_rectangle(q, x0, ly - 6, x1 - x0, 12); }, 5, 6, 0.45);
        ShadeShape(cr, [&](cairo_t* q) { cairo_rectangle(q, x0, ly - 6, x1 - x0, 12); }, MakeRamp(Hex(0x5a5e66)), 2, 1.5);
        for (double bx = x0 + 6; bx < x1 - 6; bx += 14) {
          cairo_new_path(cr);
          cairo_rectangle(cr, bx, ly - 5, 1.2, 10);
          SetColor(cr, Hex(0x3a3e46));
          cairo_fill(cr);
        }
      }
      break;
    case Theme::Factory:
      for (int i = 0; i < 3; ++i) {
        double w = rng.Range(60, 110), h = rng.Range(50, 90);
        if (place(h / 2 + 6, &x, &y) && (x < 40 || x > 90) && (x < 294 || x > 344))
          Hall(cr, x, y, w, h, zone > 0.5 ? Hex(0x4a4440) : Hex(0x3e4450));
      }
      // Floor grilles: dark slatted plates, never lamps (small bright dots
      // would read as bullets among the real ones).
      for (int i = 0; i < 6; ++i)
        if (place(10, &x, &y)) Grille(cr, x, y, rng.Range(14, 24), rng.Range(8, 12), Hex(0x3a3e48));
      if (landmark) {
        Pipe(cr, -4, kW + 4, ly - 14, 9, Hex(0x5a5450));
        Pipe(cr, -4, kW + 4, ly + 14, 6, Hex(0x4e5058));
      } else if (!k.Held(c) && c % 4 == 0) {
        // A long shed over half the floor, its shadow thrown across the lane.
        Hall(cr, (c / 4) % 2 ? 270 : 114, ly, 150, 150, Hex(0x3e4450));
      }
      break;
    case Theme::Ice:
      for (int i = 0; i < 3; ++i)
        if (place(16, &x, &y)) Rock(cr, x, y, rng.Range(9, 15), rng.Next(), Hex(0x34363e));
      if (landmark) {
        // A snowed-in station: low huts along a buried track.
        double hx = (c / 4) % 2 ? 290 : 90;
        for (int i = 0; i < 3; ++i) House(cr, hx - 26 + i * 26, ly - 20 + (i % 2) * 40, 20, 30, Hex(0x4a5468));
      }
      break;
    case Theme::Space:
      // Faint stars: single dim pixels, well below any bullet's brightness.
      for (int i = 0; i < 50; ++i)
        if (place(2, &x, &y)) {
          double b = rng.Unit();
          cairo_new_path(cr);
          cairo_rectangle(cr, std::floor(x), std::floor(y), 1, 1);
          SetColor(cr, Mix(Hex(0x2a3048), Hex(0x6a7090), b));
          cairo_fill(cr);
        }
      break;
    case Theme::Sky:
    case Theme::Clouds:
      for (int i = 0; i < (t == Theme::Sky ? 5 : 4); ++i)
        if (place(60, &x, &y)) Cloud(cr, x, y, rng.Range(30, 56), rng.Next(), t == Theme::Clouds, t == Theme::Sky ? k.Zone(y) : k.d->dusk ? Smooth(1.5, 3.0, -y / kH) : 0);
      break;
    case Theme::Catwalk:
      // Girder bridges pass over the floor, but never in a cell the layer
      // stops at: a bridge frozen over the moving floor would look wrong.
      for (int i = 0; i < 2; ++i)
        if (!k.Held(c) && place(30, &x, &y) && y > top + 30 && y < top + kH - 30) {
          cairo_new_path(cr);
          cairo_rectangle(cr, 0, y + 10, kW, 20);
          SetColor(cr, pal::Ink, 0.35);
          cairo_fill(cr);
          ShadeShape(cr, [&](cairo_t* q) { cairo_rectangle(q, -4, y - 10, kW + 8, 20); }, MakeRamp(Hex(0x6a6050)), 3, 2);
          for (double gx = 6; gx < kW; gx += 24) {
            cairo_new_path(cr);
            cairo_move_to(cr, gx, y - 8);
            cairo_line_to(cr, gx + 12, y + 8);
            cairo_line_to(cr, gx + 24, y - 8);
            cairo_set_line_width(cr, 2);
            SetColor(cr, Hex(0x3a3226));
            cairo_stroke(cr);
          }
        }
      break;
    case Theme::Fortress:
      // What each section brings along the deck (kept off held cells' edges).
      switch (DeckSection(top + kH / 2)) {
        case 1:
          if (!k.Held(c) && place(70, &x, &y)) Bay(cr, 192, y, rng.Range(150, 200), rng.Range(90, 120));
          break;
        case 2:
          for (int i = 0; i < 2; ++i)
            if (place(40, &x, &y)) Machinery(cr, i ? 250 : 134, y, rng.Range(60, 90), rng.Range(44, 70), Hex(0x565248));
          break;
        case 3:
          // Conduits of the core run down the deck in a dull violet.
          for (int i = 0; i < 2; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, i ? 236 : 142, top, 6, kH);
            SetColor(cr, Hex(0x1c1826));
            cairo_fill(cr);
            cairo_rectangle(cr, (i ? 236 : 142) + 2, top, 2, kH);
            SetColor(cr, Hex(0x4a3c60));
            cairo_fill(cr);
          }
          break;
        default:
          break;
      }
      // Flush deck hatches: square plates with a seam, no lamps, nothing
      // round that could pass for a turret.
      for (int i = 0; i < 4; ++i)
        if (place(14, &x, &y) && x > 80 && x < kW - 80) Hatch(cr, x, y, rng.Range(20, 30), rng.Range(14, 20));
      for (int i = 0; i < 2; ++i)
        if (place(10, &x, &y) && x > 80 && x < kW - 80) Grille(cr, x, y, rng.Range(30, 48), 10, Hex(0x4a5262));
      if (landmark) {
        // A hangar door across the deck: two striped leaves with a dark seam.
        double w = 200, h = 96;
        cairo_new_path(cr);
        cairo_rectangle(cr, 192 - w / 2 - 3, ly - h / 2 - 3, w + 6, h + 6);
        SetColor(cr, Hex(0x15171e));
        cairo_fill(cr);
        for (int leaf = 0; leaf < 2; ++leaf) {
          double lx0 = 192 - w / 2 + leaf * (w / 2 + 1);
          ShadeShape(cr, [&](cairo_t* q) { cairo_rectangle(q, lx0, ly - h / 2, w / 2 - 1, h); }, MakeRamp(Hex(0x3a404c)), 2, 1.2);
          for (double sy = ly - h / 2 + 8; sy < ly + h / 2 - 6; sy += 12) {
            cairo_new_path(cr);
            cairo_rectangle(cr, lx0 + 6, sy, w / 2 - 13, 3);
            SetColor(cr, Hex(0x2a2e38));
            cairo_fill(cr);
          }
        }
        // Dull hazard edging at the ends of the seam.
        for (int e = -1; e <= 1; e += 2) {
          cairo_new_path(cr);
          cairo_rectangle(cr, 190, ly + e * (h / 2 - 8) - 6, 4, 12);
          SetColor(cr, Hex(0x6a5a34));
          cairo_fill(cr);
        }
      } else if (!k.Held(c) && c % 4 == 0) {
        // Armour blocks at the deck's sides, standing up with long shadows.
        for (int sd = 0; sd < 2; ++sd) {
          double bx = sd ? kW - 100 : 70, by = top + kH / 2 + (sd ? 60 : -60);
          DropShadow(cr, [&](cairo_t* q) { cairo_rectangle(q, bx, by - 30, 30, 60); }, 10, 10, 0.5);
          ShadeShape(cr, [&](cairo_t* q) { cairo_rectangle(q, bx, by - 30, 30, 60); }, MakeRamp(Hex(0x4e5666)), 3, 1.5);
        }
      }
      break;
    default:
      break;
  }
}

// Long features drawn over the ground, continuous through the whole sheet.
void LongFeatures(cairo_t* cr, const Ctx& k, double wy0, double wy1) {
  switch (k.d->theme) {
    case Theme::Meadow:
      River(cr, Theme::Meadow, wy0, wy1, 250, 60, 46, k.seed, Hex(0x4e4a30), Hex(0x1a3a5e), Hex(0x2e5a84));
      Band(cr, wy0, wy1, 90, 30, 14, k.seed + 9, Hex(0x3a3222), Hex(0x5e5440), Hex(0x6e6450));  // road
      break;
    case Theme::Desert:
      Band(cr, wy0, wy1, 192, 80, 60, k.seed, Hex(0x24160c), Hex(0x3a2414), Hex(0x4a2e1a));  // canyon
      break;
    case Theme::Factory:
      for (int i = 0; i < 2; ++i)
        Band(cr, wy0, wy1, i ? 64 : 320, 0, 22, k.seed, pal::Ink, Hex(0x30343c), Hex(0x6a6450));  // conveyor lanes
      break;
    case Theme::Ice:
      River(cr, Theme::Ice, wy0, wy1, 192, 90, 34, k.seed, Hex(0x1c2434), Hex(0x1e2e48), Hex(0x2a4060));  // open water
      break;
    case Theme::Fortress: {
      // Armoured deck down the middle with trenches every 112 pixels.
      cairo_new_path(cr);
      cairo_rectangle(cr, 54, wy0, kW - 108, wy1 - wy0);
      SetColor(cr, pal::Ink);
      cairo_fill(cr);
      cairo_rectangle(cr, 58, wy0, kW - 116, wy1 - wy0);
      SetColor(cr, DeckTone(DeckSection(wy1 - 9)));
      cairo_fill(cr);
      cairo_rectangle(cr, 58, wy0, 6, wy1 - wy0);
      SetColor(cr, Hex(0x6a7486));
      cairo_fill(cr);
      cairo_rectangle(cr, kW - 64, wy0, 6, wy1 - wy0);
      SetColor(cr, Hex(0x262a34));
      cairo_fill(cr);
      // Plates between the seams, 56 tall, each a little lighter or darker,
      // lit from the upper left: a light top edge, a shadowed lower edge.
      // The tone repeats every 448 pixels so a held cell joins onto itself.
      {
        static const double kCol[] = {64, 112, 152, 192, 232, 272, 320};
        double firstRow = std::floor(wy0 / 56) * 56;
        for (double py = firstRow; py < wy1; py += 56) {
          const int row = int(std::fmod(py / 56, 8.0) + 8) % 8;
          for (int col = 0; col < 6; ++col) {
            uint32_t h = uint32_t(row * 7 + col * 13 + 5) * 2654435761u;
            double tone = ((h >> 24) & 255) / 255.0 - 0.5;  // -0.5 .. 0.5
            double x0 = kCol[col], x1 = kCol[col + 1];
            cairo_new_path(cr);
            cairo_rectangle(cr, x0 + 1, py + 1, x1 - x0 - 2, 54);
            SetColor(cr, tone > 0 ? Hex(0x58607a) : Hex(0x22262f), std::fabs(tone) * 0.35);
            cairo_fill(cr);
            cairo_rectangle(cr, x0 + 2, py + 1, x1 - x0 - 4, 1);
            SetColor(cr, Hex(0x5a6374), 0.8);
            cairo_fill(cr);
            cairo_rectangle(cr, x0 + 2, py + 53, x1 - x0 - 4, 2);
            SetColor(cr, Hex(0x22262f), 0.8);
            cairo_fill(cr);
          }
        }
      }
      // Plating: long seams down the deck and a darker walkway in the middle.
      for (double sx = 112; sx < kW - 100; sx += 40) {
        cairo_new_path(cr);
        cairo_rectangle(cr, sx, wy0, 1, wy1 - wy0);
        SetColor(cr, Hex(0x2e333e));
        cairo_fill(cr);
        cairo_rectangle(cr, sx + 1, wy0, 1, wy1 - wy0);
        SetColor(cr, Hex(0x474e5c));
        cairo_fill(cr);
      }
      cairo_new_path(cr);
      cairo_rectangle(cr, 172, wy0, 40, wy1 - wy0);
      SetColor(cr, Hex(0x1a1d26), 0.25);
      cairo_fill(cr);
      // Spars reach out from the hull into space every 224 pixels, with
      // their shadow on nothing but the stars.
      double firstSpar = std::floor(wy0 / 224) * 224;
      for (double y = firstSpar; y < wy1 + 224; y += 224)
        for (int sd = 0; sd < 2; ++sd) {
          double x0 = sd ? kW - 56 : -4, w = 60, sy = y + 150;
          ShadeShape(cr, [&](cairo_t* q) { cairo_rectangle(q, x0, sy, w, 14); }, MakeRamp(Hex(0x404654)), 2.5, 1.5);
          for (double gx = x0 + 6; gx < x0 + w - 6; gx += 12) {
            cairo_new_path(cr);
            cairo_move_to(cr, gx, sy + 2);
            cairo_line_to(cr, gx + 6, sy + 12);
            cairo_set_line_width(cr, 1.5);
            SetColor(cr, Hex(0x2a2e38));
            cairo_stroke(cr);
          }
        }
      double first = std::floor(wy0 / 112) * 112;
      for (double y = first; y < wy1 + 112; y += 112) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 70, y + 40, kW - 140, 10);
        SetColor(cr, Hex(0x1a1d26));
        cairo_fill(cr);
        cairo_rectangle(cr, 70, y + 50, kW - 140, 2);
        SetColor(cr, Hex(0x7a8496));
        cairo_fill(cr);
        // Guide strips along the deck edges: dim and long, in the deck's own
        // blue-grey, so nothing here shares a colour with shots or bullets.
        for (int s = 0; s < 2; ++s) {
          cairo_new_path(cr);
          cairo_rectangle(cr, (s ? kW - 76 : 76) - 2, y + 72, 4, 22);
          SetColor(cr, Hex(0x1a1d26));
          cairo_fill(cr);
          cairo_rectangle(cr, (s ? kW - 76 : 76) - 1, y + 73, 2, 20);
          SetColor(cr, Hex(0x5e6a80));
          cairo_fill(cr);
        }
      }
      for (int b = 1; b < kDeckSections; ++b) {
        double y = -double(b * kDeckSectionCells) * kH;
        if (y > wy0 - 40 && y < wy1 + 40) Bulkhead(cr, y);
      }
      break;
    }
    case Theme::Catwalk:
      for (int s = 0; s < 2; ++s) {  // pipes along both edges
        double x = s ? kW - 18 : 18;
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 9, wy0, 18, wy1 - wy0);
        SetColor(cr, pal::Ink);
        cairo_fill(cr);
        cairo_rectangle(cr, x - 7, wy0, 14, wy1 - wy0);
        SetColor(cr, Hex(0x5a5448));
        cairo_fill(cr);
        cairo_rectangle(cr, x - 5, wy0, 4, wy1 - wy0);
        SetColor(cr, Hex(0x7a7262));
        cairo_fill(cr);
      }
      break;
    case Theme::Haze:
      for (int s = 0; s < 2; ++s) {
        cairo_pattern_t* g = cairo_pattern_create_linear(s ? kW : 0, 0, s ? kW - 60 : 60, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.75, 0.82, 0.95, 0.22);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.82, 0.95, 0);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, s ? kW - 60 : 0, wy0, 60, wy1 - wy0);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
      }
      break;
    default:
      break;
  }
}

const LayerDesc kLayers[] = {
    {"bg_1_001", Theme::Haze, false, {0, 1}, {}},
    {"bg_1_002", Theme::Clouds, false, {3}, {3}},
    {"bg_1_003", Theme::Clouds, false, {5, 9}, {0}},
    {"bg_1_004", Theme::Catwalk, false, {5, 9}, {}},
    {"bg_1_005", Theme::Fortress, false, {35, 37, 39}, {}},
    {"bg_1_006", Theme::Clouds, false, {9}, {0}, true},
    {"bg_2_001", Theme::Meadow, true, {14}, {}},
    {"bg_2_002", Theme::Desert, true, {16, 19}, {}},
    {"bg_2_003", Theme::Sea, true, {21, 24}, {}},
    {"bg_2_004", Theme::Factory, true, {28, 29}, {}},
    {"bg_2_005", Theme::Ice, true, {31, 34}, {}},
    {"bg_2_006", Theme::Space, true, {0, 1, 4}, {}},
    {"bg_2_007", Theme::Sky, true, {1, 3, 4}, {}},
};

}  // namespace

bool DrawBackgroundGroup(Picture& p) {
  const LayerDesc* d = nullptr;
  for (const LayerDesc& l : kLayers)
    if (p.name == l.name) d = &l;
  if (!d) return false;
  Ctx k{d, p.info->CellCount, HashString(p.name)};
  for (int c = 0; c < p.info->CellCount; ++c) {
    double ox, oy;
    CellOrigin(*p.info, c, &ox, &oy);
    if (d->opaque) {
      cairo_surface_flush(p.surface);
      Ground(p.surface, ox, oy, c, k);
    }
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_rectangle(cr, ox, oy, kW, kH);
    cairo_clip(cr);
    // World to cell: pixel y = wy + (c + 1) * 448.
    cairo_translate(cr, ox, oy + (c + 1) * double(kH));
    double wy0 = -(c + 1) * double(kH) - 8, wy1 = -c * double(kH) + 8;
    LongFeatures(cr, k, wy0, wy1);
    // Objects of this cell and of its neighbours (they may reach across).
    for (int n = c - 1; n <= c + 1; ++n)
      if (n >= 0 && n < p.info->CellCount && !k.Clear(n)) Objects(cr, k, n);
    cairo_restore(cr);
  }
  return true;
}
