// The game's icon for desktops and menus: the player's fighter, nose up,
// climbing through a spray of enemy bullets on a dark rounded badge. Drawn in
// a 64-unit square and scaled to each size, so every size is the same
// picture; the smallest sizes leave out the bullets, which would only blur.
#include <cairo.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "gen.h"

namespace {

// Right half of the hull, nose first; wings and fins as in the game's sprite,
// a little broader so the shape reads at 16 pixels.
const double kHull[] = {0, -22, 3, -17, 4.5, -8, 6.5, -3, 9, 0, 20, 8, 21, 13, 12, 13, 8, 17, 5, 20, 0, 18};
const double kWing[] = {7, -1, 20, 8, 21, 13, 12, 13, 8, 9};

void DrawBadge(cairo_t* cr) {
  cairo_new_path(cr);
  PathRoundRect(cr, 2, 2, 60, 60, 12);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 2, 0, 62);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.10, 0.12, 0.30);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.03, 0.03, 0.09);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  cairo_set_line_width(cr, 2);
  SetColor(cr, pal::Ink);
  cairo_stroke(cr);
}

void DrawBullets(cairo_t* cr) {
  // A fan from the top of the badge, as the bosses fire them.
  const double at[][3] = {{14, 14, 0}, {25, 9, 1}, {39, 9, 1}, {50, 14, 0}, {9, 27, 1}, {55, 27, 1}};
  for (const auto& b : at) {
    const Rgb c = b[2] > 0 ? pal::BulletPink : pal::BulletCyan;
    Glow(cr, b[0], b[1], 5.5, c, 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, b[0], b[1], 2.3, 0, 2 * 3.14159265358979);
    SetColor(cr, pal::White);
    cairo_fill(cr);
  }
}

void DrawFighter(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 32, 35);
  for (int s = -1; s <= 1; s += 2) Glow(cr, s * 4.5, 21, 6, pal::Engine, 0.95);
  ShadeShape(cr, [](cairo_t* c) { PathMirrored(c, kHull, 11); }, MakeRamp(pal::PlayerSilver), 2.2);
  for (int s = -1; s <= 1; s += 2) {
    ShadeShape(cr, [&](cairo_t* c) {
      cairo_save(c);
      cairo_scale(c, s, 1);
      PathPolygon(c, kWing, 5);
      cairo_restore(c);
    }, MakeRamp(pal::PlayerHull), 2);
  }
  ShadeShape(cr, [](cairo_t* c) { PathEllipse(c, 0, -7, 3, 6); }, MakeRamp(pal::Canopy), 1.2, 1.4);
  cairo_restore(cr);
}

bool WriteIcon(int size, const std::string& dir) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, size / 64.0, size / 64.0);
  DrawBadge(cr);
  if (size >= 32) DrawBullets(cr);
  DrawFighter(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const std::string file = dir + "/korvane.png";
  const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!ok) std::fprintf(stderr, "assetgen_graph: cannot write %s\n", file.c_str());
  return ok;
}

}  // namespace

// outDir/hicolor/NxN/apps/korvane.png for the sizes desktops look for.
bool DrawIcons(const std::string& outDir) {
  const int sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
  bool ok = true;
  mkdir(outDir.c_str(), 0755);
  for (int size : sizes) {
    const std::string n = std::to_string(size);
    std::string dir = outDir;
    for (const std::string& part : {std::string("/hicolor"), "/" + n + "x" + n, std::string("/apps")}) {
      dir += part;
      mkdir(dir.c_str(), 0755);
    }
    ok = WriteIcon(size, dir) && ok;
  }
  return ok;
}
