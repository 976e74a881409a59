// Turned pictures drawn from the kept turned images: every pixel the same as
// the renderer turning the picture at every draw, over a patterned screen,
// for the angles, sizes, mirrors, filters, tints and clips the game uses and
// some it does not.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "bmp_fixture.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "test_env.h"

namespace {

constexpr double kGameDegree = 3.1415 / 180;  // the game's own degree

// Pixels of every kind of transparency: clear (with and without colour),
// half, nearly opaque and opaque, in no order.
std::vector<uint32_t> Noise(int w, int h, uint32_t seed, bool opaque) {
  static const uint32_t kAlphas[8] = {0, 0, 40, 128, 200, 254, 255, 255};
  std::vector<uint32_t> px(w * h);
  for (uint32_t& p : px) {
    seed = seed * 1664525u + 1013904223u;
    const uint32_t rgb = seed >> 8;
    const uint32_t a = opaque ? 255u : kAlphas[seed >> 5 & 7];
    p = a << 24 | rgb;
  }
  return px;
}

int Load(const char* path, int w, int h, const std::vector<uint32_t>& px, int cells = 1, int cellW = 0) {
  WriteBmp(path, w, h, px);
  int handles[4] = {};
  const int ok = cells == 1 ? 0 : LoadDivGraph(path, cells, cells, 1, cellW, h, handles);
  const int handle = cells == 1 ? LoadGraph(path) : (ok == 0 ? handles[1] : -1);
  std::remove(path);
  return handle;
}

struct TurnCase {
  const char* What;
  int Picture;  // index into the pictures below
  int X, Y;
  double Angle;
  int Mirror, Filter, Tinted, Clipped;
  double Scale;
};

class TurnCacheTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    if (HasFatalFailure()) return;
    Background = Load("turn_bg.bmp", 160, 120, Noise(160, 120, 7, true));
    Pictures[0] = Load("turn_shot.bmp", 48, 24, Noise(48, 24, 1, false), 2, 24);  // a sheet's second cell
    Pictures[1] = Load("turn_odd.bmp", 23, 17, Noise(23, 17, 2, false));
    Pictures[2] = Load("turn_part.bmp", 96, 96, Noise(96, 96, 3, false));
    Pictures[3] = Load("turn_big.bmp", 130, 90, Noise(130, 90, 4, false));
    for (int p : Pictures) ASSERT_GT(p, 0);
    ASSERT_GT(Background, 0);
    Screen = MakeScreen(160, 120, FALSE);
    ASSERT_GT(Screen, 0);
  }
  void TearDown() override {
    SetTurnCacheEnabled(1);
    HeadlessPlatformTest::TearDown();
  }

  // The screen after the background and the case drawn twice (the second
  // draw comes from the kept image when the cache is on).
  std::vector<uint32_t> Draw(const TurnCase& c, int cached) {
    SetTurnCacheEnabled(cached);
    SetDrawScreen(Screen);
    DrawGraph(0, 0, Background, FALSE);
    if (c.Clipped) SetDrawArea(30, 20, 130, 100);
    SetDrawMode(c.Filter);
    if (c.Tinted) SetDrawBright(255, 128, 128);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(DrawRotaGraph(c.X, c.Y, c.Scale, c.Angle, Pictures[c.Picture], TRUE, c.Mirror), 0) << c.What;
      ScreenFlip();
    }
    SetDrawBright(255, 255, 255);
    SetDrawMode(DX_DRAWMODE_NEAREST);
    std::vector<uint32_t> px(160 * 120);
    EXPECT_EQ(ReadScreenPixels(Screen, px.data(), 160, 120), 0);
    return px;
  }

  int Background = 0, Screen = 0;
  int Pictures[4] = {};
};

int FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace

