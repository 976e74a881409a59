// The resizable window: where the picture goes for a window of any size
// (a table), and what a real window shows after the flip, read back pixel
// by pixel (SDL's dummy video driver, software renderer).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "bmp_fixture.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/system.h"
#include "platform/window_scale.h"

namespace {

struct FitCase {
  int OutW, OutH, BackW, BackH;
  WindowPicture Want;
};

void ExpectPicture(const WindowPicture& got, const WindowPicture& want, const char* what) {
  EXPECT_EQ(got.X, want.X) << what;
  EXPECT_EQ(got.Y, want.Y) << what;
  EXPECT_EQ(got.W, want.W) << what;
  EXPECT_EQ(got.H, want.H) << what;
  EXPECT_EQ(got.Scale, want.Scale) << what;
  EXPECT_EQ(got.Smooth, want.Smooth) << what;
}

}  // namespace

TEST(WindowScale, WindowTakesTheLargestWholeMultipleThatFitsAndShrinksBelowOne) {
  const FitCase cases[] = {
      {640, 480, 640, 480, {0, 0, 640, 480, 1, 0}},
      {1280, 960, 640, 480, {0, 0, 1280, 960, 2, 0}},
      {1920, 1080, 640, 480, {320, 60, 1280, 960, 2, 0}},    // wide screen: 3x is too tall
      {2000, 1500, 640, 480, {40, 30, 1920, 1440, 3, 0}},
      {2560, 1600, 640, 480, {320, 80, 1920, 1440, 3, 0}},
      {2560, 1920, 640, 480, {0, 0, 2560, 1920, 4, 0}},
      {1279, 959, 640, 480, {319, 239, 640, 480, 1, 0}},     // one short of 2x
      {1280, 959, 640, 480, {320, 239, 640, 480, 1, 0}},     // the height alone holds it back
      {700, 1000, 640, 480, {30, 260, 640, 480, 1, 0}},      // tall: bars above and below
      {1921, 1441, 1280, 960, {0, 0, 1920, 1440, 3, 0}},     // a 2x graph mode counts in 640 x 480
      {640, 480, 1280, 960, {0, 0, 640, 480, 1, 0}},
      {639, 480, 640, 480, {0, 0, 639, 479, 0, 1}},          // below 1x: 4:3, smooth
      {320, 240, 1280, 960, {0, 0, 320, 240, 0, 1}},
      {1000, 400, 640, 480, {233, 0, 533, 400, 0, 1}},
      {1600, 1200, 800, 600, {0, 0, 1600, 1200, 2, 0}},     // another size counts in itself
      {1000, 700, 800, 600, {100, 50, 800, 600, 1, 0}},
      {0, 0, 640, 480, {0, 0, 0, 0, 0, 0}},                  // minimised
  };
  for (const FitCase& c : cases) {
    char what[64];
    std::snprintf(what, sizeof what, "%dx%d showing %dx%d", c.OutW, c.OutH, c.BackW, c.BackH);
    ExpectPicture(FitPictureInWindow(c.OutW, c.OutH, c.BackW, c.BackH), c.Want, what);
  }
}

TEST(WindowScale, FullScreenFillsTheLargestRectangleOfItsShape) {
  const struct {
    FitCase Case;
    int Smooth;
  } cases[] = {
      {{1920, 1080, 1280, 960, {240, 0, 1440, 1080, 0, 1}}, 1},
      {{1920, 1080, 1280, 960, {240, 0, 1440, 1080, 0, 0}}, 0},
      {{2560, 1440, 1280, 960, {320, 0, 1920, 1440, 3, 0}}, 0},
      {{1024, 768, 1280, 960, {0, 0, 1024, 768, 0, 0}}, 0},
      {{1280, 1024, 1280, 960, {0, 32, 1280, 960, 2, 0}}, 0},
  };
  for (const auto& c : cases) {
    char what[64];
    std::snprintf(what, sizeof what, "%dx%d smooth %d", c.Case.OutW, c.Case.OutH, c.Smooth);
    ExpectPicture(FitPictureFullScreen(c.Case.OutW, c.Case.OutH, c.Case.BackW, c.Case.BackH, c.Smooth), c.Case.Want,
                  what);
  }
}

namespace {

constexpr uint32_t kBlack = 0xFF000000u;

// 32 x 32 blocks of distinct red and green, never black, with a blue that
// differs from every pixel's neighbours, so a picture shifted or stretched
// by one pixel anywhere shows.
uint32_t Pattern(int x, int y) {
  const uint32_t r = 40 + (x / 32) * 10, g = 40 + (y / 32) * 12, b = ((x * 5 + y * 3) % 8) * 32;
  return 0xFF000000u | r << 16 | g << 8 | b;
}

void WritePatternBmp(const char* path, int w, int h) {
  std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) argb[static_cast<size_t>(y) * w + x] = Pattern(x, y);
  WriteBmp(path, w, h, argb);
}

