#include "records/record_io.h"

#include <cstdio>

#include <unistd.h>

namespace {
// Bytes are moved through this buffer in pieces, so no record needs a heap copy.
constexpr int kChunk = 4096;
}

void EncodeWordsLE(const int32_t* words, int wordCount, uint8_t* out) {
  for (int i = 0; i < wordCount; ++i) {
    const uint32_t v = static_cast<uint32_t>(words[i]);
    out[4 * i + 0] = static_cast<uint8_t>(v);
    out[4 * i + 1] = static_cast<uint8_t>(v >> 8);
    out[4 * i + 2] = static_cast<uint8_t>(v >> 16);
    out[4 * i + 3] = static_cast<uint8_t>(v >> 24);
  }
}

// Decodes byteCount bytes; a last partial word replaces only its low bytes,
// as a block read over the record in memory would.
void DecodeWordsLE(const uint8_t* in, int byteCount, int32_t* words) {
  for (int b = 0; b < byteCount; ++b) {
    uint32_t v = static_cast<uint32_t>(words[b / 4]);
    const int shift = 8 * (b % 4);
    v = (v & ~(0xFFu << shift)) | (static_cast<uint32_t>(in[b]) << shift);
    words[b / 4] = static_cast<int32_t>(v);
  }
}

int ReadRecordFile(const char* path, int32_t* words, int wordCount, uint8_t* tail, int tailBytes) {
  const int headBytes = wordCount * 4;
  if (headBytes > kChunk) return -1;  // every record's word part is small
  FILE* f = std::fopen(path, "rb");
  if (!f) return -1;
  uint8_t buf[kChunk];
  int total = static_cast<int>(std::fread(buf, 1, static_cast<size_t>(headBytes), f));
  DecodeWordsLE(buf, total, words);
  if (total == headBytes && tail && tailBytes > 0)
    total += static_cast<int>(std::fread(tail, 1, static_cast<size_t>(tailBytes), f));
  std::fclose(f);
  return total;
}

int WriteRecordFile(const char* path, const int32_t* words, int wordCount, const uint8_t* tail, int tailBytes) {
  char tmp[512];
  if (std::snprintf(tmp, sizeof tmp, "%s.tmp", path) >= static_cast<int>(sizeof tmp)) return -1;
  FILE* f = std::fopen(tmp, "wb");
  if (!f) return -1;
  bool ok = true;
  uint8_t buf[kChunk];
  for (int i = 0; i < wordCount && ok; i += kChunk / 4) {
    int n = wordCount - i;
    if (n > kChunk / 4) n = kChunk / 4;
    EncodeWordsLE(words + i, n, buf);
    ok = std::fwrite(buf, 1, static_cast<size_t>(4 * n), f) == static_cast<size_t>(4 * n);
  }
  if (ok && tail && tailBytes > 0)
    ok = std::fwrite(tail, 1, static_cast<size_t>(tailBytes), f) == static_cast<size_t>(tailBytes);
  if (std::fflush(f) != 0) ok = false;
  // On the disk before the rename, so a crash of the machine cannot leave
  // the new name pointing at data that was never written.
  if (ok && fsync(fileno(f)) != 0) ok = false;
  if (std::fclose(f) != 0) ok = false;
  if (!ok || std::rename(tmp, path) != 0) {
    std::remove(tmp);
    return -1;
  }
  return 0;
}