TEST_F(TurnCacheTest, KeptTurnedImagesDrawTheSamePixelsAsTurningEachTime) {
  const double pi = 3.14159265358979323846;
  const TurnCase cases[] = {
      {"shot cell, game's 270 degrees", 0, 80, 60, 270 * kGameDegree, 0, 0, 0, 0, 1.0},
      {"shot cell, game's 255 degrees", 0, 80, 60, 255 * kGameDegree, 0, 0, 0, 0, 1.0},
      {"odd size, half-pixel corner", 1, 80, 60, 35 * kGameDegree, 0, 0, 0, 0, 1.0},
      {"odd size, negative angle", 1, 81, 61, -125 * kGameDegree, 0, 0, 0, 0, 1.0},
      {"part, game's 90 degrees", 2, 80, 60, 90 * kGameDegree, 0, 0, 0, 0, 1.0},
      {"part, game's 180 degrees", 2, 70, 50, 180 * kGameDegree, 0, 0, 0, 0, 1.0},
      {"part, 45 degrees", 2, 80, 60, pi / 4, 0, 0, 0, 0, 1.0},
      {"wide picture, arbitrary angle", 3, 80, 60, 0.3, 0, 0, 0, 0, 1.0},
      {"wide picture, game's 315 degrees", 3, 90, 40, 315 * kGameDegree, 0, 0, 0, 0, 1.0},
      {"mirrored", 1, 80, 60, 35 * kGameDegree, 1, 0, 0, 0, 1.0},
      {"mirrored part", 2, 80, 60, 200 * kGameDegree, 1, 0, 0, 0, 1.0},
      {"bilinear", 2, 80, 60, 35 * kGameDegree, 0, DX_DRAWMODE_BILINEAR, 0, 0, 1.0},
      {"bilinear mirrored", 1, 80, 60, 300 * kGameDegree, 1, DX_DRAWMODE_BILINEAR, 0, 0, 1.0},
      {"tinted (low health)", 2, 80, 60, 90 * kGameDegree, 0, 0, 1, 0, 1.0},
      {"across the clip edge", 2, 30, 20, 60 * kGameDegree, 0, 0, 0, 1, 1.0},
      {"off the screen's corner", 3, -10, 125, 20 * kGameDegree, 0, 0, 0, 0, 1.0},
      {"wholly outside the clip", 1, 10, 10, 20 * kGameDegree, 0, 0, 0, 1, 1.0},
      {"exact quarter turn", 2, 80, 60, pi / 2, 0, 0, 0, 0, 1.0},
      {"scaled", 1, 80, 60, 35 * kGameDegree, 0, 0, 0, 0, 1.5},
  };
  for (const TurnCase& c : cases) {
    const std::vector<uint32_t> each = Draw(c, 0), kept = Draw(c, 1);
    const int at = FirstDifference(each, kept);
    EXPECT_EQ(at, -1) << c.What << ": first differing pixel (" << at % 160 << ", " << at / 160 << ")";
  }
}

TEST_F(TurnCacheTest, ManyTurnedImagesInOneFrameAndAcrossFrames) {
  // Every game angle of the shot in one frame (more than the small slots),
  // then the same again and shifted by a pixel over several frames: the
  // kept images are found again, replaced when old, never mixed up.
  auto frames = [&](int cached) {
    SetTurnCacheEnabled(cached);
    SetDrawScreen(Screen);
    std::vector<uint32_t> all;
    for (int frame = 0; frame < 4; ++frame) {
      DrawGraph(0, 0, Background, FALSE);
      for (int d = 0; d < 360; d += 5)
        DrawRotaGraph(10 + d % 140 + frame % 2, 15 + d / 140 * 40, 1.0, d * kGameDegree, Pictures[frame < 2 ? 0 : 1],
                      TRUE, FALSE);
      DrawRotaGraph(80, 60, 1.0, frame * 90 * kGameDegree, Pictures[2], TRUE, FALSE);
      ScreenFlip();
      std::vector<uint32_t> px(160 * 120);
      EXPECT_EQ(ReadScreenPixels(Screen, px.data(), 160, 120), 0);
      all.insert(all.end(), px.begin(), px.end());
    }
    return all;
  };
  const std::vector<uint32_t> each = frames(0), kept = frames(1);
  const int at = FirstDifference(each, kept);
  EXPECT_EQ(at, -1) << "frame " << at / (160 * 120);
}

TEST_F(TurnCacheTest, AFreshStartTurnsWithItsOwnRenderer) {
  // The kept images belong to the renderer of one start-up; after an end
  // and a new start the same draws still match.
  const TurnCase c = {"after a restart", 2, 80, 60, 90 * kGameDegree, 0, 0, 0, 0, 1.0};
  Draw(c, 1);
  TearDown();
  SetUp();
  const std::vector<uint32_t> each = Draw(c, 0), kept = Draw(c, 1);
  EXPECT_EQ(FirstDifference(each, kept), -1);
}
