#include <gtest/gtest.h>

#include <vector>

#include "field_fixture.h"

namespace {

class ShotsTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    PlaceShip(320, 300);
  }
  // Runs frames with the button as given; returns the frames on which a
  // volley was fired (1-based), with its spread step.
  struct Volley {
    int frame, spread;
  };
  std::vector<Volley> Run(int frames, const std::vector<int>& pressedFrames, int holdFrom = 0) {
    std::vector<Volley> volleys;
    for (int f = 1; f <= frames; ++f) {
      bool held = f >= holdFrom && holdFrom > 0;
      for (int p : pressedFrames) held = held || p == f;
      InputState.Shot = held ? 1 : 0;
      const int before = ShotControl.Cursor;
      const int step = ShotControl.SpreadStep;
      UpdatePlayerShots();
      if (ShotControl.Cursor != before) volleys.push_back({f, step});
    }
    return volleys;
  }
};

TEST_F(ShotsTest, HeldButtonGivesOneBurstOfTwelveShots) {
  const auto volleys = Run(60, {}, 1);
  ASSERT_EQ(volleys.size(), 4u);
  // The stage start leaves the fire timer at 0, so the first volley waits
  // for it; then every fifth frame.
  const int first = volleys[0].frame;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(volleys[i].frame, first + 5 * i);
    EXPECT_EQ(volleys[i].spread, 5 * (i + 1));
  }
  EXPECT_EQ(ShotControl.Cursor, 12);
  EXPECT_EQ(ShotControl.SpreadStep, 5);  // reset when the burst ran out
}

TEST_F(ShotsTest, VolleyFansUpwardFromAboveTheShip) {
  ShotControl.FireTimer = 5;
  ShotControl.SpreadStep = 10;
  InputState.Shot = 1;
  UpdatePlayerShots();
  const int angles[] = {260, 270, 280};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(PlayerShots[i].Alive, 1);
    EXPECT_EQ(PlayerShots[i].Angle, angles[i]);
    EXPECT_EQ(PlayerShots[i].X, 320);
    EXPECT_EQ(PlayerShots[i].Y, 285);
    EXPECT_EQ(PlayerShots[i].AnimCell, 0);
  }
  EXPECT_EQ(PlayerShots[1].VelX100, 0);
  EXPECT_EQ(PlayerShots[1].VelY100, -1000);
  EXPECT_EQ(ShotControl.MuzzleFlashX, 320);
  EXPECT_EQ(ShotControl.MuzzleFlashY, 275);
  EXPECT_EQ(SoundRequest[SOUND_SHOT], 1);
  // Next frame: the shots move 10 pixels and show cell 1; the flash is gone.
  InputState.Shot = 0;
  UpdatePlayerShots();
  EXPECT_EQ(PlayerShots[1].Y, 275);
  EXPECT_EQ(PlayerShots[1].AnimCell, 1);
  EXPECT_EQ(ShotControl.MuzzleFlashX, -999);
  EXPECT_EQ(ShotControl.ListCount, 3);
}

// A new press two frames into a burst re-arms it: the rhythm holds and the
// spread cycle continues (5, re-press, 10, 15, 20, then 5, 10 ...).
TEST_F(ShotsTest, RepressRearmsAndSpreadCycleContinues) {
  ShotControl.FireTimer = 5;
  const auto volleys = Run(40, {1, 3});
  ASSERT_EQ(volleys.size(), 5u);
  const int frames[] = {1, 6, 11, 16, 21};
  const int spreads[] = {5, 10, 15, 20, 5};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(volleys[i].frame, frames[i]);
    EXPECT_EQ(volleys[i].spread, spreads[i]);
  }
}

TEST_F(ShotsTest, NoInputWhileOutOfControlOrDuringTheClear) {
  ShotControl.FireTimer = 5;
  PlayerState.Controllable = 0;
  EXPECT_TRUE(Run(30, {1}).empty());
  PlayerState.Controllable = 1;
  StageClearActive = 1;
  EXPECT_TRUE(Run(30, {1}).empty());
  StageClearActive = 0;
  EXPECT_EQ(Run(1, {1}).size(), 1u);
}

TEST_F(ShotsTest, RingOverwritesTheSlotAtTheCursor) {
  for (int i = 0; i < PLAYER_SHOT_POOL_SIZE; ++i) PlayerShots[i].Alive = 1, PlayerShots[i].Y = 100;
  ShotControl.Cursor = 39;
  FirePlayerVolley();
  EXPECT_EQ(ShotControl.Cursor, 2);
  EXPECT_EQ(PlayerShots[39].Y, 285);
  EXPECT_EQ(PlayerShots[0].Y, 285);
  EXPECT_EQ(PlayerShots[1].Y, 285);
  EXPECT_EQ(PlayerShots[2].Y, 100);
}

TEST_F(ShotsTest, ShotsLeavingTheKeepAreaAreFreed) {
  ShotControl.FireTimer = 5;
  PlaceShip(320, 42);
  InputState.Shot = 1;
  UpdatePlayerShots();  // fired at y 27
  InputState.Shot = 0;
  UpdatePlayerShots();  // y 17
  UpdatePlayerShots();  // y 7
  EXPECT_EQ(PlayerShots[1].Alive, 1);
  UpdatePlayerShots();  // y -3: gone, but still listed this frame
  EXPECT_EQ(PlayerShots[1].Alive, 0);
  EXPECT_EQ(PlayerShots[1].X, -999);
  EXPECT_EQ(ShotControl.ListCount, 3);
  UpdatePlayerShots();
  EXPECT_EQ(ShotControl.ListCount, 0);
}

}  // namespace
