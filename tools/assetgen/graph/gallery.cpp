// Contact sheets for reviewing the art: every picture of a group, its cells
// framed and numbered, on a checkerboard so transparency shows.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gen.h"

// Sorts pictures into groups by name prefix and writes one PNG per group. In GroupOf the first
// matching prefix wins, and a name that matches none falls into "fonts". WriteGallery passes over
// each group twice: it first places every picture in rows, because the canvas size is known only
// then, and afterwards paints label, checkerboard, picture and cell frames. The strings GroupOf
// returns must also stand in WriteGallery's list, or those pictures land on no sheet.
const char* GroupOf(const std::string& n) {
  auto starts = [&](const char* p) { return n.compare(0, std::strlen(p), p) == 0; };
  if (starts("jiki_001") || starts("shot")) return "ship";
  if (starts("tama_")) return "bullets";
  if (starts("bomb_") || starts("ef_smo") || starts("ef_maz") || starts("ef_hit")) return "effects";
  if (starts("enem_")) return "enemies";
  if (starts("boss_")) return "bosses";
  if (starts("bg_1_") || starts("bg_2_")) return "backgrounds";
  if (starts("bg_title") || starts("bg_name") || starts("menu_") || starts("waku")) return "screens";
  return "fonts";
}

namespace {

void Checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColor(cr, Hex(0x3a3d48));
  cairo_paint(cr);
  SetColor(cr, Hex(0x30323c));
  // Odd rows start 8 pixels in: yy = 8 gives xx = 8, 24 and yy = 16 gives 0, 16. The clip cuts
  // squares that overrun the edge.
  for (int yy = 0; yy < h; yy += 8)
    for (int xx = ((yy / 8) % 2) * 8; xx < w; xx += 16) cairo_rectangle(cr, x + xx, y + yy, 8, 8);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

int WriteGallery(const std::string& pictureDir, const std::string& outDir) {
  const char* groups[] = {"ship", "bullets", "effects", "enemies", "bosses", "fonts", "screens", "backgrounds"};
  for (const char* g : groups) {
    // Backgrounds are huge: show them at half size.
    double scale = std::strcmp(g, "backgrounds") == 0 ? 0.25 : 1.0;
    const double maxRow = 1800;
    struct Item {
      const SheetInfo* s;
      std::string name;
      double x, y, w, h;
    };
    std::vector<Item> items;
    double x = 8, y = 8, rowH = 0, totalW = 0;
    for (int i = 0; i < SheetTableCount; ++i) {
      const SheetInfo& s = SheetTable[i];
      // Skips the 11 characters of "data/graph/"; the next line drops ".png", so
      // "data/graph/tama_001.png" becomes "tama_001".
      std::string name = s.Path + 11;
      name.resize(name.size() - 4);
      if (std::strcmp(GroupOf(name), g) != 0) continue;
      // The 14 pixels hold the label above the picture and are not scaled.
      double w = SheetWidth(s) * scale, h = SheetHeight(s) * scale + 14;
      // The x > 8 test keeps a picture wider than maxRow from leaving an empty row before it.
      if (x + w > maxRow && x > 8) {
        x = 8;
        y += rowH + 10;
        rowH = 0;
      }
      items.push_back({&s, name, x, y, w, h});
      x += w + 10;
      rowH = std::max(rowH, h);
      totalW = std::max(totalW, x);
    }
    // A group without pictures still gives a valid 8 by 16 canvas.
    int W = int(totalW + 8), H = int(y + rowH + 8);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(out);
    SetColor(cr, Hex(0x15161c));
    cairo_paint(cr);
    for (const Item& it : items) {
      std::string file = pictureDir + "/" + it.name + ".png";
      // On failure cairo returns an error surface, not null, so destroying it is valid and the
      // bare checkerboard stays visible.
      cairo_surface_t* pic = cairo_image_surface_create_from_png(file.c_str());
      DrawLabel(cr, it.name, it.x, it.y, 9, Font::Mono, Align::Left, pal::TextBlue, pal::TextBlue, 0);
      double py = it.y + 14;
      Checker(cr, it.x, py, it.w, it.h - 14);
      if (cairo_surface_status(pic) == CAIRO_STATUS_SUCCESS) {
        cairo_save(cr);
        cairo_translate(cr, it.x, py);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, pic, 0, 0);
        // The filter belongs to the source pattern, so it must follow cairo_set_source_surface.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
      }
      cairo_surface_destroy(pic);
      const SheetInfo& s = *it.s;
      for (int c = 0; c < s.CellCount; ++c) {
        double cx, cy;
        CellOrigin(s, c, &cx, &cy);
        // The half-pixel inset puts the line on whole pixels: at scale 1, a 32-wide cell at 8 is
        // framed in columns 8 and 39.
        cairo_rectangle(cr, it.x + cx * scale + 0.5, py + cy * scale + 0.5, s.CellWidth * scale - 1,
                        s.CellHeight * scale - 1);
        SetColor(cr, Hex(0xffe14a), 0.55);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (s.CellCount > 1 && s.CellHeight * scale >= 10) {
          char buf[16];
          std::snprintf(buf, sizeof buf, "%d", c);
          DrawLabel(cr, buf, it.x + cx * scale + 2, py + cy * scale + 2, 7, Font::Mono, Align::Left,
                    Hex(0xffe14a), Hex(0xffe14a), 1);
        }
      }
    }
    std::string file = outDir + "/gallery_" + g + ".png";
    cairo_surface_write_to_png(out, file.c_str());
    cairo_destroy(cr);
    cairo_surface_destroy(out);
    std::printf("gallery: %s\n", file.c_str());
  }
  return 0;
}
