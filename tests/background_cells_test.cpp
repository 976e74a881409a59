// The scrolling background asks for its cells ahead: the cells a stage
// starts with, and each layer's next wrap, so that no wrap decodes a cell
// at its draw, in ordinary play or with most frames run undrawn (the replay
// theatre's fast-forward).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "base/game_state.h"
#include "field/background.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "png_fixture.h"
#include "test_env.h"

namespace {

constexpr int kCellW = 384, kCellH = BG_TILE_HEIGHT, kCols = 5, kRows = 2, kCells = kCols * kRows;
constexpr long long kTileBytes = static_cast<long long>(kCellW) * kCellH * 2;  // opaque: 16 bits

class BackgroundCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedLoaded_ = ResourcesLoaded;
    std::memcpy(savedGraphs_, BackgroundGraphs, sizeof savedGraphs_);
    SetHeadlessMode(1);
    ASSERT_EQ(DxLib_Init(), 0);
    // One sheet of ten cells, loaded for each layer as sheet 0.
    std::vector<uint32_t> argb(static_cast<size_t>(kCols) * kCellW * kRows * kCellH);
    for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    // The file is this process's own: ctest runs this fixture's tests side by side.
    const std::string path = "background_cells_sheet_" + std::to_string(getpid()) + ".png";
    WritePng(path.c_str(), kCols * kCellW, kRows * kCellH, argb, false);
    std::memset(BackgroundGraphs, 0, sizeof BackgroundGraphs);
    for (int l = 0; l < BG_LAYERS; ++l) {
      ASSERT_EQ(LoadDivGraph(path.c_str(), kCells, kCols, kRows, kCellW, kCellH, BackgroundGraphs[l][0]), 0);
      ASSERT_EQ(DecodeGraphByCell(BackgroundGraphs[l][0][0]), 0);
    }
    std::remove(path.c_str());
    ResourcesLoaded = 1;  // the sheets above stand for the game's
    ResetBackground();
  }
  void TearDown() override {
    SetRenderingEnabled(1);
    DxLib_End();
    std::memcpy(BackgroundGraphs, savedGraphs_, sizeof savedGraphs_);
    Background = BackgroundStateRecord{};
    ResourcesLoaded = savedLoaded_;
  }

  unsigned char savedLoaded_ = 0;
  int savedGraphs_[BG_LAYERS][BG_SHEETS][BG_CELLS] = {};
};

}  // namespace

namespace {

// Layer A wraps every 56 frames and meets its last cell early, then has its
// limit raised (one step back, then on again); layer B every 112. Each run
// starts from freshly loaded sheets: tiles left decoded by an earlier run
// would stand in for the stage's first cells while those are still coming.
void ScrollThroughTheSheets(int drawnEvery) {
  ResetBackground();
  // The stage's hint ahead of its start: its first two cells per layer.
  HintBackgroundSheets(0, 0, 1, 1);
  FlipUntilPictureMemory(4 * kTileBytes);
  ASSERT_EQ(GetPictureMemoryBytes(), 4 * kTileBytes);
  Background.ScrollSpeedA = 800;
  Background.ScrollSpeedB = 400;
  Background.SheetA = 0;
  Background.SheetB = 0;
  SetupStageBackground(3, kCells - 1, 0);
  const int decodes = GetPictureDecodeCount();
  for (int frame = 1; frame <= 1100; ++frame) {
    if (frame == 300) SetBackgroundTileLimits(kCells - 1, kCells - 1);
    ScrollBackground();
    SetRenderingEnabled(frame % drawnEvery == 0);
    DrawBackground();
    ScreenFlip();
    SetRenderingEnabled(1);
    ASSERT_EQ(WaitForDecodeWorker(kDecodeWorkerWaitMs), 0);
    ASSERT_EQ(GetPictureDecodeCount(), decodes) << "frame " << frame << ": cells " << Background.Tiles[0][0].Cell
                                                << " " << Background.Tiles[0][1].Cell << " / "
                                                << Background.Tiles[1][0].Cell << " " << Background.Tiles[1][1].Cell;
  }
  // The scroll went through the sheets: both layers at their last cell.
  EXPECT_EQ(Background.Tiles[0][0].Cell, kCells - 1);
  EXPECT_EQ(Background.Tiles[1][0].Cell, kCells - 1);
}

}  // namespace

TEST_F(BackgroundCellsTest, NoWrapDecodesItsCellAtTheDraw) { ScrollThroughTheSheets(1); }

// The replay theatre's fast-forward: one frame in eight drawn.
TEST_F(BackgroundCellsTest, NoWrapDecodesItsCellAtTheDrawWithMostFramesUndrawn) { ScrollThroughTheSheets(8); }

TEST_F(BackgroundCellsTest, ALayerThatStoodStillLongerThanAHoldAsksAgainWhenItMoves) {
  // Layer A's next cell is asked for while it moves, then it stands still
  // for over a minute of frames (the cell decoded ahead is let go), then
  // moves on: its next wraps still find their cells decoded.
  ResetBackground();
  HintBackgroundSheets(0, 0, 1, 1);
  FlipUntilPictureMemory(4 * kTileBytes);
  Background.ScrollSpeedA = 800;
  Background.ScrollSpeedB = 0;
  Background.SheetA = 0;
  Background.SheetB = 0;
  SetupStageBackground(kCells - 1, kCells - 1, 0);
  const int decodes = GetPictureDecodeCount();
  auto run = [&](int frames, bool wait) {
    for (int f = 0; f < frames; ++f) {
      ScrollBackground();
      DrawBackground();
      ScreenFlip();
      if (wait) {
        ASSERT_EQ(WaitForDecodeWorker(kDecodeWorkerWaitMs), 0);
      }
    }
  };
  run(60, true);  // one wrap: cell 2 shows, cell 3 asked for
  Background.ScrollSpeedA = 0;
  run(3800, false);
  Background.ScrollSpeedA = 800;
  run(120, true);  // two more wraps
  EXPECT_EQ(Background.Tiles[0][0].Cell, 4);
  EXPECT_EQ(GetPictureDecodeCount(), decodes);
}
