// Explosions, smoke, muzzle flashes and hit sparks.
#include <algorithm>
#include <cmath>

#include "gen.h"

namespace {

// A cel-shaded puff: dark body, mid tone toward the upper left, bright core.
void Puff(cairo_t* cr, double x, double y, double r, Rgb dark, Rgb mid, Rgb light, double alpha) {
  if (r < 0.6) return;
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  SetColor(cr, dark, alpha);
  cairo_fill(cr);
  cairo_arc(cr, x - r * 0.14, y - r * 0.14, r * 0.8, 0, 2 * M_PI);
  SetColor(cr, mid, alpha);
  cairo_fill(cr);
  cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.45, 0, 2 * M_PI);
  SetColor(cr, light, alpha);
  cairo_fill(cr);
}

// Fire tones by heat 1 (white hot) .. 0 (cold smoke).
void FireTones(double heat, Rgb* d, Rgb* m, Rgb* l) {
  if (heat > 0.75) {
    *d = pal::Fire3; *m = pal::Fire2; *l = pal::Fire1;
  } else if (heat > 0.5) {
    *d = pal::Fire4; *m = pal::Fire3; *l = pal::Fire2;
  } else if (heat > 0.28) {
    *d = Darker(pal::Smoke, 0.3); *m = pal::Fire4; *l = pal::Fire3;
  } else {
    *d = Darker(pal::Smoke, 0.35); *m = pal::Smoke; *l = Lighter(pal::Smoke, 0.2);
  }
}

