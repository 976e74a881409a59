// The scrolling background: two layers (A in front, B behind), each two
// play-area-sized tiles that wrap upward and advance through their sheet.
#pragma once

enum {
  BG_LAYERS = 2,        // 0 = layer A, 1 = layer B
  BG_TILES = 2,
  BG_SHEETS = 7,
  BG_CELLS = 40,
  BG_TILE_HEIGHT = 448,
};

struct BackgroundTile {
  int Y;        // centre y, pixels; drawn centred at x 320
  int Y100;
  int Speed;    // hundredths of a pixel per frame
  int Sheet;
  int Cell;
  int GraphHandle;
};

struct BackgroundStateRecord {
  BackgroundTile Tiles[BG_LAYERS][BG_TILES];
  int ScrollSpeedA, ScrollSpeedB;  // written directly by the stage script
  int SheetA, SheetB;
  int LastCellA, LastCellB;
  int StepBackA, StepBackB;
  int GroundIsA;
  int BackLayerWrapped;            // a layer-B tile wrapped in the last scroll
};

extern BackgroundStateRecord Background;
extern int BackgroundGraphs[BG_LAYERS][BG_SHEETS][BG_CELLS];
extern int BorderGraph;  // the frame picture around the play area

// The speed ground objects move with: layer A's when the ground is A, else B's.
inline int GroundScrollSpeed() {
  return Background.GroundIsA == 1 ? Background.ScrollSpeedA : Background.ScrollSpeedB;
}

void ResetBackground();
// Hints to the picture layer: decode the cells sheets A and B start a stage
// with ahead (prefetch) and drop the pixels of every other background sheet
// (dropOthers). Starting a stage drops the sheets it does not use.
void HintBackgroundSheets(int sheetA, int sheetB, int prefetch, int dropOthers);
void SetupStageBackground(int lastCellA, int lastCellB, int groundIsA);
void SetBackgroundTileLimits(int lastCellA, int lastCellB);
void ScrollBackground();
void DrawBackground();
