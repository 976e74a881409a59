// assetgen_graph --check-seams PICTUREDIR: for every background sheet, how
// much the seam between cell n and the cell above it (n + 1, and n itself)
// differs compared with neighbouring rows inside a cell. A ratio near 1 means
// the seam cannot be seen.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gen.h"

namespace {

double RowDiff(cairo_surface_t* s, int x0, int yA, int x1, int yB, int w) {
  unsigned char* d = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  const uint32_t* a = reinterpret_cast<const uint32_t*>(d + yA * stride) + x0;
  const uint32_t* b = reinterpret_cast<const uint32_t*>(d + yB * stride) + x1;
  double sum = 0;
  for (int i = 0; i < w; ++i)
    for (int sh = 0; sh < 32; sh += 8) sum += std::abs(int((a[i] >> sh) & 255) - int((b[i] >> sh) & 255));
  return sum / w;
}

}  // namespace

int CheckSeams(const std::string& dir) {
  int worst = 0;
  for (int i = 0; i < SheetTableCount; ++i) {
    const SheetInfo& s = SheetTable[i];
    std::string name = s.Path + 11;
    // Scrolling layers only (the front-end pages are "bg_" pictures too).
    if ((name.compare(0, 5, "bg_1_") != 0 && name.compare(0, 5, "bg_2_") != 0) || s.CellHeight != 448) continue;
    cairo_surface_t* pic = cairo_image_surface_create_from_png((dir + "/" + name).c_str());
    if (cairo_surface_status(pic) != CAIRO_STATUS_SUCCESS) return 1;
    double inside = 0;
    int samples = 0;
    for (int c = 0; c < s.CellCount; ++c) {
      double x, y;
      CellOrigin(s, c, &x, &y);
      for (int r = 100; r < 440; r += 37, ++samples) inside += RowDiff(pic, int(x), int(y) + r, int(x), int(y) + r + 1, 384);
    }
    inside = inside / samples + 1;
    double maxNext = 0, maxSelf = 0;
    int worstCell = -1;
    // Cells a layer can be held at: its last cell and the last cells the stages use.
    auto held = [&](int c) {
      if (c == s.CellCount - 1) return true;
      static const char* kHeld[][2] = {{"bg_1_001", "0 1"}, {"bg_1_002", "3"}, {"bg_1_003", "5"}, {"bg_1_004", "5"},
                                       {"bg_1_005", "35 37"}, {"bg_1_006", "9"}, {"bg_2_001", "14"}, {"bg_2_002", "16"},
                                       {"bg_2_003", "21"}, {"bg_2_004", "28"}, {"bg_2_005", "31"}, {"bg_2_006", "0 1"},
                                       {"bg_2_007", "1 3"}};
      for (auto& h : kHeld)
        if (name.compare(0, 8, h[0]) == 0) {
          std::string list = std::string(" ") + h[1] + " ";
          if (list.find(" " + std::to_string(c) + " ") != std::string::npos) return true;
        }
      return false;
    };
    for (int c = 0; c < s.CellCount; ++c) {
      double x, y, nx, ny;
      CellOrigin(s, c, &x, &y);
      // The bottom row of the upper cell touches the top row of cell c.
      if (c + 1 < s.CellCount) {
        CellOrigin(s, c + 1, &nx, &ny);
        double r = RowDiff(pic, int(x), int(y), int(nx), int(ny) + 447, 384) / inside;
        if (r > maxNext) { maxNext = r; worstCell = c; }
      }
      if (held(c)) maxSelf = std::max(maxSelf, RowDiff(pic, int(x), int(y), int(x), int(y) + 447, 384) / inside);
    }
    std::printf("%-14s next-cell seam %.2f (above cell %d)   held-cell self seam %.2f\n", name.c_str(), maxNext, worstCell, maxSelf);
    if (maxNext > 3 || maxSelf > 3) worst = 1;
    cairo_surface_destroy(pic);
  }
  return worst;
}
