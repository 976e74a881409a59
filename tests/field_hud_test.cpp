#include <gtest/gtest.h>

#include "field_fixture.h"

namespace {

// Keeps the ship at y 380, below the line at 160 where the row starts to slide away, so the row
// rests at 18 unless a test moves the ship.
class HudTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    PlaceShip(320, 380);
  }
};

TEST_F(HudTest, ResetShowsZeroAndTheHighScore) {
  ResetHud(1234567);
  EXPECT_EQ(HighScore, 1234567);
  EXPECT_EQ(Hud.HudY, 18);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(Hud.ScoreDigits[i], 0);
    EXPECT_EQ(Hud.HighDigits[i], 7 - i);
  }
}

TEST_F(HudTest, DigitsClampAndHighScore) {
  struct Case {
    int score, shown;
    int digits[7];  // ones first
  } cases[] = {
      {0, 0, {0, 0, 0, 0, 0, 0, 0}},
      {1234, 1234, {4, 3, 2, 1, 0, 0, 0}},
      {9999999, 9999999, {9, 9, 9, 9, 9, 9, 9}},
      {12345678, 9999999, {9, 9, 9, 9, 9, 9, 9}},
      {-50, 0, {0, 0, 0, 0, 0, 0, 0}},
      {1000000, 1000000, {0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    ResetHud(5000);
    // With a full stock, the thresholds that the large scores pass add no ships.
    ShipsInStock = 20;
    Score = c.score;
    UpdateHud(0);
    EXPECT_EQ(Score, c.shown) << c.score;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Hud.ScoreDigits[i], c.digits[i]) << c.score << " digit " << i;
    // The high score takes the clamped value: 12345678 leaves 9999999, while 1234 leaves the old
    // 5000.
    EXPECT_EQ(HighScore, c.shown > 5000 ? c.shown : 5000);
  }
}

TEST_F(HudTest, ExtendEveryHalfMillionAtMostOnePerFrame) {
  ShipsInStock = 2;
  Score = 499999;
  UpdateHud(0);
  EXPECT_EQ(ShipsInStock, 2);
  Score = 500000;
  UpdateHud(0);
  EXPECT_EQ(ShipsInStock, 3);
  EXPECT_EQ(ExtendsGiven, 1);
  EXPECT_EQ(SoundRequest[SOUND_EXTEND], 1);
  // A bonus jumping over two thresholds gives them on two frames.
  ClearSounds();
  Score = 1600000;
  UpdateHud(0);
  EXPECT_EQ(ShipsInStock, 4);
  UpdateHud(0);
  EXPECT_EQ(ShipsInStock, 5);
  UpdateHud(0);
  EXPECT_EQ(ShipsInStock, 5);
  EXPECT_EQ(ExtendsGiven, 3);
  // Above the clamp no extend is lost for the thresholds below it.
  ResetHud(0);
  Score = 20000000;
  for (int f = 0; f < 30; ++f) UpdateHud(0);
  EXPECT_EQ(ExtendsGiven, 19);
  EXPECT_EQ(ShipsInStock, 19);
}

TEST_F(HudTest, FullStockPassesTheThresholdSilently) {
  ShipsInStock = 20;
  Score = 500000;
  UpdateHud(0);
  EXPECT_EQ(ShipsInStock, 20);
  EXPECT_EQ(SoundRequest[SOUND_EXTEND], 0);
  EXPECT_EQ(ExtendsGiven, 1);
  ShipsInStock = 19;
  Score = 999999;
  UpdateHud(0);
  EXPECT_EQ(ShipsInStock, 19);  // the next threshold is 1000000
  Score = 1000000;
  UpdateHud(0);
  EXPECT_EQ(ShipsInStock, 20);
}

TEST_F(HudTest, RowSlidesAwayNearTheTopWithinSixFrames) {
  PlaceShip(320, 159);
  const int up[] = {14, 10, 6, 2, -2, -6, -6};
  for (int f = 0; f < 7; ++f) {
    UpdateHud(0);
    EXPECT_EQ(Hud.HudY, up[f]) << f;
  }
  PlaceShip(320, 160);
  const int down[] = {-2, 2, 6, 10, 14, 18, 18};
  for (int f = 0; f < 7; ++f) {
    UpdateHud(0);
    EXPECT_EQ(Hud.HudY, down[f]) << f;
  }
}

TEST_F(HudTest, SnapshotTakenOnceAtTheFirstFrameOfEachStage) {
  ShipsInStock = 4;
  Score = 1230;
  ExtendsGiven = 0;
  UpdateHud(2);
  Score = 99990;
  ShipsInStock = 1;
  // The saved flag is already set for index 2, so the changed score and stock must not replace the
  // first ones.
  UpdateHud(2);
  EXPECT_EQ(StageSnapshotSaved[2], 1);
  EXPECT_EQ(ScoreAtStage[2], 1230);
  EXPECT_EQ(ShipsAtStage[2], 4);
  EXPECT_EQ(StageSnapshotSaved[3], 0);
  UpdateHud(3);
  EXPECT_EQ(ScoreAtStage[3], 99990);
  EXPECT_EQ(ShipsAtStage[3], 1);
}

}  // namespace
