#include "field/background.h"

#include "base/game_state.h"
#include "platform/platform.h"

BackgroundStateRecord Background;
int BackgroundGraphs[BG_LAYERS][BG_SHEETS][BG_CELLS];
int BorderGraph = 0;

namespace {

enum { WRAP_Y = 688, WRAP_DISTANCE = 2 * BG_TILE_HEIGHT };

struct SheetRow {
  const char* Path;  // nullptr: no such sheet
  int Cells, Columns, Rows;
};

const SheetRow kSheets[BG_LAYERS][BG_SHEETS] = {
    {
        {"data/graph/bg_1_001.png", 2, 2, 1},
        {"data/graph/bg_1_002.png", 4, 4, 1},
        {"data/graph/bg_1_003.png", 10, 5, 2},
        {"data/graph/bg_1_004.png", 10, 5, 2},
        {"data/graph/bg_1_005.png", 40, 5, 8},
        {"data/graph/bg_1_006.png", 10, 5, 2},
        {nullptr, 0, 0, 0},
    },
    {
        {"data/graph/bg_2_001.png", 15, 5, 3},
        {"data/graph/bg_2_002.png", 20, 5, 5},
        {"data/graph/bg_2_003.png", 25, 5, 5},
        {"data/graph/bg_2_004.png", 30, 5, 8},
        {"data/graph/bg_2_005.png", 35, 5, 7},
        {"data/graph/bg_2_006.png", 5, 5, 1},
        {"data/graph/bg_2_007.png", 5, 5, 1},
    },
};

int CellGraph(int layer, int sheet, int cell) {
  if (sheet < 0 || sheet >= BG_SHEETS || cell < 0 || cell >= BG_CELLS) return 0;
  return BackgroundGraphs[layer][sheet][cell];
}

int LayerSpeed(int layer) { return layer == 0 ? Background.ScrollSpeedA : Background.ScrollSpeedB; }

// Pictures only, never the game's state: the cell each layer's next wrap
// will bring in, as last asked for ahead, and the frames since. Asked for
// again now and then, well inside the minute a cell decoded ahead is held
// for, when a slow layer takes longer to get there.
constexpr int kRehintFrames = 1800;
int HintedNextCell[BG_LAYERS];
int HintAge[BG_LAYERS];

void ForgetHints() {
  for (int l = 0; l < BG_LAYERS; ++l) HintedNextCell[l] = HintAge[l] = 0;
}

// The cell the layer's next wrap brings in, by ScrollBackground's rule: the
// lower of its two tiles wraps first and moves two cells on (one after the
// limits changed), no further than the last cell.
int NextWrapGraph(int layer) {
  const BackgroundStateRecord& b = Background;
  const BackgroundTile& first = b.Tiles[layer][0];
  const BackgroundTile& second = b.Tiles[layer][1];
  const BackgroundTile& next = first.Y100 >= second.Y100 ? first : second;
  const int stepBack = layer == 0 ? b.StepBackA : b.StepBackB;
  const int lastCell = layer == 0 ? b.LastCellA : b.LastCellB;
  int cell = next.Cell - (stepBack == 1 ? 1 : 0) + 2;
  if (cell >= lastCell) cell = lastCell;
  return CellGraph(layer, next.Sheet, cell);
}

// Each frame drawn, drawn for real or not: the cell of each moving layer's
// next wrap is decoded ahead, so that no wrap decodes one at its draw. A
// frame run undrawn (the replay theatre's fast-forward) has the request
// refused; it is made again at the next frame until one takes it.
void HintNextWraps() {
  for (int l = 0; l < BG_LAYERS; ++l) {
    if (LayerSpeed(l) <= 0) {  // a still layer does not wrap; asked for again once it moves
      HintedNextCell[l] = 0;
      continue;
    }
    const int handle = NextWrapGraph(l);
    if (handle <= 0) continue;
    if (handle == HintedNextCell[l] && ++HintAge[l] < kRehintFrames) continue;
    if (PrefetchGraph(handle) == 0) {
      HintedNextCell[l] = handle;
      HintAge[l] = 0;
    }
  }
}

}  // namespace

