#include "field/stage_shade.h"

#include "base/game_state.h"
#include "field/stage_flow.h"
#include "platform/platform.h"

int StageShadeRows(int clearActive, int clearTimer, int stageFrame) {
  if (clearActive) {
    if (clearTimer <= SHADE_CLOSE_FROM) return 0;
    const int t = clearTimer < SHADE_CLOSE_TO ? clearTimer : SHADE_CLOSE_TO;
    return (t - SHADE_CLOSE_FROM) * SHADE_CLOSED_ROWS / (SHADE_CLOSE_TO - SHADE_CLOSE_FROM);
  }
  if (stageFrame < 1 || stageFrame > SHADE_OPEN_FRAMES) return 0;
  return SHADE_BAND + 1 - stageFrame;
}

void DrawStageShade() {
  const int rows = StageShadeRows(StageClearActive, StageClear.StageClearTimer, StageFrame);
  if (rows <= 0) return;
  for (int y = 16; y < 464; y += SHADE_BAND) DrawBox(128, y, 512, y + rows, SHADE_COLOUR, TRUE);
}
