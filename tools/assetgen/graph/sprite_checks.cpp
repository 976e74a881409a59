// Two measurements of the sprite pictures, read back from a picture folder:
//
// assetgen_graph --check-bullets PICTUREDIR
//   how well every enemy bullet stands out on every stage: the luminance of
//   the bullet's main colour, bright core and dark rim against the mean
//   colour of the stage's two background layers, as WCAG-style contrast
//   ratios (L1 + 0.05) / (L2 + 0.05), and the core against the rim. Then
//   against the upper layer alone where it covers the ground (the clouds of
//   stages 1 and 3 and of the ending, the haze, the catwalks, the deck): its
//   brightest tone (the 95th percentile of the covered pixels, laid over the
//   ground's mean) and its mean there.
// assetgen_graph --check-cells PICTUREDIR
//   sprite sheets whose animation row holds identical cells (a sprite that
//   does not move when the game steps its animation).
// Both exit 1 on a fault: a bullet type lost on a stage's ground, or a sheet
// whose animation row is one picture repeated.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gen.h"

namespace {

// The two background layers each stage starts with and their last cells.
struct StageGround {
  const char* sheetA;
  int lastA;
  const char* sheetB;
  int lastB;
};
const StageGround kStages[] = {
    {"bg_1_002", 3, "bg_2_001", 14}, {"bg_1_001", 1, "bg_2_002", 16}, {"bg_1_003", 5, "bg_2_003", 21},
    {"bg_1_004", 5, "bg_2_004", 28}, {"bg_1_001", 1, "bg_2_005", 31}, {"bg_1_005", 37, "bg_2_006", 1},
    {"bg_1_006", 9, "bg_2_007", 1},  // the ending
};
constexpr int kStageCount = int(sizeof kStages / sizeof kStages[0]);
const char* StageName(int st) {
  static const char* const kNames[] = {"stage 1", "stage 2", "stage 3", "stage 4", "stage 5", "stage 6", "ending "};
  return kNames[st];
}

// The least contrast of a bullet's core or rim against any stage's ground,
// and of its core against the brightest part of any upper layer (a cloud's
// lit top must stay well below a bullet's core, or the bullet fades into it).
constexpr double kLeastStandOut = 2.0;

// Bullet types in the game's order and the sheets they are cut from.
const char* const kBullets[] = {"tama_001", "tama_002", "tama_003", "tama_004", "tama_005", "tama_006", "tama_007"};

struct Px {
  double r, g, b, a;  // straight (not premultiplied) colour, 0..1
};

double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(double r, double g, double b) {
  return 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b);
}
double Ratio(double l1, double l2) { return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05); }

