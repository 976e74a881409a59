// The scene state machine: one frame of scene work, the full
// (re)initialisation, and the game-over timer.
#pragma once

void StepScene();
void InitGame();
void UpdateGameOver();
