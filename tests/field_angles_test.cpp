/*
 * Checks the whole-degree angle arithmetic: wrapping, table lookups, heading to the ship,
 * conversion to velocities and stepwise turning. Headings run from 0 at the right through 90
 * straight down, because y grows downward. Most tests compare tables of inputs with exact integer
 * results, since rounding and truncation are part of the expected behaviour.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "field/angles.h"
#include "field_fixture.h"

TEST(Angles, NormalizeAngle) {
  // -720 and 725 are more than one turn away, so a single correction by 360 would not be enough.
  const int cases[][2] = {{-1, 359}, {360, 0}, {-720, 0}, {0, 0}, {359, 359}, {725, 5}, {-361, 359}};
  for (const auto& c : cases) EXPECT_EQ(NormalizeAngle(c[0]), c[1]) << c[0];
}

// Both tables follow the rounding rule for every entry, and start with the
// values the game was balanced with.
TEST(Angles, TablesRoundToNearest) {
  const double pi = std::acos(-1.0);
  for (int d = 0; d < 360; ++d) {
    const double r = d * pi / 180;
    // One array holds both functions: cosines at 0 to 359 and sines from 360 on, scaled by 100
    // here and by 800 in the offset table.
    EXPECT_EQ(TrigTable[d], std::lround(100 * std::cos(r))) << d;
    EXPECT_EQ(TrigTable[360 + d], std::lround(100 * std::sin(r))) << d;
    EXPECT_EQ(BulletOffsetTable[d], std::lround(800 * std::cos(r))) << d;
    EXPECT_EQ(BulletOffsetTable[360 + d], std::lround(800 * std::sin(r))) << d;
  }
  // Written out as literals, so an error in the formula above cannot hide an error in the table.
  const int cos20[] = {100, 100, 100, 100, 100, 100, 99, 99, 99, 99, 98, 98, 98, 97, 97, 97, 96, 96, 95, 95};
  const int sin20[] = {0, 2, 3, 5, 7, 9, 10, 12, 14, 16, 17, 19, 21, 22, 24, 26, 28, 29, 31, 33};
  for (int d = 0; d < 20; ++d) {
    EXPECT_EQ(TrigTable[d], cos20[d]) << d;
    EXPECT_EQ(TrigTable[360 + d], sin20[d]) << d;
  }
  const int cos10[] = {800, 800, 800, 799, 798, 797, 796, 794, 792, 790};
  const int sin10[] = {0, 14, 28, 42, 56, 70, 84, 97, 111, 125};
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(BulletOffsetTable[d], cos10[d]) << d;
    EXPECT_EQ(BulletOffsetTable[360 + d], sin10[d]) << d;
  }
  EXPECT_EQ(TrigTable[90], 0);
  EXPECT_EQ(TrigTable[180], -100);
  EXPECT_EQ(TrigTable[360 + 270], -100);
}

// AngleBetween reads the ship's position, so these cases need the field fixture that the other
// angle tests do without.
class AngleBetweenTest : public FieldTest {};

// Heading from a point to the ship at (300, 300): +0.5 then truncation, so
// headings just above the horizontal come out one degree high.
TEST_F(AngleBetweenTest, Table) {
  PlaceShip(300, 300);
  // Straight above is -90 degrees; adding 0.5 gives -89.5, truncation gives -89, and wrapping
  // gives 271. Downward headings are positive, so there the added half simply rounds.
  struct Case {
    int x, y, angle;
    const char* where;
  } cases[] = {
      {200, 300, 0, "ship straight right"},  {300, 200, 90, "ship straight below"},
      {400, 300, 180, "ship straight left"}, {300, 400, 271, "ship straight above"},
      {400, 400, 226, "ship up-left"},       {200, 400, 316, "ship up-right"},
      {400, 200, 135, "ship down-left"},     {200, 200, 45, "ship down-right"},
      {300, 300, 0, "point on the ship"},    {400, 301, 182, "100 right, 1 below the ship"},
      {200, 299, 1, "100 left, 1 above the ship"}, {200, 301, 0, "100 left, 1 below: -0.57 truncates to 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(AngleBetween(c.x, c.y), c.angle) << c.where;
}

TEST(Angles, PolarToVector) {
  // Each component is truncated toward zero after the lookup. Speed 3 at 6 degrees is 3 * 99 / 100
  // = 2 across and 3 * 10 / 100 = 0 down.
  struct Case {
    int speed, angle, x, y;
  } cases[] = {
      {550, 0, 550, 0}, {550, 90, 0, 550}, {3, 6, 2, 0}, {-200, 0, -200, 0},
      {1000, 265, -90, -1000}, {1000, 180, -1000, 0}, {7, 300, 3, -6},
  };
  for (const Case& c : cases) {
    // Starting values that appear in none of the cases, so an output left unwritten would be
    // noticed.
    int x = 99, y = 99;
    PolarToVector(c.speed, c.angle, x, y);
    EXPECT_EQ(x, c.x) << c.speed << " at " << c.angle;
    EXPECT_EQ(y, c.y) << c.speed << " at " << c.angle;
  }
}

TEST(Angles, TurnToward) {
  // The turn goes the shorter way, then the result is cut down to a multiple of the step. From 100
  // toward 200 by 3 it reaches 103, which becomes 102. A target within half a step causes no turn,
  // but the cut still applies, so 103 toward 104 by 5 gives 100.
  struct Case {
    int current, target, step, result;
    const char* why;
  } cases[] = {
      {180, 0, 5, 175, "exactly 180 turns the negative way"},
      {90, 271, 5, 85, "181 turns through the smaller arc"},
      {103, 104, 5, 100, "within half a step: no turn, still snapped"},
      {2, 350, 5, 0, "slightly below 0 snaps to 0"},
      {0, 270, 5, 355, "from 0 continues from 360"},
      {350, 10, 5, 355, "wraps upward through 360"},
      {357, 0, 5, 0, "wraps onto 0"},
      {0, 3, 5, 5, "overshoot by up to half a step"},
      {5, 3, 5, 5, "then holds"},
      {100, 200, 3, 102, "snapped to multiples of 3"},
      {40, 40, 5, 40, "on target: unchanged"},
      {0, 0, 1, 0, "0 on 0"},
      {10, 20, 1, 11, "step 1 moves one degree"},
  };
  for (const Case& c : cases) EXPECT_EQ(TurnToward(c.current, c.target, c.step), c.result) << c.why;
}

TEST(Angles, DrawAngleUsesTheGameConstant) {
  // 3.1415 is written out because the result must match the game's shortened constant, not the
  // exact pi.
  EXPECT_DOUBLE_EQ(DegreesToDrawAngle(180), 180 * 3.1415 / 180);
  EXPECT_DOUBLE_EQ(DegreesToDrawAngle(90), 90 * 3.1415 / 180);
}
