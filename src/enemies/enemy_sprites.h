// The enemy sprite sheets: 150 sets of up to 35 cell handles.
#pragma once

#include <cstdint>

enum { EnemySpriteSets = 150, EnemySpriteCells = 35 };

// One sheet of the loader: cut into Cells cells of Columns x Rows, each
// Width x Height pixels, into set Set.
struct EnemySheet {
  int Set;
  const char* Path;
  int Cells;
  int Columns;
  int Rows;
  int Width;
  int Height;
};

extern const EnemySheet EnemySheets[];
extern const int EnemySheetCount;

// Cell handles per set; 0 where a set has no such cell.
extern int32_t EnemySpriteTable[EnemySpriteSets][EnemySpriteCells];

// Loads every sheet in table order. Called once, by InitEnemies.
void LoadEnemySprites();
