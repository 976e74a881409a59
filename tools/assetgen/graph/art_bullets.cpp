// Enemy bullets: bright cores, coloured bands and dark rims so they read
// over every background. Types drawn turned to their heading point along +x.
#include <cmath>

#include "gen.h"

namespace {

// Round orb: ink rim, coloured band, white core; pulse 0..1 sizes the core.
void Orb(cairo_t* cr, double r, Rgb c, double pulse) {
  Glow(cr, 0, 0, r + 3, c, 0.55);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, r - 1.4, 0, 2 * M_PI);
  SetColor(cr, c);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, (r - 1.4) * (0.5 + 0.18 * pulse), 0, 2 * M_PI);
  SetColor(cr, Lighter(c, 0.75));
  cairo_fill(cr);
  cairo_arc(cr, -r * 0.18, -r * 0.18, (r - 1.4) * 0.28, 0, 2 * M_PI);
  SetColor(cr, pal::White);
  cairo_fill(cr);
}

// Elongated shape along +x (rice grain / needle): len half-length, w half-width.
void Grain(cairo_t* cr, double len, double w, Rgb c) {
  auto shape = [&](double l, double ww) {
    cairo_new_path(cr);
    cairo_move_to(cr, l, 0);
    cairo_curve_to(cr, l * 0.5, -ww, -l * 0.5, -ww, -l, 0);
    cairo_curve_to(cr, -l * 0.5, ww, l * 0.5, ww, l, 0);
    cairo_close_path(cr);
  };
  Glow(cr, 0, 0, len + 2, c, 0.45);
  shape(len, w);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  shape(len - 1.5, w - 1.4);
  SetColor(cr, c);
  cairo_fill(cr);
  shape(len - 3.5, (w - 1.4) * 0.45);
  SetColor(cr, pal::White);
  cairo_fill(cr);
}

void Star(cairo_t* cr, double r, double spin, Rgb c) {
  auto path = [&](double rr) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
      double a = spin + i * M_PI / 5, d = (i % 2 ? 0.5 : 1.0) * rr;
      if (i == 0) cairo_move_to(cr, std::cos(a) * d, std::sin(a) * d);
      else cairo_line_to(cr, std::cos(a) * d, std::sin(a) * d);
    }
    cairo_close_path(cr);
  };
  Glow(cr, 0, 0, r + 3, c, 0.5);
  path(r);
  SetColor(cr, pal::Ink);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  SetColor(cr, c);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r * 0.32, 0, 2 * M_PI);
  SetColor(cr, pal::White);
  cairo_fill(cr);
}

}  // namespace

bool DrawBulletGroup(Picture& p) {
  const std::string& n = p.name;
  if (n == "tama_001") {  // small pink orb, pulsing
    ForEachCell(p, [](cairo_t* cr, int c) { Orb(cr, 6.5, pal::BulletPink, std::sin(c * M_PI / 2) * 0.5 + 0.5); });
  } else if (n == "tama_002") {  // orange orb with a turning ring of sparks
    ForEachCell(p, [](cairo_t* cr, int c) {
      Orb(cr, 6, pal::BulletOrange, 0.5);
      for (int k = 0; k < 4; ++k) {
        double a = c * M_PI / 12 + k * M_PI / 2;
        cairo_new_path(cr);
        cairo_arc(cr, std::cos(a) * 7.5, std::sin(a) * 7.5, 1.3, 0, 2 * M_PI);
        SetColor(cr, Lighter(pal::BulletOrange, 0.6));
        cairo_fill(cr);
      }
    });
  } else if (n == "tama_003") {  // gold needle along +x, flickering tail
    // Gold, not cyan: the ship's own shots are cyan needles, and the bosses
    // spray this type in dense crosses and spirals that must read as enemy fire.
    const Rgb gold = Hex(0xffc23a);
    ForEachCell(p, [gold](cairo_t* cr, int c) {
      Glow(cr, -7 - (c % 2) * 2, 0, 4, gold, 0.7);
      Grain(cr, 10, 4.2, gold);
    });
  } else if (n == "tama_004") {  // large green star, spinning
    ForEachCell(p, [](cairo_t* cr, int c) { Star(cr, 9.5, c * (2 * M_PI / 5) / 6, pal::BulletGreen); });
  } else if (n == "tama_005") {  // long pink bolt along +x
    ForEachCell(p, [](cairo_t* cr, int c) {
      Glow(cr, -10, 0, 6 + c * 2, pal::BulletPink, 0.6);
      Grain(cr, 14, 5, pal::BulletPink);
    });
  } else if (n == "tama_006") {  // orange arrowhead along +x
    ForEachCell(p, [](cairo_t* cr, int c) {
      Glow(cr, -8, 0, 6 + c * 2, pal::BulletOrange, 0.6);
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
      const double core[] = {9, 0, -3, -4, -1, 0, -3, 4};
      PathPolygon(cr, core, 4);
      SetColor(cr, pal::Fire1);
      cairo_fill(cr);
    });
  } else if (n == "tama_007") {  // heavy violet lance that passes through the ship
    ForEachCell(p, [](cairo_t* cr, int) {
      Glow(cr, 0, 0, 15, pal::Violet, 0.8);
      Grain(cr, 15, 7, Lighter(pal::Violet, 0.3));
      Grain(cr, 9, 3.5, Hex(0xe0b0ff));
    });
  } else {
    return false;
  }
  return true;
}
