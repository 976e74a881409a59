// Big sheets decoded a cell at a time (DecodeGraphByCell): each tile of
// cells comes at its own draw or prefetch, holds only its own pixels, and
// goes on its own when idle, drawing what the whole sheet decoded at once
// draws.
#include <cstdint>
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graph_tables.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "png_fixture.h"
#include "test_env.h"

namespace {

// Cells over half a megabyte at 4 bytes a pixel: a tile is one cell.
constexpr int kCell = 364, kCols = 3, kRows = 3, kUsed = 8;
constexpr int kSheetW = kCols * kCell, kSheetH = kRows * kCell;
constexpr int kOpaqueCell = 4;  // the sheet with clear pixels has none in this cell

class GraphCellsTest : public HeadlessPlatformTest {};

std::vector<uint32_t> Pixels(int screen) {
  std::vector<uint32_t> out(kCell * kCell, 0);
  EXPECT_EQ(ReadScreenPixels(screen, out.data(), kCell, kCell), 0);
  return out;
}

std::vector<uint32_t> DrawnAlone(int screen, int handle) {
  ClearDrawScreen(nullptr);
  EXPECT_EQ(DrawGraph(0, 0, handle, TRUE), 0);
  return Pixels(screen);
}

// Within one step of a 5-bit channel (the renderer widens 16-bit pixels
// without rounding), alpha exact.
bool CloseAtSixteenBits(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8) {
      const int d = static_cast<int>(a[i] >> shift & 0xFF) - static_cast<int>(b[i] >> shift & 0xFF);
      if (d > 8 || d < -8 || (shift == 24 && d != 0)) return false;
    }
  return true;
}

// Every pixel told apart by its place, so that a tile cut from the wrong
// rows or columns shows; with clear, pixels here and there in every cell
// but one are clear.
std::vector<uint32_t> SheetPixels(bool clear) {
  std::vector<uint32_t> argb(static_cast<size_t>(kSheetW) * kSheetH);
  for (int y = 0; y < kSheetH; ++y)
    for (int x = 0; x < kSheetW; ++x) {
      const int cell = y / kCell * kCols + x / kCell;
      argb[static_cast<size_t>(y) * kSheetW + x] =
          clear && cell != kOpaqueCell && x % 7 == y % 5
              ? 0x00000000u
              : 0xFF000000u | (x * 7 & 0xFF) << 16 | (y * 5 & 0xFF) << 8 | (cell * 40 & 0xFF);
    }
  return argb;
}

// The screen after drawing handle at (x, y) with a tint over stripes (so
// that a block skipped or copied where it should blend shows), drawn by
// blocks or, with whole, blended whole.
std::vector<uint32_t> DrawnOverStripes(int screen, int w, int h, int handle, int x, int y, int bright, bool whole) {
  SetDrawScreen(screen);
  SetDrawBright(255, 255, 255);
  for (int i = 0; i < 16; ++i)
    DrawBox(0, i * h / 16, w, (i + 1) * h / 16, 0xFF000000u | (i * 37 & 0xFF) << 16 | (i * 91 & 0xFF) << 8 | 0x40, TRUE);
  SetDrawBright(bright, bright * 3 / 4, bright / 2);
  SetCoverDrawing(whole ? 0 : 1);
  EXPECT_EQ(DrawGraph(x, y, handle, TRUE), 0);
  SetCoverDrawing(1);
  SetDrawBright(255, 255, 255);
  std::vector<uint32_t> out(static_cast<size_t>(w) * h, 0);
  EXPECT_EQ(ReadScreenPixels(screen, out.data(), w, h), 0);
  return out;
}

}  // namespace

TEST_F(GraphCellsTest, OnlyPicturesOfTilesCanBeMarkedAndASmallSheetStaysWhole) {
  const int screen = MakeScreen(4, 4, FALSE);
  for (int bad : {0, -1, 9999, screen}) EXPECT_EQ(DecodeGraphByCell(bad), -1) << bad;
  std::vector<uint32_t> argb(8 * 4, 0xFF336699u);
  WritePng("graph_cells_small.png", 8, 4, argb, false);
  int cells[2] = {};
  ASSERT_EQ(LoadDivGraph("graph_cells_small.png", 2, 2, 1, 4, 4, cells), 0);
  std::remove("graph_cells_small.png");
  EXPECT_EQ(DecodeGraphByCell(cells[1]), 0);  // one texture: nothing to split
  SetDrawScreen(screen);
  ASSERT_EQ(DrawGraph(0, 0, cells[0], TRUE), 0);
  EXPECT_EQ(GetPictureMemoryBytes(), 8 * 4 * 2);
}

