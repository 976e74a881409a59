#include "platform/image_check.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/system.h"

namespace {
// The furthest field read is a BMP's height, in bytes 22 to 25; a PNG's sides end at byte 23.
constexpr int kHeaderBytes = 26;

// The casts come before the shifts because a byte of 0x80 or more shifted by 24 would overflow a
// signed int.
uint32_t Big32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}
uint32_t Little32(const unsigned char* p) {
  return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
}
int Little16(const unsigned char* p) { return p[0] | p[1] << 8; }

// A side as the header gives it, or -1 when no picture can have it.
int Side(int64_t v) { return (v >= 1 && v <= INT32_MAX) ? static_cast<int>(v) : -1; }

// 1 read, 0 no such file, -1 something there that cannot be read.
int ReadHeader(const char* path, unsigned char* head, int* got) {
  const int fd = SysOpenRead(path);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? 0 : -1;
  if (SysFileKind(fd, nullptr) != SYS_REGULAR) {
    SysClose(fd);
    return -1;
  }
  const int n = SysRead(fd, head, kHeaderBytes);
  SysClose(fd);
  *got = n < 0 ? 0 : n;
  return 1;
}

// A result of 0 means only that the format was recognised: either side may still be -1, so callers
// must test them.
int SizeFromHeader(const unsigned char* head, int got, int* w, int* h) {
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (got >= 24 && std::memcmp(head, kPng, 8) == 0 && std::memcmp(head + 12, "IHDR", 4) == 0) {
    *w = Side(Big32(head + 16));
    *h = Side(Big32(head + 20));
    return 0;
  }
  // Heights are negated in 64 bits: -480 gives 480, while -2147483648 gives 2147483648, which Side
  // rejects instead of overflowing.
  if (got >= 26 && head[0] == 'B' && head[1] == 'M') {
    if (Little32(head + 14) == 12) {  // the old core header: 16-bit sides
      *w = Side(Little16(head + 18));
      *h = Side(Little16(head + 20));
    } else {
      // A negative height is a picture stored top row first.
      const int32_t height = static_cast<int32_t>(Little32(head + 22));
      *w = Side(static_cast<int32_t>(Little32(head + 18)));
      *h = Side(height < 0 ? -static_cast<int64_t>(height) : height);
    }
    return 0;
  }
  return -1;
}

int Refuse(const char* path, const char* why, int w, int h) {
  if (w > 0 || h > 0)
    std::fprintf(stderr, "Korvane: picture %s skipped: %s (%d x %d)\n", path, why, w, h);
  else
    std::fprintf(stderr, "Korvane: picture %s skipped: %s\n", path, why);
  return 0;
}
}  // namespace

int ReadPictureSize(const char* path, int* w, int* h) {
  unsigned char head[kHeaderBytes];
  int got = 0;
  if (!path || ReadHeader(path, head, &got) != 1) return -1;
  return SizeFromHeader(head, got, w, h);
}

int PictureFitsGrid(const char* path, int columns, int rows, int cellW, int cellH) {
  if (!path) return 0;
  unsigned char head[kHeaderBytes];
  int got = 0;
  const int read = ReadHeader(path, head, &got);
  if (read == 0) return 1;  // missing: the decoder says so as before
  if (read < 0) return Refuse(path, "not a readable file", 0, 0);
  int w = -1, h = -1;
  if (SizeFromHeader(head, got, &w, &h) != 0) return Refuse(path, "not a PNG or BMP picture", 0, 0);
  if (w < 1 || h < 1) return Refuse(path, "no size in its header", 0, 0);
  if (cellW < 1 || cellH < 1) {
    if (w > kMaxSinglePicture || h > kMaxSinglePicture) return Refuse(path, "too large for a picture", w, h);
    return 1;
  }
  // With 4 columns of 32, widths 128 to 160 pass and 161 is refused. The 64-bit products keep
  // large grids from overflowing.
  const int64_t gridW = static_cast<int64_t>(columns) * cellW, gridH = static_cast<int64_t>(rows) * cellH;
  if (w < gridW || h < gridH) return Refuse(path, "smaller than its sheet", w, h);
  if (w > gridW + cellW || h > gridH + cellH) return Refuse(path, "larger than its sheet", w, h);
  return 1;
}
