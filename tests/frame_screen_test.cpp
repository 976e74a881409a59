// The frame screen drawn in the window itself: whatever the game does with
// it, the window and the screen's own pixels are the ones it gives as an
// ordinary screen (SDL's dummy video driver, software renderer).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/system.h"
#include "png_fixture.h"

namespace {

// What a case does besides the game's frame, at each of its frames.
enum Extra {
  kNothing,
  kBoxOnBackAfterCopy,   // an aid drawn straight onto the back buffer
  kScreenDrawnElsewhere, // the frame screen shrunk onto another screen, shown in a corner
  kCopyDimmed,           // the copy with the brightness down
  kCopyClipped,          // the copy into the left half only
  kSizedUpAndBack,       // the window doubled after frame 1, back after frame 2
};

struct FrameRun {
  std::vector<std::vector<uint32_t>> Windows, Screens;
  std::vector<int> InWindow, Widths;
};

// Three frames as the game draws them: the screen cleared, a box and a
// half-clear picture blended over it twice, copied whole onto the back
// buffer, flipped; the window and the screen read back after each.
FrameRun Frames(bool frameScreen, Extra extra) {
  FrameRun run;
  SysSetEnv("SDL_VIDEODRIVER", "dummy");
  SysSetEnv("SDL_AUDIODRIVER", "dummy");
  SetHeadlessMode(0);
  ChangeWindowMode(TRUE);
  SetGraphMode(640, 480, 16, 60);
  EXPECT_EQ(DxLib_Init(), 0);
  std::vector<uint32_t> argb(96 * 64);
  for (int i = 0; i < 96 * 64; ++i)
    argb[i] = static_cast<uint32_t>((i * 37 % 256) << 24 | (i * 2654435761u >> 8 & 0xFFFFFF));
  const std::string path = "frame_screen_test_" + std::to_string(getpid()) + ".png";
  WritePng(path.c_str(), 96, 64, argb, true);
  const int picture = LoadGraph(path.c_str());
  std::remove(path.c_str());
  EXPECT_GT(picture, 0);
  const int screen = MakeScreen(640, 480, FALSE), small = MakeScreen(160, 120, FALSE);
  if (frameScreen) {
    EXPECT_EQ(SetFrameScreen(screen), 0);
  }
  SetDrawScreen(screen);
  for (int frame = 0; frame < 3; ++frame) {
    ClearDrawScreen(nullptr);
    DrawBox(20 + frame * 10, 30, 400, 300, 0x336699, TRUE);
    DrawGraph(100 + frame * 7, 120, picture, TRUE);
    DrawRotaGraph(300, 200, 1.0, 0.3 * frame, picture, TRUE, FALSE);
    run.InWindow.push_back(IsFrameScreenInWindow());
    if (extra == kScreenDrawnElsewhere) {
      SetDrawScreen(small);
      DrawExtendGraph(0, 0, 160, 120, screen, FALSE);
    }
    SetDrawScreen(DX_SCREEN_BACK);
    if (extra == kCopyDimmed) SetDrawBright(128, 200, 255);
    if (extra == kCopyClipped) SetDrawArea(0, 0, 320, 480);
    DrawExtendGraph(0, 0, 640, 480, screen, FALSE);
    SetDrawBright(255, 255, 255);
    SetDrawArea(0, 0, 640, 480);
    if (extra == kBoxOnBackAfterCopy) DrawBox(500, 400, 600, 460, 0xFFCC00, TRUE);
    if (extra == kScreenDrawnElsewhere) DrawGraph(470, 350, small, FALSE);
    std::vector<uint32_t> pixels(640 * 480);
    EXPECT_EQ(ReadScreenPixels(screen, pixels.data(), 640, 480), 0);
    run.Screens.push_back(pixels);
    SetDrawScreen(screen);
    EXPECT_EQ(ScreenFlip(), 0);
    EXPECT_EQ(ProcessMessage(), 0);
    int w = 0, h = 0;
    EXPECT_EQ(GetWindowOutputSize(&w, &h), 0);
    std::vector<uint32_t> window(static_cast<size_t>(w) * h);
    EXPECT_EQ(ReadWindowPixels(window.data(), w, h), 0);
    run.Windows.push_back(window);
    run.Widths.push_back(w);
    if (extra == kSizedUpAndBack && frame < 2) {
      EXPECT_EQ(ResizeWindow(frame == 0 ? 1280 : 640, frame == 0 ? 960 : 480), 0);
    }
  }
  DxLib_End();
  SetHeadlessMode(1);
  return run;
}

}  // namespace

TEST(FrameScreen, TheWindowShowsWhatAnOrdinaryScreenGives) {
  const struct {
    const char* Name;
    Extra What;
    int InWindow[3];  // the screen in the window while drawn, each frame
    int Columns;      // of the window compared (0: all)
  } cases[] = {
      {"the game's frame", kNothing, {1, 1, 1}, 0},
      {"a box on the back buffer after the copy", kBoxOnBackAfterCopy, {1, 1, 1}, 0},
      {"the screen drawn onto another screen", kScreenDrawnElsewhere, {1, 1, 1}, 0},
      {"the copy dimmed", kCopyDimmed, {1, 1, 1}, 0},
      // Outside the clip the back buffer keeps what it held before the
      // frame: the last frame's picture as an ordinary screen, this one's
      // in the window. Nothing may be assumed of it after a flip (OpenGL
      // gives no pixels there at all), so only the copied part compares.
      {"the copy clipped", kCopyClipped, {1, 1, 1}, 320},
      {"the window sized up and back", kSizedUpAndBack, {1, 0, 1}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const FrameRun plain = Frames(false, c.What), direct = Frames(true, c.What);
    for (int f = 0; f < 3; ++f) {
      SCOPED_TRACE(testing::Message() << "frame " << f);
      EXPECT_EQ(plain.InWindow[f], 0);
      EXPECT_EQ(direct.InWindow[f], c.InWindow[f]);
      EXPECT_TRUE(direct.Screens[f] == plain.Screens[f]);
      ASSERT_EQ(direct.Windows[f].size(), plain.Windows[f].size());
      const int w = plain.Widths[f];
      int wrong = 0;
      for (size_t i = 0; i < plain.Windows[f].size(); ++i)
        if ((c.Columns == 0 || static_cast<int>(i % w) < c.Columns) && direct.Windows[f][i] != plain.Windows[f][i])
          ++wrong;
      EXPECT_EQ(wrong, 0);
    }
  }
}
