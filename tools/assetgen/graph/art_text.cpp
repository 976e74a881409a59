// Glyph sets, labels, captions and the ending roll.
#include <algorithm>
#include <cmath>

#include "frontend/button_names.h"
#include "gen.h"

namespace {

// The name characters in grid order: 0..25 letters, 26..40 signs and digits,
// 41 the mark left in an emptied position.
const char* const kNameChars[41] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                    "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "!", "?",
                                    ".", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "*"};

// Text whose capitals fill a box of height h, left-aligned at x (or centred).
void BoxText(cairo_t* cr, const std::string& t, double x, double y, double h, double maxW, Font f, Align a,
             Rgb top, Rgb bottom, double outline = 1.5, double alpha = 1.0) {
  double size = (h - outline) / 0.73;
  size = FitSize(cr, t, size, f, maxW - outline * 2);
  double capH = size * 0.73;
  DrawLabel(cr, t, x, y + (h - capH) / 2, size, f, a, top, bottom, outline, alpha);
}

// A one-cell label picture: text filling its height, left-aligned.
void Label(Picture& p, const std::string& t, Rgb top, Rgb bottom, Font f = Font::Sans) {
  double w = p.info->CellWidth, h = p.info->CellHeight;
  InCell(p, 0, [&](cairo_t* cr) { BoxText(cr, t, -w / 2 + 1.5, -h / 2 + 1, h - 2, w - 2, f, Align::Left, top, bottom); });
}

void BigCaption(Picture& p, const std::string& t, Rgb top, Rgb bottom) {
  double w = p.info->CellWidth, h = p.info->CellHeight;
  InCell(p, 0, [&](cairo_t* cr) {
    BoxText(cr, t, 0, -h / 2 + 6, h - 12, w - 8, Font::Sans, Align::Center, top, bottom, 3);
    // Thin rules above and below.
    for (int s = -1; s <= 1; s += 2) {
      cairo_new_path(cr);
      cairo_rectangle(cr, -w / 2 + 10, s * (h / 2 - 3) - 1, w - 20, 2);
      SetColor(cr, bottom, 0.8);
      cairo_fill(cr);
    }
  });
}

// 12 x 12 glyph cells of one string each.
void GlyphRow(Picture& p, const char* const* glyphs, int count, Rgb top, Rgb bottom) {
  ForEachCell(p, [&](cairo_t* cr, int c) {
    if (c >= count || glyphs[c][0] == 0) return;
    // One pixel clear on the right: the last digit of a right-aligned number
    // ends at the play area's edge and must not touch the frame.
    BoxText(cr, glyphs[c], -0.5, -5.5, 11, 11, Font::Mono, Align::Center, top, bottom, 1.2);
  });
}

// Caption animation over n cells: letters wipe in, hold, then fade out.
void CaptionAnim(Picture& p, const std::string& t, Rgb top, Rgb bottom) {
  int n = p.info->CellCount;
  double w = p.info->CellWidth, h = p.info->CellHeight;
  int appear = n / 4, fade = n / 4;
  ForEachCell(p, [&](cairo_t* cr, int c) {
    double alpha = 1, reveal = 1, flash = 0;
    if (c < appear) {
      reveal = (c + 1.0) / appear;
      flash = 1 - reveal;
    } else if (c >= n - fade) {
      alpha = 1 - (c - (n - fade) + 1.0) / (fade + 1);
    }
    cairo_save(cr);
    cairo_rectangle(cr, -w / 2, -h / 2, w * reveal, h);
    cairo_clip(cr);
    BoxText(cr, t, 0, -h / 2 + 0.5, h - 1, w - 2, Font::Sans, Align::Center, Mix(top, pal::White, flash),
            Mix(bottom, pal::White, flash), 1.5, alpha);
    cairo_restore(cr);
    if (c < appear) {  // bright edge that sweeps the text in
      double x = -w / 2 + w * reveal;
      cairo_new_path(cr);
      cairo_rectangle(cr, x - 2, -h / 2, 2, h);
      SetColor(cr, pal::White, 0.9);
      cairo_fill(cr);
    }
  });
}

