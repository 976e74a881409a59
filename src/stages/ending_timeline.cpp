// The ending: the flight home with its controller, the scroll slowing
// down, the completion caption, and the way on to the name entry.
#include "base/game_state.h"
#include "stages/timeline_rows.h"

namespace {

constexpr StageEvent kEvents[] = {
    START_STAGE(0, 0, 750, 5, 6, 9, 1, 0),
    Spawn(1, 0, 0, 0, Kind::EndingController),
    SET_BOSS_PRESENT(1),
    HOLD_WHILE_BOSS(549),
    SET_TILE_LIMITS(555, 9, 3),
    PLAY_BGM(555, 10),
    SET_SCROLL(650, SCROLL_A, 300),
    SET_SCROLL(650, SCROLL_B, 600),
    SET_SCROLL(665, SCROLL_A, 200),
    SET_SCROLL(665, SCROLL_B, 400),
    SET_SCROLL(680, SCROLL_A, 100),
    SET_SCROLL(680, SCROLL_B, 200),
    SPAWN_EFFECT(900, 320, 240, 27, 0),
    SET_BOSS_PRESENT(900),
    HOLD_WHILE_BOSS(999),
    PLAY_BGM(1250, 8),
    SET_STAGE_FRAME(1550, -1),
    PLAY_BGM(1550, 99),
    SET_GAME_SCENE(1550, SCENE_RESULTS),
};

}  // namespace

// The ending has no clear frame: it ends by its own last events.
TIMELINE(EndingTimeline, kEvents, -1);
