// Enemy bullets. Every type is built the same way so it reads over every
// stage: a soft halo of its colour, an ink rim, a thin band of the colour and
// a large pale-hot core, so the bullet is brighter than any ground and its
// rim darker than any ground. Types drawn turned to their heading point along
// +x. The cells animate a pulse and a turning glint.
#include <cmath>

#include "gen.h"

namespace {

// Pale-hot core tone of a bullet colour.
Rgb Core(Rgb c) { return Lighter(c, 0.82); }

// Halo: a wide faint ring of the colour and a tighter brighter one.
void Halo(cairo_t* cr, double x, double y, double r, Rgb c, double strength = 1.0) {
  Glow(cr, x, y, r, c, 0.42 * strength);
  Glow(cr, x, y, r * 0.7, Lighter(c, 0.2), 0.5 * strength);
}

// A small four-point glint at angle a (turns through the cells).
void Glint(cairo_t* cr, double x, double y, double r, double a) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    double d = i % 2 ? r * 0.25 : r, t = i * M_PI / 4;
    if (i == 0) cairo_move_to(cr, std::cos(t) * d, std::sin(t) * d);
    else cairo_line_to(cr, std::cos(t) * d, std::sin(t) * d);
  }
  cairo_close_path(cr);
  SetColor(cr, pal::White);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Round orb of radius r: rim, band, core; pulse 0..1 swells the core.
void Orb(cairo_t* cr, double r, Rgb c, double pulse, double glint) {
  Halo(cr, 0, 0, r + 3.5, c);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, r - 1.2, 0, 2 * M_PI);
  SetColor(cr, c);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, (r - 1.2) * (0.74 + 0.1 * pulse), 0, 2 * M_PI);
  SetColor(cr, Core(c));
  cairo_fill(cr);
  cairo_arc(cr, -r * 0.1, -r * 0.1, (r - 1.2) * 0.45, 0, 2 * M_PI);
  SetColor(cr, pal::White);
  cairo_fill(cr);
  Glint(cr, -r * 0.12, -r * 0.12, r * 0.62, glint);
}

// Elongated shape along +x (grain, needle): half-length len, half-width w.
void Grain(cairo_t* cr, double len, double w, Rgb c, double pulse) {
  auto shape = [&](double l, double ww, double shift) {
    cairo_new_path(cr);
    cairo_move_to(cr, l + shift, 0);
    cairo_curve_to(cr, l * 0.5 + shift, -ww, -l * 0.5 + shift, -ww, -l + shift, 0);
    cairo_curve_to(cr, -l * 0.5 + shift, ww, l * 0.5 + shift, ww, l + shift, 0);
    cairo_close_path(cr);
  };
  Halo(cr, 0, 0, len + 2, c);
  shape(len, w, 0);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  shape(len - 1.3, w - 1.2, 0);
  SetColor(cr, c);
  cairo_fill(cr);
  shape(len - 2.4, (w - 1.2) * (0.74 + 0.1 * pulse), 0.5);
  SetColor(cr, Core(c));
  cairo_fill(cr);
  shape(len * 0.55, (w - 1.3) * 0.32, len * 0.2);
  SetColor(cr, pal::White);
  cairo_fill(cr);
}

// A spiked mine: sharp points round a hot core, turned by spin. Spikes
// read as harm at a glance (nothing round and soft like a pick-up).
void Spikes(cairo_t* cr, double r, double spin, Rgb c) {
  const int n = 8;
  auto path = [&](double rr, double inner) {
    cairo_new_path(cr);
    for (int i = 0; i < 2 * n; ++i) {
      double a = spin + i * M_PI / n, d = (i % 2 ? inner : 1.0) * rr;
      if (i == 0) cairo_move_to(cr, std::cos(a) * d, std::sin(a) * d);
      else cairo_line_to(cr, std::cos(a) * d, std::sin(a) * d);
    }
    cairo_close_path(cr);
  };
  Halo(cr, 0, 0, r + 2.5, c);
  path(r, 0.6);
  SetColor(cr, pal::Ink);
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke_preserve(cr);
  SetColor(cr, Lighter(c, 0.15));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r * 0.56, 0, 2 * M_PI);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, r * 0.56 - 1.1, 0, 2 * M_PI);
  SetColor(cr, pal::Fire1);
  cairo_fill(cr);
  cairo_arc(cr, -0.6, -0.6, r * 0.28, 0, 2 * M_PI);
  SetColor(cr, pal::White);
  cairo_fill(cr);
}

}  // namespace

