// The border, the front-end background and the page pictures. Page
// pictures are drawn at (128, 16): an item on screen row y stands at y - 16.
#include <cmath>

#include "gen.h"

namespace {

constexpr double kOx = 128, kOy = 16;  // page picture origin on the screen

// Capital text whose cap height is h, top at screen-row y (picture coordinates).
void Text(cairo_t* cr, const std::string& t, double x, double y, double h, Align a, Rgb top, Rgb bottom,
          double outline = 1.5) {
  double size = h / 0.73;
  DrawLabel(cr, t, x, y, size, Font::Sans, a, top, bottom, outline);
}
// A menu item on screen row y, text left edge at screen x.
void Item(cairo_t* cr, const std::string& t, double sx, double sy) {
  Text(cr, t, sx - kOx, sy - kOy + 1, 10, Align::Left, pal::White, pal::TextBlue);
}
void Title(cairo_t* cr, const std::string& t, double y) {
  Text(cr, t, 192, y, 20, Align::Center, pal::TextGold, pal::Fire2, 2.5);
  cairo_new_path(cr);
  cairo_rectangle(cr, 60, y + 28, 264, 2);
  SetColor(cr, Hex(0x4a6ab8));
  cairo_fill(cr);
}

void Stars(cairo_t* cr, double w, double h, uint32_t seed, int count) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    double x = rng.Range(0, w), y = rng.Range(0, h), b = rng.Unit();
    double s = b > 0.93 ? 2 : 1;
    cairo_rectangle(cr, std::floor(x), std::floor(y), s, s);
    SetColor(cr, Mix(Hex(0x8090c0), pal::White, b), 0.4 + 0.6 * b);
    cairo_fill(cr);
  }
}

// The game's name in the house style.
void Logo(cairo_t* cr, double cx, double y, double h) {
  double size = h / 0.73;
  DrawLabel(cr, "KORVANE", cx + 3, y + 3, size, Font::Sans, Align::Center, pal::Ink, pal::Ink, 3);
  DrawLabel(cr, "KORVANE", cx, y, size, Font::Sans, Align::Center, pal::Fire1, pal::Fire3, 3);
}

void FrontBackground(cairo_t* cr) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 448);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.02, 0.07);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.06, 0.05, 0.16);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.20, 0.07, 0.16);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  Stars(cr, 384, 448, 11, 220);
  // A planet rim low on the page, banded like the bullets and the ship.
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, 192, 448 + 560 - i * 6, 600 - i * 6, 0, 2 * M_PI);
    Rgb c = i == 0 ? Hex(0xff8a4a) : i == 1 ? Hex(0xa8384a) : i == 2 ? Hex(0x4a2050) : Hex(0x1c1030);
    SetColor(cr, c);
    cairo_fill(cr);
  }
  // Faint grid lines for depth.
  for (int i = 0; i < 12; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 120 + i * 28);
    cairo_line_to(cr, 384, 120 + i * 28);
    SetColor(cr, Hex(0x4a6ab8), 0.06);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// A plate of the side panels: dark inset with a lit upper-left bevel.
void Plate(cairo_t* cr, double x, double y, double w, double h) {
  cairo_new_path(cr);
  PathRoundRect(cr, x + 3, y + 3, w, h, 6);
  SetColor(cr, pal::Ink, 0.6);
  cairo_fill(cr);
  cairo_new_path(cr);
  PathRoundRect(cr, x, y, w, h, 6);
  SetColor(cr, Hex(0x1a1e38));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetColor(cr, Hex(0x323a6a));
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x + 4, y + h - 2);
  cairo_line_to(cr, x + 2, y + 6);
  cairo_line_to(cr, x + 6, y + 2);
  cairo_line_to(cr, x + w - 4, y + 2);
  cairo_set_line_width(cr, 1);
  SetColor(cr, Hex(0x4a5690));
  cairo_stroke(cr);
}

void Screws(cairo_t* cr, double x, double y, double w, double h) {
  for (int r = 0; r < 4; ++r) {
    double rx = x + (r % 2 ? w - 7 : 7), ry = y + (r / 2 ? h - 7 : 7);
    cairo_new_path(cr);
    cairo_arc(cr, rx, ry, 2.2, 0, 2 * M_PI);
    SetColor(cr, Hex(0x0e1020));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, rx - 1.5, ry + 1.5);
    cairo_line_to(cr, rx + 1.5, ry - 1.5);
    cairo_set_line_width(cr, 1);
    SetColor(cr, Hex(0x4a5690));
    cairo_stroke(cr);
  }
}

