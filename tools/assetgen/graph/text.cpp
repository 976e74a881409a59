// Text through FreeType and cairo-ft with the DejaVu fonts from Debian.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>

#include "gen.h"

namespace {

struct FontSource {
  const char* file;
  const char* package;  // the Debian package that brings it
};

FontSource FontFileOf(Font f) {
  switch (f) {
    case Font::Sans: return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"};
    case Font::Condensed:
      return {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", "fonts-dejavu-extra"};
    case Font::Mono: return {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", "fonts-dejavu-core"};
    case Font::Serif:
      return {"/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf", "fonts-dejavu-extra"};
  }
  return {"", ""};
}

// One FreeType library and face set per thread: faces are not shared.
struct FontSet {
  FT_Library lib = nullptr;
  cairo_font_face_t* faces[4] = {};
  ~FontSet() {
    for (auto*& f : faces)
      if (f) cairo_font_face_destroy(f);
  }
};
thread_local FontSet tFonts;

cairo_font_face_t* Face(Font f) {
  int i = static_cast<int>(f);
  if (tFonts.faces[i]) return tFonts.faces[i];
  if (!tFonts.lib && FT_Init_FreeType(&tFonts.lib) != 0) {
    std::fprintf(stderr, "assetgen_graph: FreeType failed to start\n");
    std::exit(1);
  }
  FT_Face face;
  const FontSource source = FontFileOf(f);
  if (FT_New_Face(tFonts.lib, source.file, 0, &face) != 0) {
    std::fprintf(stderr, "assetgen_graph: cannot open %s (package %s)\n", source.file, source.package);
    std::exit(1);
  }
  tFonts.faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
  return tFonts.faces[i];
}

void Select(cairo_t* cr, double size, Font font) {
  cairo_set_font_face(cr, Face(font));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* o = cairo_font_options_create();
  // Unhinted glyphs and unrounded metrics let the advance width grow in proportion to the size,
  // which FitSize relies on.
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

}  // namespace

double LabelWidth(cairo_t* cr, const std::string& text, double size, Font font) {
  cairo_save(cr);
  Select(cr, size, font);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_restore(cr);
  return e.x_advance;
}

// One division is enough because width follows size: a label 200 wide at size 40 with room for 150
// gets size 30.
double FitSize(cairo_t* cr, const std::string& text, double size, Font font, double maxWidth) {
  double w = LabelWidth(cr, text, size, font);
  return w > maxWidth ? size * maxWidth / w : size;
}

void DrawLabel(cairo_t* cr, const std::string& text, double x, double y, double size, Font font,
               Align align, Rgb top, Rgb bottom, double outline, double alpha) {
  cairo_save(cr);
  Select(cr, size, font);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double w = e.x_advance;
  double left = align == Align::Left ? x : align == Align::Center ? x - w / 2 : x - w;
  // Capital letters fill the box: place the cap height (about 0.73 em) at y.
  double capTop = size * 0.73;
  double base = y + capTop;
  cairo_new_path(cr);
  cairo_move_to(cr, left, base);
  cairo_text_path(cr, text.c_str());
  if (outline > 0) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke is centred on the glyph edge and the fill is painted over its inner half, so
    // twice the width leaves the full outline outside.
    cairo_set_line_width(cr, outline * 2);
    SetColor(cr, pal::Ink, alpha);
    cairo_stroke_preserve(cr);
  }
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + capTop);
  // Two stops at 0.5 make a hard edge at half the cap height: for size 100 and y 0 it lies at
  // 36.5.
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.5, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.5, bottom.r, bottom.g, bottom.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  (void)fe;
}
