// v held to lo..hi (lo <= hi): the one clamp the menus, the ship and the
// replay loader share.
#pragma once

constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