// A stage banner over n cells: a dark plate opens from the middle, the
// stage's number lands in its gold tab and the name wipes in after it, it
// holds, then the whole banner fades.
void StageBanner(Picture& p, int stage) {
  static const char* const kNames[6] = {"GREEN VALE", "RED WASTES", "OPEN SEA", "FOUNDRY", "FROST LINE", "CITADEL"};
  int n = p.info->CellCount;
  double w = p.info->CellWidth, h = p.info->CellHeight;
  int appear = n / 4, fade = n / 4;
  ForEachCell(p, [&](cairo_t* cr, int c) {
    double open = std::min(1.0, (c + 1.0) / (appear * 0.5));
    double reveal = c < appear ? std::clamp((c + 1.0 - appear * 0.4) / (appear * 0.6), 0.0, 1.0) : 1.0;
    double alpha = c >= n - fade ? 1 - (c - (n - fade) + 1.0) / (fade + 1) : 1.0;
    // The plate, opening from the centre.
    double pw = w * open;
    cairo_new_path(cr);
    cairo_rectangle(cr, -pw / 2, -h / 2, pw, h);
    SetColor(cr, Hex(0x0c1024), 0.9 * alpha);
    cairo_fill(cr);
    for (int e = -1; e <= 1; e += 2) {
      cairo_new_path(cr);
      cairo_rectangle(cr, -pw / 2, e > 0 ? h / 2 - 1 : -h / 2, pw, 1);
      SetColor(cr, pal::TextGold, 0.9 * alpha);
      cairo_fill(cr);
    }
    if (open < 1) return;
    // The number's tab at the left end.
    double tab = 13;
    cairo_new_path(cr);
    cairo_rectangle(cr, -w / 2, -h / 2, tab, h);
    SetColor(cr, Mix(pal::TextGold, pal::White, c < appear ? 1 - reveal : 0), alpha);
    cairo_fill(cr);
    BoxText(cr, std::to_string(stage), -w / 2 + tab / 2, -h / 2 + 1.5, h - 3, tab, Font::Sans, Align::Center,
            pal::Ink, pal::Ink, 0, alpha);
    cairo_save(cr);
    cairo_rectangle(cr, -w / 2 + tab, -h / 2, (w - tab) * reveal, h);
    cairo_clip(cr);
    BoxText(cr, kNames[stage - 1], tab / 2, -h / 2 + 1.5, h - 3, w - tab - 4, Font::Condensed, Align::Center,
            pal::White, pal::TextBlue, 1.2, alpha);
    cairo_restore(cr);
    if (c < appear && reveal < 1) {  // the bright edge that sweeps the name in
      double x = -w / 2 + tab + (w - tab) * reveal;
      cairo_new_path(cr);
      cairo_rectangle(cr, x - 2, -h / 2 + 1, 2, h - 2);
      SetColor(cr, pal::White, 0.9);
      cairo_fill(cr);
    }
  });
}

void Panel(cairo_t* cr, double x, double y, double w, double h, double alpha) {
  cairo_new_path(cr);
  PathRoundRect(cr, x, y, w, h, 6);
  SetColor(cr, Hex(0x0c1024), alpha);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetColor(cr, Hex(0x4a6ab8));
  cairo_stroke(cr);
  cairo_new_path(cr);
  PathRoundRect(cr, x + 3, y + 3, w - 6, h - 6, 4);
  cairo_set_line_width(cr, 1);
  SetColor(cr, Hex(0x27346a));
  cairo_stroke(cr);
}

// Tally window: rows at picture y 48, 72, 96 and the total at 132.
void BonusWindow(Picture& p) {
  InCell(p, 0, [](cairo_t* cr) {
    cairo_translate(cr, -176, -80);
    Panel(cr, 2, 2, 348, 156, 0.85);
    BoxText(cr, "STAGE CLEAR", 176, 14, 18, 300, Font::Sans, Align::Center, pal::TextGold, pal::Fire2, 2);
    auto row = [&](const char* t, double y) {
      BoxText(cr, t, 18, y, 11, 190, Font::Sans, Align::Left, pal::TextBlue, Hex(0x6aa8e8), 1.3);
    };
    row("STAGE BONUS", 48);
    row("SHIPS", 72);
    row("NO MISS BONUS", 96);
    BoxText(cr, "x", 300, 72, 10, 12, Font::Sans, Align::Center, pal::White, pal::White, 1.2);
    cairo_new_path(cr);
    cairo_rectangle(cr, 18, 120, 316, 2);
    SetColor(cr, Hex(0x4a6ab8));
    cairo_fill(cr);
    BoxText(cr, "TOTAL", 18, 132, 12, 190, Font::Sans, Align::Left, pal::TextGold, pal::Fire2, 1.5);
  });
}

