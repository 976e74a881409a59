#include <gtest/gtest.h>

#include "field_fixture.h"

namespace {

class BackgroundTest : public FieldTest {
 protected:
  // Stage-style set-up of both layers.
  static void Setup(int speedA, int speedB, int lastA, int lastB, int groundIsA = 0) {
    Background.ScrollSpeedA = speedA;
    Background.ScrollSpeedB = speedB;
    Background.SheetA = 1;
    Background.SheetB = 0;
    SetupStageBackground(lastA, lastB, groundIsA);
  }
  static const BackgroundTile& B(int t) { return Background.Tiles[1][t]; }
  static const BackgroundTile& A(int t) { return Background.Tiles[0][t]; }
};

TEST_F(BackgroundTest, SetupPlacesTwoTilesPerLayer) {
  Setup(200, 100, 3, 14);
  EXPECT_EQ(A(0).Y, 240);
  EXPECT_EQ(A(0).Cell, 0);
  EXPECT_EQ(A(1).Y, -208);
  EXPECT_EQ(A(1).Y100, -20800);
  EXPECT_EQ(A(1).Cell, 1);
  EXPECT_EQ(A(0).Sheet, 1);
  EXPECT_EQ(B(0).Sheet, 0);
  EXPECT_EQ(B(1).Speed, 100);
  EXPECT_EQ(GroundScrollSpeed(), 100);
  Setup(200, 100, 3, 14, 1);
  EXPECT_EQ(GroundScrollSpeed(), 200);
}

// At speed 100 the tile at 240 wraps after 448 frames, at y 688, to -208
// with its cell raised by 2.
TEST_F(BackgroundTest, WrapsAfter448FramesAtSpeed100) {
  Setup(0, 100, 0, 14);
  for (int f = 1; f <= 447; ++f) {
    ScrollBackground();
    ASSERT_EQ(B(0).Y, 240 + f);
    ASSERT_EQ(Background.BackLayerWrapped, 0) << f;
  }
  ScrollBackground();
  EXPECT_EQ(B(0).Y, -208);
  EXPECT_EQ(B(0).Y100, -20800);
  EXPECT_EQ(B(0).Cell, 2);
  EXPECT_EQ(B(1).Y, 240);
  EXPECT_EQ(Background.BackLayerWrapped, 1);
  ScrollBackground();
  EXPECT_EQ(Background.BackLayerWrapped, 0);  // only for the scroll it wrapped in
}

TEST_F(BackgroundTest, WrapKeepsTheSubPixelRemainder) {
  Setup(0, 750, 0, 1);  // the ending's back layer: 7.5 pixels a frame
  int lastY = B(0).Y;
  for (int f = 1; f <= 59; ++f) {
    ScrollBackground();
    EXPECT_EQ(B(0).Y - lastY, f % 2 == 1 ? 7 : 8) << f;  // 7 and 8 alternate
    lastY = B(0).Y;
  }
  EXPECT_EQ(B(0).Y100, 68250);
  ScrollBackground();  // 69000: y 690 wraps to -206
  EXPECT_EQ(B(0).Y, -206);
  EXPECT_EQ(B(0).Y100, -20600);
  EXPECT_EQ(Background.BackLayerWrapped, 1);
  ScrollBackground();
  EXPECT_EQ(B(0).Y100, -19850);
  EXPECT_EQ(B(0).Y, -198);  // truncation toward zero
  // A wrap with a remainder keeps it: 100 + 50 per frame from 687.5.
  Setup(0, 150, 0, 1);
  Background.Tiles[1][0].Y100 = 68750;
  ScrollBackground();  // 68900: y 689 wraps to -207 with 0 left over
  EXPECT_EQ(B(0).Y100, -20700);
  Background.Tiles[1][0].Y100 = 68700;
  ScrollBackground();  // 68850: y 688, remainder 50
  EXPECT_EQ(B(0).Y100, -20750);
}

// Stage 1's back layer: cells 0, 1, 2 .. 14, then 14 on both tiles.
TEST_F(BackgroundTest, LayerAdvancesThroughItsCellsAndHoldsTheLast) {
  Setup(0, 100, 0, 14);
  int shown[40];
  int count = 0;
  shown[count++] = B(0).Cell;
  shown[count++] = B(1).Cell;
  for (int f = 0; f < 448 * 20; ++f) {
    const int c0 = B(0).Cell, c1 = B(1).Cell;
    ScrollBackground();
    if (B(0).Cell != c0 || (B(0).Y == -208 && f > 0)) shown[count++] = B(0).Cell;
    if (B(1).Cell != c1 || B(1).Y == -208) shown[count++] = B(1).Cell;
    if (count >= 20) break;
  }
  const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 14, 14, 14, 14};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(shown[i], expected[i]) << i;
}

TEST_F(BackgroundTest, LastCellZeroShowsZeroOnBothAfterTheFirstWraps) {
  Setup(0, 100, 0, 0);
  EXPECT_EQ(B(0).Cell, 0);
  EXPECT_EQ(B(1).Cell, 1);
  for (int f = 0; f < 448 * 2; ++f) ScrollBackground();
  EXPECT_EQ(B(0).Cell, 0);
  EXPECT_EQ(B(1).Cell, 0);
}

// A layer held at its old last cell L continues with L + 1, then L + 2.
TEST_F(BackgroundTest, StepBackAfterRaisingTheLimit) {
  Setup(0, 100, 0, 4);
  for (int f = 0; f < 448 * 5; ++f) ScrollBackground();  // both tiles held at 4
  EXPECT_EQ(B(0).Cell, 4);
  EXPECT_EQ(B(1).Cell, 4);
  SetBackgroundTileLimits(0, 10);
  EXPECT_EQ(Background.StepBackB, 1);
  EXPECT_EQ(Background.StepBackA, 0);  // unchanged value: no step back
  int next[4];
  for (int n = 0; n < 4; ++n) {
    do ScrollBackground();
    while (Background.BackLayerWrapped == 0);
    next[n] = B(0).Y == -208 ? B(0).Cell : B(1).Cell;
  }
  EXPECT_EQ(next[0], 5);
  EXPECT_EQ(next[1], 6);
  EXPECT_EQ(next[2], 7);
  EXPECT_EQ(next[3], 8);
  EXPECT_EQ(Background.StepBackB, 0);
}

TEST_F(BackgroundTest, StillBackLayerNeverWraps) {
  Setup(200, 0, 3, 14);
  for (int f = 0; f < 2000; ++f) {
    ScrollBackground();
    ASSERT_EQ(Background.BackLayerWrapped, 0);
  }
  EXPECT_EQ(A(0).Cell, 3);  // the front layer went on
}

}  // namespace
