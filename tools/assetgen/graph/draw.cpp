// Colours, cells, shading and path helpers shared by every group.
#include <cmath>

#include "gen.h"

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighter(Rgb c, double t) { return Mix(c, Hex(0xffffff), t); }
Rgb Darker(Rgb c, double t) { return Mix(c, pal::Ink, t); }
void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

Ramp MakeRamp(Rgb base) {
  return {Darker(base, 0.6), Darker(base, 0.32), base, Lighter(base, 0.38)};
}

uint32_t HashString(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

void CellOrigin(const SheetInfo& s, int cell, double* x, double* y) {
  *x = (cell % s.Columns) * s.CellWidth;
  *y = (cell / s.Columns) * s.CellHeight;
}

void InCell(Picture& p, int cell, const std::function<void(cairo_t*)>& fn) {
  const SheetInfo& s = *p.info;
  double x, y;
  CellOrigin(s, cell, &x, &y);
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, s.CellWidth, s.CellHeight);
  cairo_clip(cr);
  cairo_translate(cr, x + s.CellWidth / 2.0, y + s.CellHeight / 2.0);
  fn(cr);
  cairo_restore(cr);
}

void ForEachCell(Picture& p, const CellFn& fn) {
  for (int c = 0; c < p.info->CellCount; ++c) InCell(p, c, [&](cairo_t* cr) { fn(cr, c); });
}

void CopyCell(Picture& p, int from, int to) {
  const SheetInfo& s = *p.info;
  double fx, fy, tx, ty;
  CellOrigin(s, from, &fx, &fy);
  CellOrigin(s, to, &tx, &ty);
  cairo_surface_flush(p.surface);
  unsigned char* data = cairo_image_surface_get_data(p.surface);
  int stride = cairo_image_surface_get_stride(p.surface);
  for (int row = 0; row < s.CellHeight; ++row) {
    uint32_t* src = reinterpret_cast<uint32_t*>(data + (int(fy) + row) * stride) + int(fx);
    uint32_t* dst = reinterpret_cast<uint32_t*>(data + (int(ty) + row) * stride) + int(tx);
    for (int col = 0; col < s.CellWidth; ++col) dst[col] = src[col];
  }
  cairo_surface_mark_dirty(p.surface);
}

void FlashCopy(Picture& p, int from, int to) {
  const SheetInfo& s = *p.info;
  double fx, fy, tx, ty;
  CellOrigin(s, from, &fx, &fy);
  CellOrigin(s, to, &tx, &ty);
  cairo_surface_flush(p.surface);
  unsigned char* data = cairo_image_surface_get_data(p.surface);
  int stride = cairo_image_surface_get_stride(p.surface);
  // Premultiplied ARGB: a short brightening, not a bleach. Every colour moves
  // part of the way toward a warm light: dark tones a little toward a warm
  // white (a lift), light tones further and toward a warm cream (a tint), so
  // the hit still shows on pale steel where a lift alone barely changes it.
  // Outlines stay dark, the hull keeps its hues, and the alpha is kept so the
  // silhouette stays the same (assetgen_graph --check-flash measures it).
  for (int row = 0; row < s.CellHeight; ++row) {
    uint32_t* src = reinterpret_cast<uint32_t*>(data + (int(fy) + row) * stride) + int(fx);
    uint32_t* dst = reinterpret_cast<uint32_t*>(data + (int(ty) + row) * stride) + int(tx);
    for (int col = 0; col < s.CellWidth; ++col) {
      uint32_t v = src[col];
      int a = v >> 24;
      int r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
      int lum = a > 0 ? (r * 3 + g * 6 + b) * 255 / (10 * a) : 0;  // 0..255, straight
      if (lum > 255) lum = 255;
      // Target at full alpha: warm white (255, 240, 200) for dark tones,
      // a warm cream (255, 236, 150) for light ones, its green kept high so
      // pale tones get warmer without getting darker; then scaled to this alpha.
      int tr = a, tg = a * (240 - lum * 4 / 255) / 255, tb = a * (200 - lum * 50 / 255) / 255;
      int t = 20 + lum * 108 / 255;  // out of 256: 8% .. 50%
      r = r + (tr - r) * t / 256;
      g = g + (tg - g) * t / 256;
      b = b + (tb - b) * t / 256;
      dst[col] = (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    }
  }
  cairo_surface_mark_dirty(p.surface);
}

void ShadeShape(cairo_t* cr, const PathFn& shape, const Ramp& ramp, double rim, double outline) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  SetColor(cr, ramp.light);
  cairo_paint(cr);
  // Base: the shape moved down-right, so a lit rim stays on the upper left.
  cairo_save(cr);
  cairo_translate(cr, rim, rim);
  cairo_new_path(cr);
  shape(cr);
  cairo_restore(cr);
  SetColor(cr, ramp.base);
  cairo_fill(cr);
  // Shadow: everything outside the shape moved up-left, a rim on the lower right.
  cairo_new_path(cr);
  cairo_rectangle(cr, -4000, -4000, 8000, 8000);
  cairo_save(cr);
  cairo_translate(cr, -rim * 1.2, -rim * 1.2);
  shape(cr);
  cairo_restore(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColor(cr, ramp.shadow);
  cairo_fill(cr);
  cairo_restore(cr);
  if (outline > 0) OutlineShape(cr, shape, outline);
}

void OutlineShape(cairo_t* cr, const PathFn& shape, double width) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  SetColor(cr, pal::Ink);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DropShadow(cairo_t* cr, const PathFn& shape, double dx, double dy, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  cairo_new_path(cr);
  shape(cr);
  SetColor(cr, pal::Ink, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
  if (r <= 0) return;
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.45, c.r, c.g, c.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_save(cr);
  cairo_set_source(cr, g);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(g);
}

void Lamp(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r + 1.2, 0, 2 * M_PI);
  SetColor(cr, pal::Ink);
  cairo_fill(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  SetColor(cr, c);
  cairo_fill(cr);
  cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.4, 0, 2 * M_PI);
  SetColor(cr, Lighter(c, 0.8));
  cairo_fill(cr);
}

void PathPolygon(cairo_t* cr, const double* xy, int points) {
  cairo_move_to(cr, xy[0], xy[1]);
  for (int i = 1; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
  cairo_close_path(cr);
}

void PathMirrored(cairo_t* cr, const double* xy, int points) {
  // xy is the right half from top to bottom; the left half is mirrored back up.
  cairo_move_to(cr, xy[0], xy[1]);
  for (int i = 1; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
  for (int i = points - 1; i >= 0; --i) cairo_line_to(cr, -xy[2 * i], xy[2 * i + 1]);
  cairo_close_path(cr);
}

void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void PathEllipse(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}
