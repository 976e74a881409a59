// The multimedia layer, headless: random numbers, pictures read back pixel
// by pixel, the keyboard's pad word, and the fake clock.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bmp_fixture.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/system.h"
#include "test_env.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu,
                   kBlack = 0xFF000000u, kYellow = 0xFFFFFF00u, kCyan = 0xFF00FFFFu;

int LoadPicture(const char* path, int w, int h, const std::vector<uint32_t>& argb) {
  WriteBmp(path, w, h, argb);
  const int handle = LoadGraph(path);
  std::remove(path);
  return handle;
}

// Opaque pictures are kept at 16 bits, so a colour may come back rounded to
// 5 or 6 bits a channel.
bool SameAtSixteenBits(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
    if (d > 4 || d < -4 || (shift == 24 && d != 0)) return false;
  }
  return true;
}

bool SameColoursAtSixteenBits(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameAtSixteenBits(a[i], b[i])) return false;
  return true;
}

std::vector<uint32_t> Pixels(int screen, int w, int h) {
  std::vector<uint32_t> out(w * h, 0);
  EXPECT_EQ(ReadScreenPixels(screen, out.data(), w, h), 0);
  return out;
}

class PlatformTest : public HeadlessPlatformTest {};

}  // namespace

TEST(Random, SeedFixesTheSequenceAndTheMappingIsPinned) {
  // MT19937's 10000th output after the default seed 5489 is 4123659995; max
  // INT_MAX maps r to r >> 1.
  SRand(5489);
  for (int i = 0; i < 9999; ++i) GetRand(0);
  EXPECT_EQ(GetRand(INT_MAX), static_cast<int>(4123659995u >> 1));

  struct Case { int max, expected; };
  const Case cases[] = {{0, 0}, {1, 1}, {6, 2}, {99, 13}, {359, 66}, {INT_MAX, 85382868}};
  SRand(12345);
  for (const Case& c : cases) EXPECT_EQ(GetRand(c.max), c.expected) << "max " << c.max;

  // A negative max gives 0 but still consumes an output.
  SRand(7);
  GetRand(10);
  const int second = GetRand(1000);
  SRand(7);
  EXPECT_EQ(GetRand(-5), 0);
  EXPECT_EQ(GetRand(1000), second);
}

TEST(Random, SameSeedSameSequenceAndBoundsInclusive) {
  int first[200];
  SRand(-1);
  for (int& v : first) v = GetRand(1000000);
  SRand(-1);
  for (int v : first) EXPECT_EQ(GetRand(1000000), v);

  SRand(99);
  bool seen[4] = {};
  for (int i = 0; i < 400; ++i) {
    EXPECT_EQ(GetRand(0), 0);
    const int v = GetRand(3);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 3);
    seen[v] = true;
  }
  for (bool s : seen) EXPECT_TRUE(s);
}

TEST_F(PlatformTest, DivGraphCellsAreNumberedRowByRow) {
  // A 3 x 2 sheet of 4 x 4 cells, each a colour, saved as PNG through a screen.
  const uint32_t colours[6] = {kRed, kGreen, kBlue, kWhite, kYellow, kCyan};
  std::vector<uint32_t> sheet(12 * 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) sheet[y * 12 + x] = colours[(y / 4) * 3 + x / 4];
  const int picture = LoadPicture("platform_test_sheet.bmp", 12, 8, sheet);
  ASSERT_GT(picture, 0);
  const int canvas = MakeScreen(12, 8, FALSE);
  ASSERT_EQ(SetDrawScreen(canvas), 0);
  ASSERT_EQ(DrawGraph(0, 0, picture, FALSE), 0);
  ASSERT_EQ(SaveScreenPNG(canvas, "platform_test_sheet.png"), 0);

  int cells[6] = {};
  ASSERT_EQ(LoadDivGraph("platform_test_sheet.png", 6, 3, 2, 4, 4, cells), 0);
  int five[5] = {};
  ASSERT_EQ(LoadDivGraph("platform_test_sheet.png", 5, 3, 2, 4, 4, five), 0);  // fewer than the grid
  int untouched[6] = {};
  EXPECT_EQ(LoadDivGraph("platform_test_sheet.png", 6, 3, 3, 4, 4, untouched), -1);  // sheet too small
  EXPECT_EQ(LoadDivGraph("platform_test_sheet.png", 7, 3, 2, 4, 4, untouched), -1);  // more cells than the grid
  for (int h : untouched) EXPECT_EQ(h, 0);
  std::remove("platform_test_sheet.png");

  const int cell = MakeScreen(4, 4, FALSE);
  SetDrawScreen(cell);
  for (int i = 0; i < 6; ++i) {
    int w = 0, h = 0;
    ASSERT_EQ(GetGraphSize(cells[i], &w, &h), 0);
    EXPECT_EQ(w * 100 + h, 404);
    ClearDrawScreen(nullptr);
    DrawGraph(0, 0, cells[i], TRUE);
    const std::vector<uint32_t> px = Pixels(cell, 4, 4);
    EXPECT_PRED2(SameAtSixteenBits, px[0], colours[i]) << "cell " << i;
    EXPECT_PRED2(SameAtSixteenBits, px[15], colours[i]) << "cell " << i;
  }

  GraphLoadRecord log[8];
  ASSERT_EQ(GetGraphLoadLog(log, 8), 5);
  EXPECT_STREQ(log[0].Path, "platform_test_sheet.bmp");
  EXPECT_EQ(log[0].AllNum * 1000 + log[0].XNum * 100 + log[0].YNum * 10 + log[0].Ok, 1111);
  EXPECT_EQ(log[1].AllNum * 1000 + log[1].XNum * 100 + log[1].YNum * 10 + log[1].Ok, 6321);
  EXPECT_EQ(log[1].Width * 100 + log[1].Height, 404);
  EXPECT_EQ(log[3].Ok, 0);
  EXPECT_EQ(log[4].Ok, 0);
}

