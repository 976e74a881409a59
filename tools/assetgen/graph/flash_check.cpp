// assetgen_graph --check-flash
//   the being-hit look (FlashCopy) on a row of the tones the hulls are
//   painted in, from outline ink to pale steel: every tone but the ink must
//   change visibly (pale steel too, where a plain lift toward white barely
//   shows), none may get darker, the ink stays dark, saturated hulls keep
//   their hue, darker tones stay darker than lighter ones (the shape still
//   reads), and the alpha is kept exactly. Exits 1 on a fault.
#include <cmath>
#include <cstdio>

#include "gen.h"

namespace {

struct Tone {
  const char* what;
  uint32_t rgb;
  int alpha;
};

const Tone kTones[] = {
    {"outline ink", 0x120e1c, 255},   {"dark crimson", 0x5a1a26, 255}, {"crimson hull", 0xa82a3c, 255},
    {"olive hull", 0x6f7d3a, 255},    {"steel", 0x7c8494, 255},        {"fortress plate", 0x7a8290, 255},
    {"green deck", 0x6f8a7c, 255},    {"light steel", 0xc8ccd6, 255},  {"pale highlight", 0xe4e8ee, 255},
    {"light steel edge", 0xc8ccd6, 128}, {"clear", 0x000000, 0},
};
constexpr int kCount = int(sizeof kTones / sizeof kTones[0]);

// Least straight-RGB distance (0..255 a channel) between a tone and its hit look.
constexpr double kLeastChange = 28;
// The most a tone's relative luminance may drop, and the ink's ceiling.
constexpr double kMostDarkening = 0.02;
constexpr double kInkCeiling = 0.03;

struct Px {
  double r, g, b;  // straight, 0..255
  int a;
};

Px Read(cairo_surface_t* s, int x, int y) {
  const unsigned char* d = cairo_image_surface_get_data(s);
  uint32_t v = reinterpret_cast<const uint32_t*>(d + y * cairo_image_surface_get_stride(s))[x];
  int a = v >> 24;
  if (a == 0) return {0, 0, 0, 0};
  return {((v >> 16) & 255) * 255.0 / a, ((v >> 8) & 255) * 255.0 / a, (v & 255) * 255.0 / a, a};
}

double Lin(double c) {
  c /= 255;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Lum(const Px& p) { return 0.2126 * Lin(p.r) + 0.7152 * Lin(p.g) + 0.0722 * Lin(p.b); }
int Dominant(const Px& p) { return p.r >= p.g && p.r >= p.b ? 0 : p.g >= p.b ? 1 : 2; }
bool Saturated(const Px& p) {
  const double hi = std::fmax(p.r, std::fmax(p.g, p.b)), lo = std::fmin(p.r, std::fmin(p.g, p.b));
  return hi - lo > 50;
}

}  // namespace

int CheckFlash() {
  const SheetInfo info{"flash fixture", kCount, 1, 1, 2, 2};
  Picture p{&info, "flash_fixture", cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCount, 2), nullptr};
  cairo_surface_flush(p.surface);
  unsigned char* d = cairo_image_surface_get_data(p.surface);
  uint32_t* row0 = reinterpret_cast<uint32_t*>(d);
  for (int i = 0; i < kCount; ++i) {
    const uint32_t c = kTones[i].rgb;
    const int a = kTones[i].alpha;
    const uint32_t r = ((c >> 16) & 255) * a / 255, g = ((c >> 8) & 255) * a / 255, b = (c & 255) * a / 255;
    row0[i] = (uint32_t(a) << 24) | (r << 16) | (g << 8) | b;
  }
  cairo_surface_mark_dirty(p.surface);
  FlashCopy(p, 0, 1);

  int faults = 0;
  auto fault = [&](const char* what, const char* why) {
    std::printf("FAULT %-18s %s\n", what, why);
    ++faults;
  };
  std::printf("%-18s %14s %14s %7s %7s %7s\n", "tone", "normal", "hit", "change", "L", "L hit");
  for (int i = 0; i < kCount; ++i) {
    const Px n = Read(p.surface, i, 0), h = Read(p.surface, i, 1);
    const double change = std::sqrt((h.r - n.r) * (h.r - n.r) + (h.g - n.g) * (h.g - n.g) + (h.b - n.b) * (h.b - n.b));
    std::printf("%-18s %4.0f %4.0f %4.0f %4.0f %4.0f %4.0f %7.1f %7.3f %7.3f\n", kTones[i].what, n.r, n.g, n.b, h.r,
                h.g, h.b, change, Lum(n), Lum(h));
    if (h.a != n.a) fault(kTones[i].what, "alpha changed: the silhouette would move");
    if (n.a == 0) continue;
    const bool ink = i == 0;
    if (ink && Lum(h) > kInkCeiling) fault(kTones[i].what, "outline no longer dark");
    if (!ink && change < kLeastChange) fault(kTones[i].what, "hit barely shows");
    if (Lum(h) < Lum(n) - kMostDarkening) fault(kTones[i].what, "hit darkens the tone");
    if (Saturated(n) && Dominant(h) != Dominant(n)) fault(kTones[i].what, "hue lost");
    for (int j = 0; j < kCount; ++j) {
      const Px nj = Read(p.surface, j, 0), hj = Read(p.surface, j, 1);
      if (nj.a != 255 || n.a != 255) continue;
      if (Lum(nj) > Lum(n) + 0.02 && Lum(hj) <= Lum(h)) fault(kTones[i].what, "lighter tone no longer lighter");
    }
  }
  cairo_surface_destroy(p.surface);
  std::printf("%s\n", faults ? "hit look: FAULTS" : "hit look: every tone shows, none darkens, shape kept");
  return faults ? 1 : 0;
}