// The arrow keeps to the side it points to, leaving a gap on its back side
// where a character of the name grid ends right beside the cursor's cell.
void Arrow(Picture& p, int dir) {
  InCell(p, 0, [&](cairo_t* cr) {
    cairo_scale(cr, dir, 1);
    // A bold pointer filling the cell but its back column.
    Glow(cr, 0.5, 0, 6, pal::Fire2, 0.45);
    const double pts[] = {5.2, 0, -4.4, -5.4, -2.0, 0, -4.4, 5.4};
    ShadeShape(cr, [&](cairo_t* c) { PathPolygon(c, pts, 4); }, MakeRamp(pal::TextGold), 1.4, 1.3);
  });
}

void EndingRoll(Picture& p) {
  static const char* kLines[16] = {
      "KORVANE",         "- STAFF -",      "GAME DESIGN",      "THE KORVANE TEAM",
      "PROGRAMMING",     "ENGINE AND SCRIPTS", "GRAPHICS",     "PIXELS AND EXPLOSIONS",
      "SOUND AND MUSIC", "SYNTHS AND DRUMS", "STAGE DESIGN",   "SIX SKIES, SIX BOSSES",
      "SPECIAL THANKS",  "EVERY PILOT WHO FLEW", "THANK YOU FOR PLAYING", "THE END"};
  // Lines that glide in from the left come to rest with their centre at
  // x 291, those from the right at 349 (the last two meet at 320): each
  // line's text is centred on the screen's 320 inside its cell, so the upper
  // and lower strips read as one column.
  static const int kShift[16] = {29, -29, 29, -29, 29, 29, 29, 29, -29, -29, 29, -29, 29, -29, 0, 0};
  ForEachCell(p, [&](cairo_t* cr, int c) {
    bool head = c == 0 || c == 1 || c == 15 || (c >= 2 && c <= 12 && c % 2 == 0) || c == 14;
    Rgb top = head ? pal::TextGold : pal::TextBlue, bottom = head ? pal::Fire2 : Hex(0x6aa8e8);
    double room = 284 - 2 * std::abs(kShift[c]);
    BoxText(cr, kLines[c], kShift[c], -7, c == 0 || c == 15 ? 14 : 11, room, Font::Sans, Align::Center, top, bottom, 1.5);
  });
}

}  // namespace