// A real window (dummy video driver) in a graph mode of graphW x graphH,
// with each frame drawn as the game draws it: the pattern in a 640 x 480
// off-screen image, stretched onto the back buffer before the flip. The
// off-screen image's pixels are the reference.
class WindowTest : public ::testing::Test {
 protected:
  void Start(int graphW, int graphH) {
    SysSetEnv("SDL_VIDEODRIVER", "dummy");
    SysSetEnv("SDL_AUDIODRIVER", "dummy");
    SetHeadlessMode(0);
    ChangeWindowMode(TRUE);
    SetGraphMode(graphW, graphH, 16, 60);
    ASSERT_EQ(DxLib_Init(), 0);
    // One file per process: ctest runs these cases side by side in one folder.
    const std::string path = "window_scale_test_" + std::to_string(getpid()) + ".bmp";
    WritePatternBmp(path.c_str(), 640, 480);
    const int picture = LoadGraph(path.c_str());
    std::remove(path.c_str());
    ASSERT_GT(picture, 0);
    offscreen_ = MakeScreen(640, 480, FALSE);
    SetDrawScreen(offscreen_);
    DrawGraph(0, 0, picture, FALSE);
    reference_.assign(640 * 480, 0);
    ASSERT_EQ(ReadScreenPixels(offscreen_, reference_.data(), 640, 480), 0);
    graphW_ = graphW;
    graphH_ = graphH;
  }
  void TearDown() override {
    DxLib_End();
    SetHeadlessMode(1);
  }
  // Draws the frame, flips and reads the whole window back.
  std::vector<uint32_t> Flip(int* w, int* h) {
    std::vector<uint32_t> out;
    SetDrawScreen(DX_SCREEN_BACK);
    DrawExtendGraph(0, 0, graphW_, graphH_, offscreen_, FALSE);
    SetDrawScreen(offscreen_);
    EXPECT_EQ(ScreenFlip(), 0);
    EXPECT_EQ(ProcessMessage(), 0);
    if (GetWindowOutputSize(w, h) != 0) return out;
    out.assign(static_cast<size_t>(*w) * *h, 0);
    EXPECT_EQ(ReadWindowPixels(out.data(), *w, *h), 0);
    return out;
  }
  // Every pixel of the window: black outside the picture's rectangle, and
  // inside it the reference pixel that an n x n block stands for. Gives the
  // first wrong pixel, or an empty string.
  std::string CheckWholeBlocks(const std::vector<uint32_t>& win, int w, int h, int x0, int y0, int n) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool inside = x >= x0 && x < x0 + 640 * n && y >= y0 && y < y0 + 480 * n;
        const uint32_t want = inside ? reference_[(y - y0) / n * 640 + (x - x0) / n] : kBlack;
        if (win[static_cast<size_t>(y) * w + x] != want) {
          char text[96];
          std::snprintf(text, sizeof text, "(%d, %d) is %08X, not %08X", x, y, win[static_cast<size_t>(y) * w + x],
                        want);
          return text;
        }
      }
    return "";
  }
  int offscreen_ = -1, graphW_ = 640, graphH_ = 480;
  std::vector<uint32_t> reference_;
};

}  // namespace

TEST_F(WindowTest, EachPixelBecomesAWholeBlockWithBarsAround) {
  const struct {
    int GraphW, GraphH, WinW, WinH;
    int Scale, X, Y;
  } cases[] = {
      {640, 480, 640, 480, 1, 0, 0},
      {640, 480, 1280, 960, 2, 0, 0},
      {640, 480, 1920, 1080, 2, 320, 60},
      {640, 480, 2000, 1500, 3, 40, 30},
      {640, 480, 1001, 777, 1, 180, 148},      // odd, not 4:3
      {1280, 960, 1280, 960, 2, 0, 0},        // the 2x modes' starting window
      {1280, 960, 1920, 1440, 3, 0, 0},       // a 2x back buffer shown at 3x
      {1280, 960, 2600, 1930, 4, 20, 5},
      {1280, 960, 700, 500, 1, 30, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.GraphW << "x" << c.GraphH << " in " << c.WinW << "x" << c.WinH);
    Start(c.GraphW, c.GraphH);
    ASSERT_EQ(ResizeWindow(c.WinW, c.WinH), 0);
    int w = 0, h = 0;
    const std::vector<uint32_t> win = Flip(&w, &h);
    ASSERT_EQ(w, c.WinW);
    ASSERT_EQ(h, c.WinH);
    EXPECT_EQ(CheckWholeBlocks(win, w, h, c.X, c.Y, c.Scale), "");
    DxLib_End();
  }
}

