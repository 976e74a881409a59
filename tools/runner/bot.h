// The bot: a player for whole games. On the title it starts a game; in play
// it fires bursts (each press of the shot button arms one), lines up under
// the nearest enemy and steers clear of the bullets and bodies it sees coming;
// in the results it enters a name into the ranking and saves the replay into
// a chosen slot under a name of its own.
#pragma once

#include "field/enemy_bullets.h"

struct BotState {
  int Sit = 0;            // 1: never moves (it still fires), so games end early;
                          // also set when the bot gives up a game that is stuck
  int ReplaySlot = 0;     // 0..8 to save the replay there, -1 to decline
  int PressedLast = 0;    // 1 when the previous frame pressed a menu key
  int TitleFrames = 0;    // frames seen on the title page
  int Frame = 0;
  // The stand-in for a person: bullets younger than ReactionFrames are not
  // seen yet (0: every bullet is seen at once), and Margin pixels are kept
  // clear around a predicted contact. The defaults are the bot's own.
  int ReactionFrames = 0;
  int Margin = 4;
  int FirePhase = 0;  // frames the bursts are shifted by: stand-ins that differ only here play different games
  int BulletAge[ENEMY_BULLET_POOL_SIZE] = {};     // frames each bullet has been seen
  int BulletNextX100[ENEMY_BULLET_POOL_SIZE] = {};  // where it was due this frame
  int BulletNextY100[ENEMY_BULLET_POOL_SIZE] = {};
  int BulletWasAlive[ENEMY_BULLET_POOL_SIZE] = {};
};

// Sets the keys of this frame (after the game's state of the last frame).
void BotChooseKeys(BotState& bot);

// Saves the recording of the game in progress into the bot's slot under its
// name, as the results would.
void SaveBotReplay(const BotState& bot);
