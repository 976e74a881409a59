// The player's ship: entry flight, movement, hit rectangle, death and
// respawn, and the ending choreography.
#pragma once

#include "base/game_constants.h"

enum { PLAYER_STAGES = STAGE_COUNT, PLAYER_SPRITE_CELLS = 8, PLAYER_NO_ENTRY = 999 };

struct PlayerStateRecord {
  int StageStartY[PLAYER_STAGES];     // y at the first play frame of each stage
  int StageStartX[PLAYER_STAGES];     // x at the first play frame of each stage
  int StageStartSaved[PLAYER_STAGES]; // 1 once that stage's start was taken
  int X, Y;                           // ship centre, pixels
  int VelX, VelY;                     // movement this frame (entry: upward speed)
  int FacingCell;                     // 0 banking left, 1 level, 2 banking right
  int GraphHandle;                    // sprite drawn this frame
  int EntryTimer;                     // 0..99 flying in, 999 none
  int DeathTimer;                     // 120 at destruction, counts down
  int InvincibleTimer;                // 240 at destruction, counts down
  int BlinkTick, BlinkOffset, BlinkPeriod;
  int HitHalfWidth, HitHalfHeight;
  int HitTop, HitBottom, HitLeft, HitRight;
  int Controllable;                   // 1 follows input and may fire
  int SpriteHandles[PLAYER_SPRITE_CELLS];
  int EndingTargetX, EndingTargetY, EndingStep;
};

extern PlayerStateRecord PlayerState;

void ResetPlayer();
void UpdatePlayer(int stageIndex);
void RunEntryFlight();
// Returns 1 on the one frame the game is over, else 0.
int UpdatePlayerDeath();
int RunEndingFlight();
void DrawPlayer();
