// A 64-bit hash of the whole game state, byte for byte: two runs that agree
// on it at every frame behaved identically.
#pragma once
#include <cstddef>
#include <cstdint>

struct StateBlock {
  const char* Name;
  const void* Data;
  size_t Size;
};

// Every record of the game state, in a fixed order. When a module adds a
// state record, it adds it to the table in state_hash.cpp.
int GetStateBlocks(const StateBlock** blocks);
uint64_t HashBytes(uint64_t h, const void* data, size_t size);
uint64_t HashGameState();
