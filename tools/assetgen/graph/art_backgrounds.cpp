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
};

// Ground tones, dark to light, per theme.
void Tones(Theme t, Rgb* c) {
  switch (t) {
    case Theme::Meadow: c[0] = Hex(0x23401f); c[1] = Hex(0x2f5a26); c[2] = Hex(0x3f7330); c[3] = Hex(0x5a8c3a); break;
    case Theme::Desert: c[0] = Hex(0x7a4f2a); c[1] = Hex(0x9c6a36); c[2] = Hex(0xbb8a4a); c[3] = Hex(0xd6ac68); break;
    case Theme::Sea: c[0] = Hex(0x0d2a52); c[1] = Hex(0x133a6c); c[2] = Hex(0x1c4e86); c[3] = Hex(0x2a68a4); break;
    case Theme::Factory: c[0] = Hex(0x2a2c34); c[1] = Hex(0x363a44); c[2] = Hex(0x444a56); c[3] = Hex(0x565e6c); break;
    case Theme::Ice: c[0] = Hex(0x4a6486); c[1] = Hex(0x6a88aa); c[2] = Hex(0x94b0cc); c[3] = Hex(0xc4d8ea); break;
    case Theme::Space: c[0] = Hex(0x05040c); c[1] = Hex(0x0a0818); c[2] = Hex(0x120c26); c[3] = Hex(0x1c1236); break;
    case Theme::Sky: c[0] = Hex(0x3a5aa0); c[1] = Hex(0x4a70b8); c[2] = Hex(0x6a90cc); c[3] = Hex(0x9ab8e0); break;
    default: c[0] = c[1] = c[2] = c[3] = Hex(0);
  }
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

// Per-pixel ground of an opaque layer.
void Ground(cairo_surface_t* surf, double ox, double oy, int cell, const Ctx& k) {
  Theme t = k.d->theme;
  Rgb tone[4];
  Tones(t, tone);
  unsigned char* data = cairo_image_surface_get_data(surf);
  int stride = cairo_image_surface_get_stride(surf);
  for (int y = 0; y < kH; ++y) {
    double wy = -(cell + 1) * double(kH) + y;
    uint32_t* row = reinterpret_cast<uint32_t*>(data + (int(oy) + y) * stride) + int(ox);
    for (int x = 0; x < kW; ++x) {
      double n = Fbm(x, wy, k.seed);
      if (t == Theme::Factory) n = 0.35 + 0.3 * Noise(x, wy, 32, k.seed) + ((x / 32 + int(std::floor(wy / 32))) % 2 ? 0.08 : 0);
      if (t == Theme::Space) n = 0.2 + 0.6 * Noise(x, wy, 112, k.seed) * Noise(x, wy, 56, k.seed + 5);
      if (t == Theme::Sky) n = 0.3 + 0.5 * Noise(x, wy, 64, k.seed) + 0.2 * Noise(x, wy, 16, k.seed + 3);
      double d = (kBayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
      int i = std::clamp(int((n + d * 0.12) * 4.6 - 0.6), 0, 3);
      Rgb c = tone[i];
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

void Tree(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, x + r * 0.3, y + r * 0.35, r, 0, 2 * M_PI);
  SetColor(cr, pal::Ink, 0.45);
  cairo_fill(cr);
  Ramp g = MakeRamp(Hex(0x3f8a34));
  ShadeShape(cr, [&](cairo_t* c) { cairo_arc(c, x, y, r, 0, 2 * M_PI); }, g, r * 0.3, 1.2);
}

void Building(cairo_t* cr, double x, double y, double w, double h, Rgb roof) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x - w / 2 + 5, y - h / 2 + 5, w, h);
  SetColor(cr, pal::Ink, 0.5);
  cairo_fill(cr);
  ShadeShape(cr, [&](cairo_t* c) { cairo_rectangle(c, x - w / 2, y - h / 2, w, h); }, MakeRamp(roof), 3, 2);
  for (double i = -w / 2 + 6; i < w / 2 - 6; i += 10) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x + i, y - h / 2 + 5, 4, h - 10);
    SetColor(cr, Darker(roof, 0.25));
    cairo_fill(cr);
  }
}

void Crater(cairo_t* cr, double x, double y, double r, Rgb base) {
  ShadeShape(cr, [&](cairo_t* c) { PathEllipse(c, x, y, r, r * 0.8); }, MakeRamp(Darker(base, 0.2)), -r * 0.25, 1.5);
}