cairo_surface_t* Load(const std::string& dir, const std::string& name) {
  cairo_surface_t* s = cairo_image_surface_create_from_png((dir + "/" + name + ".png").c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "assetgen_graph: cannot read %s/%s.png\n", dir.c_str(), name.c_str());
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

const SheetInfo* Sheet(const std::string& name) {
  return FindSheet(("data/graph/" + name + ".png").c_str());
}

Px Pixel(cairo_surface_t* s, int x, int y) {
  const unsigned char* d = cairo_image_surface_get_data(s);
  uint32_t v = reinterpret_cast<const uint32_t*>(d + y * cairo_image_surface_get_stride(s))[x];
  double a = (v >> 24) / 255.0;
  if (a <= 0) return {0, 0, 0, 0};
  return {((v >> 16) & 255) / 255.0 / a, ((v >> 8) & 255) / 255.0 / a, (v & 255) / 255.0 / a, a};
}

// Mean colour of cells 0..last of a sheet, premultiplied, with mean alpha.
Px MeanOfCells(cairo_surface_t* s, const SheetInfo& info, int last) {
  double r = 0, g = 0, b = 0, a = 0, n = 0;
  last = std::min(std::max(last, 1), info.CellCount - 1);
  for (int c = 0; c <= last; ++c) {
    double x0, y0;
    CellOrigin(info, c, &x0, &y0);
    for (int y = 0; y < info.CellHeight; y += 2)
      for (int x = 0; x < info.CellWidth; x += 2) {
        Px p = Pixel(s, int(x0) + x, int(y0) + y);
        r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a, n += 1;
      }
  }
  return {r / n, g / n, b / n, a / n};
}

// Where an upper layer covers the ground (alpha 0.1 or more), each pixel
// laid over the ground's mean colour: the luminance of the brightest 5% and
// the mean luminance of them all.
struct Cover {
  double top, mean, share;  // share: the part of the area covered
};
Cover CoverOfCells(cairo_surface_t* s, const SheetInfo& info, int last, Px ground) {
  std::vector<double> lum;
  double n = 0;
  last = std::min(std::max(last, 1), info.CellCount - 1);
  for (int c = 0; c <= last; ++c) {
    double x0, y0;
    CellOrigin(info, c, &x0, &y0);
    for (int y = 0; y < info.CellHeight; y += 2)
      for (int x = 0; x < info.CellWidth; x += 2) {
        Px p = Pixel(s, int(x0) + x, int(y0) + y);
        n += 1;
        if (p.a < 0.1) continue;
        lum.push_back(Luminance(p.r * p.a + ground.r * (1 - p.a), p.g * p.a + ground.g * (1 - p.a),
                                p.b * p.a + ground.b * (1 - p.a)));
      }
  }
  if (lum.empty()) return {0, 0, 0};
  std::sort(lum.begin(), lum.end());
  double sum = 0;
  for (double l : lum) sum += l;
  return {lum[size_t(double(lum.size() - 1) * 0.95)], sum / double(lum.size()), double(lum.size()) / n};
}

// Luminances of a bullet's cell 0: the mean of its solid pixels, the mean
// of the brightest quarter (core) and of the darkest quarter (rim).
struct BulletTones {
  double main, core, rim;
};
BulletTones Tones(cairo_surface_t* s, const SheetInfo& info) {
  std::vector<double> lum;
  double r = 0, g = 0, b = 0;
  for (int y = 0; y < info.CellHeight; ++y)
    for (int x = 0; x < info.CellWidth; ++x) {
      Px p = Pixel(s, x, y);
      if (p.a < 0.9) continue;
      lum.push_back(Luminance(p.r, p.g, p.b));
      r += p.r, g += p.g, b += p.b;
    }
  if (lum.empty()) return {0, 0, 0};
  std::sort(lum.begin(), lum.end());
  size_t q = std::max<size_t>(1, lum.size() / 4);
  double core = 0, rim = 0;
  for (size_t i = 0; i < q; ++i) rim += lum[i], core += lum[lum.size() - 1 - i];
  double n = double(lum.size());
  return {Luminance(r / n, g / n, b / n), core / q, rim / q};
}

bool IsSprite(const std::string& name) {
  const char* g = GroupOf(name);
  return !std::strcmp(g, "ship") || !std::strcmp(g, "bullets") || !std::strcmp(g, "effects") ||
         !std::strcmp(g, "enemies") || !std::strcmp(g, "bosses");
}

bool SameCell(cairo_surface_t* s, const SheetInfo& info, int a, int b) {
  double ax, ay, bx, by;
  CellOrigin(info, a, &ax, &ay);
  CellOrigin(info, b, &bx, &by);
  const unsigned char* d = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < info.CellHeight; ++y) {
    const unsigned char* pa = d + (int(ay) + y) * stride + int(ax) * 4;
    const unsigned char* pb = d + (int(by) + y) * stride + int(bx) * 4;
    if (std::memcmp(pa, pb, size_t(info.CellWidth) * 4) != 0) return false;
  }
  return true;
}

}  // namespace