bool DrawBulletGroup(Picture& p) {
  const std::string& n = p.name;
  const int cells = p.info->CellCount;
  auto turn = [cells](int c) { return c * (M_PI / 2) / cells; };  // glint quarter-turn per cycle
  if (n == "tama_001") {  // small pink orb, pulsing
    ForEachCell(p, [&](cairo_t* cr, int c) { Orb(cr, 6.5, pal::BulletPink, 0.5 - 0.5 * std::cos(c * M_PI / 2), turn(c)); });
  } else if (n == "tama_002") {  // orange orb with a turning ring of sparks
    ForEachCell(p, [&](cairo_t* cr, int c) {
      Orb(cr, 6, pal::BulletOrange, 0.5, turn(c));
      for (int k = 0; k < 4; ++k) {
        double a = c * M_PI / 12 + k * M_PI / 2;
        cairo_new_path(cr);
        cairo_arc(cr, std::cos(a) * 7.6, std::sin(a) * 7.6, 1.5, 0, 2 * M_PI);
        SetColor(cr, pal::Ink);
        cairo_fill(cr);
        cairo_arc(cr, std::cos(a) * 7.6, std::sin(a) * 7.6, 1.0, 0, 2 * M_PI);
        SetColor(cr, Core(pal::BulletOrange));
        cairo_fill(cr);
      }
    });
  } else if (n == "tama_003") {  // gold needle along +x, flickering tail
    // Gold, not cyan: the ship's own shots are cyan needles, and the bosses
    // spray this type in dense crosses and spirals that must read as enemy fire.
    const Rgb gold = Hex(0xffc23a);
    ForEachCell(p, [&](cairo_t* cr, int c) {
      Glow(cr, -7 - c * 0.8, 0, 3.5 + (c % 2), gold, 0.75);
      Grain(cr, 10, 4.4, gold, c % 2);
    });
  } else if (n == "tama_004") {  // large red spiked mine, spinning
    const Rgb red = Hex(0xff3a2a);
    ForEachCell(p, [&](cairo_t* cr, int c) { Spikes(cr, 10, c * (2 * M_PI / 8) / 6, red); });
  } else if (n == "tama_005") {  // long pink bolt along +x
    ForEachCell(p, [](cairo_t* cr, int c) {
      Glow(cr, -10, 0, 6 + c * 2, pal::BulletPink, 0.6);
      Grain(cr, 14, 5.2, pal::BulletPink, c);
    });
  } else if (n == "tama_006") {  // orange arrowhead along +x
    ForEachCell(p, [](cairo_t* cr, int c) {
      Glow(cr, -8, 0, 6 + c * 2, pal::BulletOrange, 0.6);
      Halo(cr, 2, 0, 12, pal::BulletOrange);
      auto head = [](cairo_t* k) {
        const double pts[] = {13, 0, -7, -8, -3, 0, -7, 8};
        PathPolygon(k, pts, 4);
      };
      cairo_new_path(cr);
      head(cr);
      SetColor(cr, pal::Ink);
      cairo_set_line_width(cr, 3);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
      SetColor(cr, pal::BulletOrange);
      cairo_fill(cr);
      cairo_new_path(cr);
      const double core[] = {10, 0, -4.5, -5.5, -1.5, 0, -4.5, 5.5};
      PathPolygon(cr, core, 4);
      SetColor(cr, Core(pal::BulletOrange));
      cairo_fill(cr);
      cairo_new_path(cr);
      const double hot[] = {7, 0, -1, -2.5, 0, 0, -1, 2.5};
      PathPolygon(cr, hot, 4);
      SetColor(cr, pal::White);
      cairo_fill(cr);
    });
  } else if (n == "tama_007") {  // heavy violet lance that passes through the ship
    const Rgb lance = Hex(0xa070ff);
    ForEachCell(p, [lance](cairo_t* cr, int) {
      Glow(cr, 0, 0, 15.5, lance, 0.8);
      Grain(cr, 15, 7.5, lance, 1);
    });
  } else {
    return false;
  }
  return true;
}
