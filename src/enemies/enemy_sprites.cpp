/*
 * Cuts the enemy sheets into single pictures and keeps their handles for drawing. EnemySheets
 * describes how each image is divided, LoadEnemySprites walks it once and fills one row of
 * EnemySpriteTable per sheet. InitEnemies starts the loading while the resources are not yet
 * loaded; from then on UpdateEnemies only looks handles up by SpriteSet and cell, so clearing the
 * pool between stages leaves the pictures untouched.
 */
#include "enemies/enemy_sprites.h"

#include "platform/platform.h"

// First index is the set number, second the cell within the sheet. Set numbers have gaps, such as
// 7 to 9 and 13 to 19; the loader does not write those rows, and they keep the 0 that static
// storage starts with. UpdateEnemies reads cell AnimCell + HitCellOffset * HitThisFrame, so that
// sum has to stay below the number of cells the set's sheet really has, or it picks up an entry
// without a picture.
int32_t EnemySpriteTable[EnemySpriteSets][EnemySpriteCells];

// Most sheets hold the normal cells in their first row and the being-hit
// cells in their second: n cells as n/2 columns by 2 rows.
#define TWO_ROWS(set, path, n, size) {set, path, n, (n) / 2, 2, size, size}
// For sheets that do not fit the two-row square pattern; w and h are the size of one cell, not of
// the image, and n has to equal cols times rows. TWO_ROWS needs an even n, because n / 2 drops a
// remainder: 8 gives 4 columns by 2 rows, with normal cells 0..3 and being-hit cells 4..7, so the
// matching HitCellOffset is 4.
#define GRID(set, path, n, cols, rows, w, h) {set, path, n, cols, rows, w, h}

