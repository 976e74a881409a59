// Pictures drawn onto the window by the game's own loops (blended, or
// copied and widened from 16 bits): the same bytes as SDL's loops,
// wherever on the screen and however clipped, and SDL still doing the
// draws the game's loops do not take.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graph_tables.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "png_fixture.h"
#include "test_env.h"

namespace {

constexpr int kScreenW = 640, kScreenH = 480;
// Odd sizes, so that rows end between the loop's four-pixel steps.
constexpr int kCellW = 135, kCellH = 67;

class GraphBlendTest : public HeadlessPlatformTest {
 protected:
  void TearDown() override {
    SetOwnDrawing(1);
    HeadlessPlatformTest::TearDown();
  }
};

// A 2 x 2 sheet whose cells have every alpha: runs of clear and of solid
// pixels (so whole steps of four are skipped or copied) among soft ones of
// every value, whole blocks of its block map clear or solid, and colours
// that differ from pixel to pixel. Opaque, the same colours without the
// alpha (kept at 16 bits by the renderer).
int LoadSheet(int* cells, bool withAlpha = true) {
  constexpr int kW = 2 * kCellW, kH = 2 * kCellH;
  std::vector<uint32_t> argb(static_cast<size_t>(kW) * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int run = (x / 6 + y / 3) % 5;
      uint32_t a = run == 0 ? 0 : (run == 1 ? 0xFF : static_cast<uint32_t>(x * 7 + y * 3) & 0xFF);
      // Blocks of 32 x 16 (and pixels around them) clear, then solid.
      if (x % 160 >= 32 && x % 160 < 96 && y % 80 < 48) a = y % 80 < 16 ? 0 : 0xFF;
      argb[static_cast<size_t>(y) * kW + x] = a << 24 | (x * 5 & 0xFF) << 16 | (y * 9 & 0xFF) << 8 | ((x ^ y) & 0xFF);
    }
  // A name per sheet: a loaded picture keeps its file mapped until drawn,
  // and Windows neither removes nor rewrites a mapped file.
  static int sheets = 0;
  const std::string file = "graph_blend_sheet_" + std::to_string(++sheets) + ".png";
  WritePng(file.c_str(), kW, kH, argb, withAlpha);
  const int loaded = LoadDivGraph(file.c_str(), 4, 2, 2, kCellW, kCellH, cells);
  std::remove(file.c_str());
  return loaded;
}

struct Draw {
  int cell, x, y;
  int trans;     // drawn with its alpha (FALSE: copied whole)
  double angle;  // radians; not 0: through the cache of turned pictures
  int bright;
  int clipped;   // drawn within a draw area
};

// The back buffer after stripes of every colour and alpha, then the draw,
// by the game's loops or (own false) by SDL's alone.
std::vector<uint32_t> Drawn(const int* cells, const Draw& d, bool own) {
  SetOwnDrawing(own ? 1 : 0);
  SetDrawScreen(DX_SCREEN_BACK);
  SetDrawArea(0, 0, kScreenW, kScreenH);
  SetDrawBright(255, 255, 255);
  for (int i = 0; i < 24; ++i)
    DrawBox(0, i * kScreenH / 24, kScreenW, (i + 1) * kScreenH / 24,
            (i * 53 & 0xFFu) << 24 | (i * 37 & 0xFF) << 16 | (i * 91 & 0xFF) << 8 | (i * 11 & 0xFF), TRUE);
  if (d.clipped) SetDrawArea(100, 60, 183, 117);
  SetDrawBright(d.bright, d.bright, d.bright);
  if (d.angle == 0.0)
    EXPECT_EQ(DrawGraph(d.x, d.y, cells[d.cell], d.trans), 0);
  else
    EXPECT_EQ(DrawRotaGraph(d.x, d.y, 1.0, d.angle, cells[d.cell], d.trans, FALSE), 0);
  SetDrawBright(255, 255, 255);
  SetDrawArea(0, 0, kScreenW, kScreenH);
  SetOwnDrawing(1);
  std::vector<uint32_t> out(static_cast<size_t>(kScreenW) * kScreenH, 0);
  EXPECT_EQ(ReadScreenPixels(DX_SCREEN_BACK, out.data(), kScreenW, kScreenH), 0);
  return out;
}

}  // namespace

TEST_F(GraphBlendTest, TheGameDrawsAsSdlDoesWhereverThePictureLands) {
  int soft[4] = {}, opaque[4] = {};
  ASSERT_EQ(LoadSheet(soft), 0);
  ASSERT_EQ(LoadSheet(opaque, false), 0);
  const Draw draws[] = {
      {0, 0, 0, TRUE, 0.0, 255, 0},      {3, 17, 9, TRUE, 0.0, 255, 0},      // a sheet's cells at their offsets
      {1, -50, -20, TRUE, 0.0, 255, 0},  {2, 580, 440, TRUE, 0.0, 255, 0},   // partly off the screen
      {3, 90, 50, TRUE, 0.0, 255, 1},    {0, -200, 10, TRUE, 0.0, 255, 0},   // clipped by the draw area; all off
      {2, 300, 200, TRUE, 0.7, 255, 0},  {1, 120, 80, TRUE, 2.1, 255, 1},    // turned, from the cache
      {0, 40, 30, TRUE, 0.0, 200, 0},    {3, 200, 150, TRUE, 0.7, 160, 0},   // tinted: SDL's own loops
      {1, 33, 21, FALSE, 0.0, 255, 0},   {2, 560, -30, FALSE, 0.0, 255, 1},  // copied whole, alpha and all
  };
  for (const int* cells : {soft, opaque})
    for (const Draw& d : draws)
      EXPECT_TRUE(Drawn(cells, d, true) == Drawn(cells, d, false))
          << (cells == soft ? "soft" : "opaque") << " cell " << d.cell << " at " << d.x << "," << d.y << " trans "
          << d.trans << " turned " << d.angle << " bright " << d.bright << (d.clipped ? " clipped" : "");
}

