// Ogg Vorbis music from arbitrary bytes through the game's sound loader
// (decoded, and kept compressed and decoded while playing) and mixer. Every
// page's checksum is made to match its mutated bytes, so inputs reach the
// Vorbis decoder instead of being dropped as damaged pages.
#include <ogg/ogg.h>

#include <cmath>

#include "../ogg_encode.h"
#include "fuzz_sound.h"

namespace {
// Sets the checksum of every whole page found in the bytes.
void FixPageChecksums(std::string& bytes) {
  size_t at = 0;
  while (at + 27 <= bytes.size()) {
    unsigned char* p = reinterpret_cast<unsigned char*>(&bytes[at]);
    if (std::memcmp(p, "OggS", 4) != 0) {
      ++at;
      continue;
    }
    const size_t segments = p[26];
    if (at + 27 + segments > bytes.size()) break;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += p[27 + i];
    const size_t headerLength = 27 + segments;
    if (at + headerLength + body > bytes.size()) break;
    ogg_page page;
    page.header = p;
    page.header_len = static_cast<long>(headerLength);
    page.body = p + headerLength;
    page.body_len = static_cast<long>(body);
    ogg_page_checksum_set(&page);
    at += headerLength + body;
  }
}

std::string Encode(int channels, int rate, int frames) {
  return EncodeOggVorbis(channels, rate, 0.1f, frames, 1,
                         [](int c, int i) { return 0.2 * std::sin(i * 0.03 * (c + 1)); });
}
}  // namespace

KORVANE_FUZZ_INITIALIZE((std::vector<std::string>{Encode(2, 44100, 2000), Encode(1, 22050, 1500)}))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInRunDir inRunDir;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  FixPageChecksums(bytes);
  FuzzLoadAndPlaySound(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return 0;
}