// A flying scrap of hull: a small irregular plate of four to six corners,
// grey metal with a lit edge, turned by a and fading with alpha. Every scrap
// has a shape of its own, so none reads as an arrow bullet.
void Shard(cairo_t* cr, double x, double y, double s, double a, double alpha, uint32_t shape) {
  Rng rng(shape);
  int n = 4 + rng.Int(3);
  double pts[12];
  double stretch = rng.Range(0.45, 0.8);
  for (int i = 0; i < n; ++i) {
    double an = i * 2 * M_PI / n + rng.Range(-0.35, 0.35), d = s * rng.Range(0.45, 1.0);
    pts[2 * i] = std::cos(an) * d;
    pts[2 * i + 1] = std::sin(an) * d * stretch;
  }
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  cairo_new_path(cr);
  PathPolygon(cr, pts, n);
  SetColor(cr, Hex(0x2c2a30), alpha);
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0x6a6870), alpha * 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// One frame of an explosion of radius R at time t in 0..1: a white flash
// whose glow lives in the alpha, a fireball of puffs pushed outward over a
// heat glow, smoke taking over and rising, shards of hull with smoke trails
// and burning tips, and embers.
void Explosion(cairo_t* cr, double t, double R, uint32_t seed, int puffs, bool debris) {
  Rng rng(seed);
  double grow = 1 - std::pow(1 - t, 2.2);
  // Flash: a wide glow and a white-hot core in the first cells.
  if (t < 0.3) {
    double f = 1 - t / 0.3;
    Glow(cr, 0, 0, R * (0.75 + t * 1.4), pal::Fire1, 0.95 * f);
    Glow(cr, 0, 0, R * (0.45 + t * 0.6), pal::White, f);
  }
  if (t < 0.4) {  // shock ring
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, R * (0.35 + grow * 0.75), 0, 2 * M_PI);
    cairo_set_line_width(cr, R * 0.07 * (1 - t * 2.2) + 0.8);
    SetColor(cr, pal::Fire1, 0.75 * (1 - t / 0.4));
    cairo_stroke(cr);
  }
  // Heat under the fireball.
  if (t < 0.65) Glow(cr, 0, 0, R * (0.7 + 0.3 * grow), pal::Fire2, 0.7 * (1 - t / 0.65));
  struct P { double a, d, r, lag; };
  P ps[64];
  for (int i = 0; i < puffs && i < 64; ++i)
    ps[i] = {rng.Range(0, 2 * M_PI), rng.Range(0.05, 0.62), rng.Range(0.24, 0.44), rng.Range(0, 0.25)};
  // Smoke first (behind), then the fire that is still hot.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < puffs && i < 64; ++i) {
      double local = std::clamp((t - ps[i].lag * 0.5) / (1 - ps[i].lag * 0.5), 0.0, 1.0);
      double heat = 1 - local * 1.15 + ps[i].lag;
      bool smoke = heat <= 0.28;
      if ((pass == 0) != smoke) continue;
      double g = 1 - std::pow(1 - local, 2);
      double d = R * ps[i].d * (0.3 + g * 0.9);
      double r = R * ps[i].r * (0.45 + g * 0.7) * (smoke ? 1.1 : 1.0 - 0.3 * local);
      double alpha = smoke ? std::clamp((1 - local) * 1.5, 0.0, 0.92) : 1.0;
      Rgb dk, md, lt;
      FireTones(heat, &dk, &md, &lt);
      double rise = smoke ? -R * 0.2 * local : 0;
      Puff(cr, std::cos(ps[i].a) * d, std::sin(ps[i].a) * d + rise, r, dk, md, lt, alpha);
      if (!smoke && heat > 0.8) Glow(cr, std::cos(ps[i].a) * d, std::sin(ps[i].a) * d, r * 0.7, pal::Fire1, 0.8);
    }
  }
  // The white-hot heart of the blast, centred, cooling through the first cells.
  if (t < 0.35) {  // drawn over the fireball
    double f = 1 - t / 0.35;
    Puff(cr, 0, 0, R * (0.22 + 0.12 * grow) * (0.4 + 0.6 * f), pal::Fire2, pal::Fire1, pal::White, f);
    Glow(cr, 0, 0, R * 0.5, pal::White, 0.8 * f);
  }
  if (debris) {
    int shards = 8 + puffs / 2;
    for (int i = 0; i < shards; ++i) {
      double a = rng.Range(0, 2 * M_PI), sp = rng.Range(0.55, 1.0), spin = rng.Range(-12, 12);
      double size = R * rng.Range(0.025, 0.05) + 1;
      uint32_t shape = rng.Next();
      double d = R * (0.15 + grow * 0.95 * sp);
      double fall = R * 0.25 * t * t;  // scraps arc down as they fly
      // Hidden in the fireball until clear of it, and gone soon after.
      if (d > R * 1.05 || d < R * 0.5 || t > 0.55) continue;
      double x = std::cos(a) * d, y = std::sin(a) * d + fall;
      double fade = 1 - t / 0.55;
      // A short smoke trail back toward the centre.
      cairo_new_path(cr);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x - std::cos(a) * R * 0.12 * fade, y - std::sin(a) * R * 0.12 * fade);
      cairo_set_line_width(cr, R * 0.02 + 0.8);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      SetColor(cr, pal::Smoke, 0.5 * fade);
      cairo_stroke(cr);
      Shard(cr, x, y, size, a + t * spin, 0.35 + 0.65 * fade, shape);
    }
    // Embers: small hot points thrown further than the shards.
    for (int i = 0; i < 6 + puffs / 3; ++i) {
      double a = rng.Range(0, 2 * M_PI), sp = rng.Range(0.7, 1.2);
      double d = R * (0.3 + grow * 0.8 * sp);
      if (t > 0.7 || d > R * 1.1) continue;
      double x = std::cos(a) * d, y = std::sin(a) * d;
      Glow(cr, x, y, R * 0.035 + 1.2, pal::Fire1, 1 - t / 0.7);
    }
  }
}

void ExplosionSheet(Picture& p, double fill, int puffs, bool debris) {
  int n = p.info->CellCount;
  double R = p.info->CellWidth * 0.5 * fill;
  uint32_t seed = HashString(p.name);
  ForEachCell(p, [&](cairo_t* cr, int c) { Explosion(cr, (c + 0.5) / n, R, seed, puffs, debris); });
}

