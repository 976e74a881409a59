// Test fixture: writes a PNG (8 bits a channel, not interlaced, deflate in
// stored blocks) from ARGB pixels in rows: RGB when withAlpha is false (the
// file then says it is opaque), RGBA when it is true.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace png_fixture {

// Builds a PNG in memory and then writes it out in one go. WritePng lays the pixels out as rows,
// wraps them in a zlib stream of uncompressed blocks, and passes header, stream and end mark
// through Chunk, which frames each with length and checksum. The helpers only append to a byte
// vector, so call order is file order.
inline uint32_t Crc32(const unsigned char* p, size_t n, uint32_t crc = 0) {
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

inline void PutBig32(std::vector<unsigned char>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

inline void Chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
  PutBig32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length is written, because the checksum covers the type and data only.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, Crc32(&out[start], out.size() - start));
}

}  // namespace png_fixture

inline void WritePng(const char* path, int w, int h, const std::vector<uint32_t>& argb, bool withAlpha) {
  using namespace png_fixture;
  const int channels = withAlpha ? 4 : 3;
  std::vector<unsigned char> raw;  // each row: filter 0, then its pixels
  raw.reserve(static_cast<size_t>(h) * (1 + w * channels));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = argb[static_cast<size_t>(y) * w + x];
      raw.push_back(static_cast<unsigned char>(p >> 16));
      raw.push_back(static_cast<unsigned char>(p >> 8));
      raw.push_back(static_cast<unsigned char>(p));
      if (withAlpha) raw.push_back(static_cast<unsigned char>(p >> 24));
    }
  }
  std::vector<unsigned char> z = {0x78, 0x01};
  // Adler-32 over the rows, without the block headers; a single zero byte gives a = 1, b = 1.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block holds at most 65535 bytes: 70000 become 65535 and 4465, the last flagged final.
  // With no rows, at == 0 still lets one empty final block out.
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
    z.push_back(at + n == raw.size() ? 1 : 0);
    // Length low byte first, then its complement: n = 5 gives 05 00 FA FF.
    z.push_back(static_cast<unsigned char>(n));
    z.push_back(static_cast<unsigned char>(n >> 8));
    z.push_back(static_cast<unsigned char>(~n));
    z.push_back(static_cast<unsigned char>(~n >> 8));
    z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
  }
  PutBig32(z, b << 16 | a);
  std::vector<unsigned char> header;
  PutBig32(header, static_cast<uint32_t>(w));
  PutBig32(header, static_cast<uint32_t>(h));
  header.insert(header.end(), {8, static_cast<unsigned char>(withAlpha ? 6 : 2), 0, 0, 0});
  std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Chunk(file, "IHDR", header);
  Chunk(file, "IDAT", z);
  Chunk(file, "IEND", {});
  FILE* f = std::fopen(path, "wb");
  // A failure here returns from WritePng only; the calling test runs on.
  ASSERT_NE(f, nullptr);
  std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);
}
