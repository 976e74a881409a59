// Test fixture: writes a 32-bit BMP (BGRA, bottom-up) that SDL_image loads
// with its alpha, from ARGB pixels in rows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

inline void WriteBmp(const char* path, int w, int h, const std::vector<uint32_t>& argb) {
  auto put32 = [](unsigned char* p, uint32_t v) { for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i)); };
  std::vector<unsigned char> file(54 + 4 * w * h, 0);
  file[0] = 'B';
  file[1] = 'M';
  put32(&file[2], static_cast<uint32_t>(file.size()));
  put32(&file[10], 54);
  put32(&file[14], 40);
  put32(&file[18], static_cast<uint32_t>(w));
  put32(&file[22], static_cast<uint32_t>(h));
  file[26] = 1;
  file[28] = 32;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) put32(&file[54 + 4 * ((h - 1 - y) * w + x)], argb[y * w + x]);
  FILE* f = std::fopen(path, "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);
}