TEST_F(PlatformTest, TransparencyClipAndBrightness) {
  // Left pixel opaque red, right pixel fully transparent green.
  const int pair = LoadPicture("platform_test_pair.bmp", 2, 1, {kRed, 0x0000FF00u});
  const int white = LoadPicture("platform_test_white.bmp", 2, 2, {kWhite, kWhite, kWhite, kWhite});
  ASSERT_GT(pair, 0);
  ASSERT_GT(white, 0);
  const int screen = MakeScreen(4, 4, FALSE);
  SetDrawScreen(screen);

  DrawGraph(1, 1, pair, TRUE);
  DrawGraph(1, 2, pair, FALSE);
  std::vector<uint32_t> px = Pixels(screen, 4, 4);
  EXPECT_EQ(px[1 * 4 + 1], kRed);
  EXPECT_EQ(px[1 * 4 + 2], kBlack);  // transparent: the ground shows
  EXPECT_EQ(px[2 * 4 + 2], kGreen);  // without transparency the colour shows

  // Right and bottom edges of the area are exclusive.
  ClearDrawScreen(nullptr);
  SetDrawArea(1, 1, 3, 2);
  DrawExtendGraph(0, 0, 4, 4, white, FALSE);
  px = Pixels(screen, 4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(px[y * 4 + x], (y == 1 && (x == 1 || x == 2)) ? kWhite : kBlack) << x << "," << y;

  // A new draw target is drawn on whole again.
  SetDrawScreen(screen);
  SetDrawBright(255, 128, 0);
  DrawExtendGraph(0, 0, 4, 4, white, TRUE);
  SetDrawBright(255, 255, 255);
  px = Pixels(screen, 4, 4);
  for (uint32_t p : px) {
    EXPECT_EQ(p >> 16 & 0xFF, 255u);
    EXPECT_NEAR(static_cast<int>(p >> 8 & 0xFF), 128, 1);
    EXPECT_EQ(p & 0xFF, 0u);
  }
}

TEST_F(PlatformTest, RotationTurnsClockwiseAndTurnFlagMirrors) {
  // An 8 x 8 picture of four 4 x 4 quadrants: red, green / blue, white.
  std::vector<uint32_t> quads(64);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) quads[y * 8 + x] = y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kWhite);
  const int picture = LoadPicture("platform_test_quads.bmp", 8, 8, quads);
  ASSERT_GT(picture, 0);
  const int screen = MakeScreen(16, 16, FALSE);
  SetDrawScreen(screen);
  auto corners = [&]() {
    const std::vector<uint32_t> px = Pixels(screen, 16, 16);
    return std::vector<uint32_t>{px[6 * 16 + 6], px[6 * 16 + 9], px[9 * 16 + 9], px[9 * 16 + 6]};
  };

  ASSERT_EQ(DrawRotaGraph(8, 8, 1.0, 0.0, picture, TRUE, FALSE), 0);
  EXPECT_PRED2(SameColoursAtSixteenBits, corners(), (std::vector<uint32_t>{kRed, kGreen, kWhite, kBlue}));

  // A quarter turn clockwise on screen: the top-left quadrant goes top-right.
  ClearDrawScreen(nullptr);
  DrawRotaGraph(8, 8, 1.0, 3.14159265358979 / 2, picture, TRUE, FALSE);
  EXPECT_PRED2(SameColoursAtSixteenBits, corners(), (std::vector<uint32_t>{kBlue, kRed, kGreen, kWhite}));

  ClearDrawScreen(nullptr);
  DrawRotaGraph(8, 8, 1.0, 0.0, picture, TRUE, TRUE);
  EXPECT_PRED2(SameColoursAtSixteenBits, corners(), (std::vector<uint32_t>{kGreen, kRed, kBlue, kWhite}));

  // Scale 2 fills the whole screen from the same centre.
  ClearDrawScreen(nullptr);
  DrawRotaGraph(8, 8, 2.0, 0.0, picture, TRUE, FALSE);
  const std::vector<uint32_t> px = Pixels(screen, 16, 16);
  EXPECT_EQ(px[0], kRed);
  EXPECT_PRED2(SameAtSixteenBits, px[255], kWhite);
}

TEST_F(PlatformTest, FailedLoadAndBadHandlesDrawNothing) {
  EXPECT_EQ(LoadGraph("data/graph/no_such_picture.png"), -1);
  int cells[2] = {};
  EXPECT_EQ(LoadDivGraph("data/graph/no_such_sheet.png", 2, 2, 1, 4, 4, cells), -1);
  const int screen = MakeScreen(4, 4, FALSE);
  SetDrawScreen(screen);
  for (int handle : {-1, 0, 9999, screen}) {  // a screen cannot be drawn onto itself
    EXPECT_EQ(DrawGraph(0, 0, handle, TRUE), -1) << handle;
    EXPECT_EQ(DrawRotaGraph(2, 2, 1.0, 0.5, handle, TRUE, FALSE), -1) << handle;
    EXPECT_EQ(DrawExtendGraph(0, 0, 4, 4, handle, TRUE), -1) << handle;
  }
  for (uint32_t p : Pixels(screen, 4, 4)) EXPECT_EQ(p, kBlack);
  EXPECT_EQ(SetDrawScreen(12345), -1);
  EXPECT_EQ(GetGraphSize(0, nullptr, nullptr), -1);
  GraphLoadRecord log[4];
  ASSERT_EQ(GetGraphLoadLog(log, 4), 2);
  EXPECT_EQ(log[0].Ok + log[1].Ok, 0);
}