void ResetBackground() {
  if (!ResourcesLoaded) {
    for (int l = 0; l < BG_LAYERS; ++l)
      for (int s = 0; s < BG_SHEETS; ++s) {
        const SheetRow& row = kSheets[l][s];
        // At most two cells of a layer show at once: its sheet's pixels
        // come and go a cell at a time.
        if (row.Path != nullptr &&
            LoadDivGraph(row.Path, row.Cells, row.Columns, row.Rows, 384, 448, BackgroundGraphs[l][s]) == 0)
          DecodeGraphByCell(BackgroundGraphs[l][s][0]);
      }
    BorderGraph = LoadGraph("data/graph/waku.png");
  }
  Background = BackgroundStateRecord{};
  ForgetHints();
}

// Pictures only, nothing of the game's state: the cells the two sheets
// named start a stage with are decoded ahead when prefetch is set (the
// cells after them are asked for as the stage scrolls, see HintNextWraps),
// and with dropOthers every other background sheet's pixels go (its next
// draw would decode it again).
void HintBackgroundSheets(int sheetA, int sheetB, int prefetch, int dropOthers) {
  for (int l = 0; l < BG_LAYERS; ++l)
    for (int s = 0; s < BG_SHEETS; ++s) {
      const int handle = BackgroundGraphs[l][s][0];
      if (handle <= 0) continue;
      if (s == (l == 0 ? sheetA : sheetB)) {
        for (int t = 0; prefetch && t < BG_TILES; ++t) PrefetchGraph(CellGraph(l, s, t));  // tile t starts on cell t
      } else if (dropOthers) {
        ReleaseGraphPixels(handle);
      }
    }
  if (dropOthers) ForgetHints();
}

void SetupStageBackground(int lastCellA, int lastCellB, int groundIsA) {
  BackgroundStateRecord& b = Background;
  HintBackgroundSheets(b.SheetA, b.SheetB, 0, 1);  // the last stage's sheets are done with
  for (int l = 0; l < BG_LAYERS; ++l) {
    const int sheet = l == 0 ? b.SheetA : b.SheetB;
    for (int t = 0; t < BG_TILES; ++t) {
      BackgroundTile& tile = b.Tiles[l][t];
      tile.Y = t == 0 ? 240 : 240 - BG_TILE_HEIGHT;
      tile.Y100 = tile.Y * 100;
      tile.Cell = t;
      tile.Speed = LayerSpeed(l);
      tile.Sheet = sheet;
      tile.GraphHandle = CellGraph(l, sheet, tile.Cell);
    }
  }
  b.LastCellA = lastCellA;
  b.LastCellB = lastCellB;
  b.GroundIsA = groundIsA;
  b.StepBackA = 0;
  b.StepBackB = 0;
  b.BackLayerWrapped = 0;
}

void SetBackgroundTileLimits(int lastCellA, int lastCellB) {
  if (lastCellA != Background.LastCellA) {
    Background.LastCellA = lastCellA;
    Background.StepBackA = 1;
  }
  if (lastCellB != Background.LastCellB) {
    Background.LastCellB = lastCellB;
    Background.StepBackB = 1;
  }
}

void ScrollBackground() {
  BackgroundStateRecord& b = Background;
  for (int l = 0; l < BG_LAYERS; ++l)
    for (int t = 0; t < BG_TILES; ++t) b.Tiles[l][t].Speed = LayerSpeed(l);
  b.BackLayerWrapped = 0;
  for (int l = 0; l < BG_LAYERS; ++l) {
    int& stepBack = l == 0 ? b.StepBackA : b.StepBackB;
    const int lastCell = l == 0 ? b.LastCellA : b.LastCellB;
    for (int t = 0; t < BG_TILES; ++t) {
      BackgroundTile& tile = b.Tiles[l][t];
      tile.Y100 += tile.Speed;
      tile.Y = tile.Y100 / 100;
      if (tile.Y >= WRAP_Y) {
        const int remainder = tile.Y100 % 100;
        tile.Y -= WRAP_DISTANCE;
        tile.Y100 = tile.Y * 100 + remainder;
        if (stepBack == 1) {
          tile.Cell -= 1;
          stepBack = 0;
        }
        tile.Cell += 2;
        if (tile.Cell >= lastCell) tile.Cell = lastCell;
        if (l == 1) b.BackLayerWrapped = 1;
      }
      tile.GraphHandle = CellGraph(l, tile.Sheet, tile.Cell);
    }
  }
}

void DrawBackground() {
  HintNextWraps();
  for (int l = BG_LAYERS - 1; l >= 0; --l)
    for (int t = 0; t < BG_TILES; ++t)
      DrawRotaGraph(320, Background.Tiles[l][t].Y, 1.0, 0.0, Background.Tiles[l][t].GraphHandle, TRUE, FALSE);
}
