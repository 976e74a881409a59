#include "field/draw_enemies.h"

// Placeholder until the enemy pool is in: nothing to draw yet.
void DrawEnemies() {}