// The ship as a blueprint: grid, the ship, measuring lines and its name.
void ShipPlate(cairo_t* cr, double x, double y, double w, double h) {
  Plate(cr, x, y, w, h);
  cairo_save(cr);
  cairo_new_path(cr);
  PathRoundRect(cr, x + 6, y + 6, w - 12, h - 30, 3);
  cairo_clip_preserve(cr);
  SetColor(cr, Hex(0x0c1a3a));
  cairo_fill(cr);
  for (double gx = x + 6; gx < x + w; gx += 8) {
    cairo_rectangle(cr, gx, y, 1, h);
  }
  for (double gy = y + 6; gy < y + h; gy += 8) cairo_rectangle(cr, x, gy, w, 1);
  SetColor(cr, Hex(0x2a4a8a), 0.35);
  cairo_fill(cr);
  double cx = x + w / 2, cy = y + 6 + (h - 30) / 2 + 4;
  // Soft light under the ship.
  Glow(cr, cx, cy, 44, Hex(0x3a6ab8), 0.35);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  DrawShipArt(cr, 1.75);
  cairo_restore(cr);
  // Span and length lines.
  SetColor(cr, Hex(0x7aa8e8), 0.7);
  cairo_set_line_width(cr, 1);
  double half = 22 * 1.75;
  cairo_move_to(cr, cx - half, cy + 52.5);
  cairo_line_to(cr, cx + half, cy + 52.5);
  cairo_move_to(cr, cx - half, cy + 48.5);
  cairo_line_to(cr, cx - half, cy + 56.5);
  cairo_move_to(cr, cx + half, cy + 48.5);
  cairo_line_to(cr, cx + half, cy + 56.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  DrawLabel(cr, "KV-7 LANCE", x + w / 2, y + h - 20, 11, Font::Condensed, Align::Center, pal::TextBlue,
            Hex(0x6aa8e8), 1.2);
}

// A small window onto one stage's ground with its name under it.
void StagePlate(cairo_t* cr, double x, double y, double w, double h, int stage) {
  Plate(cr, x, y, w, h);
  double vx = x + 6, vy = y + 6, vw = w - 12, vh = h - 24;
  cairo_save(cr);
  cairo_new_path(cr);
  PathRoundRect(cr, vx, vy, vw, vh, 3);
  cairo_clip(cr);
  auto fill = [&](uint32_t c) {
    SetColor(cr, Hex(c));
    cairo_paint(cr);
  };
  auto rect = [&](double a, double b, double c, double d, uint32_t col, double alpha = 1) {
    cairo_new_path(cr);
    cairo_rectangle(cr, a, b, c, d);
    SetColor(cr, Hex(col), alpha);
    cairo_fill(cr);
  };
  auto blob = [&](double a, double b, double r, uint32_t col) {
    cairo_new_path(cr);
    PathEllipse(cr, a, b, r * 1.3, r);
    SetColor(cr, Hex(col));
    cairo_fill(cr);
  };
  auto band = [&](double cxs, double amp, double width, uint32_t col) {
    cairo_new_path(cr);
    for (double t = 0; t <= 1.001; t += 0.05)
      cairo_line_to(cr, cxs + amp * std::sin(t * 5) - width / 2, vy + t * vh);
    for (double t = 1; t >= -0.001; t -= 0.05)
      cairo_line_to(cr, cxs + amp * std::sin(t * 5) + width / 2, vy + t * vh);
    cairo_close_path(cr);
    SetColor(cr, Hex(col));
    cairo_fill(cr);
  };
  switch (stage) {
    case 1:  // meadow with its river and road
      fill(0x2a4723);
      band(vx + vw * 0.62, 8, 12, 0x1a3a5e);
      band(vx + vw * 0.2, 4, 3, 0x5e5440);
      for (int i = 0; i < 5; ++i) blob(vx + 10 + i * 19 % 60, vy + 8 + i * 9, 5, 0x1e3419);
      break;
    case 2:  // desert canyon and mesas
      fill(0x6a4a2b);
      band(vx + vw * 0.45, 7, 14, 0x3a2414);
      blob(vx + vw - 14, vy + 12, 9, 0x88633c);
      blob(vx + 12, vy + vh - 10, 7, 0x7a5733);
      break;
    case 3:  // open sea and a coast
      fill(0x153055);
      blob(vx + vw + 4, vy + vh / 2, 24, 0x6a4a2b);
      blob(vx + vw + 6, vy + vh / 2, 21, 0x2a4723);
      for (int i = 0; i < 4; ++i) rect(vx + 8 + i * 14, vy + 8 + i * 10, 8, 1.5, 0x4a6a90);
      break;
    case 4:  // factory plates, a shed and pipes
      fill(0x30343d);
      for (double gx = vx; gx < vx + vw; gx += 12) rect(gx, vy, 1, vh, 0x202229);
      rect(vx + 10, vy + 6, 30, 22, 0x4a505b);
      rect(vx, vy + vh - 14, vw, 5, 0x5a5450);
      break;
    case 5:  // ice field and its open crack
      fill(0x47576d);
      band(vx + vw * 0.5, 10, 7, 0x1e2e48);
      blob(vx + 14, vy + 12, 5, 0x5d6f86);
      blob(vx + vw - 16, vy + vh - 12, 6, 0x3d4b60);
      break;
    default:  // the fortress deck over the stars
      fill(0x07060e);
      for (int i = 0; i < 12; ++i) rect(vx + (i * 37) % int(vw), vy + (i * 23) % int(vh), 1, 1, 0x6a7090);
      rect(vx + vw * 0.2, vy, vw * 0.6, vh, 0x3e4452);
      for (double gy = vy + 6; gy < vy + vh; gy += 14) rect(vx + vw * 0.2 + 4, gy, vw * 0.6 - 8, 2, 0x1a1d26);
      break;
  }
  // Glass sheen across the window.
  cairo_pattern_t* g = cairo_pattern_create_linear(vx, vy, vx + vw, vy + vh);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.12);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  cairo_new_path(cr);
  PathRoundRect(cr, vx + 0.5, vy + 0.5, vw - 1, vh - 1, 3);
  cairo_set_line_width(cr, 1);
  SetColor(cr, pal::Ink);
  cairo_stroke(cr);
  static const char* kNames[6] = {"1  GREEN VALE", "2  RED WASTES", "3  OPEN SEA", "4  FOUNDRY", "5  FROST LINE",
                                  "6  CITADEL"};
  double size = FitSize(cr, kNames[stage - 1], 9 / 0.73, Font::Condensed, w - 12);
  DrawLabel(cr, kNames[stage - 1], x + w / 2, y + h - 15, size, Font::Condensed, Align::Center, pal::TextBlue,
            Hex(0x6aa8e8), 1.1);
}

