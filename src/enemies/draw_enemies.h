// Drawing the enemy pool, family by family (family 0 lowest).
#pragma once

void DrawEnemies();
