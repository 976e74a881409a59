#include "frontend/pause.h"

#include "base/game_state.h"
#include "platform/platform.h"
#include "records/input.h"

PauseStateRecord PauseState;

void InitPause() {
  PauseState.ButtonCopy = 0;
  PauseState.PressFlag = 0;
  PauseState.Paused = 0;
  // The handle is kept when InitPause runs again with the resources already loaded.
  if (!ResourcesLoaded) PauseState.Graph = LoadGraph("data/graph/font_pau.png");
}

// One press toggles; the button must be released before the next press counts.
int TogglePause() {
  PauseState.ButtonCopy = InputState.Pause;
  if (InputState.Pause == 1 && PauseState.PressFlag == 0) {
    PauseState.PressFlag = 1;
    PauseState.Paused = 1 - PauseState.Paused;
  }
  if (InputState.Pause != 1) PauseState.PressFlag = 0;
  return PauseState.Paused;
}

void DrawPause() {
  if (PauseState.Paused == 1) DrawRotaGraph(320, 240, 1.0, 0.0, PauseState.Graph, TRUE, FALSE);
}