void Border(cairo_t* cr) {
  // Metal side panels with a bevel around the play window.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 640, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.10, 0.11, 0.20);
  cairo_pattern_add_color_stop_rgb(g, 0.2, 0.16, 0.18, 0.30);
  cairo_pattern_add_color_stop_rgb(g, 0.8, 0.16, 0.18, 0.30);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.10, 0.11, 0.20);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Brushed lines across the metal.
  Rng rng(77);
  for (int i = 0; i < 160; ++i) {
    double y = rng.Range(0, 480), x = rng.Range(0, 640), len = rng.Range(20, 90);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, std::floor(y), len, 1);
    SetColor(cr, Hex(0x8090d0), 0.04);
    cairo_fill(cr);
  }
  // Left column: the name, the ship, a warning plate.
  const double lx = 8, lw = 104, rx = 528, rw = 104;
  // Both columns end at y 448: the frame-rate counter stands below the
  // right one at (572, 464).
  Plate(cr, lx, 8, lw, 100);
  Screws(cr, lx, 8, lw, 100);
  cairo_save(cr);
  cairo_translate(cr, lx + lw / 2, 56);
  double size = FitSize(cr, "KORVANE", 24 / 0.73, Font::Sans, 94);
  DrawLabel(cr, "KORVANE", 2, -8, size, Font::Sans, Align::Center, pal::Ink, pal::Ink, 2.5);
  DrawLabel(cr, "KORVANE", 0, -10, size, Font::Sans, Align::Center, pal::Fire1, pal::Fire3, 2.5);
  double tag = FitSize(cr, "SKY OF STEEL AND FIRE", 8 / 0.73, Font::Condensed, 92);
  DrawLabel(cr, "SKY OF STEEL AND FIRE", 0, 20, tag, Font::Condensed, Align::Center, pal::TextBlue, Hex(0x6aa8e8), 1.1);
  cairo_restore(cr);
  ShipPlate(cr, lx, 116, lw, 200);
  const double by = 324;
  Plate(cr, lx, by, lw, 124);
  Screws(cr, lx, by, lw, 124);
  // Engraved lines and hazard stripes on the lowest plate.
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    cairo_rectangle(cr, lx + 14, by + 18 + i * 12, lw - 28, 2);
    SetColor(cr, Hex(0x0e1020));
    cairo_fill(cr);
    cairo_rectangle(cr, lx + 14, by + 20 + i * 12, lw - 28, 1);
    SetColor(cr, Hex(0x3a4478));
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_rectangle(cr, lx + 10, by + 84, lw - 20, 14);
  cairo_clip(cr);
  for (int st = 0; st < 10; ++st) {
    cairo_new_path(cr);
    cairo_move_to(cr, lx + st * 14, by + 98);
    cairo_line_to(cr, lx + st * 14 + 7, by + 98);
    cairo_line_to(cr, lx + st * 14 + 21, by + 84);
    cairo_line_to(cr, lx + st * 14 + 14, by + 84);
    cairo_close_path(cr);
    SetColor(cr, pal::TextGold, 0.7);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Right column: the six skies of the campaign.
  for (int st = 1; st <= 6; ++st) StagePlate(cr, rx, 8 + (st - 1) * 74, rw, 70, st);
  // Bevel and cut-out of the play area (x 128..512, y 16..464). A dark
  // margin of four pixels between the field and the bevel keeps numbers
  // that end at the field's edge clear of the frame.
  cairo_new_path(cr);
  cairo_rectangle(cr, 118, 6, 404, 468);
  SetColor(cr, Hex(0x0a0c18));
  cairo_fill(cr);
  cairo_rectangle(cr, 122.5, 10.5, 395, 459);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex(0x5a70c0));
  cairo_stroke(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 128, 16, 384, 448);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void NameGrid(cairo_t* cr) {
  FrontBackground(cr);
  static const char* kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!?.0123456789-*";
  // Panel for the title, the name and the score (screen y 150..222).
  cairo_new_path(cr);
  PathRoundRect(cr, 40, 128, 304, 84, 6);
  SetColor(cr, Hex(0x0c1024), 0.85);
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0x4a6ab8));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The grid: cursor at screen (188 + 24 col, 248 + 24 row), character right of it.
  cairo_new_path(cr);
  PathRoundRect(cr, 50, 222, 298, 106, 6);
  SetColor(cr, Hex(0x0c1024), 0.85);
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0x4a6ab8));
  cairo_stroke(cr);
  for (int c = 0; c < 44; ++c) {
    int col = c % 11, row = c / 11;
    double x = 188 + 24 * col - kOx + 12, y = 248 + 24 * row - kOy;
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 0.5, y - 0.5, 13, 13);
    SetColor(cr, Hex(0x1a2450));
    cairo_fill(cr);
    std::string t = c < 41 ? std::string(1, kChars[c]) : c == 41 ? "_" : "END";
    Rgb top = c >= 42 ? pal::TextGold : pal::White, bottom = c >= 42 ? pal::Fire2 : pal::TextBlue;
    if (c == 42) {
      // Delete: a back-space key drawn small, so it does not read as a second
      // cursor arrow beside the real one.
      const double key[] = {x + 0.5, y + 6, x + 4, y + 1.5, x + 10, y + 1.5, x + 10, y + 10.5, x + 4, y + 10.5};
      cairo_new_path(cr);
      PathPolygon(cr, key, 5);
      SetColor(cr, pal::Ink);
      cairo_set_line_width(cr, 2.6);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
      SetColor(cr, pal::Fire2);
      cairo_fill(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, x + 4.5, y + 4);
      cairo_line_to(cr, x + 8.5, y + 8);
      cairo_move_to(cr, x + 8.5, y + 4);
      cairo_line_to(cr, x + 4.5, y + 8);
      cairo_set_line_width(cr, 1.5);
      SetColor(cr, pal::Ink);
      cairo_stroke(cr);
    } else if (c == 43) {
      // END starts a few pixels right of its cell so the cursor, which stands
      // just left of the cell, has room between the delete key and the word.
      double size = FitSize(cr, t, 9 / 0.73, Font::Condensed, 26);
      DrawLabel(cr, t, x + 1, y + 1.5, size, Font::Condensed, Align::Left, top, bottom, 1.2);
    } else {
      Text(cr, t, x + 6, y + 1.5, 9, Align::Center, top, bottom, 1.2);
    }
  }
}