TEST_F(GraphBlendTest, OnlyAStraightDrawOntoTheOutputIsTaken) {
  int cells[4] = {};
  ASSERT_EQ(LoadSheet(cells), 0);
  ASSERT_EQ(DrawGraph(0, 0, cells[1], TRUE), 0);  // decoded, blend mode set
  const GraphSlot& g = Graphs[cells[1]];
  SDL_Texture* texture = Textures[g.TextureIndex].Texture;
  ASSERT_NE(texture, nullptr);
  const SDL_Rect src = {g.X, g.Y, g.Width, g.Height};
  EXPECT_TRUE(BlendOntoOutput(texture, g.TextureIndex, src, 5, 5));
  const SDL_Rect outside = {g.X + 1, g.Y, kCellW * 2, g.Height};  // past the texture's edge
  EXPECT_FALSE(BlendOntoOutput(texture, g.TextureIndex, outside, 5, 5));
  // Onto a screen of its own, SDL draws.
  const int screen = MakeScreen(200, 100, FALSE);
  ASSERT_EQ(SetDrawScreen(screen), 0);
  EXPECT_FALSE(BlendOntoOutput(texture, g.TextureIndex, src, 5, 5));
  SetDrawScreen(DX_SCREEN_BACK);
  EXPECT_TRUE(BlendOntoOutput(texture, g.TextureIndex, src, 5, 5));
  SetOwnDrawing(0);
  EXPECT_FALSE(BlendOntoOutput(texture, g.TextureIndex, src, 5, 5));
  SetOwnDrawing(1);
  // An opaque picture is copied, never blended.
  int opaque[4] = {};
  ASSERT_EQ(LoadSheet(opaque, false), 0);
  ASSERT_EQ(DrawGraph(0, 0, opaque[2], TRUE), 0);
  const GraphSlot& o = Graphs[opaque[2]];
  SDL_Texture* ground = Textures[o.TextureIndex].Texture;
  Uint32 format = 0;
  ASSERT_EQ(SDL_QueryTexture(ground, &format, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_RGB565));
  const SDL_Rect all = {o.X, o.Y, o.Width, o.Height};
  EXPECT_TRUE(CopyOntoOutput(ground, all, 7, 3));
  EXPECT_FALSE(BlendOntoOutput(ground, o.TextureIndex, all, 7, 3));
}

// The frame screen spread over a window twice or three times its size.
class GraphScaleTest : public GraphBlendTest {
 protected:
  void SetUp() override {
    SetGraphMode(1280, 960, 16, 60);
    GraphBlendTest::SetUp();
  }
};

TEST_F(GraphScaleTest, AScreenDrawnAtAWholeMultipleGivesSdlsPixels) {
  constexpr int kW = 97, kH = 53, kOutW = 1280, kOutH = 960;
  int cells[4] = {};
  ASSERT_EQ(LoadSheet(cells), 0);
  const int screen = MakeScreen(kW, kH, FALSE);
  ASSERT_EQ(SetDrawScreen(screen), 0);
  for (int i = 0; i < kH; ++i) DrawBox(0, i, kW, i + 1, 0xFF000000u | (i * 2654435761u & 0xFFFFFF), TRUE);
  ASSERT_EQ(DrawGraph(-20, -5, cells[1], TRUE), 0);
  struct Place {
    int x, y, k, clipped;
  };
  const Place places[] = {{0, 0, 2, 0},   {13, 7, 3, 0},    // whole in the window
                          {1200, 900, 2, 0}, {-9, 40, 2, 0},  // partly out of it: SDL's own
                          {30, 20, 2, 1}};                   // clipped: SDL's own
  auto drawn = [&](const Place& p, bool own) {
    SetOwnDrawing(own ? 1 : 0);
    SetDrawScreen(DX_SCREEN_BACK);
    SetDrawArea(0, 0, kOutW, kOutH);
    DrawBox(0, 0, kOutW, kOutH, 0xFF204060u, TRUE);
    if (p.clipped) SetDrawArea(50, 40, 170, 90);
    EXPECT_EQ(DrawExtendGraph(p.x, p.y, p.x + kW * p.k, p.y + kH * p.k, screen, FALSE), 0);
    SetDrawArea(0, 0, kOutW, kOutH);
    SetOwnDrawing(1);
    std::vector<uint32_t> out(static_cast<size_t>(kOutW) * kOutH, 0);
    EXPECT_EQ(ReadScreenPixels(DX_SCREEN_BACK, out.data(), kOutW, kOutH), 0);
    return out;
  };
  for (const Place& p : places)
    EXPECT_TRUE(drawn(p, true) == drawn(p, false)) << p.x << "," << p.y << " times " << p.k;
  // The whole draws are the game's; a stretch to no whole multiple is SDL's.
  SDL_Texture* texture = Textures[Graphs[screen].TextureIndex].Texture;
  const SDL_Rect src = {0, 0, kW, kH};
  EXPECT_TRUE(ScaleScreenOntoOutput(texture, src, SDL_FRect{0, 0, kW * 2, kH * 2}));
  EXPECT_FALSE(ScaleScreenOntoOutput(texture, src, SDL_FRect{0, 0, kW * 2 + 1, kH * 2}));
  EXPECT_FALSE(ScaleScreenOntoOutput(texture, src, SDL_FRect{0.5f, 0, kW * 2, kH * 2}));
}
