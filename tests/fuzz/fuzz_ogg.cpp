// Ogg Vorbis music from arbitrary bytes through the game's sound loader
// (decoded, and kept compressed and decoded while playing) and mixer. Every
// page's checksum is made to match its mutated bytes, so inputs reach the
// Vorbis decoder instead of being dropped as damaged pages.
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <cmath>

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
  std::string out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0) return out;
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  ogg_packet h[3];
  vorbis_analysis_headerout(&vd, &vc, &h[0], &h[1], &h[2]);
  for (ogg_packet& p : h) ogg_stream_packetin(&os, &p);
  ogg_page og;
  auto put = [&] {
    out.append(reinterpret_cast<const char*>(og.header), static_cast<size_t>(og.header_len));
    out.append(reinterpret_cast<const char*>(og.body), static_cast<size_t>(og.body_len));
  };
  while (ogg_stream_flush(&os, &og)) put();
  float** buf = vorbis_analysis_buffer(&vd, frames);
  for (int c = 0; c < channels; ++c)
    for (int i = 0; i < frames; ++i) buf[c][i] = 0.2f * static_cast<float>(std::sin(i * 0.03 * (c + 1)));
  vorbis_analysis_wrote(&vd, frames);
  vorbis_analysis_wrote(&vd, 0);
  ogg_packet op;
  while (vorbis_analysis_blockout(&vd, &vb) == 1) {
    vorbis_analysis(&vb, nullptr);
    vorbis_bitrate_addblock(&vb);
    while (vorbis_bitrate_flushpacket(&vd, &op)) {
      ogg_stream_packetin(&os, &op);
      while (ogg_stream_pageout(&os, &og)) put();
    }
  }
  while (ogg_stream_flush(&os, &og)) put();
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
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
