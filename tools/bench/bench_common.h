// What the two benchmarks share: the folder they run from, and a copy of the
// whole game state so every measured frame starts from the same state.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "shell/state_hash.h"

namespace bench {

inline std::string ExeDir() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  buf[n] = 0;
  if (char* slash = std::strrchr(buf, '/')) *slash = 0;
  return buf;
}

struct Snapshot {
  std::vector<std::vector<unsigned char>> blocks;
  void Take() {
    const StateBlock* b = nullptr;
    const int n = GetStateBlocks(&b);
    blocks.resize(n);
    for (int i = 0; i < n; ++i) {
      const auto* p = static_cast<const unsigned char*>(b[i].Data);
      blocks[i].assign(p, p + b[i].Size);
    }
  }
  void Restore() const {
    const StateBlock* b = nullptr;
    const int n = GetStateBlocks(&b);
    for (int i = 0; i < n; ++i) std::memcpy(const_cast<void*>(b[i].Data), blocks[i].data(), b[i].Size);
  }
};

}  // namespace bench
