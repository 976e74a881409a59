// The game's random numbers. Replays hold only the seed and the input, so a
// sequence must be the same on every build: MT19937's outputs are fixed by
// its seed, and the mapping of one output onto 0..max is our own
// (std::uniform_int_distribution differs between standard libraries).
#include <cstdint>
#include <random>

#include "platform/platform.h"

namespace {
std::mt19937 Generator;  // default seed 5489 until the first SRand
}

// The generator restarts from the seed taken as an unsigned 32-bit number.
int SRand(int seed) {
  Generator.seed(static_cast<uint32_t>(seed));
  return 0;
}

// One 32-bit output r gives (r * (max + 1)) >> 32, computed in 64 bits:
// 0..max inclusive, each value about equally likely. max < 0 gives 0 and
// still consumes the output, so the sequence does not depend on max.
int GetRand(int max) {
  const uint64_t r = static_cast<uint32_t>(Generator());
  if (max < 0) return 0;
  return static_cast<int>((r * (static_cast<uint64_t>(max) + 1)) >> 32);
}