int CheckBullets(const std::string& dir) {
  double ground[kStageCount];
  Cover cover[kStageCount];
  for (int st = 0; st < kStageCount; ++st) {
    const StageGround& g = kStages[st];
    cairo_surface_t* a = Load(dir, g.sheetA);
    cairo_surface_t* b = Load(dir, g.sheetB);
    if (!a || !b) return 1;
    Px ma = MeanOfCells(a, *Sheet(g.sheetA), g.lastA), mb = MeanOfCells(b, *Sheet(g.sheetB), g.lastB);
    // Layer A is drawn over layer B: the mean of the blend is the blend of the means.
    double r = ma.r + (1 - ma.a) * mb.r, gg = ma.g + (1 - ma.a) * mb.g, bb = ma.b + (1 - ma.a) * mb.b;
    ground[st] = Luminance(r, gg, bb);
    cover[st] = CoverOfCells(a, *Sheet(g.sheetA), g.lastA, mb);
    std::printf("%s ground mean #%02x%02x%02x  L %.3f | upper layer %s covers %4.1f%%: top L %.3f, mean L %.3f\n",
                StageName(st), int(r * 255 + 0.5), int(gg * 255 + 0.5), int(bb * 255 + 0.5), ground[st], g.sheetA,
                cover[st].share * 100, cover[st].top, cover[st].mean);
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
  }
  std::printf("\ntype sheet      main-L  core-L  rim-L  core:rim | main/core/rim vs ground, then core vs the upper "
              "layer's top and best of core and rim vs its mean; stages 1..6, ending\n");
  double worstMain = 1e9, worstBest = 1e9, worstTop = 1e9, worstCover = 1e9;
  for (int t = 0; t < int(sizeof kBullets / sizeof kBullets[0]); ++t) {
    cairo_surface_t* s = Load(dir, kBullets[t]);
    if (!s) return 1;
    BulletTones tn = Tones(s, *Sheet(kBullets[t]));
    cairo_surface_destroy(s);
    std::printf("%4d %-9s  %6.3f  %6.3f  %5.3f  %7.2f  |", t, kBullets[t], tn.main, tn.core, tn.rim,
                Ratio(tn.core, tn.rim));
    for (int st = 0; st < kStageCount; ++st) {
      double m = Ratio(tn.main, ground[st]), c = Ratio(tn.core, ground[st]), r = Ratio(tn.rim, ground[st]);
      double top = Ratio(tn.core, cover[st].top);
      double overMean = std::max(Ratio(tn.core, cover[st].mean), Ratio(tn.rim, cover[st].mean));
      worstMain = std::min(worstMain, m);
      worstBest = std::min(worstBest, std::max(c, r));
      if (cover[st].share > 0) {
        worstTop = std::min(worstTop, top);
        worstCover = std::min(worstCover, overMean);
      }
      std::printf(" %4.1f/%4.1f/%4.1f %4.1f %4.1f", m, c, r, top, overMean);
    }
    std::printf("\n");
  }
  std::printf("\nlowest main-colour ratio %.2f; lowest best of core and rim %.2f; over the upper layers: "
              "lowest core vs top %.2f, lowest best vs mean %.2f (bound %.1f)\n",
              worstMain, worstBest, worstTop, worstCover, kLeastStandOut);
  // A bullet whose core and rim both sit within 2:1 of a stage's ground is lost
  // on it; one whose core sits within 2:1 of a cloud's lit top fades into it.
  return std::min({worstBest, worstTop, worstCover}) < kLeastStandOut ? 1 : 0;
}

int CheckCells(const std::string& dir) {
  int sheets = 0, frozen = 0, repeats = 0;
  for (int i = 0; i < SheetTableCount; ++i) {
    const SheetInfo& info = SheetTable[i];
    std::string name = info.Path + 11;
    name.resize(name.size() - 4);
    if (!IsSprite(name)) continue;
    int row = std::min(info.Columns, info.CellCount);
    if (row < 2) continue;
    ++sheets;
    cairo_surface_t* s = Load(dir, name);
    if (!s) return 1;
    // Distinct cells: a cell counts unless it repeats an earlier one.
    int distinct = 0;
    for (int a = 0; a < row; ++a) {
      bool seen = false;
      for (int b = 0; b < a && !seen; ++b) seen = SameCell(s, info, a, b);
      distinct += !seen;
    }
    cairo_surface_destroy(s);
    if (distinct == row) continue;
    if (distinct == 1) ++frozen;
    else ++repeats;
    std::printf("%-12s %2d cells in the first row, %2d distinct%s\n", name.c_str(), row, distinct,
                distinct == 1 ? "  (does not animate)" : "");
  }
  std::printf("sprite sheets with two or more cells in their first row: %d; all cells alike: %d; "
              "some cells repeated: %d\n", sheets, frozen, repeats);
  return frozen > 0 ? 1 : 0;
}
