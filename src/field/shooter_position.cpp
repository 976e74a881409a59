#include "field/shooter_position.h"

// Placeholder until the enemy pool is in: no slot is known yet.
bool ShooterPosition(int, int&, int&) { return false; }