// Each row names its set itself, so rows can be reordered or left out without shifting the others.
// A set number must appear once only, since a second row would overwrite the handles of the first,
// and it must stay below EnemySpriteSets. Changing a number means changing the SpriteSet of the
// kinds that use it. Set 90 reads as 12 cells, 4 across and 3 down, of 256 by 240, so its image
// spans 1024 by 720. One-row sheets such as set 0 have no second row of being-hit cells.
const EnemySheet EnemySheets[] = {
    GRID(0, "data/graph/enem_00_001.png", 4, 4, 1, 96, 96),
    GRID(1, "data/graph/enem_00_002.png", 4, 4, 1, 128, 128),
    GRID(2, "data/graph/enem_00_003.png", 4, 4, 1, 160, 160),
    GRID(3, "data/graph/enem_00_004.png", 11, 11, 1, 48, 48),
    GRID(4, "data/graph/enem_00_005.png", 11, 11, 1, 64, 64),
    GRID(5, "data/graph/enem_00_006.png", 1, 1, 1, 128, 128),
    GRID(6, "data/graph/enem_00_007.png", 1, 1, 1, 192, 192),

    GRID(10, "data/graph/enem_01_001.png", 6, 3, 2, 160, 160),
    GRID(11, "data/graph/enem_01_002.png", 8, 4, 2, 160, 160),
    GRID(12, "data/graph/enem_01_003.png", 2, 1, 2, 160, 160),

    TWO_ROWS(20, "data/graph/enem_02_001.png", 8, 128),
    TWO_ROWS(21, "data/graph/enem_02_002.png", 6, 128),
    TWO_ROWS(22, "data/graph/enem_02_003.png", 8, 128),
    TWO_ROWS(23, "data/graph/enem_02_004.png", 6, 128),
    TWO_ROWS(24, "data/graph/enem_02_005.png", 8, 128),
    TWO_ROWS(25, "data/graph/enem_02_006.png", 8, 128),
    TWO_ROWS(26, "data/graph/enem_02_007.png", 4, 128),
    TWO_ROWS(27, "data/graph/enem_02_008.png", 4, 128),
    TWO_ROWS(28, "data/graph/enem_02_009.png", 8, 128),
    TWO_ROWS(29, "data/graph/enem_02_010.png", 6, 128),
    TWO_ROWS(30, "data/graph/enem_02_011.png", 8, 128),
    TWO_ROWS(31, "data/graph/enem_02_012.png", 8, 128),
    TWO_ROWS(32, "data/graph/enem_02_013.png", 8, 128),

    TWO_ROWS(35, "data/graph/enem_03_001.png", 6, 96),
    TWO_ROWS(36, "data/graph/enem_03_002.png", 6, 96),
    TWO_ROWS(37, "data/graph/enem_03_003.png", 6, 96),
    TWO_ROWS(38, "data/graph/enem_03_004.png", 8, 96),
    TWO_ROWS(39, "data/graph/enem_03_005.png", 8, 96),
    TWO_ROWS(40, "data/graph/enem_03_006.png", 8, 96),
    TWO_ROWS(41, "data/graph/enem_03_007.png", 8, 96),
    TWO_ROWS(42, "data/graph/enem_03_008.png", 2, 96),
    TWO_ROWS(43, "data/graph/enem_03_009.png", 2, 96),
    TWO_ROWS(44, "data/graph/enem_03_010.png", 6, 96),
    TWO_ROWS(45, "data/graph/enem_03_011.png", 4, 96),
    TWO_ROWS(46, "data/graph/enem_03_012.png", 4, 96),
    TWO_ROWS(47, "data/graph/enem_03_013.png", 8, 96),

    GRID(50, "data/graph/enem_04_001.png", 4, 2, 2, 160, 160),
    GRID(51, "data/graph/enem_04_002.png", 4, 2, 2, 160, 160),
    GRID(52, "data/graph/enem_04_003.png", 4, 2, 2, 160, 160),

    TWO_ROWS(60, "data/graph/enem_05_001.png", 16, 128),
    TWO_ROWS(61, "data/graph/enem_05_002.png", 4, 128),
    TWO_ROWS(62, "data/graph/enem_05_003.png", 20, 128),
    TWO_ROWS(63, "data/graph/enem_05_004.png", 2, 128),
    TWO_ROWS(64, "data/graph/enem_05_005.png", 4, 128),
    TWO_ROWS(65, "data/graph/enem_05_006.png", 4, 128),
    TWO_ROWS(66, "data/graph/enem_05_007.png", 2, 128),
    TWO_ROWS(67, "data/graph/enem_05_008.png", 8, 128),
    TWO_ROWS(68, "data/graph/enem_05_009.png", 4, 128),
    TWO_ROWS(69, "data/graph/enem_05_010.png", 2, 128),
    TWO_ROWS(70, "data/graph/enem_05_011.png", 4, 128),
    TWO_ROWS(71, "data/graph/enem_05_012.png", 16, 128),

    TWO_ROWS(74, "data/graph/enem_06_001.png", 8, 96),
    TWO_ROWS(75, "data/graph/enem_06_002.png", 2, 96),
    TWO_ROWS(76, "data/graph/enem_06_003.png", 4, 96),
    TWO_ROWS(77, "data/graph/enem_06_004.png", 4, 96),
    TWO_ROWS(78, "data/graph/enem_06_005.png", 4, 96),
    TWO_ROWS(79, "data/graph/enem_06_006.png", 6, 96),
    TWO_ROWS(80, "data/graph/enem_06_007.png", 2, 96),
    TWO_ROWS(81, "data/graph/enem_06_008.png", 2, 96),
    TWO_ROWS(82, "data/graph/enem_06_009.png", 8, 96),
    TWO_ROWS(83, "data/graph/enem_06_010.png", 4, 96),
    TWO_ROWS(84, "data/graph/enem_06_011.png", 8, 96),
    TWO_ROWS(85, "data/graph/enem_06_012.png", 2, 96),
    TWO_ROWS(86, "data/graph/enem_06_013.png", 2, 96),
    TWO_ROWS(87, "data/graph/enem_06_014.png", 2, 96),
    TWO_ROWS(88, "data/graph/enem_06_015.png", 2, 96),
    TWO_ROWS(89, "data/graph/enem_06_016.png", 2, 96),

    GRID(90, "data/graph/boss_01_001.png", 12, 4, 3, 256, 240),
    GRID(91, "data/graph/boss_01_002.png", 2, 2, 1, 240, 240),
    GRID(92, "data/graph/boss_01_003.png", 8, 4, 2, 240, 240),
    GRID(93, "data/graph/boss_01_004.png", 4, 2, 2, 240, 240),
    GRID(94, "data/graph/boss_01_005.png", 8, 4, 2, 96, 96),
    GRID(95, "data/graph/boss_01_006.png", 2, 1, 2, 96, 96),

    GRID(96, "data/graph/boss_02_001.png", 8, 4, 2, 240, 240),
    GRID(97, "data/graph/boss_02_002.png", 8, 4, 2, 240, 240),
    GRID(98, "data/graph/boss_02_003.png", 2, 1, 2, 96, 96),
    GRID(99, "data/graph/boss_02_004.png", 2, 1, 2, 128, 128),
    GRID(100, "data/graph/boss_02_005.png", 1, 1, 1, 240, 240),

    GRID(101, "data/graph/boss_03_001.png", 2, 1, 2, 288, 160),
    GRID(102, "data/graph/boss_03_002.png", 2, 1, 2, 160, 160),
    GRID(103, "data/graph/boss_03_003.png", 4, 2, 2, 160, 160),
    GRID(104, "data/graph/boss_03_004.png", 8, 4, 2, 160, 160),
    GRID(105, "data/graph/boss_03_005.png", 10, 5, 2, 128, 128),

    GRID(106, "data/graph/boss_04_001.png", 32, 8, 4, 240, 240),
    GRID(107, "data/graph/boss_04_002.png", 16, 8, 2, 240, 240),
    GRID(108, "data/graph/boss_04_003.png", 8, 4, 2, 320, 240),
    GRID(109, "data/graph/boss_04_004.png", 8, 4, 2, 96, 96),
    GRID(110, "data/graph/boss_04_005.png", 8, 4, 2, 96, 96),
    GRID(111, "data/graph/boss_04_006.png", 8, 4, 2, 96, 96),
    GRID(112, "data/graph/boss_04_007.png", 8, 4, 2, 240, 240),
    GRID(113, "data/graph/boss_04_008.png", 14, 7, 2, 96, 96),
    GRID(114, "data/graph/boss_04_009.png", 16, 8, 2, 96, 96),
    GRID(115, "data/graph/boss_04_010.png", 8, 4, 2, 96, 96),
    GRID(116, "data/graph/boss_04_011.png", 16, 8, 2, 96, 96),

    TWO_ROWS(117, "data/graph/boss_05_001.png", 12, 128),
    TWO_ROWS(118, "data/graph/boss_05_002.png", 8, 128),
    TWO_ROWS(119, "data/graph/boss_05_003.png", 16, 128),
    TWO_ROWS(120, "data/graph/boss_05_004.png", 8, 128),
    TWO_ROWS(121, "data/graph/boss_05_005.png", 28, 128),
    TWO_ROWS(122, "data/graph/boss_05_006.png", 16, 128),

    GRID(123, "data/graph/boss_06_001.png", 8, 4, 2, 656, 384),
    GRID(124, "data/graph/boss_06_002.png", 8, 4, 2, 240, 240),
    GRID(125, "data/graph/boss_06_003.png", 2, 1, 2, 96, 96),
    GRID(126, "data/graph/boss_06_004.png", 20, 10, 2, 240, 240),

    GRID(130, "data/graph/boss_07_001.png", 8, 4, 2, 160, 160),
    GRID(131, "data/graph/boss_07_002.png", 16, 8, 2, 160, 160),
    GRID(132, "data/graph/boss_07_003.png", 8, 4, 2, 96, 96),
    GRID(133, "data/graph/boss_07_004.png", 16, 8, 2, 240, 240),

    TWO_ROWS(136, "data/graph/enem_09_001.png", 2, 96),
    TWO_ROWS(137, "data/graph/enem_09_002.png", 2, 96),
    TWO_ROWS(138, "data/graph/enem_09_003.png", 2, 96),
    TWO_ROWS(139, "data/graph/enem_09_004.png", 2, 96),
    TWO_ROWS(140, "data/graph/enem_09_005.png", 2, 96),
    TWO_ROWS(141, "data/graph/enem_09_006.png", 14, 96),
    TWO_ROWS(142, "data/graph/enem_09_007.png", 10, 96),
    GRID(146, "data/graph/enem_09_011.png", 4, 2, 2, 128, 128),

    GRID(147, "data/graph/ed_bg.png", 1, 1, 1, 384, 32),
    GRID(148, "data/graph/ed_roll.png", 16, 1, 16, 288, 16),
};
// Taken from the array itself, so a row added above is loaded without a count to keep in step.
const int EnemySheetCount = static_cast<int>(sizeof EnemySheets / sizeof EnemySheets[0]);

// Has no guard of its own: a second call would load every sheet again and replace the handles in
// the table. The test of ResourcesLoaded in InitEnemies is what keeps a restart from doing that.
void LoadEnemySprites() {
  for (int i = 0; i < EnemySheetCount; ++i) {
    const EnemySheet& s = EnemySheets[i];
    // The table row is passed as a pointer to its first cell, and the handles of the sheet go
    // there in order, cell 0 first. The call passes no row length, so Cells must not exceed
    // EnemySpriteCells or the handles would run into the next set; the largest sheet here is set
    // 106 with 32 cells.
    LoadDivGraph(s.Path, s.Cells, s.Columns, s.Rows, s.Width, s.Height, EnemySpriteTable[s.Set]);
  }
}
