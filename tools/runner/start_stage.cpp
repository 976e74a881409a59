#include "start_stage.h"

#include "base/game_state.h"
#include "frontend/front_end.h"

bool StartStageWhenTitleShows(int stage) {
  static bool started = false;
  if (started || stage < 1 || stage > 6) return false;
  if (GameScene != SCENE_FRONT_END || MenuPage != PAGE_TITLE) return false;
  StartStageSelectGame(stage - 1);
  started = true;
  return true;
}