TEST_F(PlatformTest, PicturesDecodeWhenDrawnAndComeBackAfterBeingDropped) {
  // The files are gone once loaded: a picture keeps what it read. Nothing is
  // decoded before the first draw; an opaque picture takes 2 bytes a pixel
  // on the software renderer, one with alpha 4.
  const int opaque = LoadPicture("platform_test_opaque.bmp", 2, 2, {kRed, kGreen, kBlue, kWhite});
  const int holed = LoadPicture("platform_test_holed.bmp", 2, 2, {kRed, 0x0000FF00u, kBlue, kWhite});
  ASSERT_GT(opaque, 0);
  ASSERT_GT(holed, 0);
  EXPECT_EQ(GetPictureMemoryBytes(), 0);
  const int screen = MakeScreen(4, 2, FALSE);
  SetDrawScreen(screen);
  ASSERT_EQ(DrawGraph(0, 0, opaque, TRUE), 0);
  EXPECT_EQ(GetPictureMemoryBytes(), 2 * 2 * 2);
  ASSERT_EQ(DrawGraph(2, 0, holed, TRUE), 0);
  EXPECT_EQ(GetPictureMemoryBytes(), 2 * 2 * 2 + 2 * 2 * 4);
  const std::vector<uint32_t> first = Pixels(screen, 4, 2);
  EXPECT_EQ(first[3], kBlack);  // the hole shows the ground

  // Three seconds of frames without them: both are dropped; the next draw
  // decodes them again, to the same pixels.
  for (int i = 0; i < 240; ++i) ASSERT_EQ(ScreenFlip(), 0);
  EXPECT_EQ(GetPictureMemoryBytes(), 0);
  ClearDrawScreen(nullptr);
  ASSERT_EQ(DrawGraph(0, 0, opaque, TRUE), 0);
  ASSERT_EQ(DrawGraph(2, 0, holed, TRUE), 0);
  EXPECT_EQ(Pixels(screen, 4, 2), first);
  EXPECT_EQ(GetPictureMemoryBytes(), 2 * 2 * 2 + 2 * 2 * 4);

  // A picture drawn every frame stays.
  for (int i = 0; i < 240; ++i) {
    DrawGraph(0, 0, opaque, TRUE);
    ScreenFlip();
  }
  EXPECT_EQ(GetPictureMemoryBytes(), 2 * 2 * 2);
}

TEST_F(PlatformTest, PicturesDecodedAheadDrawTheSameAsDecodedAtTheDraw) {
  // Each picture twice: one handle drawn straight away, one decoded ahead;
  // the big one is copied into its texture over several flips. A 32-bit
  // file whose pixels are all opaque is packed to 16 bits either way.
  struct Case {
    const char* name;
    int w, h;
    uint32_t hole;  // a pixel of this value where x == y; 0xFF... none
  };
  const Case cases[] = {{"opaque", 3, 2, kWhite}, {"holed", 3, 2, 0x0000FF00u}, {"big", 1024, 300, kWhite}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> argb(c.w * c.h);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        argb[y * c.w + x] = x == y ? c.hole : 0xFF000000u | (x * 7 & 0xFF) << 16 | (y * 5 & 0xFF) << 8 | ((x ^ y) & 0xFF);
    const int direct = LoadPicture("platform_test_direct.bmp", c.w, c.h, argb);
    const int ahead = LoadPicture("platform_test_ahead.bmp", c.w, c.h, argb);
    ASSERT_GT(direct, 0);
    ASSERT_GT(ahead, 0);
    const int screen = MakeScreen(c.w, c.h, FALSE);
    SetDrawScreen(screen);
    ASSERT_EQ(DrawGraph(0, 0, direct, TRUE), 0);
    const std::vector<uint32_t> want = Pixels(screen, c.w, c.h);
    const long long one = GetPictureMemoryBytes();
    ASSERT_GT(one, 0);

    ASSERT_EQ(PrefetchGraph(ahead), 0);
    FlipUntilPictureMemory(2 * one);
    ASSERT_EQ(GetPictureMemoryBytes(), 2 * one);
    const int decodes = GetPictureDecodeCount();
    ClearDrawScreen(nullptr);
    ASSERT_EQ(DrawGraph(0, 0, ahead, TRUE), 0);
    EXPECT_EQ(GetPictureDecodeCount(), decodes);  // nothing left to decode at the draw
    EXPECT_EQ(Pixels(screen, c.w, c.h), want);

    // Drawn straight after the request, and after a flip that copied only a
    // part of the big one: the draw finishes it first.
    for (int flips : {0, 1}) {
      ASSERT_EQ(ReleaseGraphPixels(ahead), 0);
      EXPECT_EQ(GetPictureMemoryBytes(), one);
      ASSERT_EQ(PrefetchGraph(ahead), 0);
      for (int i = 0; i < flips; ++i) {
        ASSERT_EQ(WaitForDecodeWorker(kDecodeWorkerWaitMs), 0);
        ScreenFlip();
      }
      ClearDrawScreen(nullptr);
      ASSERT_EQ(DrawGraph(0, 0, ahead, TRUE), 0);
      EXPECT_EQ(Pixels(screen, c.w, c.h), want) << flips << " flips";
      EXPECT_EQ(GetPictureMemoryBytes(), 2 * one);
    }
    DxLib_End();
    SetHeadlessMode(1);
    ASSERT_EQ(DxLib_Init(), 0);
  }
}

