// The picture table: path, cell size, grid and cell count of every picture.
// Single pictures (loaded whole) are one cell of their full size.
#include "shell/sheet_table.h"

#include <cstring>

#include "base/game_constants.h"

// The compiler joins neighbouring string literals, so G "waku.png" becomes the single string
// "data/graph/waku.png" with no work at run time. The slash at the end belongs to the prefix, and
// without it the folder and file names would run together. FindSheet compares whole paths, so
// changing this prefix also means changing the paths that callers pass in, such as
// "data/graph/font_fps.png" in InitFpsDisplay if that picture is to be found here. The macro is
// removed after the table, which keeps its short name from replacing a G in later code.
#define G "data/graph/"

const SheetInfo SheetTable[] = {
    // ---- shell, HUD and captions (single pictures)
    {G "font_load.png", 304, 24, 1, 1, 1},   // boot caption at (16, 16), text inside the play area
    {G "font_fps.png", 36, 12, 1, 1, 1},     // at (572, 464), digits from 612
    {G "waku.png", 640, 480, 1, 1, 1},       // border around the play area
    {G "font_sco.png", 36, 12, 1, 1, 1},     // score label at (129, HudY)
    {G "font_hi-.png", 36, 12, 1, 1, 1},     // high-score label at (391, HudY)
    {G "font_prc.png", 96, 12, 1, 1, 1},     // practice label, replaces the high score
    {G "font_rep.png", 96, 12, 1, 1, 1},     // replay label, replaces the high score
    {G "jiki_002.png", 16, 16, 1, 1, 1},     // stock icon, 18 px apart
    {G "font_gam.png", 256, 48, 1, 1, 1},    // game over, centred
    {G "font_pau.png", 192, 48, 1, 1, 1},    // pause, centred
    {G "font_bonus.png", 352, 160, 1, 1, 1}, // stage-clear tally window at (144, 168)

    // ---- glyph sets
    {G "font_001.png", 12, 12, 11, 1, 11},   // digits 0..9 and blank
    {G "font_002.png", 12, 12, 11, 1, 11},   // dimmed digits
    {G "font_003.png", 12, 12, 14, 3, 42},   // name characters
    {G "font_stage.png", 84, 12, 1, STAGE_COUNT, STAGE_COUNT},  // STAGE 1..6
    {G "font_screen.png", 164, 12, 1, 4, 4}, // the four screen modes
    {G "font_005.png", 24, 12, 12, 1, 12},   // buttons 1..12
    {G "font_pad.png", 40, 12, 12, 1, 12},   // a pad's names of buttons 1..12
    {G "font_key.png", 40, 12, 17, 3, 51},   // labels a key can carry
    {G "font_rank.png", 36, 12, 1, 5, 5},    // 1ST..5TH
    {G "font_name_002.png", 60, 12, 1, 5, 5},// entry position marker
    {G "font_all.png", 36, 12, 1, 1, 1},     // all-clear mark

    // ---- front end and results
    {G "bg_title.png", 384, 448, 1, 1, 1},
    {G "menu_001.png", 384, 448, 1, 1, 1},   // title menu
    {G "menu_002.png", 384, 448, 1, 1, 1},   // stage select
    {G "menu_003.png", 384, 448, 1, 1, 1},   // replay list
    {G "menu_004.png", 384, 448, 1, 1, 1},   // ranking
    {G "menu_005.png", 384, 448, 1, 1, 1},   // options
    {G "menu_006.png", 384, 448, 1, 1, 1},   // replay stage choice
    {G "menu_007.png", 384, 448, 1, 1, 1},   // replay slot list when saving
    {G "bg_name.png", 384, 448, 1, 1, 1},    // name entry with its character grid
    {G "cor_001.png", 12, 12, 1, 1, 1},      // cursor, right arrow
    {G "cor_002.png", 12, 12, 1, 1, 1},      // left arrow
    {G "font_name_001.png", 264, 32, 1, 1, 1}, // ranking name title at (188, 152)
    {G "font_name_003.png", 264, 32, 1, 1, 1}, // replay name title at (188, 152)
    {G "font_rep_001.png", 144, 80, 1, 1, 1},  // save-replay question at (248, 204)
    {G "font_rep_002.png", 256, 80, 1, 1, 1},  // cannot-save notice at (192, 180)
    {G "font_rep_003.png", 312, 12, 1, 1, 1},  // filled slot row at (164, y)
    {G "font_rep_004.png", 312, 12, 1, 1, 1},  // empty slot row, browsing
    {G "font_rep_005.png", 312, 12, 1, 1, 1},  // empty slot row, saving

    // ---- player, shots, bullets
    {G "jiki_001.png", 52, 52, 4, 2, 8},
    {G "shot.png", 24, 24, 3, 1, 3},
    {G "tama_001.png", 20, 20, 4, 1, 4},
    {G "tama_002.png", 20, 20, 6, 1, 6},
    {G "tama_003.png", 24, 24, 4, 1, 4},
    {G "tama_004.png", 24, 24, 6, 1, 6},
    {G "tama_005.png", 32, 32, 2, 1, 2},
    {G "tama_006.png", 32, 32, 2, 1, 2},
    {G "tama_007.png", 32, 32, 1, 1, 1},

    // ---- effects
    {G "bomb_001.png", 32, 32, 4, 2, 8},
    {G "bomb_002.png", 64, 64, 4, 4, 16},
    {G "bomb_003.png", 160, 160, 4, 5, 20},
    {G "bomb_004.png", 224, 224, 4, 7, 28},
    {G "bomb_005.png", 128, 128, 4, 4, 16},
    {G "bomb_006.png", 128, 128, 2, 2, 4},
    {G "bomb_007.png", 384, 384, 2, 2, 4},
    {G "ef_smo_001.png", 64, 64, 4, 2, 8},
    {G "ef_maz_001.png", 24, 24, 2, 1, 2},
    {G "ef_maz_002.png", 32, 32, 2, 1, 2},
    {G "ef_maz_003.png", 40, 40, 2, 1, 2},
    {G "ef_maz_004.png", 32, 32, 2, 1, 2},
    {G "ef_hit_001.png", 36, 36, 6, 1, 6},
    {G "ef_stage_001.png", 84, 12, 1, 30, 30},
    {G "ef_stage_002.png", 84, 12, 1, 30, 30},
    {G "ef_stage_003.png", 84, 12, 1, 30, 30},
    {G "ef_stage_004.png", 84, 12, 1, 30, 30},
    {G "ef_stage_005.png", 84, 12, 1, 30, 30},
    {G "ef_stage_006.png", 84, 12, 1, 30, 30},
    {G "ed_comp.png", 216, 12, 1, 52, 52},

    // ---- backgrounds: layer A (front) and layer B (back), cells 384 x 448
    {G "bg_1_001.png", 384, 448, 2, 1, 2},
    {G "bg_1_002.png", 384, 448, 4, 1, 4},
    {G "bg_1_003.png", 384, 448, 5, 2, 10},
    {G "bg_1_004.png", 384, 448, 5, 2, 10},
    {G "bg_1_005.png", 384, 448, 5, 8, 40},
    {G "bg_1_006.png", 384, 448, 5, 2, 10},
    {G "bg_2_001.png", 384, 448, 5, 3, 15},
    {G "bg_2_002.png", 384, 448, 5, 5, 20},
    {G "bg_2_003.png", 384, 448, 5, 5, 25},
    {G "bg_2_004.png", 384, 448, 5, 8, 30},
    {G "bg_2_005.png", 384, 448, 5, 7, 35},
    {G "bg_2_006.png", 384, 448, 5, 1, 5},
    {G "bg_2_007.png", 384, 448, 5, 1, 5},

    // ---- enemies (sprite sets 0..6, 10..12, 20..32, 35..47, 50..52, 60..71, 74..89)
    {G "enem_00_001.png", 96, 96, 4, 1, 4},
    {G "enem_00_002.png", 128, 128, 4, 1, 4},
    {G "enem_00_003.png", 160, 160, 4, 1, 4},
    {G "enem_00_004.png", 48, 48, 11, 1, 11},
    {G "enem_00_005.png", 64, 64, 11, 1, 11},
    {G "enem_00_006.png", 128, 128, 1, 1, 1},
    {G "enem_00_007.png", 192, 192, 1, 1, 1},
    {G "enem_01_001.png", 160, 160, 3, 2, 6},
    {G "enem_01_002.png", 160, 160, 4, 2, 8},
    {G "enem_01_003.png", 160, 160, 1, 2, 2},
    {G "enem_02_001.png", 128, 128, 4, 2, 8},
    {G "enem_02_002.png", 128, 128, 3, 2, 6},
    {G "enem_02_003.png", 128, 128, 4, 2, 8},
    {G "enem_02_004.png", 128, 128, 3, 2, 6},
    {G "enem_02_005.png", 128, 128, 4, 2, 8},
    {G "enem_02_006.png", 128, 128, 4, 2, 8},
    {G "enem_02_007.png", 128, 128, 2, 2, 4},
    {G "enem_02_008.png", 128, 128, 2, 2, 4},
    {G "enem_02_009.png", 128, 128, 4, 2, 8},
    {G "enem_02_010.png", 128, 128, 3, 2, 6},
    {G "enem_02_011.png", 128, 128, 4, 2, 8},
    {G "enem_02_012.png", 128, 128, 4, 2, 8},
    {G "enem_02_013.png", 128, 128, 4, 2, 8},
    {G "enem_03_001.png", 96, 96, 3, 2, 6},
    {G "enem_03_002.png", 96, 96, 3, 2, 6},
    {G "enem_03_003.png", 96, 96, 3, 2, 6},
    {G "enem_03_004.png", 96, 96, 4, 2, 8},
    {G "enem_03_005.png", 96, 96, 4, 2, 8},
    {G "enem_03_006.png", 96, 96, 4, 2, 8},
    {G "enem_03_007.png", 96, 96, 4, 2, 8},
    {G "enem_03_008.png", 96, 96, 1, 2, 2},
    {G "enem_03_009.png", 96, 96, 1, 2, 2},
    {G "enem_03_010.png", 96, 96, 3, 2, 6},
    {G "enem_03_011.png", 96, 96, 2, 2, 4},
    {G "enem_03_012.png", 96, 96, 2, 2, 4},
    {G "enem_03_013.png", 96, 96, 4, 2, 8},
    {G "enem_04_001.png", 160, 160, 2, 2, 4},
    {G "enem_04_002.png", 160, 160, 2, 2, 4},
    {G "enem_04_003.png", 160, 160, 2, 2, 4},
    {G "enem_05_001.png", 128, 128, 8, 2, 16},
    {G "enem_05_002.png", 128, 128, 2, 2, 4},
    {G "enem_05_003.png", 128, 128, 10, 2, 20},
    {G "enem_05_004.png", 128, 128, 1, 2, 2},
    {G "enem_05_005.png", 128, 128, 2, 2, 4},
    {G "enem_05_006.png", 128, 128, 2, 2, 4},
    {G "enem_05_007.png", 128, 128, 1, 2, 2},
    {G "enem_05_008.png", 128, 128, 4, 2, 8},
    {G "enem_05_009.png", 128, 128, 2, 2, 4},
    {G "enem_05_010.png", 128, 128, 1, 2, 2},
    {G "enem_05_011.png", 128, 128, 2, 2, 4},
    {G "enem_05_012.png", 128, 128, 8, 2, 16},
    {G "enem_06_001.png", 96, 96, 4, 2, 8},
    {G "enem_06_002.png", 96, 96, 1, 2, 2},
    {G "enem_06_003.png", 96, 96, 2, 2, 4},
    {G "enem_06_004.png", 96, 96, 2, 2, 4},
    {G "enem_06_005.png", 96, 96, 2, 2, 4},
    {G "enem_06_006.png", 96, 96, 3, 2, 6},
    {G "enem_06_007.png", 96, 96, 1, 2, 2},
    {G "enem_06_008.png", 96, 96, 1, 2, 2},
    {G "enem_06_009.png", 96, 96, 4, 2, 8},
    {G "enem_06_010.png", 96, 96, 2, 2, 4},
    {G "enem_06_011.png", 96, 96, 4, 2, 8},
    {G "enem_06_012.png", 96, 96, 1, 2, 2},
    {G "enem_06_013.png", 96, 96, 1, 2, 2},
    {G "enem_06_014.png", 96, 96, 1, 2, 2},
    {G "enem_06_015.png", 96, 96, 1, 2, 2},
    {G "enem_06_016.png", 96, 96, 1, 2, 2},
    {G "enem_09_001.png", 96, 96, 1, 2, 2},
    {G "enem_09_002.png", 96, 96, 1, 2, 2},
    {G "enem_09_003.png", 96, 96, 1, 2, 2},
    {G "enem_09_004.png", 96, 96, 1, 2, 2},
    {G "enem_09_005.png", 96, 96, 1, 2, 2},
    {G "enem_09_006.png", 96, 96, 7, 2, 14},
    {G "enem_09_007.png", 96, 96, 5, 2, 10},
    {G "enem_09_011.png", 128, 128, 2, 2, 4},

    // ---- bosses (sets 90..126, 130..133)
    {G "boss_01_001.png", 256, 240, 4, 3, 12},
    {G "boss_01_002.png", 240, 240, 2, 1, 2},
    {G "boss_01_003.png", 240, 240, 4, 2, 8},
    {G "boss_01_004.png", 240, 240, 2, 2, 4},
    {G "boss_01_005.png", 96, 96, 4, 2, 8},
    {G "boss_01_006.png", 96, 96, 1, 2, 2},
    {G "boss_02_001.png", 240, 240, 4, 2, 8},
    {G "boss_02_002.png", 240, 240, 4, 2, 8},
    {G "boss_02_003.png", 96, 96, 1, 2, 2},
    {G "boss_02_004.png", 128, 128, 1, 2, 2},
    {G "boss_02_005.png", 240, 240, 1, 1, 1},
    {G "boss_03_001.png", 288, 160, 1, 2, 2},
    {G "boss_03_002.png", 160, 160, 1, 2, 2},
    {G "boss_03_003.png", 160, 160, 2, 2, 4},
    {G "boss_03_004.png", 160, 160, 4, 2, 8},
    {G "boss_03_005.png", 128, 128, 5, 2, 10},
    {G "boss_04_001.png", 240, 240, 8, 4, 32},
    {G "boss_04_002.png", 240, 240, 8, 2, 16},
    {G "boss_04_003.png", 320, 240, 4, 2, 8},
    {G "boss_04_004.png", 96, 96, 4, 2, 8},
    {G "boss_04_005.png", 96, 96, 4, 2, 8},
    {G "boss_04_006.png", 96, 96, 4, 2, 8},
    {G "boss_04_007.png", 240, 240, 4, 2, 8},
    {G "boss_04_008.png", 96, 96, 7, 2, 14},
    {G "boss_04_009.png", 96, 96, 8, 2, 16},
    {G "boss_04_010.png", 96, 96, 4, 2, 8},
    {G "boss_04_011.png", 96, 96, 8, 2, 16},
    {G "boss_05_001.png", 128, 128, 6, 2, 12},
    {G "boss_05_002.png", 128, 128, 4, 2, 8},
    {G "boss_05_003.png", 128, 128, 8, 2, 16},
    {G "boss_05_004.png", 128, 128, 4, 2, 8},
    {G "boss_05_005.png", 128, 128, 14, 2, 28},
    {G "boss_05_006.png", 128, 128, 8, 2, 16},
    {G "boss_06_001.png", 656, 384, 4, 2, 8},
    {G "boss_06_002.png", 240, 240, 4, 2, 8},
    {G "boss_06_003.png", 96, 96, 1, 2, 2},
    {G "boss_06_004.png", 240, 240, 10, 2, 20},
    {G "boss_07_001.png", 160, 160, 4, 2, 8},
    {G "boss_07_002.png", 160, 160, 8, 2, 16},
    {G "boss_07_003.png", 96, 96, 4, 2, 8},
    {G "boss_07_004.png", 240, 240, 8, 2, 16},

    // ---- ending
    {G "ed_bg.png", 384, 32, 1, 1, 1},
    {G "ed_roll.png", 288, 16, 1, 16, 16},
};