void Cloud(cairo_t* cr, double x, double y, double r, uint32_t seed, double alpha) {
  Rng rng(seed);
  double px[7], py[7], pr[7];
  for (int i = 0; i < 7; ++i) {
    px[i] = x + rng.Range(-r, r);
    py[i] = y + rng.Range(-r * 0.45, r * 0.45);
    pr[i] = r * rng.Range(0.35, 0.6);
  }
  Rgb tones[3] = {Hex(0x8a98c0), Hex(0xc8d4ec), Hex(0xf4f8ff)};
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
void Objects(cairo_t* cr, const Ctx& k, int c) {
  Theme t = k.d->theme;
  Rng rng(k.seed ^ (uint32_t(c) * 2654435761u));
  double top = -(c + 1) * double(kH);
  auto place = [&](double r, double* x, double* y) {
    for (int tries = 0; tries < 8; ++tries) {
      *x = rng.Range(10, kW - 10);
      *y = top + rng.Range(0, kH);
      if (!k.Forbidden(*y - r - 6, *y + r + 6)) return true;
    }
    return false;
  };
  double x, y;
  switch (t) {
    case Theme::Meadow: {
      for (int i = 0; i < 40; ++i)
        if (place(10, &x, &y) && std::fabs(x - Meander(y, 250, 60, k.seed)) > 34) Tree(cr, x, y, rng.Range(6, 11));
      for (int i = 0; i < 3; ++i)
        if (place(30, &x, &y) && std::fabs(x - Meander(y, 250, 60, k.seed)) > 60)
          Building(cr, x, y, rng.Range(30, 54), rng.Range(24, 40), Hex(0x9a5a3a));
      break;
    }
    case Theme::Desert:
      for (int i = 0; i < 6; ++i)
        if (place(22, &x, &y)) Crater(cr, x, y, rng.Range(8, 20), Hex(0xbb8a4a));
      for (int i = 0; i < 2; ++i)
        if (place(30, &x, &y)) Building(cr, x, y, rng.Range(30, 50), rng.Range(30, 46), Hex(0xa89068));
      break;
    case Theme::Sea:
      for (int i = 0; i < 2; ++i)
        if (place(60, &x, &y)) {
          Rgb tone[4];
          Tones(Theme::Meadow, tone);
          double r = rng.Range(30, 55);
          ShadeShape(cr, [&](cairo_t* q) { PathEllipse(q, x, y, r + 6, r * 0.8 + 6); }, MakeRamp(Hex(0xd6c27a)), 3, 1.5);
          ShadeShape(cr, [&](cairo_t* q) { PathEllipse(q, x, y, r, r * 0.8); }, MakeRamp(tone[2]), 4, 1.5);
          for (int j = 0; j < 6; ++j) Tree(cr, x + rng.Range(-r * 0.6, r * 0.6), y + rng.Range(-r * 0.4, r * 0.4), 6);
        }
      for (int i = 0; i < 10; ++i)
        if (place(8, &x, &y)) {
          cairo_new_path(cr);
          cairo_rectangle(cr, x - 6, y, 12, 2);
          SetColor(cr, Hex(0x7ab0e0), 0.7);
          cairo_fill(cr);
        }
      break;
    case Theme::Factory:
      for (int i = 0; i < 4; ++i)
        if (place(34, &x, &y)) Building(cr, x, y, rng.Range(40, 70), rng.Range(30, 60), Hex(0x5a6270));
      // Floor grilles: dark slatted plates, never lamps (small bright dots
      // would read as bullets among the real ones).
      for (int i = 0; i < 6; ++i)
        if (place(10, &x, &y)) Grille(cr, x, y, rng.Range(14, 24), rng.Range(8, 12), Hex(0x3a3e48));
      break;
    case Theme::Ice:
      for (int i = 0; i < 5; ++i)
        if (place(26, &x, &y)) {
          double r = rng.Range(12, 24);
          ShadeShape(cr, [&](cairo_t* q) {
            const double pts[] = {x, y - r, x + r, y + r * 0.6, x - r, y + r * 0.6};
            PathPolygon(q, pts, 3);
          }, MakeRamp(Hex(0xdce8f4)), 3, 1.5);
        }
      for (int i = 0; i < 4; ++i)
        if (place(16, &x, &y)) Crater(cr, x, y, rng.Range(6, 14), Hex(0x94b0cc));
      break;
    case Theme::Space:
      for (int i = 0; i < 60; ++i)
        if (place(2, &x, &y)) {
          double b = rng.Unit();
          cairo_new_path(cr);
          cairo_rectangle(cr, std::floor(x), std::floor(y), b > 0.9 ? 2 : 1, b > 0.9 ? 2 : 1);
          SetColor(cr, Mix(Hex(0x8090c0), pal::White, b));
          cairo_fill(cr);
        }
      if (c % 3 == 1 && place(40, &x, &y)) {
        double r = rng.Range(16, 34);
        ShadeShape(cr, [&](cairo_t* q) { cairo_arc(q, x, y, r, 0, 2 * M_PI); }, MakeRamp(Hex(0x3e4a5e)), r * 0.25, 1.5);
      }
      break;
    case Theme::Sky:
    case Theme::Clouds:
      for (int i = 0; i < (t == Theme::Sky ? 5 : 4); ++i)
        if (place(60, &x, &y)) Cloud(cr, x, y, rng.Range(30, 56), rng.Next(), t == Theme::Sky ? 1.0 : 0.85);
      break;
    case Theme::Catwalk:
      for (int i = 0; i < 2; ++i)
        if (place(30, &x, &y)) {
          // A girder bridge across the field with its shadow.
          cairo_new_path(cr);
          cairo_rectangle(cr, 0, y + 10, kW, 20);
          SetColor(cr, pal::Ink, 0.35);
          cairo_fill(cr);
          ShadeShape(cr, [&](cairo_t* q) { cairo_rectangle(q, -4, y - 10, kW + 8, 20); }, MakeRamp(Hex(0x8a7a5a)), 3, 2);
          for (double gx = 6; gx < kW; gx += 24) {
            cairo_new_path(cr);
            cairo_move_to(cr, gx, y - 8);
            cairo_line_to(cr, gx + 12, y + 8);
            cairo_line_to(cr, gx + 24, y - 8);
            cairo_set_line_width(cr, 2);
            SetColor(cr, Hex(0x4a3e2a));
            cairo_stroke(cr);
          }
        }
      break;
    case Theme::Fortress:
      // Flush deck hatches: square plates with a seam, no lamps, nothing
      // round that could pass for a turret.
      for (int i = 0; i < 5; ++i)
        if (place(14, &x, &y) && x > 80 && x < kW - 80) Hatch(cr, x, y, rng.Range(20, 30), rng.Range(14, 20));
      break;
    default:
      break;
  }
}

// Long features drawn over the ground, continuous through the whole sheet.
void LongFeatures(cairo_t* cr, const Ctx& k, double wy0, double wy1) {
  switch (k.d->theme) {
    case Theme::Meadow:
      Band(cr, wy0, wy1, 250, 60, 46, k.seed, Hex(0xb09a5a), Hex(0x2a6ab0), Hex(0x7ab8ff));  // river
      Band(cr, wy0, wy1, 90, 30, 14, k.seed + 9, Hex(0x5a4a30), Hex(0x8a7a5a), Hex(0xb0a070));  // road
      break;
    case Theme::Desert:
      Band(cr, wy0, wy1, 192, 80, 60, k.seed, Hex(0x4a2e18), Hex(0x6a4424), Hex(0x7a5030));  // canyon
      break;
    case Theme::Factory:
      for (int i = 0; i < 2; ++i)
        Band(cr, wy0, wy1, i ? 64 : 320, 0, 22, k.seed, pal::Ink, Hex(0x30343c), Hex(0x6a6450));  // conveyor lanes
      break;
    case Theme::Ice:
      Band(cr, wy0, wy1, 192, 90, 34, k.seed, Hex(0x2a3a5a), Hex(0x3a5a8a), Hex(0x6a90c0));  // open water crack
      break;
    case Theme::Fortress: {
      // Armoured deck down the middle with trenches every 112 pixels.
      cairo_new_path(cr);
      cairo_rectangle(cr, 54, wy0, kW - 108, wy1 - wy0);
      SetColor(cr, pal::Ink);
      cairo_fill(cr);
      cairo_rectangle(cr, 58, wy0, kW - 116, wy1 - wy0);
      SetColor(cr, Hex(0x3e4452));
      cairo_fill(cr);
      cairo_rectangle(cr, 58, wy0, 6, wy1 - wy0);
      SetColor(cr, Hex(0x6a7486));
      cairo_fill(cr);
      cairo_rectangle(cr, kW - 64, wy0, 6, wy1 - wy0);
      SetColor(cr, Hex(0x262a34));
      cairo_fill(cr);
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
        SetColor(cr, Hex(0x8a7a5a));
        cairo_fill(cr);
        cairo_rectangle(cr, x - 5, wy0, 4, wy1 - wy0);
        SetColor(cr, Hex(0xc0b08a));
        cairo_fill(cr);
      }
      break;
    case Theme::Haze:
      for (int s = 0; s < 2; ++s) {
        cairo_pattern_t* g = cairo_pattern_create_linear(s ? kW : 0, 0, s ? kW - 60 : 60, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.75, 0.82, 0.95, 0.35);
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
    {"bg_1_006", Theme::Clouds, false, {9}, {0}},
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