bool DrawTextGroup(Picture& p) {
  const std::string& n = p.name;
  static const char* kDigits[11] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ""};
  if (n == "font_001") GlyphRow(p, kDigits, 11, pal::White, pal::TextBlue);
  else if (n == "font_002") GlyphRow(p, kDigits, 11, pal::TextDim, Darker(pal::TextDim, 0.3));
  else if (n == "font_003") {
    GlyphRow(p, kNameChars, 41, pal::White, pal::TextGold);
    InCell(p, 41, [](cairo_t* cr) {  // emptied position: a small bar
      cairo_new_path(cr);
      cairo_rectangle(cr, -4, 2, 8, 3);
      SetColor(cr, pal::Ink);
      cairo_fill(cr);
      cairo_rectangle(cr, -3, 2.5, 6, 2);
      SetColor(cr, pal::TextDim);
      cairo_fill(cr);
    });
  } else if (n == "font_stage") {
    ForEachCell(p, [&](cairo_t* cr, int c) {
      BoxText(cr, "STAGE " + std::to_string(c + 1), -41, -6, 12, 82, Font::Sans, Align::Left, pal::White, pal::TextBlue);
    });
  } else if (n == "font_screen") {
    static const char* kModes[4] = {"ASK AT START", "WINDOW 640x480", "WINDOW 1280x960", "FULL SCREEN"};
    ForEachCell(p, [&](cairo_t* cr, int c) {
      BoxText(cr, kModes[c], -81, -6, 12, 162, Font::Sans, Align::Left, pal::White, pal::TextBlue);
    });
  } else if (n == "font_005") {
    ForEachCell(p, [&](cairo_t* cr, int c) {
      BoxText(cr, "B" + std::to_string(c + 1), 0, -6, 12, 24, Font::Condensed, Align::Center, pal::White, pal::TextGold);
    });
  } else if (n == "font_pad" || n == "font_key") {
    // Left-aligned from the cell's left edge, where the page puts a
    // button's name; the longer names in the condensed face.
    const bool pad = n == "font_pad";
    ForEachCell(p, [&](cairo_t* cr, int c) {
      const std::string label = pad ? kPadButtonNames[c] : kKeyLabels[c];
      const double w = p.info->CellWidth;
      BoxText(cr, label, -w / 2 + 1, -6, 12, w - 2, label.size() > 2 ? Font::Condensed : Font::Sans, Align::Left,
              pal::White, pal::TextGold);
    });
  } else if (n == "font_rank") {
    static const char* kRanks[5] = {"1ST", "2ND", "3RD", "4TH", "5TH"};
    ForEachCell(p, [&](cairo_t* cr, int c) {
      BoxText(cr, kRanks[c], -17, -6, 12, 36, Font::Sans, Align::Left, pal::TextGold, pal::Fire2);
    });
  } else if (n == "font_name_002") {
    ForEachCell(p, [&](cairo_t* cr, int c) {  // a caret under position c of five
      for (int i = 0; i < 5; ++i) {
        double x = -30 + 12 * i;
        cairo_new_path(cr);
        if (i == c) {
          cairo_rectangle(cr, x + 1, -1, 10, 4);
          SetColor(cr, pal::Ink);
          cairo_fill(cr);
          cairo_rectangle(cr, x + 2, 0, 8, 2);
          SetColor(cr, pal::TextGold);
        } else {
          cairo_rectangle(cr, x + 4, 0, 4, 2);
          SetColor(cr, pal::TextDim, 0.8);
        }
        cairo_fill(cr);
      }
    });
  } else if (n == "font_all") Label(p, "ALL", pal::TextGold, pal::Fire3);
  else if (n == "font_load") {
    // Drawn at (16, 16): on a restart the border is already loaded and covers
    // everything left of the play area, so the text stands at its right end,
    // inside the play area, where both the first boot and a restart show it.
    double w = p.info->CellWidth, h = p.info->CellHeight;
    InCell(p, 0, [&](cairo_t* cr) {
      // A plate across the top of the field: gold rules, the word, and a
      // row of hazard slants running out to its right end.
      double x0 = w / 2 - 190, x1 = w / 2 - 2;
      cairo_new_path(cr);
      PathRoundRect(cr, x0, -h / 2 + 1, x1 - x0, h - 2, 3);
      SetColor(cr, Hex(0x0c1024), 0.95);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1);
      SetColor(cr, Hex(0x4a6ab8));
      cairo_stroke(cr);
      for (int e = -1; e <= 1; e += 2) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x0 + 4, e * (h / 2 - 4) - 0.5, x1 - x0 - 8, 1);
        SetColor(cr, pal::TextGold, 0.8);
        cairo_fill(cr);
      }
      BoxText(cr, "LOADING", x0 + 8, -h / 2 + 6, h - 12, 90, Font::Sans, Align::Left, pal::White, pal::TextBlue, 1.2);
      cairo_save(cr);
      cairo_rectangle(cr, x0 + 100, -h / 2 + 7, x1 - x0 - 108, h - 14);
      cairo_clip(cr);
      for (int i = 0; i < 14; ++i) {
        double sx = x0 + 100 + i * 8;
        cairo_new_path(cr);
        cairo_move_to(cr, sx, h / 2 - 7);
        cairo_line_to(cr, sx + 4, h / 2 - 7);
        cairo_line_to(cr, sx + 14, -h / 2 + 7);
        cairo_line_to(cr, sx + 10, -h / 2 + 7);
        cairo_close_path(cr);
        SetColor(cr, pal::TextGold, 0.75);
        cairo_fill(cr);
      }
      cairo_restore(cr);
    });
  }
  else if (n == "font_fps") Label(p, "FPS", pal::TextBlue, Hex(0x6aa8e8));
  else if (n == "font_sco") Label(p, "SCORE", pal::White, pal::TextBlue, Font::Condensed);
  else if (n == "font_hi-") Label(p, "HI", pal::TextGold, pal::Fire2, Font::Condensed);
  else if (n == "font_prc") Label(p, "PRACTICE", pal::BulletGreen, Hex(0x3aa82a));
  else if (n == "font_rep") Label(p, "REPLAY", pal::BulletPink, Hex(0xb02a7a));
  else if (n == "font_gam") BigCaption(p, "GAME OVER", pal::White, pal::BulletPink);
  else if (n == "font_pau") BigCaption(p, "PAUSE", pal::White, pal::TextBlue);
  else if (n == "font_bonus") BonusWindow(p);
  else if (n == "cor_001") Arrow(p, 1);
  else if (n == "cor_002") Arrow(p, -1);
  else if (n == "font_name_001" || n == "font_name_003") {
    InCell(p, 0, [&](cairo_t* cr) {
      BoxText(cr, n == "font_name_001" ? "ENTER YOUR NAME" : "NAME YOUR REPLAY", 0, -9, 18, 260, Font::Sans,
              Align::Center, pal::TextGold, pal::Fire2, 2);
    });
  } else if (n == "font_rep_001") {
    InCell(p, 0, [](cairo_t* cr) {
      cairo_translate(cr, -72, -40);
      Panel(cr, 1, 1, 142, 78, 0.95);
      BoxText(cr, "SAVE REPLAY?", 72, 10, 12, 130, Font::Sans, Align::Center, pal::TextGold, pal::Fire2);
      BoxText(cr, "YES", 52, 36, 12, 80, Font::Sans, Align::Left, pal::White, pal::TextBlue);
      BoxText(cr, "NO", 52, 60, 12, 80, Font::Sans, Align::Left, pal::White, pal::TextBlue);
      // The cursor is drawn before this picture, at (284, 240) and (284, 264)
      // on the screen: its two cells are left open so it shows through.
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      for (int row = 0; row < 2; ++row) {
        cairo_rectangle(cr, 36, 36 + 24 * row, 12, 12);
        cairo_fill(cr);
      }
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    });
  } else if (n == "font_rep_002") {
    InCell(p, 0, [](cairo_t* cr) {
      cairo_translate(cr, -128, -40);
      Panel(cr, 1, 1, 254, 78, 0.95);
      BoxText(cr, "THIS REPLAY IS TOO LONG", 128, 10, 11, 240, Font::Sans, Align::Center, pal::BulletPink, Hex(0xb02a7a));
      BoxText(cr, "AND CANNOT BE SAVED", 128, 28, 11, 240, Font::Sans, Align::Center, pal::BulletPink, Hex(0xb02a7a));
      BoxText(cr, "OK", 108, 60, 12, 60, Font::Sans, Align::Left, pal::White, pal::TextBlue);
    });
  } else if (n == "font_rep_003" || n == "font_rep_004" || n == "font_rep_005") {
    InCell(p, 0, [&](cairo_t* cr) {
      cairo_translate(cr, -156, -6);
      cairo_new_path(cr);
      PathRoundRect(cr, 20, 0, 290, 12, 3);
      SetColor(cr, Hex(0x1a2450), 0.6);
      cairo_fill(cr);
      BoxText(cr, "#", 22, 0, 11, 12, Font::Sans, Align::Left, pal::TextDim, pal::TextDim, 1);
      if (n == "font_rep_004")
        BoxText(cr, "- EMPTY -", 72, 0, 11, 200, Font::Sans, Align::Left, pal::TextDim, Darker(pal::TextDim, 0.3), 1);
      if (n == "font_rep_005")
        BoxText(cr, "- EMPTY -", 72, 0, 11, 200, Font::Sans, Align::Left, pal::BulletGreen, Hex(0x3aa82a), 1);
    });
  } else if (n.compare(0, 9, "ef_stage_") == 0) {
    StageBanner(p, n.back() - '0');
  } else if (n == "ed_comp") {
    CaptionAnim(p, "ALL MISSIONS COMPLETE", pal::White, pal::TextGold);
  } else if (n == "ed_roll") {
    EndingRoll(p);
  } else if (n == "ed_bg") {
    InCell(p, 0, [](cairo_t* cr) {  // letterbox band for the ending
      cairo_rectangle(cr, -192, -16, 384, 32);
      SetColor(cr, Hex(0x06070e));
      cairo_fill(cr);
      for (int s = -1; s <= 1; s += 2) {
        cairo_rectangle(cr, -192, s * 14 - 1, 384, 2);
        SetColor(cr, Hex(0x4a6ab8));
        cairo_fill(cr);
      }
    });
  } else {
    return false;
  }
  return true;
}