#undef G

// The bytes of the whole array divided by the bytes of one row give the number of rows, so a row
// added to or taken from the table needs no change here. This has to stand after the table, where
// the array's full size is known; a pointer to the first row would give the size of the pointer
// instead. The cast turns the unsigned result into an int, which matches the signed index of the
// loop in FindSheet.
const int SheetTableCount = static_cast<int>(sizeof(SheetTable) / sizeof(SheetTable[0]));

// Looks for a row by its exact path, going through the table from the top.
// "data/graph/font_fps.png" is found at index 1 and gives a single cell of 36 x 12, while
// "font_fps.png" without the folders, or the same path in other letter case, gives nullptr. The
// result points into the table itself, so it stays valid for the whole run and must not be freed.
// Callers have to test for nullptr before reading a field.
const SheetInfo* FindSheet(const char* path) {
  // strcmp may not be given a null pointer, so a null path is answered here, in the same way as an
  // unknown one.
  if (path == nullptr) return nullptr;
  // The rows are not sorted by path, so the search cannot stop early or halve the range; a path
  // that is not in the table is compared with every row.
  for (int i = 0; i < SheetTableCount; ++i) {
    // strcmp compares the characters, where == on the two pointers would only compare addresses
    // and could miss an equal path held in another string. The address of the array element is
    // returned, not that of a local copy, which would be gone after the return.
    if (std::strcmp(SheetTable[i].Path, path) == 0) return &SheetTable[i];
  }
  // Reached only when no row matched; an empty table would also end here, because the loop would
  // not run at all.
  return nullptr;
}
