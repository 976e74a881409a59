// The ending's show on the field: the controller with its barrage, the two
// bands and the lines of the roll.
#pragma once

void RunEndingController(int slot);  // 11/901
void RunEndingRollLine(int slot);    // 11/903
// 11/902, the bands, have no routine: the controller sets their velocity.