// A blast that goes on bursting: a main explosion and later, smaller ones
// round it, each with a start time and an offset (in units of R), so a large
// machine breaks up in stages instead of popping once.
struct Burst {
  double start, dx, dy, size;
};
void ChainSheet(Picture& p, double fill, int puffs, const Burst* bursts, int count) {
  int n = p.info->CellCount;
  double R = p.info->CellWidth * 0.5 * fill;
  uint32_t seed = HashString(p.name);
  ForEachCell(p, [&](cairo_t* cr, int c) {
    double t = (c + 0.5) / n;
    for (int i = 0; i < count; ++i) {
      const Burst& b = bursts[i];
      if (t < b.start) continue;
      double local = (t - b.start) / (1 - b.start);
      cairo_save(cr);
      cairo_translate(cr, b.dx * R, b.dy * R);
      Explosion(cr, local, R * b.size, seed + uint32_t(i) * 977u, std::max(4, int(puffs * b.size)), b.size > 0.4);
      cairo_restore(cr);
    }
  });
}

// The ship's own end: a blue-white flash of its engines first, then fire.
void ShipBlastSheet(Picture& p) {
  int n = p.info->CellCount;
  double R = p.info->CellWidth * 0.5 * 0.9;
  uint32_t seed = HashString(p.name);
  ForEachCell(p, [&](cairo_t* cr, int c) {
    double t = (c + 0.5) / n;
    Glow(cr, 0, 0, R * (0.6 + t * 0.5), pal::Canopy, 0.8 * (1 - t));
    Explosion(cr, t, R * 0.8, seed, 12, true);
  });
}

void Smoke(Picture& p) {
  int n = p.info->CellCount;
  Rng base(HashString(p.name));
  uint32_t seed = base.Next();
  ForEachCell(p, [&](cairo_t* cr, int c) {
    double t = (c + 0.5) / n;
    Rng rng(seed);
    for (int i = 0; i < 7; ++i) {
      double a = rng.Range(0, 2 * M_PI), d = rng.Range(2, 12) * (0.5 + t);
      double r = rng.Range(7, 12) * (0.6 + t * 0.8);
      Puff(cr, std::cos(a) * d, std::sin(a) * d - t * 10, r, Darker(pal::Smoke, 0.3), pal::Smoke,
           Lighter(pal::Smoke, 0.25), std::clamp(1.3 - t * 1.2, 0.0, 1.0));
    }
  });
}

// Muzzle flash, unrotated: a star burst with a white core.
void Muzzle(Picture& p, Rgb c) {
  double R = p.info->CellWidth * 0.45;
  ForEachCell(p, [&](cairo_t* cr, int cell) {
    double s = cell == 0 ? 1.0 : 0.65;
    Glow(cr, 0, 0, R * s, c, 0.9);
    for (int i = 0; i < 8; ++i) {
      double a = i * M_PI / 4 + cell * M_PI / 8, l = R * s * (i % 2 ? 0.6 : 0.95);
      cairo_new_path(cr);
      cairo_move_to(cr, std::cos(a + 0.3) * 2, std::sin(a + 0.3) * 2);
      cairo_line_to(cr, std::cos(a) * l, std::sin(a) * l);
      cairo_line_to(cr, std::cos(a - 0.3) * 2, std::sin(a - 0.3) * 2);
      cairo_close_path(cr);
      SetColor(cr, Lighter(c, 0.5));
      cairo_fill(cr);
    }
    Glow(cr, 0, 0, R * 0.4 * s, pal::White, 1);
  });
}

