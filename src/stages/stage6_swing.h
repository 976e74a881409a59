// The swing schedule the stage-six fortress forms drift by: out at 25, eased
// to a stop past the high bound, back at -25, eased again past the low bound,
// and round again. The "doubling" schedule doubles the speed ten counts after
// each start, so that axis swings twice as fast.
#pragma once

#include <cstdint>

#include "stages/boss_framework.h"

inline constexpr VelocityKey kFortressSwingDoubling[] = {
    {30, VEL_SET, 25},   {40, VEL_DOUBLE},   {1000, VEL_HALVE}, {1010, VEL_HALVE},
    {1020, VEL_SET, 0},  {1050, VEL_SET, -25}, {1060, VEL_DOUBLE}, {2000, VEL_HALVE},
    {2010, VEL_HALVE},   {2020, VEL_SET, 0, 0},
};
inline constexpr VelocityKey kFortressSwingPlain[] = {
    {30, VEL_SET, 25},    {1000, VEL_HALVE},  {1010, VEL_HALVE}, {1020, VEL_SET, 0},
    {1050, VEL_SET, -25}, {2000, VEL_HALVE},  {2010, VEL_HALVE}, {2020, VEL_SET, 0, 0},
};
// Past the high bound from anywhere before the turn; past the low bound only
// while drifting back.
inline constexpr CounterJump kFortressPastHigh = {INT32_MIN, 999, 999};
inline constexpr CounterJump kFortressPastLow = {1000, 1999, 1999};

constexpr SwingAxis FortressSwing(BossAxis axis, SwingCounter counter, int32_t low, int32_t high,
                                  bool doubling) {
  return SwingAxis{axis,
                   counter,
                   low,
                   high,
                   kFortressPastHigh,
                   kFortressPastLow,
                   doubling ? kFortressSwingDoubling : kFortressSwingPlain,
                   doubling ? int32_t(sizeof(kFortressSwingDoubling) / sizeof(VelocityKey))
                            : int32_t(sizeof(kFortressSwingPlain) / sizeof(VelocityKey))};
}
