// Video files through Debian's libavcodec and libavformat: H.264 (x264)
// pictures and AAC sound in MP4. The only file that calls those libraries,
// through the functions libav_load.cpp finds in them when a video is asked for.
#include "platform/video_out.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/libav_load.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"

namespace {

constexpr int kFps = 60;
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kAudioBitRate = 192000;
constexpr int kMaxSide = 640;
constexpr int kMaxHeight = 480;

struct VideoOut {
  AVFormatContext* Format = nullptr;
  AVCodecContext* Picture = nullptr;
  AVCodecContext* Sound = nullptr;
  AVStream* PictureStream = nullptr;
  AVStream* SoundStream = nullptr;
  AVFrame* PictureFrame = nullptr;
  AVFrame* SoundFrame = nullptr;
  AVPacket* Packet = nullptr;
  SwsContext* Scaler = nullptr;
  int Width = 0, Height = 0;  // of the screen read
  int64_t PicturesWritten = 0;
  int64_t SamplesWritten = 0;
  std::vector<uint32_t> Pixels;
  std::vector<int16_t> Pending;  // interleaved samples not yet a whole sound frame
  int Failed = 0;
};

VideoOut Out;

void SayError(char* error, int size, const char* what, int code) {
  if (!error || size <= 0) return;
  char why[128] = "";
  if (code < 0) Av.av_strerror(code, why, sizeof why);
  std::snprintf(error, static_cast<size_t>(size), "%s%s%s", what, why[0] ? ": " : "", why);
}

// Sends a frame (or nullptr to flush) and writes every packet that comes out.
int Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
  int r = Av.avcodec_send_frame(codec, frame);
  if (r < 0) return r;
  for (;;) {
    r = Av.avcodec_receive_packet(codec, Out.Packet);
    if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return 0;
    if (r < 0) return r;
    Av.av_packet_rescale_ts(Out.Packet, codec->time_base, stream->time_base);
    Out.Packet->stream_index = stream->index;
    r = Av.av_interleaved_write_frame(Out.Format, Out.Packet);
    if (r < 0) return r;
  }
}

// One sound frame of `count` samples per channel from the front of Pending.
int EncodeSound(int count) {
  if (Av.av_frame_make_writable(Out.SoundFrame) < 0) return -1;
  Out.SoundFrame->nb_samples = count;
  float* left = reinterpret_cast<float*>(Out.SoundFrame->data[0]);
  float* right = reinterpret_cast<float*>(Out.SoundFrame->data[1]);
  for (int i = 0; i < count; ++i) {
    left[i] = static_cast<float>(Out.Pending[2 * i]) / 32768.0f;
    right[i] = static_cast<float>(Out.Pending[2 * i + 1]) / 32768.0f;
  }
  Out.SoundFrame->pts = Out.SamplesWritten;
  Out.SamplesWritten += count;
  Out.Pending.erase(Out.Pending.begin(), Out.Pending.begin() + 2 * count);
  return Encode(Out.Sound, Out.SoundStream, Out.SoundFrame) < 0 ? -1 : 0;
}

void FreeAll() {
  Av.sws_freeContext(Out.Scaler);
  Av.av_frame_free(&Out.PictureFrame);
  Av.av_frame_free(&Out.SoundFrame);
  Av.av_packet_free(&Out.Packet);
  Av.avcodec_free_context(&Out.Picture);
  Av.avcodec_free_context(&Out.Sound);
  if (Out.Format) {
    if (Out.Format->pb) Av.avio_closep(&Out.Format->pb);
    Av.avformat_free_context(Out.Format);
  }
  Out = VideoOut{};
}

