// Stage 4. Only the fixed frames so far: start, scroll changes, boss
// approach, the two vehicles after the boss, hold and clear. The formations
// come with the level design.
#include "stages/timeline_rows.h"

namespace {

const StageEvent kEvents[] = {
    START_STAGE(0, 0, 200, 3, 3, 5, 28, 0),
    SET_SCROLL(120, SCROLL_A, 400),
    SET_SCROLL(700, SCROLL_A, 0),
    SET_SCROLL(700, SCROLL_B, 100),
    PLAY_BGM(10100, 6),
    SPAWN(10100, 320, 300, 0, 7, 401, 0, 0, 0, 0, 0),
    SET_BOSS_PRESENT(10100),
    SPAWN(10200, kLeft32, 30, 0, 5, 2, 0, 3, 100, 70, 0),
    SPAWN(10430, kRight32, 30, 180, 5, 2, 0, 3, 100, 70, 0),
    ADD_SCROLL(10820, SCROLL_B, 100),
    ADD_SCROLL(10835, SCROLL_B, 100),
    ADD_SCROLL(10845, SCROLL_B, 100),
    HOLD_WHILE_BOSS(10900),
};

}  // namespace

TIMELINE(Stage4Timeline, kEvents, 11000);
