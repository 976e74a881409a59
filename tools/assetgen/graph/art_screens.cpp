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

void Border(cairo_t* cr) {
  // Metal side panels with rivets and a bevel around the play window.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 640, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.10, 0.11, 0.20);
  cairo_pattern_add_color_stop_rgb(g, 0.2, 0.16, 0.18, 0.30);
  cairo_pattern_add_color_stop_rgb(g, 0.8, 0.16, 0.18, 0.30);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.10, 0.11, 0.20);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Panel plates.
  for (int side = 0; side < 2; ++side) {
    double x0 = side == 0 ? 8 : 520;
    for (int k = 0; k < 4; ++k) {
      double y0 = 24 + k * 112;
      cairo_new_path(cr);
      PathRoundRect(cr, x0, y0, 112, 100, 6);
      SetColor(cr, Hex(0x1d2140));
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 2);
      SetColor(cr, Hex(0x323a6a));
      cairo_stroke(cr);
      for (int r = 0; r < 4; ++r) {
        double rx = x0 + (r % 2 ? 104 : 8), ry = y0 + (r / 2 ? 92 : 8);
        Lamp(cr, rx, ry, 1.6, Hex(0x6a78b0));
      }
      // Hazard stripes on the lowest plates.
      if (k == 3) {
        cairo_save(cr);
        cairo_rectangle(cr, x0 + 10, y0 + 70, 92, 14);
        cairo_clip(cr);
        for (int s = 0; s < 10; ++s) {
          cairo_new_path(cr);
          cairo_move_to(cr, x0 + s * 14, y0 + 84);
          cairo_line_to(cr, x0 + s * 14 + 7, y0 + 84);
          cairo_line_to(cr, x0 + s * 14 + 21, y0 + 70);
          cairo_line_to(cr, x0 + s * 14 + 14, y0 + 70);
          cairo_close_path(cr);
          SetColor(cr, pal::TextGold, 0.8);
          cairo_fill(cr);
        }
        cairo_restore(cr);
      }
    }
  }
  // The name on the left panel, a tag line under it.
  cairo_save(cr);
  cairo_translate(cr, 64, 74);
  double size = FitSize(cr, "KORVANE", 24 / 0.73, Font::Sans, 104);
  DrawLabel(cr, "KORVANE", 2, -8, size, Font::Sans, Align::Center, pal::Ink, pal::Ink, 2.5);
  DrawLabel(cr, "KORVANE", 0, -10, size, Font::Sans, Align::Center, pal::Fire1, pal::Fire3, 2.5);
  DrawLabel(cr, "SHOOTING", 0, 16, 11, Font::Sans, Align::Center, pal::TextBlue, Hex(0x6aa8e8), 1.2);
  cairo_restore(cr);
  // Bevel and cut-out of the play area (x 128..512, y 16..464).
  // A dark margin of four pixels between the field and the bevel keeps
  // numbers that end at the field's edge clear of the frame.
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