AVCodecContext* OpenPictureCodec(int w, int h, char* error, int size) {
  const AVCodec* codec = Av.avcodec_find_encoder_by_name("libx264");
  if (!codec) {
    SayError(error, size, "this libavcodec has no H.264 encoder (libx264)", 0);
    return nullptr;
  }
  AVCodecContext* c = Av.avcodec_alloc_context3(codec);
  if (!c) return nullptr;
  c->width = w;
  c->height = h;
  c->time_base = AVRational{1, kFps};
  c->framerate = AVRational{kFps, 1};
  c->pix_fmt = AV_PIX_FMT_YUV420P;
  c->gop_size = 2 * kFps;
  c->color_range = AVCOL_RANGE_MPEG;
  c->colorspace = AVCOL_SPC_BT709;
  c->color_primaries = AVCOL_PRI_BT709;
  c->color_trc = AVCOL_TRC_BT709;
  Av.av_opt_set(c->priv_data, "preset", "veryfast", 0);
  Av.av_opt_set(c->priv_data, "crf", "18", 0);
  if (Out.Format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  const int r = Av.avcodec_open2(c, codec, nullptr);
  if (r < 0) {
    SayError(error, size, "cannot start the H.264 encoder", r);
    Av.avcodec_free_context(&c);
  }
  return c;
}

AVCodecContext* OpenSoundCodec(char* error, int size) {
  const AVCodec* codec = Av.avcodec_find_encoder(AV_CODEC_ID_AAC);
  if (!codec) {
    SayError(error, size, "this libavcodec has no AAC encoder", 0);
    return nullptr;
  }
  AVCodecContext* c = Av.avcodec_alloc_context3(codec);
  if (!c) return nullptr;
  c->sample_fmt = AV_SAMPLE_FMT_FLTP;
  c->sample_rate = kSampleRate;
  Av.av_channel_layout_default(&c->ch_layout, kChannels);
  c->bit_rate = kAudioBitRate;
  c->time_base = AVRational{1, kSampleRate};
  if (Out.Format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  const int r = Av.avcodec_open2(c, codec, nullptr);
  if (r < 0) {
    SayError(error, size, "cannot start the AAC encoder", r);
    Av.avcodec_free_context(&c);
  }
  return c;
}

}  // namespace

int VideoOutAvailable() { return LoadLibav(); }

const char* VideoOutAbsence() { return LibavMissing(); }

int OpenVideoOut(const char* path, int width, int height, int scale, char* error, int errorSize) {
  if (!LoadLibav()) {
    SayError(error, errorSize, LibavMissing(), 0);
    return -1;
  }
  FreeAll();
  if (!path || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxHeight || (scale != 1 && scale != 2)) {
    SayError(error, errorSize, "bad picture size", 0);
    return -1;
  }
  Av.av_log_set_level(AV_LOG_ERROR);
  int r = Av.avformat_alloc_output_context2(&Out.Format, nullptr, "mp4", path);
  if (r < 0 || !Out.Format) {
    SayError(error, errorSize, "cannot make an MP4 file", r);
    FreeAll();
    return -1;
  }
  Out.Width = width;
  Out.Height = height;
  Out.Picture = OpenPictureCodec(width * scale, height * scale, error, errorSize);
  Out.Sound = Out.Picture ? OpenSoundCodec(error, errorSize) : nullptr;
  if (!Out.Sound) {
    FreeAll();
    return -1;
  }
  Out.PictureStream = Av.avformat_new_stream(Out.Format, nullptr);
  Out.SoundStream = Av.avformat_new_stream(Out.Format, nullptr);
  Out.PictureFrame = Av.av_frame_alloc();
  Out.SoundFrame = Av.av_frame_alloc();
  Out.Packet = Av.av_packet_alloc();
  Out.Scaler = Av.sws_getContext(width, height, AV_PIX_FMT_BGRA, width * scale, height * scale, AV_PIX_FMT_YUV420P,
                              SWS_POINT, nullptr, nullptr, nullptr);
  if (!Out.PictureStream || !Out.SoundStream || !Out.PictureFrame || !Out.SoundFrame || !Out.Packet || !Out.Scaler) {
    SayError(error, errorSize, "out of memory", 0);
    FreeAll();
    return -1;
  }
  // The screen's pixels are full-range RGB; the file is limited-range BT.709.
  const int* rgb = Av.sws_getCoefficients(SWS_CS_ITU709);
  Av.sws_setColorspaceDetails(Out.Scaler, rgb, 1, rgb, 0, 0, 1 << 16, 1 << 16);
  Av.avcodec_parameters_from_context(Out.PictureStream->codecpar, Out.Picture);
  Av.avcodec_parameters_from_context(Out.SoundStream->codecpar, Out.Sound);
  Out.PictureStream->time_base = Out.Picture->time_base;
  Out.PictureStream->avg_frame_rate = AVRational{kFps, 1};
  Out.SoundStream->time_base = Out.Sound->time_base;

  Out.PictureFrame->format = Out.Picture->pix_fmt;
  Out.PictureFrame->width = Out.Picture->width;
  Out.PictureFrame->height = Out.Picture->height;
  Out.SoundFrame->format = Out.Sound->sample_fmt;
  Out.SoundFrame->sample_rate = kSampleRate;
  Av.av_channel_layout_copy(&Out.SoundFrame->ch_layout, &Out.Sound->ch_layout);
  Out.SoundFrame->nb_samples = Out.Sound->frame_size;
  if (Av.av_frame_get_buffer(Out.PictureFrame, 0) < 0 || Av.av_frame_get_buffer(Out.SoundFrame, 0) < 0) {
    SayError(error, errorSize, "out of memory", 0);
    FreeAll();
    return -1;
  }
  Out.Pixels.resize(static_cast<size_t>(width) * height);

  r = Av.avio_open(&Out.Format->pb, path, AVIO_FLAG_WRITE);
  if (r < 0) {
    SayError(error, errorSize, "cannot write the file", r);
    FreeAll();
    return -1;
  }
  AVDictionary* options = nullptr;
  Av.av_dict_set(&options, "movflags", "+faststart", 0);  // plays while it downloads
  r = Av.avformat_write_header(Out.Format, &options);
  Av.av_dict_free(&options);
  if (r < 0) {
    SayError(error, errorSize, "cannot write the file", r);
    FreeAll();
    return -1;
  }
  return 0;
}

int WriteVideoFrame(int screen) {
  if (!Out.Format || Out.Failed) return -1;
  if (ReadScreenPixels(screen, Out.Pixels.data(), Out.Width, Out.Height) != 0 ||
      Av.av_frame_make_writable(Out.PictureFrame) < 0) {
    Out.Failed = 1;
    return -1;
  }
  // 0xAARRGGBB words are B, G, R, A bytes on a little-endian machine.
  const uint8_t* src[1] = {reinterpret_cast<const uint8_t*>(Out.Pixels.data())};
  const int stride[1] = {Out.Width * 4};
  Av.sws_scale(Out.Scaler, src, stride, 0, Out.Height, Out.PictureFrame->data, Out.PictureFrame->linesize);
  Out.PictureFrame->pts = Out.PicturesWritten++;
  if (Encode(Out.Picture, Out.PictureStream, Out.PictureFrame) < 0) Out.Failed = 1;
  return Out.Failed ? -1 : 0;
}

int WriteVideoSound(const int16_t* pcm, int frames) {
  if (!Out.Format || Out.Failed || !pcm || frames < 0) return -1;
  Out.Pending.insert(Out.Pending.end(), pcm, pcm + 2 * frames);
  const int size = Out.Sound->frame_size;
  while (static_cast<int>(Out.Pending.size()) >= 2 * size)
    if (EncodeSound(size) != 0) {
      Out.Failed = 1;
      return -1;
    }
  return 0;
}

int CloseVideoOut() {
  if (!Out.Format) return -1;
  int failed = Out.Failed;
  // The last, shorter sound frame; AAC takes one at the end of a stream.
  if (!failed && !Out.Pending.empty() && EncodeSound(static_cast<int>(Out.Pending.size() / 2)) != 0) failed = 1;
  if (!failed && (Encode(Out.Picture, Out.PictureStream, nullptr) < 0 || Encode(Out.Sound, Out.SoundStream, nullptr) < 0))
    failed = 1;
  if (Av.av_write_trailer(Out.Format) < 0) failed = 1;
  FreeAll();
  return failed ? -1 : 0;
}
