// Stage 3. Only the fixed frames so far: start, boss approach, scroll
// change, hold and clear. The formations come with the level design.
#include "stages/timeline_rows.h"

namespace {

const StageEvent kEvents[] = {
    START_STAGE(0, 0, 100, 2, 2, 5, 21, 0),
    PLAY_BGM(7450, 6),
    SPAWN(7450, 700, 300, 0, 7, 301, 0, 0, 0, 0, 0),
    SET_BOSS_PRESENT(7450),
    ADD_SCROLL(7600, SCROLL_B, 100),
    ADD_SCROLL(7615, SCROLL_B, 100),
    ADD_SCROLL(7625, SCROLL_B, 100),
    SET_SCROLL(7660, SCROLL_A, 650),
    HOLD_WHILE_BOSS(7700),
};

}  // namespace

TIMELINE(Stage3Timeline, kEvents, 7800);
