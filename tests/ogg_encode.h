// Test fixtures: encodes a short signal as Ogg Vorbis in memory, so sound
// tests and fuzz seeds build their music files the same way.
#pragma once

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <string>

// `sample(channel, frame)` gives each sample in -1..1. `onPage` may change a
// page's bytes before it is appended (it must reset the page checksum
// itself). Returns "" when libvorbis refuses the channel count or rate.
template <typename SampleFn, typename PageFn>
std::string EncodeOggVorbis(int channels, int rate, float quality, int frames, int serial, SampleFn sample,
                            PageFn onPage) {
  std::string out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return out;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);
  ogg_packet h[3];
  vorbis_analysis_headerout(&vd, &vc, &h[0], &h[1], &h[2]);
  for (ogg_packet& p : h) ogg_stream_packetin(&os, &p);
  ogg_page og;
  auto put = [&] {
    onPage(og);
    out.append(reinterpret_cast<const char*>(og.header), static_cast<size_t>(og.header_len));
    out.append(reinterpret_cast<const char*>(og.body), static_cast<size_t>(og.body_len));
  };
  while (ogg_stream_flush(&os, &og)) put();
  // Fed in blocks, as a streaming encoder would be, then the end of stream.
  for (int at = 0;; at += 1024) {
    const int n = frames - at < 1024 ? frames - at : 1024;
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, n);
      for (int c = 0; c < channels; ++c)
        for (int i = 0; i < n; ++i) buf[c][i] = static_cast<float>(sample(c, at + i));
    }
    vorbis_analysis_wrote(&vd, n > 0 ? n : 0);
    ogg_packet op;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) put();
      }
    }
    if (n <= 0) break;
  }
  while (ogg_stream_flush(&os, &og)) put();
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

template <typename SampleFn>
std::string EncodeOggVorbis(int channels, int rate, float quality, int frames, int serial, SampleFn sample) {
  return EncodeOggVorbis(channels, rate, quality, frames, serial, sample, [](ogg_page&) {});
}
