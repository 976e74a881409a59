#include "field/player_shots.h"

// Placeholder until the enemy pool is in: there is nothing to hit yet.
void DamageEnemiesInRect(int, int, int, int, const int&, const int&, int) {}
