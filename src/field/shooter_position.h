// Where an enemy slot stands, for the firing window of enemy volleys.
#pragma once

// Gives the enemy's X and Y; false when slot is no enemy slot.
bool ShooterPosition(int slot, int& x, int& y);
