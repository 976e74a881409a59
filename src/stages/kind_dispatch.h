// The game's kind dispatch: the behaviour routine of every kind of the
// kinds table, ordinary kinds and bosses alike.
#pragma once

#include "enemies/enemy_pool.h"

// The routine that runs an enemy of kind (family, variant) each update, or
// nullptr for a pair the kinds table does not hold. Every row of the table
// has one (checked by the tests); a kind that only drifts by its velocity
// has a routine that does nothing.
EnemyBehaviour BehaviourOf(int family, int variant);
