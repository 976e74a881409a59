// Stage 6. Only the fixed frames so far: start and the pacing of the last
// boss's four forms with its music, scroll and tile changes. The formations
// come with the level design of this stage.
#include "stages/timeline_rows.h"

namespace {

// The ground speeds up with each step of the last fight.
#define SPEED_UP(f) ADD_SCROLL(f, SCROLL_A, 100), ADD_SCROLL(f, SCROLL_B, 50)

const StageEvent kEvents[] = {
    START_STAGE(0, 100, 50, 4, 5, 35, 0, 1),
    PLAY_BGM(15700, 6),
    SPAWN(15700, 320, -200, 0, 7, 601, 0, 0, 0, 0, 0),
    SET_BOSS_PRESENT(15700),
    HOLD_WHILE_BOSS(15830),
    PLAY_BGM(15831, 99),
    SET_BOSS_PRESENT(15831),
    HOLD_WHILE_BOSS(15839),
    PLAY_BGM(15840, 7),
    SET_BOSS_PRESENT(15840),
    SPEED_UP(15840),
    SPEED_UP(15870),
    SPEED_UP(15885),
    SPEED_UP(15895),
    SPEED_UP(15900),
    SPEED_UP(15905),
    SPEED_UP(15910),
    SET_TILE_LIMITS(15920, 37, 0),
    HOLD_WHILE_BOSS(15930),
    SET_BOSS_PRESENT(15950),
    SPEED_UP(15950),
    SPEED_UP(15955),
    SPEED_UP(15960),
    SPEED_UP(15965),
    SPEED_UP(15970),
    HOLD_WHILE_BOSS(15990),
    PLAY_BGM(15991, 99),
    SET_BOSS_PRESENT(15991),
    HOLD_WHILE_BOSS(16000),
};

}  // namespace

TIMELINE(Stage6Timeline, kEvents, 16100);
