// assetgen_graph OUTDIR            draws every picture of the table into OUTDIR
// assetgen_graph OUTDIR PREFIX...  draws only the pictures whose names start so
// assetgen_graph --check-seams PICTUREDIR   reports how visible background seams are
// assetgen_graph --check-bullets PICTUREDIR bullet contrast against every stage's ground and clouds
// assetgen_graph --check-cells PICTUREDIR   sprite sheets with repeated animation cells
// assetgen_graph --check-flash              the being-hit look on the hulls' tones
// assetgen_graph --icons OUTDIR    the desktop icon, OUTDIR/hicolor/NxN/apps/korvane.png
// assetgen_graph --gallery OUTDIR [PICTUREDIR]
//                                  one contact sheet per group (pictures from
//                                  PICTUREDIR, default: drawn afresh into OUTDIR/pictures)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "gen.h"

namespace {

std::string BaseName(const char* path) {
  std::string s = path;
  size_t slash = s.rfind('/');
  if (slash != std::string::npos) s = s.substr(slash + 1);
  if (s.size() > 4 && s.compare(s.size() - 4, 4, ".png") == 0) s.resize(s.size() - 4);
  return s;
}

// Marks a picture no group knows yet: numbered cell frames, so the size is
// right and the gap is visible.
void DrawPlaceholder(Picture& p) {
  ForEachCell(p, [&](cairo_t* cr, int cell) {
    double w = p.info->CellWidth, h = p.info->CellHeight;
    cairo_rectangle(cr, -w / 2 + 1, -h / 2 + 1, w - 2, h - 2);
    SetColor(cr, Hex(0xff00ff), 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", cell);
    DrawLabel(cr, buf, 0, -4, 8, Font::Mono, Align::Center, pal::White, pal::White, 1);
  });
}

bool MakeDir(const std::string& d) {
  std::string cur;
  for (size_t i = 0; i <= d.size(); ++i) {
    if (i == d.size() || d[i] == '/') {
      if (!cur.empty()) mkdir(cur.c_str(), 0755);
    }
    if (i < d.size()) cur += d[i];
  }
  struct stat st;
  return stat(d.c_str(), &st) == 0;
}

bool DrawOne(const SheetInfo& s, const std::string& outDir) {
  Picture p;
  p.info = &s;
  p.name = BaseName(s.Path);
  p.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SheetWidth(s), SheetHeight(s));
  p.cr = cairo_create(p.surface);
  bool known = DrawShipGroup(p) || DrawBulletGroup(p) || DrawEffectGroup(p) || DrawEnemyGroup(p) ||
               DrawBossGroup(p) || DrawTextGroup(p) || DrawScreenGroup(p) || DrawBackgroundGroup(p);
  if (!known) DrawPlaceholder(p);
  cairo_surface_flush(p.surface);
  std::string file = outDir + "/" + p.name + ".png";
  cairo_status_t st = cairo_surface_write_to_png(p.surface, file.c_str());
  cairo_destroy(p.cr);
  cairo_surface_destroy(p.surface);
  if (st != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "assetgen_graph: cannot write %s\n", file.c_str());
    return false;
  }
  if (!known) std::fprintf(stderr, "assetgen_graph: %s: placeholder\n", p.name.c_str());
  return true;
}

// Draws the whole table with two workers (the pictures are independent, so the
// bytes do not depend on the order).
bool DrawAll(const std::string& outDir, const std::vector<std::string>& only = {}) {
  if (!MakeDir(outDir)) {
    std::fprintf(stderr, "assetgen_graph: cannot create %s\n", outDir.c_str());
    return false;
  }
  // Largest pictures first keeps both workers busy to the end.
  std::vector<int> order;
  for (int i = 0; i < SheetTableCount; ++i) {
    bool wanted = only.empty();
    for (const std::string& o : only) wanted = wanted || BaseName(SheetTable[i].Path).compare(0, o.size(), o) == 0;
    if (wanted) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [](int a, int b) {
    return SheetWidth(SheetTable[a]) * SheetHeight(SheetTable[a]) >
           SheetWidth(SheetTable[b]) * SheetHeight(SheetTable[b]);
  });
  std::atomic<int> next{0};
  std::atomic<bool> ok{true};
  auto worker = [&] {
    for (;;) {
      int i = next.fetch_add(1);
      if (i >= int(order.size())) return;
      if (!DrawOne(SheetTable[order[i]], outDir)) ok = false;
    }
  };
  std::thread other(worker);
  worker();
  other.join();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  auto t0 = std::chrono::steady_clock::now();
  if (argc >= 3 && std::strcmp(argv[1], "--gallery") == 0) {
    std::string out = argv[2];
    std::string pics = argc >= 4 ? argv[3] : out + "/pictures";
    if (argc < 4 && !DrawAll(pics)) return 1;
    if (!MakeDir(out)) return 1;
    return WriteGallery(pics, out) == 0 ? 0 : 1;
  }
  if (argc == 3 && std::strcmp(argv[1], "--icons") == 0) return DrawIcons(argv[2]) ? 0 : 1;
  if (argc == 3 && std::strcmp(argv[1], "--check-seams") == 0) return CheckSeams(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--check-bullets") == 0) return CheckBullets(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--check-cells") == 0) return CheckCells(argv[2]);
  if (argc == 2 && std::strcmp(argv[1], "--check-flash") == 0) return CheckFlash();
  if (argc > 2 && argv[1][0] != '-') {
    std::vector<std::string> only(argv + 2, argv + argc);
    return DrawAll(argv[1], only) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: assetgen_graph OUTDIR | --gallery OUTDIR [PICTUREDIR]\n");
    return 2;
  }
  if (!DrawAll(argv[1])) return 1;
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("assetgen_graph: %d pictures in %.1f s\n", SheetTableCount, secs);
  return 0;
}