// Below 640 x 480 the picture is shrunk smoothly into the largest 4:3
// rectangle: black bars outside it, and the middle of every 32 x 32 block
// keeps its block's red and green (blue is the fine detail that blends).
TEST_F(WindowTest, ASmallWindowShowsThePictureShrunkWithoutDistortion) {
  const struct {
    int WinW, WinH, X, Y, W, H;
  } cases[] = {
      {320, 240, 0, 0, 320, 240},
      {500, 240, 90, 0, 320, 240},
      {400, 450, 0, 75, 400, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.WinW << "x" << c.WinH);
    Start(1280, 960);
    ASSERT_EQ(ResizeWindow(c.WinW, c.WinH), 0);
    int w = 0, h = 0;
    const std::vector<uint32_t> win = Flip(&w, &h);
    ASSERT_EQ(w, c.WinW);
    ASSERT_EQ(h, c.WinH);
    int wrongBars = 0, wrongBlocks = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if ((x < c.X || x >= c.X + c.W || y < c.Y || y >= c.Y + c.H) && win[y * w + x] != kBlack) ++wrongBars;
    for (int by = 0; by < 15; ++by)
      for (int bx = 0; bx < 20; ++bx) {
        const int x = c.X + (bx * 32 + 16) * c.W / 640, y = c.Y + (by * 32 + 16) * c.H / 480;
        const uint32_t got = win[y * w + x], want = reference_[(by * 32 + 16) * 640 + bx * 32 + 16];
        const int dr = static_cast<int>(got >> 16 & 0xFF) - static_cast<int>(want >> 16 & 0xFF);
        const int dg = static_cast<int>(got >> 8 & 0xFF) - static_cast<int>(want >> 8 & 0xFF);
        if (dr < -3 || dr > 3 || dg < -3 || dg > 3) ++wrongBlocks;
      }
    EXPECT_EQ(wrongBars, 0);
    EXPECT_EQ(wrongBlocks, 0);
    DxLib_End();
  }
}

// The window cannot be made uselessly small, a headless run has no window
// to size, and full screen follows its own rule until switched back.
TEST_F(WindowTest, SmallestSizeHeadlessAndFullScreen) {
  Start(640, 480);
  ASSERT_EQ(ResizeWindow(20, 10), 0);
  int w = 0, h = 0;
  ASSERT_EQ(GetWindowOutputSize(&w, &h), 0);
  EXPECT_EQ(w, 160);
  EXPECT_EQ(h, 120);
  EXPECT_EQ(ResizeWindow(0, 480), -1);

  ASSERT_EQ(ResizeWindow(1920, 1080), 0);
  ASSERT_EQ(IsFullScreen(), 0);
  ASSERT_EQ(ToggleFullScreen(), 0);
  EXPECT_EQ(IsFullScreen(), 1);
  EXPECT_EQ(ResizeWindow(800, 600), -1);
  std::vector<uint32_t> win = Flip(&w, &h);
  const WindowPicture full = FitPictureFullScreen(w, h, 640, 480, 0);
  ASSERT_GT(full.W, 0);
  EXPECT_EQ(win[full.Y * w + full.X], reference_[0]);
  EXPECT_EQ(win[(full.Y + full.H - 1) * w + full.X + full.W - 1], reference_[480 * 640 - 1]);
  ASSERT_EQ(ToggleFullScreen(), 0);
  EXPECT_EQ(IsFullScreen(), 0);
  // A desktop gives the window its size back; the dummy driver keeps the
  // full-screen one, so the player sizes it again.
  ASSERT_EQ(ResizeWindow(1920, 1080), 0);
  win = Flip(&w, &h);
  EXPECT_EQ(w, 1920);
  EXPECT_EQ(h, 1080);
  EXPECT_EQ(CheckWholeBlocks(win, w, h, 320, 60, 2), "");
  DxLib_End();

  SetHeadlessMode(1);
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(ResizeWindow(1280, 960), -1);
  EXPECT_EQ(ToggleFullScreen(), -1);
  EXPECT_EQ(IsFullScreen(), 0);
}

