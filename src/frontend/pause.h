// Pausing play with the pause button.
#pragma once

struct PauseStateRecord {
  int ButtonCopy;  // Pause of the input as seen by the last toggle
  int PressFlag;   // 1 while the button is held since it last toggled
  int Paused;
  int Graph;       // the pause caption
};

extern PauseStateRecord PauseState;

void InitPause();
int TogglePause();
void DrawPause();