TEST_F(GraphCellsTest, ASheetDecodedByCellHoldsOnlyTheTilesOfItsDrawsAndPrefetches) {
  // The reference is the same file loaded as an
  // ordinary sheet, decoded whole at its first draw. A sheet's tiles are
  // opaque (16 bits) when the file says so, or when their own pixels all
  // are: in the sheet with clear pixels only its one solid cell is, where
  // the whole sheet keeps 32 bits.
  struct Case {
    const char* name;
    bool alpha, clear;
  };
  const Case cases[] = {{"opaque file", false, false},
                        {"alpha in the file, all solid", true, false},
                        {"clear pixels in all cells but one", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WritePng("graph_cells_sheet.png", kSheetW, kSheetH, SheetPixels(c.clear), c.alpha);
    int cells[kUsed] = {}, whole[kUsed] = {};
    ASSERT_EQ(LoadDivGraph("graph_cells_sheet.png", kUsed, kCols, kRows, kCell, kCell, cells), 0);
    ASSERT_EQ(LoadDivGraph("graph_cells_sheet.png", kUsed, kCols, kRows, kCell, kCell, whole), 0);
    std::remove("graph_cells_sheet.png");
    ASSERT_EQ(DecodeGraphByCell(cells[3]), 0);  // any of its cells names the sheet
    ASSERT_EQ(DecodeGraphByCell(cells[0]), 0);  // marking twice changes nothing
    const int screen = MakeScreen(kCell, kCell, FALSE);
    SetDrawScreen(screen);

    // The unmarked sheet as before: its first draw decodes all of it.
    std::vector<std::vector<uint32_t>> want(kUsed);
    const int before = GetPictureDecodeCount();
    for (int i = 0; i < kUsed; ++i) want[i] = DrawnAlone(screen, whole[i]);
    EXPECT_LE(GetPictureDecodeCount() - before, 2);  // once, or twice to find an alpha file solid
    EXPECT_EQ(GetPictureMemoryBytes(), static_cast<long long>(kSheetW) * kSheetH * (c.clear ? 4 : 2));
    ASSERT_EQ(ReleaseGraphPixels(whole[0]), 0);
    ASSERT_EQ(GetPictureMemoryBytes(), 0);

    auto tileBytes = [&](int i) { return static_cast<long long>(kCell) * kCell * (c.clear && i != kOpaqueCell ? 4 : 2); };
    auto expectCell = [&](int i) {
      const std::vector<uint32_t> got = DrawnAlone(screen, cells[i]);
      if (c.clear && i == kOpaqueCell)
        EXPECT_TRUE(CloseAtSixteenBits(got, want[i])) << "cell " << i;
      else
        EXPECT_TRUE(got == want[i]) << "cell " << i;
    };

    // Drawn: the top row (second column), the middle, the last row (a
    // partly used one): each draw adds its own tile and nothing else.
    long long held = 0;
    for (int i : {1, kOpaqueCell, 7}) {
      expectCell(i);
      held += tileBytes(i);
      EXPECT_EQ(GetPictureMemoryBytes(), held) << "after drawing cell " << i;
    }
    int decodes = GetPictureDecodeCount();
    for (int i : {1, kOpaqueCell, 7}) expectCell(i);
    EXPECT_EQ(GetPictureDecodeCount(), decodes);

    // Decoded ahead: only the cell's tile, ready before its draw.
    ASSERT_EQ(ReleaseGraphPixels(cells[2]), 0);
    ASSERT_EQ(GetPictureMemoryBytes(), 0);
    ASSERT_EQ(PrefetchGraph(cells[7]), 0);
    FlipUntilPictureMemory(tileBytes(7));
    for (int i = 0; i < 20; ++i) ScreenFlip();  // nothing more comes
    EXPECT_EQ(GetPictureMemoryBytes(), tileBytes(7));
    decodes = GetPictureDecodeCount();
    expectCell(7);
    EXPECT_EQ(GetPictureDecodeCount(), decodes);

    // Idle tiles go one by one: cell 0 drawn once, cell 1 two seconds later,
    // cell 3 every frame, the solid cell decoded ahead and not drawn (held).
    // Cell 7's tile, drawn above, goes first.
    expectCell(0);
    ASSERT_EQ(PrefetchGraph(cells[kOpaqueCell]), 0);
    FlipUntilPictureMemory(tileBytes(7) + tileBytes(0) + tileBytes(kOpaqueCell));
    auto flipDrawingCell3 = [&](int n) {
      for (int f = 0; f < n; ++f) {
        ASSERT_EQ(DrawGraph(0, 0, cells[3], TRUE), 0);
        ScreenFlip();
      }
    };
    flipDrawingCell3(120);
    expectCell(1);
    flipDrawingCell3(120);
    EXPECT_EQ(GetPictureMemoryBytes(), tileBytes(3) + tileBytes(kOpaqueCell) + tileBytes(1));
    flipDrawingCell3(120);
    EXPECT_EQ(GetPictureMemoryBytes(), tileBytes(3) + tileBytes(kOpaqueCell));
    decodes = GetPictureDecodeCount();
    expectCell(kOpaqueCell);  // as the worker left it (packed to 16 bits when solid)
    EXPECT_EQ(GetPictureDecodeCount(), decodes);

    // Released: every tile, the held one too. A prefetch drawn at once is
    // finished at the draw, to the same pixels.
    ASSERT_EQ(ReleaseGraphPixels(cells[7]), 0);
    EXPECT_EQ(GetPictureMemoryBytes(), 0);
    ASSERT_EQ(PrefetchGraph(cells[5]), 0);
    expectCell(5);
    EXPECT_EQ(GetPictureMemoryBytes(), tileBytes(5));
    DxLib_End();
    SetHeadlessMode(1);
    ASSERT_EQ(DxLib_Init(), 0);
  }
}

TEST_F(GraphCellsTest, ADrawBringsAlongTheCellsOfItsRowAskedForAndNotStarted) {
  // The worker is kept busy with whole sheets while cells 4 and 5 (the
  // drawn cell's row) and 0 (another row) are asked for; drawing cell 3
  // decodes 3, 4 and 5 in one pass, each with its own opacity (4 solid, at
  // 16 bits), and holds 4 and 5 until drawn. Cell 0 is left to the worker.
  WritePng("graph_cells_row.png", kSheetW, kSheetH, SheetPixels(true), true);
  int cells[kUsed] = {}, whole[4][kUsed] = {};
  ASSERT_EQ(LoadDivGraph("graph_cells_row.png", kUsed, kCols, kRows, kCell, kCell, cells), 0);
  for (auto& w : whole) ASSERT_EQ(LoadDivGraph("graph_cells_row.png", kUsed, kCols, kRows, kCell, kCell, w), 0);
  std::remove("graph_cells_row.png");
  ASSERT_EQ(DecodeGraphByCell(cells[0]), 0);
  const int screen = MakeScreen(kCell, kCell, FALSE);
  SetDrawScreen(screen);
  std::vector<std::vector<uint32_t>> want(kUsed);
  for (int i = 0; i < kUsed; ++i) want[i] = DrawnAlone(screen, whole[0][i]);
  ASSERT_EQ(ReleaseGraphPixels(whole[0][0]), 0);

  const long long clearTile = 4LL * kCell * kCell, solidTile = 2LL * kCell * kCell;
  for (auto& w : whole) ASSERT_EQ(PrefetchGraph(w[0]), 0);
  for (int i : {kOpaqueCell, kOpaqueCell + 1, 0}) ASSERT_EQ(PrefetchGraph(cells[i]), 0);
  const int decodes = GetPictureDecodeCount();
  EXPECT_TRUE(DrawnAlone(screen, cells[3]) == want[3]);
  EXPECT_EQ(GetPictureDecodeCount() - decodes, 2);  // the row, then the solid cell again at 16 bits
  EXPECT_EQ(GetPictureMemoryBytes(), 2 * clearTile + solidTile);  // no flip yet: nothing of the worker's

  FlipUntilPictureMemory(4LL * kSheetW * kSheetH * 4 + 3 * clearTile + solidTile);  // the whole sheets and cell 0
  for (auto& w : whole) ASSERT_EQ(ReleaseGraphPixels(w[0]), 0);
  for (int i = 0; i < 240; ++i) ScreenFlip();
  EXPECT_EQ(GetPictureMemoryBytes(), 2 * clearTile + solidTile);  // 3 drawn once and gone; 0, 4 and 5 held
  EXPECT_TRUE(CloseAtSixteenBits(DrawnAlone(screen, cells[kOpaqueCell]), want[kOpaqueCell]));
  EXPECT_TRUE(DrawnAlone(screen, cells[kOpaqueCell + 1]) == want[kOpaqueCell + 1]);
  EXPECT_EQ(GetPictureDecodeCount() - decodes, 2);
}

// A background layer's tiles are drawn by blocks (clear ones skipped, solid
// ones copied, the rest blended): over a striped screen, at whole-pixel
// places partly off it, with and without a colour, decoded at the draw and
// ahead, each draw must give what blending the same cell whole gives (the
// sheet loaded again, drawn with the blocks turned off). The cells have clear and solid stretches that do not
// keep to any block grid, soft edges, and pinholes.
TEST_F(GraphCellsTest, ABackgroundLayerDrawnByBlocksGivesTheWholeBlend) {
  std::vector<uint32_t> argb(static_cast<size_t>(kSheetW) * kSheetH);
  for (int y = 0; y < kSheetH; ++y)
    for (int x = 0; x < kSheetW; ++x) {
      const int cx = x % kCell, cy = y % kCell, cell = y / kCell * kCols + x / kCell;
      const uint32_t rgb = (x * 3 & 0xFF) << 16 | (y * 11 & 0xFF) << 8 | ((cell * 50 + cx) & 0xFF);
      uint32_t a = 0xFF;
      if (cy < 70 + cell * 9 && cx < 150 + cell * 13) a = 0;            // a clear stretch
      else if (cy >= 250 - cell * 5) a = 0xFF;                           // solid ground
      else if ((cx + cy) % 3 == 0) a = 0x80;                             // soft
      else if (cx % 41 == 7 && cy % 29 == 3) a = 0;                      // pinholes in the solid
      argb[static_cast<size_t>(y) * kSheetW + x] = a << 24 | rgb;
    }
  WritePng("graph_cells_layer.png", kSheetW, kSheetH, argb, true);
  int cells[kUsed] = {}, whole[kUsed] = {};
  ASSERT_EQ(LoadDivGraph("graph_cells_layer.png", kUsed, kCols, kRows, kCell, kCell, cells), 0);
  ASSERT_EQ(LoadDivGraph("graph_cells_layer.png", kUsed, kCols, kRows, kCell, kCell, whole), 0);
  std::remove("graph_cells_layer.png");
  ASSERT_EQ(DecodeGraphByCell(cells[0]), 0);
  constexpr int kW = kCell + 40, kH = kCell + 30;
  const int screen = MakeScreen(kW, kH, FALSE);
  struct Place {
    int x, y, bright;
  };
  const Place places[] = {{0, 0, 255}, {17, 9, 255}, {-45, 31, 200}, {60, -23, 255}};
  for (int i : {1, 6}) {
    if (i == 6) {  // decoded ahead this time
      ASSERT_EQ(PrefetchGraph(cells[i]), 0);
      FlipUntilPictureMemory(4LL * kCell * kCell);
    }
    for (const Place& p : places)
      EXPECT_TRUE(DrawnOverStripes(screen, kW, kH, cells[i], p.x, p.y, p.bright, false) ==
                  DrawnOverStripes(screen, kW, kH, whole[i], p.x, p.y, p.bright, true))
          << "cell " << i << " at " << p.x << "," << p.y;
  }
}

TEST_F(GraphCellsTest, BlastsInASheetOfOneTextureAreDrawnByBlocksAsTheWholeBlend) {
  // A blast sheet as the effects have them: small cells, one texture over
  // 512 pixels high; each cell a solid core, a soft ring with pinholes, and
  // clear corners, the core off the block grid and moving from cell to cell.
  constexpr int kBlast = 160, kBlastCols = 4, kBlastRows = 5;
  constexpr int kW = kBlastCols * kBlast, kH = kBlastRows * kBlast;
  std::vector<uint32_t> argb(static_cast<size_t>(kW) * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int cell = y / kBlast * kBlastCols + x / kBlast;
      const int dx = x % kBlast - 77 - cell % 5, dy = y % kBlast - 83 + cell % 3, r2 = dx * dx + dy * dy;
      const int core = 20 + cell * 2, ring = 45 + cell * 2;
      uint32_t a = 0;
      if (r2 < core * core) a = 0xFF;
      else if (r2 < ring * ring) a = (x * 13 + y * 7) % 23 == 0 ? 0 : 0x20 + (r2 % 200);
      argb[static_cast<size_t>(y) * kW + x] = a << 24 | (x * 5 & 0xFF) << 16 | (y * 3 & 0xFF) << 8 | (cell * 12 & 0xFF);
    }
  WritePng("graph_cells_blast.png", kW, kH, argb, true);
  int cells[kBlastCols * kBlastRows] = {};
  ASSERT_EQ(LoadDivGraph("graph_cells_blast.png", kBlastCols * kBlastRows, kBlastCols, kBlastRows, kBlast, kBlast, cells), 0);
  std::remove("graph_cells_blast.png");
  constexpr int kScreenW = kBlast + 40, kScreenH = kBlast + 30;
  const int screen = MakeScreen(kScreenW, kScreenH, FALSE);
  struct Place {
    int x, y, bright;
  };
  const Place places[] = {{0, 0, 255}, {21, 7, 255}, {-53, 33, 180}, {90, -41, 255}};
  for (int i : {0, 6, 19})
    for (const Place& p : places)
      EXPECT_TRUE(DrawnOverStripes(screen, kScreenW, kScreenH, cells[i], p.x, p.y, p.bright, false) ==
                  DrawnOverStripes(screen, kScreenW, kScreenH, cells[i], p.x, p.y, p.bright, true))
          << "cell " << i << " at " << p.x << "," << p.y;
}
