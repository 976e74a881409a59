// WAV and Ogg Vorbis writers.
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>

#include "gen.h"

// Turns float samples into sound files. The WAV writer computes its sizes up front and emits a
// fixed header, then the samples, through one little-endian byte writer. The Ogg writer passes
// audio through the Vorbis encoder in chunks, and each finished packet goes into an Ogg stream
// whose pages are written as they fill.
static void Put(FILE* f, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) fputc((int)((v >> (8 * i)) & 0xff), f);
}

// Full scale maps to 32767 both ways, so 1.0 gives 32767 and -1.0 gives -32767. Clamping precedes
// the cast because converting an out-of-range float to int16_t is undefined.
static int16_t ToPcm(float s) {
  float v = std::round(s * 32767.0f);
  return (int16_t)(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
}

bool WriteWavMono16(const std::string& path, const std::vector<float>& samples) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return false;
  uint32_t data = (uint32_t)samples.size() * 2;
  fwrite("RIFF", 1, 4, f);
  // The RIFF size leaves out its own 8-byte tag and size: 100 samples make 200 data bytes, so 236
  // here in a 244-byte file.
  Put(f, 36 + data, 4);
  fwrite("WAVEfmt ", 1, 8, f);
  Put(f, 16, 4);
  Put(f, 1, 2);
  Put(f, 1, 2);
  Put(f, GenRate, 4);
  Put(f, GenRate * 2, 4);
  Put(f, 2, 2);
  Put(f, 16, 2);
  fwrite("data", 1, 4, f);
  Put(f, data, 4);
  for (float s : samples) Put(f, (uint16_t)ToPcm(s), 2);
  return fclose(f) == 0;
}

static void WritePages(FILE* f, ogg_stream_state* os, bool flush) {
  ogg_page og;
  while (flush ? ogg_stream_flush(os, &og) : ogg_stream_pageout(os, &og)) {
    fwrite(og.header, 1, (size_t)og.header_len, f);
    fwrite(og.body, 1, (size_t)og.body_len, f);
  }
}

// The stream's last granule position is the exact frame count, so players
// that honour it (ours does) get the track to the sample.
bool WriteOggStereo(const std::string& path, const std::vector<float>& interleaved, float quality) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, GenRate, quality) != 0) {
    fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "korvane assetgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x4b76);
  ogg_packet h[3];
  vorbis_analysis_headerout(&vd, &vc, &h[0], &h[1], &h[2]);
  for (ogg_packet& p : h) ogg_stream_packetin(&os, &p);
  // Flushing ends the header page here, as Vorbis requires audio to begin on a fresh page.
  WritePages(f, &os, true);
  const size_t frames = interleaved.size() / 2;
  for (size_t at = 0;; at += 4096) {
    // 10000 frames go in as 4096, 4096 and 1808, then 0.
    size_t n = frames > at ? (frames - at < 4096 ? frames - at : 4096) : 0;
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, (int)n);
      for (size_t i = 0; i < n; i++) {
        buf[0][i] = interleaved[(at + i) * 2];
        buf[1][i] = interleaved[(at + i) * 2 + 1];
      }
    }
    // A count of 0 tells the encoder the input has ended, so the loop below drains its last blocks
    // before the break.
    vorbis_analysis_wrote(&vd, (int)n);
    ogg_packet op;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        WritePages(f, &os, false);
      }
    }
    if (n == 0) break;
  }
  WritePages(f, &os, true);
  ogg_stream_clear(&os);
  // The block and DSP state refer to vi, so vi is cleared last.
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return fclose(f) == 0;
}
