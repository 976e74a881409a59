// Stage 2. Only the fixed frames so far: start, boss approach, hold and
// clear. The formations come with the level design of this stage.
#include "stages/timeline_rows.h"

namespace {

const StageEvent kEvents[] = {
    START_STAGE(0, 0, 100, 0, 1, 0, 16, 0),
    PLAY_BGM(6300, 6),
    SPAWN(6300, 320, -100, 0, 7, 201, 0, 0, 0, 0, 0),
    SET_BOSS_PRESENT(6300),
    ADD_SCROLL(6400, SCROLL_B, 100),
    ADD_SCROLL(6415, SCROLL_B, 100),
    ADD_SCROLL(6425, SCROLL_B, 100),
    HOLD_WHILE_BOSS(6500),
};

}  // namespace

TIMELINE(Stage2Timeline, kEvents, 6600);
