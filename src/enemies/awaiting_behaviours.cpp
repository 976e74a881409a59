// NOT YET WRITTEN: the bosses of stages 2 to 6 with their pieces get their
// real routines in a later piece of work. Until then such an enemy
// only dies when shot down; ground kinds drift with the ground scroll
// (UpdateEnemies moves them), air kinds stand still.
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"

void RunAwaitingBehaviour(int slot, int blastSize) {
  if (Enemies[slot].HitPoints < 1) {
    ExplodeEnemy(slot, blastSize);
    RemoveEnemy(slot);
  }
}
