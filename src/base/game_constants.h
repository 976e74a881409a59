// Numbers the whole game shares.
#pragma once

enum {
  STAGE_COUNT = 6,  // stages 1..STAGE_COUNT are flown; the ending plays as stage 99
  NOWHERE = -999,   // the x of what is not on the screen: a free slot, a hidden sprite or cursor
};

constexpr bool IsStageNumber(int n) { return n >= 1 && n <= STAGE_COUNT; }
