// The change between stages: blinds that close over the field while the
// stage-clear tally stands, and open on the next stage's first frames.
// Drawing only.
#pragma once

enum {
  SHADE_BAND = 16,          // the field is 28 bands of 16 rows
  SHADE_CLOSE_FROM = 240,   // stage-clear frame the blinds start closing
  SHADE_CLOSE_TO = 300,     // ... and stop, three quarters shut
  SHADE_CLOSED_ROWS = 12,
  SHADE_OPEN_FRAMES = 16,   // frames of the next stage they take to open
};
enum : unsigned { SHADE_COLOUR = 0x06070e };

// Rows of every band covered (0..16) for the state of the frame drawn:
// clearActive and clearTimer of the stage clear, stageFrame as the frame is
// drawn (1 on the first drawn frame of a stage).
int StageShadeRows(int clearActive, int clearTimer, int stageFrame);

// Draws the blinds over the play area for the current frame.
void DrawStageShade();