// Resident kilobytes of this process's mappings of files whose path holds
// name (a removed file's mapping still shows its path).
long ResidentKbOfFile(const char* name) {
  FILE* f = std::fopen("/proc/self/smaps", "r");
  if (!f) return -1;
  char line[512];
  bool inFile = false;
  long kb = 0;
  while (std::fgets(line, sizeof line, f)) {
    unsigned long from = 0, to = 0;
    char perms[8];
    if (std::sscanf(line, "%lx-%lx %7s", &from, &to, perms) == 3) {
      inFile = std::strstr(line, name) != nullptr;
      continue;
    }
    long n = 0;
    if (inFile && std::sscanf(line, "Rss: %ld kB", &n) == 1) kb += n;
  }
  std::fclose(f);
  return kb;
}

TEST_F(PlatformTest, APictureFileHoldsNoMemoryOnceRead) {
  // A picture's file stays mapped for the next decode, but its pages are
  // given back after each read: the header at the load, the pixels after a
  // decode at the draw or ahead. What is read again later is the same.
  const int w = 512, h = 512;  // a 1 MiB file
  std::vector<uint32_t> argb(w * h);
  const uint32_t colours[4] = {kRed, kGreen, kBlue, kWhite};
  for (int i = 0; i < w * h; ++i) argb[i] = colours[(i / w / 64 + i % w / 64) % 4];
  const int atDraw = LoadPicture("platform_test_pages_draw.bmp", w, h, argb);
  const int ahead = LoadPicture("platform_test_pages_ahead.bmp", w, h, argb);
  ASSERT_GT(atDraw, 0);
  ASSERT_GT(ahead, 0);
  EXPECT_EQ(ResidentKbOfFile("platform_test_pages_"), 0);

  const int screen = MakeScreen(w, h, FALSE);
  SetDrawScreen(screen);
  ASSERT_EQ(DrawGraph(0, 0, atDraw, TRUE), 0);
  EXPECT_EQ(ResidentKbOfFile("platform_test_pages_draw"), 0);
  const std::vector<uint32_t> first = Pixels(screen, w, h);
  EXPECT_TRUE(SameColoursAtSixteenBits(first, argb));

  const long long one = GetPictureMemoryBytes();
  ASSERT_EQ(PrefetchGraph(ahead), 0);
  FlipUntilPictureMemory(2 * one);
  ASSERT_EQ(GetPictureMemoryBytes(), 2 * one);
  EXPECT_EQ(ResidentKbOfFile("platform_test_pages_ahead"), 0);
  ClearDrawScreen(nullptr);
  ASSERT_EQ(DrawGraph(0, 0, ahead, TRUE), 0);
  EXPECT_EQ(Pixels(screen, w, h), first);

  // Dropped when idle, decoded again from the (removed) file's pages.
  for (int i = 0; i < 240; ++i) ASSERT_EQ(ScreenFlip(), 0);
  ASSERT_EQ(GetPictureMemoryBytes(), 0);
  ClearDrawScreen(nullptr);
  ASSERT_EQ(DrawGraph(0, 0, atDraw, TRUE), 0);
  EXPECT_EQ(Pixels(screen, w, h), first);
  EXPECT_EQ(ResidentKbOfFile("platform_test_pages_"), 0);
}

