/*
 * Moves a selection over a grid of cells by one frame of input and reports a fresh press of shot
 * as a confirmation. GridCursor splits the shared Grid.Cell into column and row, runs StepAxis on
 * both and joins them again, so a caller can set Grid.Cell between frames to jump. Each direction
 * keeps its own repeat state in Grid.
 */
#include "frontend/grid_cursor.h"

#include "frontend/key_repeat.h"
#include "frontend/sound.h"
#include "records/input.h"

GridCursorRecord Grid;

namespace {
// One axis: forward adds 1, backward subtracts 1, wrapping unless noWrap.
void StepAxis(MenuKeyRecord& forward, MenuKeyRecord& backward, int move, int count, int noWrap, int& value) {
  if (KeyRepeatStep(forward, move > 0)) {
    if (value < count - 1 || noWrap == 0) {
      SoundRequest[SOUND_CURSOR] = 1;
      value = (value + 1) % count;
    }
  }
  if (KeyRepeatStep(backward, move < 0)) {
    if (value > 0 || noWrap == 0) {
      SoundRequest[SOUND_CURSOR] = 1;
      // Adding count first keeps the dividend from going negative: with 11 columns, 0 gives 10 %
      // 11 = 10.
      value = (value + count - 1) % count;
    }
  }
}
}  // namespace

int GridCursor(int columns, int rows, int noWrapX, int noWrapY, int ignoreDiagonal) {
  if (columns < 1 || rows < 1) return Grid.Cell;
  // A cell left over from a larger grid falls back to 0.
  if (Grid.Cell < 0 || Grid.Cell >= columns * rows) Grid.Cell = 0;
  int column = Grid.Cell % columns;
  int row = Grid.Cell / columns;

  Grid.MoveX = InputState.MoveX;
  Grid.MoveY = InputState.MoveY;
  Grid.Diagonal = InputState.Diagonal;
  Grid.Shot = InputState.Shot;
  Grid.Confirmed = 0;
  if (Grid.Shot == 1) {
    if (!Grid.ConfirmHeld) {
      SoundRequest[SOUND_CONFIRM] = 1;
      Grid.ConfirmHeld = 1;
      Grid.Confirmed = 1;
    }
  } else {
    Grid.ConfirmHeld = 0;
  }

  if (Grid.Shot == 0 && (ignoreDiagonal == 0 || Grid.Diagonal == 0)) {
    StepAxis(Grid.Right, Grid.Left, Grid.MoveX, columns, noWrapX, column);
    StepAxis(Grid.Down, Grid.Up, Grid.MoveY, rows, noWrapY, row);
  }
  Grid.Cell = column + columns * row;
  return Grid.Cell;
}

void ResetGridCursorKeys() {
  ResetHeldKey(Grid.Up);
  ResetHeldKey(Grid.Down);
  ResetHeldKey(Grid.Left);
  ResetHeldKey(Grid.Right);
  Grid.ConfirmHeld = 1;
}