// Hit spark: a bright cross that bursts into flying sparks.
void HitSpark(Picture& p) {
  int n = p.info->CellCount;
  ForEachCell(p, [&](cairo_t* cr, int c) {
    double t = (c + 0.5) / n;
    Glow(cr, 0, 0, 14 * (1 - t) + 2, pal::Canopy, 0.9 * (1 - t));
    Rng rng(4242);
    for (int i = 0; i < 8; ++i) {
      double a = rng.Range(0, 2 * M_PI), sp = rng.Range(0.6, 1);
      double d0 = 15 * t * sp, d1 = d0 + 6 * (1 - t) + 1;
      cairo_new_path(cr);
      cairo_move_to(cr, std::cos(a) * d0, std::sin(a) * d0);
      cairo_line_to(cr, std::cos(a) * d1, std::sin(a) * d1);
      cairo_set_line_width(cr, 2.2 * (1 - t) + 0.6);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      SetColor(cr, i % 2 ? pal::White : Lighter(pal::Canopy, 0.3));
      cairo_stroke(cr);
    }
    if (c < 2) {
      double l = 12 - c * 3;
      cairo_new_path(cr);
      cairo_move_to(cr, -l, 0); cairo_line_to(cr, 0, -2); cairo_line_to(cr, l, 0); cairo_line_to(cr, 0, 2);
      cairo_close_path(cr);
      cairo_move_to(cr, 0, -l); cairo_line_to(cr, 2, 0); cairo_line_to(cr, 0, l); cairo_line_to(cr, -2, 0);
      cairo_close_path(cr);
      SetColor(cr, pal::White);
      cairo_fill(cr);
    }
  });
}

// The huge flash of kind 6: a white-out ring that opens across the field.
void BigFlash(Picture& p) {
  int n = p.info->CellCount;
  double R = p.info->CellWidth * 0.5;
  ForEachCell(p, [&](cairo_t* cr, int c) {
    double t = (c + 0.5) / n;
    Glow(cr, 0, 0, R * (0.5 + t * 0.5), pal::Fire1, 1 - t * 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, R * (0.3 + t * 0.65), 0, 2 * M_PI);
    cairo_set_line_width(cr, R * 0.08 * (1 - t) + 2);
    SetColor(cr, pal::White, 1 - t * 0.7);
    cairo_stroke(cr);
    Explosion(cr, t, R * 0.55, 99, 14, true);
  });
}

}  // namespace

bool DrawEffectGroup(Picture& p) {
  const std::string& n = p.name;
  if (n == "bomb_001") ExplosionSheet(p, 0.95, 6, false);
  else if (n == "bomb_002") ExplosionSheet(p, 0.92, 10, true);
  else if (n == "bomb_003") ExplosionSheet(p, 0.9, 18, true);
  else if (n == "bomb_004") {
    // The big machines: a main blast and three that follow round it.
    static const Burst kLarge[] = {{0, 0, 0, 0.72}, {0.12, 0.42, -0.3, 0.42}, {0.26, -0.4, 0.22, 0.45},
                                   {0.42, 0.12, 0.46, 0.38}};
    ChainSheet(p, 0.9, 26, kLarge, 4);
  } else if (n == "bomb_005") {
    // Blasts along a hull: a ragged row of small bursts, none centred.
    static const Burst kWide[] = {{0, -0.35, 0.1, 0.45}, {0.1, 0.3, -0.18, 0.4}, {0.22, 0.05, 0.42, 0.34},
                                  {0.34, -0.12, -0.45, 0.3}};
    ChainSheet(p, 0.9, 16, kWide, 4);
  } else if (n == "bomb_006") ShipBlastSheet(p);
  else if (n == "bomb_007") BigFlash(p);
  else if (n == "ef_smo_001") Smoke(p);
  else if (n == "ef_maz_001") Muzzle(p, pal::BulletPink);
  else if (n == "ef_maz_002") Muzzle(p, pal::BulletOrange);
  else if (n == "ef_maz_003") Muzzle(p, pal::BulletCyan);
  else if (n == "ef_maz_004") Muzzle(p, pal::Violet);
  else if (n == "ef_hit_001") HitSpark(p);
  else return false;
  return true;
}
