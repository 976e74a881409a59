// Every picture the game reads from data/graph/, with the grid it is cut
// into. The game's loaders and the picture generator read this one table,
// so a picture is always drawn at the size the game expects.
#pragma once

struct SheetInfo {
  const char* Path;  // relative to the run directory, e.g. "data/graph/shot.png"
  int CellWidth;
  int CellHeight;
  int Columns;
  int Rows;
  int CellCount;  // cells the game cuts out, row by row (may be below Columns * Rows)
};

// The whole table and its length.
extern const SheetInfo SheetTable[];
extern const int SheetTableCount;

// The entry for a path, or nullptr when the game has no such picture.
const SheetInfo* FindSheet(const char* path);

// Picture size in pixels: Columns * CellWidth by Rows * CellHeight.
inline int SheetWidth(const SheetInfo& s) { return s.Columns * s.CellWidth; }
inline int SheetHeight(const SheetInfo& s) { return s.Rows * s.CellHeight; }
