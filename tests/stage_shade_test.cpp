// The blinds between stages: how far they cover the field through the
// stage clear and the next stage's first frames.
#include <gtest/gtest.h>

#include "field/stage_shade.h"

TEST(StageShade, ClosesThroughTheTallyOpensOnTheNextStage) {
  struct Case {
    const char* what;
    int clearActive, clearTimer, stageFrame, rows;
  } cases[] = {
      {"in play", 0, 0, 500, 0},
      {"the tally's first frames", 1, 100, 5200, 0},
      {"closing starts after 240", 1, 240, 5300, 0},
      {"half way", 1, 270, 5330, SHADE_CLOSED_ROWS / 2},
      {"three quarters at 300", 1, 300, 5360, SHADE_CLOSED_ROWS},
      {"held while the back layer has not wrapped", 1, 300, 5900, SHADE_CLOSED_ROWS},
      {"the next stage's first drawn frame is shut", 0, 0, 1, SHADE_BAND},
      {"opening a row a frame", 0, 0, 9, SHADE_BAND - 8},
      {"open at the end", 0, 0, SHADE_OPEN_FRAMES, 1},
      {"gone after", 0, 0, SHADE_OPEN_FRAMES + 1, 0},
      {"a stage frame before the stage", 0, 0, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(StageShadeRows(c.clearActive, c.clearTimer, c.stageFrame), c.rows) << c.what;
}