// A frame is presented a steady time after it started (the pump that
// follows the wait for its slot), so pictures leave evenly spaced: for the
// first second the whole budget, then what nine in ten of the last second's
// frames worked plus a margin. A frame whose work ran past its hold is
// presented at once and reported late. A flip with no frame started, the
// fake clock and a headless run never hold.
TEST_F(WindowTest, TheFlipHoldsAFramesPresentToItsStartPlusTheBudget) {
  Start(640, 480);
  PresentTiming t;
  ASSERT_EQ(ProcessMessage(), 0);
  const long long start = GetNowMicros();
  ASSERT_EQ(ScreenFlip(), 0);
  GetPresentTiming(&t);
  ASSERT_GE(t.Due, 0);
  EXPECT_LE(t.Started, start);
  EXPECT_EQ(t.Due - t.Started, kFrameBudgetMicros);
  EXPECT_LE(t.Due - start, 4000);
  EXPECT_GT(t.Due - start, 2000);
  EXPECT_GE(t.Presented, t.Due);
  EXPECT_GE(t.Held, 0);
  // The present call starts after the hold, no earlier than the due time,
  // and the main thread's CPU clock only moves forward through it.
  EXPECT_GE(t.Sent, t.Due);
  EXPECT_LE(t.Sent, t.Presented);
  EXPECT_GE(t.SentCpu, 0);
  EXPECT_GE(t.PresentedCpu, t.SentCpu);

  ASSERT_EQ(ScreenFlip(), 0);  // no frame started since
  GetPresentTiming(&t);
  EXPECT_EQ(t.Due, -1);
  EXPECT_EQ(t.Held, 0);

  ASSERT_EQ(ProcessMessage(), 0);
  Sleep(6);  // the frame's work overruns the budget
  ASSERT_EQ(ScreenFlip(), 0);
  GetPresentTiming(&t);
  ASSERT_GE(t.Due, 0);
  EXPECT_EQ(t.Held, 0);
  EXPECT_GE(t.Presented - t.Due, 1000);
  EXPECT_GE(t.Sent - t.Due, 1000);  // the overrun comes before the call

  // After a second of frames the hold is the work nine frames in ten of the
  // last sixty stayed under (the sixth longest) plus 0.25 ms, between 0.3 ms
  // and the budget: one slow frame in a second does not move it, a run of
  // them does. Each frame's work is read back from its own timing, so the
  // rule holds exactly however busy the machine is.
  std::vector<long long> works;
  auto frame = [&](int sleepMs) {
    ASSERT_EQ(ProcessMessage(), 0);
    if (sleepMs) Sleep(sleepMs);
    ASSERT_EQ(ScreenFlip(), 0);
    GetPresentTiming(&t);
    works.push_back(t.Sent - t.Held - t.Started);
  };
  auto expectedHold = [&]() {
    std::vector<long long> last(works.end() - 60, works.end());
    std::sort(last.begin(), last.end(), std::greater<long long>());
    return std::clamp(last[5] + 250, 300LL, kFrameBudgetMicros);
  };
  for (int i = 0; i < 60; i++) frame(0);
  EXPECT_EQ(t.Due - t.Started, expectedHold());
  frame(3);
  frame(0);
  EXPECT_EQ(t.Due - t.Started, expectedHold());
  for (int i = 0; i < 8; i++) frame(3);
  EXPECT_EQ(t.Due - t.Started, expectedHold());
  EXPECT_GE(t.Due - t.Started, 2250);  // Sleep(3) waits past two whole milliseconds at least

  SetFakeClock(1, 0);
  ASSERT_EQ(ProcessMessage(), 0);
  ASSERT_EQ(ScreenFlip(), 0);
  GetPresentTiming(&t);
  EXPECT_EQ(t.Due, -1);
  SetFakeClock(0, 0);
  DxLib_End();

  SetHeadlessMode(1);
  ASSERT_EQ(DxLib_Init(), 0);
  ASSERT_EQ(ProcessMessage(), 0);
  ASSERT_EQ(ScreenFlip(), 0);
  GetPresentTiming(&t);
  EXPECT_EQ(t.Due, -1);
  EXPECT_EQ(t.Held, 0);
}

// The back buffer is the window itself while the window is its size, and a
// texture scaled into it otherwise: sized up and back down again, every
// frame shows the whole picture.
TEST_F(WindowTest, SizedUpAndBackTheFrameStaysWhole) {
  Start(640, 480);
  const struct {
    int WinW, WinH, Scale, X, Y;
  } steps[] = {{640, 480, 1, 0, 0}, {1280, 960, 2, 0, 0}, {640, 480, 1, 0, 0}, {700, 500, 1, 30, 10}, {640, 480, 1, 0, 0}};
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << step.WinW << "x" << step.WinH);
    ASSERT_EQ(ResizeWindow(step.WinW, step.WinH), 0);
    for (int frame = 0; frame < 2; ++frame) {
      int w = 0, h = 0;
      const std::vector<uint32_t> win = Flip(&w, &h);
      ASSERT_EQ(w * 10000 + h, step.WinW * 10000 + step.WinH);
      EXPECT_EQ(CheckWholeBlocks(win, w, h, step.X, step.Y, step.Scale), "") << "frame " << frame;
    }
  }
}
