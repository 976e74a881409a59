// The grid selector of the results scene: the name grid, the save-replay
// question and the slot list.
#pragma once

#include "frontend/front_end.h"

struct GridCursorRecord {
  int Cell;       // column + columns x row
  int Confirmed;  // 1 in a frame in which the selection was confirmed
  int MoveX, MoveY, Diagonal, Shot;  // the input as last seen
  MenuKeyRecord Up, Down, Left, Right;
  int ConfirmHeld;
};

extern GridCursorRecord Grid;

// One frame of the selector; returns the cell.
int GridCursor(int columns, int rows, int noWrapX, int noWrapY, int ignoreDiagonal);

// Keys start held and without delay, so a key held when the grid first
// runs neither confirms nor waits.
void ResetGridCursorKeys();