TEST_F(PlatformTest, ABigSheetInTilesDrawsEveryCellAsOneTextureWould) {
  // Sheets over a megabyte at 4 bytes a pixel keep their cells in several
  // textures: whole rows of cells (the opaque sheet), or single cells when
  // one row is over it (the holed one, whose last row is half in use). Every
  // pixel is told apart by its place, so a cell read from the wrong tile or
  // the wrong place in it shows.
  struct Case {
    const char* name;
    int cols, rows, used, w, h;
    bool holed;
  };
  const Case cases[] = {{"rows of cells", 4, 4, 16, 256, 256, false}, {"single cells", 3, 2, 5, 600, 500, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int sw = c.cols * c.w, sh = c.rows * c.h;
    std::vector<uint32_t> argb(static_cast<size_t>(sw) * sh);
    for (int y = 0; y < sh; ++y)
      for (int x = 0; x < sw; ++x)
        argb[static_cast<size_t>(y) * sw + x] = c.holed && x % 7 == y % 5 ? 0x00000000u
            : 0xFF000000u | (x * 7 & 0xFF) << 16 | (y * 5 & 0xFF) << 8 | ((x / c.w + y / c.h * c.cols) * 40 & 0xFF);
    WriteBmp("platform_test_big_sheet.bmp", sw, sh, argb);
    std::vector<int> cells(c.used);
    ASSERT_EQ(LoadDivGraph("platform_test_big_sheet.bmp", c.used, c.cols, c.rows, c.w, c.h, cells.data()), 0);
    const int whole = LoadGraph("platform_test_big_sheet.bmp");  // one texture: what each cell must show
    ASSERT_GT(whole, 0);
    std::remove("platform_test_big_sheet.bmp");
    const int screen = MakeScreen(c.w, c.h, FALSE);
    SetDrawScreen(screen);
    const int usedRows = (c.used + c.cols - 1) / c.cols;
    const long long sheetBytes = static_cast<long long>(sw) * usedRows * c.h * (c.holed ? 4 : 2);
    std::vector<std::vector<uint32_t>> want(c.used);
    for (int i = 0; i < c.used; ++i) {
      ClearDrawScreen(nullptr);
      ASSERT_EQ(DrawGraph(-(i % c.cols * c.w), -(i / c.cols * c.h), whole, TRUE), 0);
      want[i] = Pixels(screen, c.w, c.h);
      const uint32_t corner = argb[static_cast<size_t>(i / c.cols * c.h) * sw + i % c.cols * c.w];
      ASSERT_PRED2(SameAtSixteenBits, want[i][0], corner >> 24 ? corner : kBlack);  // the reference itself
    }
    ReleaseGraphPixels(whole);

    auto expectCell = [&](int i) {
      ClearDrawScreen(nullptr);
      ASSERT_EQ(DrawGraph(0, 0, cells[i], TRUE), 0);
      EXPECT_TRUE(Pixels(screen, c.w, c.h) == want[i]) << "cell " << i;
    };
    expectCell(0);
    const int decodes = GetPictureDecodeCount();
    for (int i = 1; i < c.used; ++i) expectCell(i);
    EXPECT_EQ(GetPictureDecodeCount(), decodes);  // the whole sheet came at the first draw
    EXPECT_EQ(GetPictureMemoryBytes(), sheetBytes);

    // Decoded ahead and drawn when only a part of it is copied: the draw of
    // the last cell finishes it; the sheet is dropped whole when idle.
    ASSERT_EQ(ReleaseGraphPixels(cells[c.used - 1]), 0);
    EXPECT_EQ(GetPictureMemoryBytes(), 0);
    ASSERT_EQ(PrefetchGraph(cells[1]), 0);
    ASSERT_EQ(WaitForDecodeWorker(kDecodeWorkerWaitMs), 0);
    ScreenFlip();
    EXPECT_LT(GetPictureMemoryBytes(), sheetBytes);
    expectCell(c.used - 1);
    EXPECT_EQ(GetPictureMemoryBytes(), sheetBytes);
    FlipUntilPictureMemory(sheetBytes);
    for (int i = 0; i < c.used; ++i) expectCell(i);
    EXPECT_EQ(GetPictureDecodeCount(), decodes);
    for (int i = 0; i < 240; ++i) ScreenFlip();
    EXPECT_EQ(GetPictureMemoryBytes(), 0);
    expectCell(0);
    EXPECT_EQ(GetPictureMemoryBytes(), sheetBytes);
    DxLib_End();
    SetHeadlessMode(1);
    ASSERT_EQ(DxLib_Init(), 0);
  }
}

TEST_F(PlatformTest, AFrameWithAClearWindowDrawsAsBlendingItWholeWould) {
  // A solid frame around a clear window (the play field's border is one) is
  // drawn as its solid bands without the hole. Its reference is the same
  // frame with one pixel of the window not quite clear, which is blended
  // whole: every other pixel must come out the same, at whole and odd
  // places, under a brightness, clipped, and scaled or turned (drawn whole).
  constexpr int kW = 300, kH = 200, kScreenW = 340, kScreenH = 240;
  std::vector<uint32_t> frame(kW * kH), ground(kScreenW * kScreenH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      frame[y * kW + x] = x >= 70 && x < 230 && y >= 40 && y < 160
                              ? 0x00000000u
                              : 0xFF000000u | (x * 3 & 0xFF) << 16 | (y * 7 & 0xFF) << 8 | ((x + y) & 0xFF);
  for (int i = 0; i < kScreenW * kScreenH; ++i) ground[i] = 0xFF000000u | (i * 13 & 0xFFFFFF);
  std::vector<uint32_t> nearly = frame;
  nearly[100 * kW + 150] = 0x01FFFFFFu;
  const int window = LoadPicture("platform_test_frame.bmp", kW, kH, frame);
  const int reference = LoadPicture("platform_test_nearly.bmp", kW, kH, nearly);
  const int back = LoadPicture("platform_test_ground.bmp", kScreenW, kScreenH, ground);
  ASSERT_GT(window, 0);
  ASSERT_GT(reference, 0);
  ASSERT_GT(back, 0);
  const int screen = MakeScreen(kScreenW, kScreenH, FALSE);
  SetDrawScreen(screen);
  struct Case {
    const char* name;
    int x, y, bright, clip, turn;
  };
  const Case cases[] = {{"in place", 0, 0, 255, 0, 0},  {"moved", 23, 17, 255, 0, 0}, {"off the edge", -40, 60, 255, 0, 0},
                        {"dimmed", 5, 9, 128, 0, 0},     {"clipped", 11, 3, 255, 1, 0}, {"turned", 170, 120, 255, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> got[2];
    for (int pass = 0; pass < 2; ++pass) {
      SetDrawArea(0, 0, kScreenW, kScreenH);
      SetDrawBright(255, 255, 255);
      ASSERT_EQ(DrawGraph(0, 0, back, FALSE), 0);
      if (c.clip) SetDrawArea(30, 25, 250, 190);
      SetDrawBright(c.bright, c.bright, c.bright);
      const int picture = pass == 0 ? window : reference;
      if (c.turn)
        ASSERT_EQ(DrawRotaGraph(c.x, c.y, 1.0, 0.3, picture, TRUE, FALSE), 0);
      else
        ASSERT_EQ(DrawGraph(c.x, c.y, picture, TRUE), 0);
      got[pass] = Pixels(screen, kScreenW, kScreenH);
    }
    int differ = 0;
    for (size_t i = 0; i < got[0].size(); ++i) differ += got[0][i] != got[1][i];
    EXPECT_LE(differ, c.turn ? 4 : 1);  // the one pixel that is not quite clear (turned: spread over a few)
  }
  SetDrawArea(0, 0, kScreenW, kScreenH);
  SetDrawBright(255, 255, 255);
}

TEST_F(PlatformTest, APictureDecodedAheadIsHeldUntilDrawnAndDroppedWhenReleased) {
  const int picture = LoadPicture("platform_test_held.bmp", 2, 2, {kRed, kGreen, kBlue, kWhite});
  const int pending = LoadPicture("platform_test_pending.bmp", 2, 2, {kRed, kGreen, kBlue, kWhite});
  const int screen = MakeScreen(2, 2, FALSE);
  for (int bad : {0, -1, 9999, screen}) EXPECT_EQ(PrefetchGraph(bad), -1) << bad;
  for (int bad : {0, -1, 9999, screen}) EXPECT_EQ(ReleaseGraphPixels(bad), -1) << bad;
  SetDrawScreen(screen);
  ASSERT_EQ(PrefetchGraph(picture), 0);
  FlipUntilPictureMemory(2 * 2 * 2);
  for (int i = 0; i < 240; ++i) ScreenFlip();  // longer than the idle drop
  EXPECT_EQ(GetPictureMemoryBytes(), 2 * 2 * 2);
  ASSERT_EQ(DrawGraph(0, 0, picture, TRUE), 0);
  for (int i = 0; i < 240; ++i) ScreenFlip();  // drawn once: an ordinary picture again
  EXPECT_EQ(GetPictureMemoryBytes(), 0);

  // One kept decoded stays however long it is not drawn, until released.
  const int kept = LoadPicture("platform_test_kept.bmp", 2, 2, {kRed, kGreen, kBlue, kWhite});
  EXPECT_EQ(KeepGraphDecoded(screen), -1);
  ASSERT_EQ(KeepGraphDecoded(kept), 0);
  ASSERT_EQ(DrawGraph(0, 0, kept, TRUE), 0);
  for (int i = 0; i < 600; ++i) ScreenFlip();
  EXPECT_EQ(GetPictureMemoryBytes(), 2 * 2 * 2);
  EXPECT_EQ(ReleaseGraphPixels(kept), 0);
  EXPECT_EQ(GetPictureMemoryBytes(), 0);
  // The release ended the keep: drawn again, it goes when idle.
  ASSERT_EQ(DrawGraph(0, 0, kept, TRUE), 0);
  EXPECT_EQ(GetPictureMemoryBytes(), 2 * 2 * 2);
  for (int i = 0; i < 240; ++i) ScreenFlip();
  EXPECT_EQ(GetPictureMemoryBytes(), 0);

  // Released at once, also while its prefetch is still waiting; the next
  // draw decodes it again.
  ASSERT_EQ(DrawGraph(0, 0, picture, TRUE), 0);
  ASSERT_EQ(PrefetchGraph(pending), 0);
  EXPECT_EQ(ReleaseGraphPixels(picture), 0);
  EXPECT_EQ(ReleaseGraphPixels(pending), 0);
  for (int i = 0; i < 20; ++i) {
    ScreenFlip();
    ASSERT_EQ(WaitForDecodeWorker(kDecodeWorkerWaitMs), 0);
  }
  EXPECT_EQ(GetPictureMemoryBytes(), 0);
  const int decodes = GetPictureDecodeCount();
  ASSERT_EQ(DrawGraph(0, 0, pending, TRUE), 0);
  EXPECT_GT(GetPictureDecodeCount(), decodes);  // decoded at the draw
  EXPECT_TRUE(SameColoursAtSixteenBits(Pixels(screen, 2, 2), {kRed, kGreen, kBlue, kWhite}));
}

TEST_F(PlatformTest, ADamagedPictureLoadsByItsHeaderButDrawsNothing) {
  // A PNG header of 8 x 8 with nothing decodable behind it, then the end
  // chunk: the size is known at the load, the failure shows at the first
  // draw, said once in the game's own line (nothing of libpng's own).
  const unsigned char header[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0, 0, 0, 8, 0, 0, 0, 8, 8, 6, 0, 0, 0, 0, 0, 0, 0};
  const unsigned char end[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  FILE* f = std::fopen("platform_test_damaged.png", "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(header, 1, sizeof header, f);
  std::fwrite(end, 1, sizeof end, f);
  std::fclose(f);
  ::testing::internal::CaptureStderr();
  const int picture = LoadGraph("platform_test_damaged.png");
  std::remove("platform_test_damaged.png");
  ASSERT_GT(picture, 0);
  int w = 0, h = 0;
  ASSERT_EQ(GetGraphSize(picture, &w, &h), 0);
  EXPECT_EQ(w * 100 + h, 808);
  const int screen = MakeScreen(8, 8, FALSE);
  SetDrawScreen(screen);
  EXPECT_EQ(DrawGraph(0, 0, picture, TRUE), -1);
  EXPECT_EQ(DrawRotaGraph(4, 4, 1.0, 0.5, picture, TRUE, FALSE), -1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Korvane: picture platform_test_damaged.png skipped when drawn: its data does not decode\n");
  for (uint32_t p : Pixels(screen, 8, 8)) EXPECT_EQ(p, kBlack);
  EXPECT_EQ(GetPictureMemoryBytes(), 0);
}

// Picture files that are skipped at the load, each with one line of the
// game's own saying why: empty, cut short (a PNG without its end chunk),
// or of no kind the game reads.
TEST_F(PlatformTest, SkippedPicturesSayWhyInOneLine) {
  const unsigned char header[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0, 0, 0, 8, 0, 0, 0, 8, 8, 6, 0, 0, 0, 0, 0, 0, 0};
  const struct {
    const char* what;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"empty", "", "not a PNG or BMP picture"},
      {"a PNG cut after its header", std::string(reinterpret_cast<const char*>(header), sizeof header), "cut short"},
      {"a PNG cut in its data", std::string(reinterpret_cast<const char*>(header), sizeof header) +
                                    std::string("\0\0\0\x40IDAT", 8) + std::string(20, 'x'),
       "cut short"},
      {"no picture at all", std::string(64, 'z'), "not a PNG or BMP picture"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FILE* f = std::fopen("platform_test_skipped.png", "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
    std::fclose(f);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadGraph("platform_test_skipped.png"), -1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    std::remove("platform_test_skipped.png");
    EXPECT_NE(said.find("Korvane: picture platform_test_skipped.png skipped: "), std::string::npos) << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << said;
    EXPECT_EQ(said.find("libpng"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

TEST_F(PlatformTest, FullTablesFailAndAFreshStartEmptiesThem) {
  int made = 0;
  while (MakeScreen(1, 1, TRUE) > 0 && made < 100000) ++made;
  EXPECT_GT(made, 100);
  EXPECT_LT(made, 100000);
  EXPECT_EQ(MakeScreen(1, 1, TRUE), -1);
  DxLib_End();
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(MakeScreen(1, 1, TRUE), 1);  // handles start again at 1
}

TEST_F(PlatformTest, FramePathStretchesTheOffscreenImageOntoTheBackBuffer) {
  DxLib_End();
  SetGraphMode(1280, 960, 16, 60);
  ASSERT_EQ(DxLib_Init(), 0);
  const int red = LoadPicture("platform_test_red.bmp", 1, 1, {kRed});
  const int offscreen = MakeScreen(640, 480, FALSE);
  ASSERT_EQ(SetDrawScreen(offscreen), 0);
  ASSERT_EQ(ClearDrawScreen(nullptr), 0);
  DrawExtendGraph(320, 240, 640, 480, red, FALSE);  // the bottom-right quarter
  SetDrawArea(128, 16, 512, 464);                    // left set by the frame's drawing
  SetDrawScreen(DX_SCREEN_BACK);
  ASSERT_EQ(DrawExtendGraph(0, 0, 1280, 960, offscreen, FALSE), 0);
  SetDrawScreen(offscreen);
  ASSERT_EQ(ScreenFlip(), 0);
  EXPECT_EQ(ProcessMessage(), 0);

  std::vector<uint32_t> back(1280 * 960);
  ASSERT_EQ(ReadScreenPixels(DX_SCREEN_BACK, back.data(), 1280, 960), 0);
  EXPECT_EQ(back[639 * 1280 + 639], kBlack);
  EXPECT_EQ(back[640 * 1280 + 640], kRed);
  EXPECT_EQ(back[959 * 1280 + 1279], kRed);
  EXPECT_EQ(back[959 * 1280 + 0], kBlack);
  EXPECT_EQ(ReadScreenPixels(DX_SCREEN_BACK, back.data(), 1281, 960), -1);
}

TEST_F(PlatformTest, KeyboardPadTable) {
  struct Case { int key, bits; };
  const Case cases[] = {
      {KEY_INPUT_NUMPAD2, PAD_INPUT_DOWN}, {KEY_INPUT_DOWN, PAD_INPUT_DOWN},
      {KEY_INPUT_NUMPAD4, PAD_INPUT_LEFT}, {KEY_INPUT_LEFT, PAD_INPUT_LEFT},
      {KEY_INPUT_NUMPAD6, PAD_INPUT_RIGHT}, {KEY_INPUT_RIGHT, PAD_INPUT_RIGHT},
      {KEY_INPUT_NUMPAD8, PAD_INPUT_UP}, {KEY_INPUT_UP, PAD_INPUT_UP},
      {KEY_INPUT_Z, PAD_INPUT_1}, {KEY_INPUT_X, PAD_INPUT_2}, {KEY_INPUT_C, PAD_INPUT_3},
      {KEY_INPUT_A, PAD_INPUT_4}, {KEY_INPUT_S, PAD_INPUT_5}, {KEY_INPUT_D, PAD_INPUT_6},
      {KEY_INPUT_Q, PAD_INPUT_7}, {KEY_INPUT_W, PAD_INPUT_8},
      {KEY_INPUT_E, 0}, {KEY_INPUT_LSHIFT, 0}, {KEY_INPUT_TAB, 0},
      {KEY_INPUT_ESCAPE, 0}, {KEY_INPUT_SPACE, 0}, {KEY_INPUT_RETURN, 0},
  };
  for (const Case& c : cases) {
    ClearInjectedKeys();
    SetInjectedKey(c.key, 1);
    EXPECT_EQ(CheckHitKey(c.key), 1) << c.key;
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY_PAD1), c.bits) << c.key;
  }
  ClearInjectedKeys();
  EXPECT_EQ(CheckHitKey(KEY_INPUT_Z), 0);

  // An assignment replaces every key of its bit.
  ASSERT_EQ(SetJoypadInputToKeyInput(DX_INPUT_KEY_PAD1, PAD_INPUT_9, KEY_INPUT_E, -1, -1, -1), 0);
  ASSERT_EQ(SetJoypadInputToKeyInput(DX_INPUT_KEY_PAD1, PAD_INPUT_1, KEY_INPUT_X, KEY_INPUT_TAB, -1, -1), 0);
  EXPECT_EQ(SetJoypadInputToKeyInput(DX_INPUT_KEY_PAD1, PAD_INPUT_1 | PAD_INPUT_2, KEY_INPUT_E, -1, -1, -1), -1);
  SetInjectedKey(KEY_INPUT_E, 1);
  SetInjectedKey(KEY_INPUT_Z, 1);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY_PAD1), PAD_INPUT_9);
  SetInjectedKey(KEY_INPUT_X, 1);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY_PAD1), PAD_INPUT_9 | PAD_INPUT_1 | PAD_INPUT_2);

  // A fresh start has the default table and no held keys.
  DxLib_End();
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY_PAD1), 0);
  SetInjectedKey(KEY_INPUT_Z, 1);
  SetInjectedKey(KEY_INPUT_E, 1);
  EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY_PAD1), PAD_INPUT_1);
  ClearInjectedKeys();
}

TEST_F(PlatformTest, HeadlessHasNoDisplayAndAnswersNo) {
  EXPECT_EQ(GetDisplayModeNum(), 0);
  EXPECT_EQ(MessageBoxA(nullptr, "question", "caption", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(GetWindowUserCloseFlag(TRUE), 0);
  EXPECT_EQ(ProcessMessage(), 0);
}

// The start-up question is shown in English as well unless the player's
// language is Japanese, as the C library would pick the messages' language.
TEST(PlayerLanguage, JapaneseOnlyWhereTheMessagesLocaleOrLanguageListSaysSo) {
  if (SysDisplayLanguageIsJapanese() >= 0) GTEST_SKIP() << "the system's display language decides here";
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
    int japanese;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, 0},              // nothing set: C
      {nullptr, nullptr, "C", nullptr, 0},
      {nullptr, nullptr, "POSIX", "ja", 0},                 // the list does not count in C
      {nullptr, nullptr, "ja_JP.UTF-8", nullptr, 1},
      {nullptr, nullptr, "ja", nullptr, 1},
      {nullptr, nullptr, "en_US.UTF-8", nullptr, 0},
      {"", "", "ja_JP.eucJP", nullptr, 1},                  // empty variables are skipped
      {"en_GB.UTF-8", nullptr, "ja_JP.UTF-8", nullptr, 0},  // LC_ALL comes first
      {nullptr, "de_DE.UTF-8", "ja_JP.UTF-8", nullptr, 0},  // then LC_MESSAGES
      {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", nullptr, 1},
      {nullptr, nullptr, "en_US.UTF-8", "ja:en", 1},        // the first preferred language
      {nullptr, nullptr, "ja_JP.UTF-8", "fr:ja", 0},
      {nullptr, nullptr, "jv_ID.UTF-8", nullptr, 0},        // Javanese is not Japanese
  };
  const char* names[4] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  std::string saved[4];
  bool had[4];
  for (int i = 0; i < 4; ++i) {
    const char* v = std::getenv(names[i]);
    had[i] = v != nullptr;
    saved[i] = v ? v : "";
  }
  for (const Case& c : cases) {
    const char* values[4] = {c.lcAll, c.lcMessages, c.lang, c.language};
    for (int i = 0; i < 4; ++i) {
      if (values[i]) SysSetEnv(names[i], values[i]);
      else SysSetEnv(names[i], nullptr);
    }
    EXPECT_EQ(PlayerReadsJapanese(), c.japanese)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-") << " " << (c.language ? c.language : "-");
  }
  for (int i = 0; i < 4; ++i) {
    if (had[i]) SysSetEnv(names[i], saved[i].c_str());
    else SysSetEnv(names[i], nullptr);
  }
}

TEST(Clock, FakeClockAdvancesOnSleepWithoutWaiting) {
  SetFakeClock(1, 1000);
  EXPECT_EQ(GetNowCount(), 1000);
  Sleep(16);
  Sleep(0);
  Sleep(-3);
  EXPECT_EQ(GetNowCount(), 1016);
  AdvanceFakeClock(4);
  EXPECT_EQ(GetNowCount(), 1020);
  Sleep(100000);  // would take 100 s on the real clock
  EXPECT_EQ(GetNowCount(), 101020);
  EXPECT_EQ(GetSleepTotalMs(), 100016);
  SetFakeClock(0, 0);
  EXPECT_EQ(GetSleepTotalMs(), 0);
}
