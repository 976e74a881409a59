// Stage 5. Only the fixed frames so far: start, boss approach, hold and
// clear. The formations come with the level design of this stage.
#include "stages/timeline_rows.h"

namespace {

const StageEvent kEvents[] = {
    START_STAGE(0, 0, 100, 0, 4, 0, 31, 0),
    PLAY_BGM(11700, 6),
    SPAWN(11700, -100, 0, 0, 9, 501, 0, 0, 0, 0, 0),
    SET_BOSS_PRESENT(11700),
    ADD_SCROLL(11800, SCROLL_B, 100),
    ADD_SCROLL(11815, SCROLL_B, 100),
    ADD_SCROLL(11825, SCROLL_B, 100),
    HOLD_WHILE_BOSS(11900),
};

}  // namespace

TIMELINE(Stage5Timeline, kEvents, 12000);