void Page(Picture& p, const std::function<void(cairo_t*)>& fn) {
  InCell(p, 0, [&](cairo_t* cr) {
    cairo_translate(cr, -p.info->CellWidth / 2.0, -p.info->CellHeight / 2.0);
    fn(cr);
  });
}

}  // namespace

bool DrawScreenGroup(Picture& p) {
  const std::string& n = p.name;
  if (n == "waku") Page(p, Border);
  else if (n == "bg_title") Page(p, FrontBackground);
  else if (n == "bg_name") Page(p, NameGrid);
  else if (n == "menu_001") {
    Page(p, [](cairo_t* cr) {
      Logo(cr, 192, 90, 44);
      Text(cr, "SKY OF STEEL AND FIRE", 192, 150, 9, Align::Center, pal::TextBlue, Hex(0x6aa8e8), 1.2);
      const char* items[6] = {"START", "STAGE SELECT", "REPLAY", "RANKING", "OPTION", "QUIT"};
      for (int i = 0; i < 6; ++i) Item(cr, items[i], 284, 232 + 24 * i);
    });
  } else if (n == "menu_002") {
    Page(p, [](cairo_t* cr) {
      Title(cr, "STAGE SELECT", 140);
      Item(cr, "STAGE 1", 284, 232);
      Item(cr, "BACK", 284, 376);
    });
  } else if (n == "menu_003" || n == "menu_007") {
    bool saving = n == "menu_007";
    Page(p, [&](cairo_t* cr) {
      if (saving) FrontBackground(cr);
      Title(cr, saving ? "SAVE REPLAY" : "REPLAY", 130);
      // Column heads over the slot rows (name at 236, score 320..404, stage 452).
      double hy = 188 - kOy;
      Text(cr, "NAME", 236 - kOx, hy, 8, Align::Left, pal::TextGold, pal::Fire2, 1.2);
      Text(cr, "SCORE", 404 + 12 - kOx, hy, 8, Align::Right, pal::TextGold, pal::Fire2, 1.2);
      Text(cr, "ST", 452 + 6 - kOx, hy, 8, Align::Center, pal::TextGold, pal::Fire2, 1.2);
      Item(cr, saving ? "CANCEL" : "BACK", 164, 424);
    });
  } else if (n == "menu_004") {
    Page(p, [](cairo_t* cr) {
      Title(cr, "RANKING", 140);
      static const char* ranks[5] = {"1ST", "2ND", "3RD", "4TH", "5TH"};
      double hy = 206 - kOy;
      Text(cr, "NAME", 226 - kOx, hy, 8, Align::Left, pal::TextGold, pal::Fire2, 1.2);
      Text(cr, "SCORE", 392 - kOx, hy, 8, Align::Right, pal::TextGold, pal::Fire2, 1.2);
      Text(cr, "ST", 446 - kOx, hy, 8, Align::Center, pal::TextGold, pal::Fire2, 1.2);
      for (int k = 0; k < 5; ++k) {
        double y = 232 + 36 * k;
        cairo_new_path(cr);
        PathRoundRect(cr, 160 - kOx, y - kOy - 5, 300, 22, 4);
        SetColor(cr, Hex(0x1a2450), 0.55);
        cairo_fill(cr);
        Text(cr, ranks[k], 168 - kOx, y - kOy + 1, 10, Align::Left, pal::TextGold, pal::Fire2);
      }
    });
  } else if (n == "menu_005") {
    Page(p, [](cairo_t* cr) {
      Title(cr, "OPTION", 140);
      const char* items[7] = {"SHOT", "PAUSE", "MUSIC", "EFFECT", "SCREEN", "DEFAULT", "BACK"};
      for (int i = 0; i < 7; ++i) Item(cr, items[i], 224, 232 + 24 * i);
    });
  } else if (n == "menu_006") {
    Page(p, [](cairo_t* cr) {
      Title(cr, "REPLAY STAGE", 140);
      Item(cr, "BACK", 284, 376);
    });
  } else {
    return false;
  }
  return true;
}
