// korvane --export-video end to end: a short recorded game (the runner's
// bot sitting still until its last ship is lost) exported by the game
// binary, then decoded with libavcodec: one picture per frame of play at 60
// frames a second, a sound track as long as the pictures, and a decoded
// picture that shows what the runner's screenshot of the same playback
// frame shows, within what the codec loses. The game loads FFmpeg's
// libraries only for the export: without them it says which is missing and
// plays as ever.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libswscale/swscale.h>
}

#include "test_env.h"

namespace {

struct Decoded {
  int Width = 0, Height = 0;
  int Pictures = 0;
  double PictureSeconds = 0;  // the picture stream's duration
  double FrameRate = 0;
  int64_t Samples = 0;  // sound frames (per channel)
  int SampleRate = 0, Channels = 0;
  std::vector<std::vector<uint8_t>> Rgb;  // the pictures kept, RGB24
};

struct Stream {
  AVCodecContext* Codec = nullptr;
  int Index = -1;
};

Stream OpenStream(AVFormatContext* f, AVMediaType type) {
  Stream s;
  s.Index = av_find_best_stream(f, type, -1, -1, nullptr, 0);
  if (s.Index < 0) return s;
  const AVCodecParameters* par = f->streams[s.Index]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(par->codec_id);
  s.Codec = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(s.Codec, par);
  if (avcodec_open2(s.Codec, codec, nullptr) < 0) avcodec_free_context(&s.Codec);
  return s;
}

void KeepPicture(const AVFrame* frame, Decoded* out) {
  // The file's own colour range and matrix, into full-range RGB as the screen has it.
  SwsContext* sws = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                   frame->width, frame->height, AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr);
  ASSERT_NE(sws, nullptr);
  if (frame->format == AV_PIX_FMT_YUV420P) {
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(sws, bt709, frame->color_range == AVCOL_RANGE_JPEG ? 1 : 0, bt709, 1, 0, 1 << 16,
                             1 << 16);
  }
  out->Rgb.emplace_back(static_cast<size_t>(frame->width) * frame->height * 3, 0);
  uint8_t* dst[1] = {out->Rgb.back().data()};
  const int stride[1] = {frame->width * 3};
  sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
  sws_freeContext(sws);
}

void Drain(Stream& s, AVFrame* frame, int first, int count, Decoded* out) {
  while (avcodec_receive_frame(s.Codec, frame) == 0) {
    if (s.Codec->codec_type == AVMEDIA_TYPE_VIDEO) {
      if (out->Pictures >= first && out->Pictures < first + count) KeepPicture(frame, out);
      ++out->Pictures;
    } else {
      out->Samples += frame->nb_samples;
    }
    av_frame_unref(frame);
  }
}

// Decodes every picture and sound frame of a file (an MP4, or a PNG as a
// one-picture file), keeping `count` pictures from number `first` on.
Decoded DecodeFile(const std::string& path, int first = 0, int count = 1) {
  Decoded out;
  AVFormatContext* f = nullptr;
  if (avformat_open_input(&f, path.c_str(), nullptr, nullptr) < 0) {
    ADD_FAILURE() << "cannot open " << path;
    return out;
  }
  avformat_find_stream_info(f, nullptr);
  Stream video = OpenStream(f, AVMEDIA_TYPE_VIDEO);
  Stream sound = OpenStream(f, AVMEDIA_TYPE_AUDIO);
  if (video.Codec) {
    const AVStream* st = f->streams[video.Index];
    out.Width = video.Codec->width;
    out.Height = video.Codec->height;
    out.FrameRate = av_q2d(st->avg_frame_rate);
    if (st->duration != AV_NOPTS_VALUE) out.PictureSeconds = st->duration * av_q2d(st->time_base);
  }
  if (sound.Codec) {
    out.SampleRate = sound.Codec->sample_rate;
    out.Channels = sound.Codec->ch_layout.nb_channels;
  }
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  while (av_read_frame(f, packet) >= 0) {
    Stream* s = packet->stream_index == video.Index ? &video : packet->stream_index == sound.Index ? &sound : nullptr;
    if (s && s->Codec && avcodec_send_packet(s->Codec, packet) == 0) Drain(*s, frame, first, count, &out);
    av_packet_unref(packet);
  }
  for (Stream* s : {&video, &sound})
    if (s->Codec) {
      avcodec_send_packet(s->Codec, nullptr);
      Drain(*s, frame, first, count, &out);
      avcodec_free_context(&s->Codec);
    }
  av_frame_free(&frame);
  av_packet_free(&packet);
  avformat_close_input(&f);
  return out;
}

std::string Binary(const char* name) { return std::string(KORVANE_RUN_DIR) + "/" + name; }

int RunCommand(const std::string& command) {
  const int status = std::system((command + " 2>/dev/null").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The command's exit status, and what it wrote to standard error in *err.
int RunCapturing(const std::string& command, std::string* err) {
  const int status = std::system((command + " 2>stderr.txt").c_str());
  std::ifstream in("stderr.txt");
  std::stringstream text;
  text << in.rdbuf();
  *err = text.str();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The file this process loaded the library of that function from.
std::string LibraryOf(void* function) {
  Dl_info info{};
  if (dladdr(function, &info) == 0 || !info.dli_fname) return "";
  return info.dli_fname;
}

std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// "stage S frames N ..." lines of a digest: the frames of play of each stage.
int FramesOfPlay(const std::string& digestPath) {
  std::ifstream in(digestPath);
  std::string line;
  int total = 0;
  while (std::getline(in, line)) {
    int stage = 0, frames = 0;
    if (std::sscanf(line.c_str(), "stage %d frames %d", &stage, &frames) == 2) total += frames;
  }
  return total;
}

// The mean difference per channel and the worst one over a frame.
void Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, double* mean, double* psnr) {
  ASSERT_EQ(a.size(), b.size());
  double sum = 0, squares = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const double d = static_cast<double>(a[i]) - b[i];
    sum += std::fabs(d);
    squares += d * d;
  }
  *mean = sum / a.size();
  const double mse = squares / a.size();
  *psnr = mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99;
}

// The picture at 1x from one at 2x: the top-left pixel of every 2 x 2 block.
std::vector<uint8_t> Halved(const std::vector<uint8_t>& rgb, int w, int h) {
  std::vector<uint8_t> out;
  for (int y = 0; y < h; y += 2)
    for (int x = 0; x < w; x += 2)
      for (int c = 0; c < 3; ++c) out.push_back(rgb[(static_cast<size_t>(y) * w + x) * 3 + c]);
  return out;
}

class VideoExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = EnterScratchRunDir();
    ASSERT_FALSE(dir_.empty());
    // A recorded game: the bot sits still until its last ship is lost and
    // saves the replay in slot 1.
    ASSERT_EQ(RunCommand(Binary("korvane_runner") + " --dir " + dir_ + " --bot-sit > recorded.txt"), 0);
    frames_ = FramesOfPlay("recorded.txt");
    ASSERT_GT(frames_, 600);
  }
  void TearDown() override { LeaveScratchRunDir(dir_); }

  std::string dir_;
  int frames_ = 0;
};

constexpr int kShotFrame = 600;  // displayed frame of the playback, counted from 1
constexpr int kAround = 3;       // pictures compared on either side of it

}  // namespace

TEST_F(VideoExportTest, OnePicturePerFrameOfPlaySoundAsLongAndThePicturesOfThePlayback) {
  ASSERT_EQ(RunCommand(Binary("korvane_runner") + " --dir " + dir_ + " --verify replay/replay_01.dat --shot " +
                std::to_string(kShotFrame) + ":" + dir_ + "/shot.png > played.txt"),
            0);
  EXPECT_EQ(FramesOfPlay("played.txt"), frames_);
  ASSERT_EQ(RunCommand(Binary("korvane") + " --export-video replay/replay_01.dat game.mp4"), 0);

  // Picture number k of the video is displayed frame k + 1 of the playback;
  // the pictures around it are kept too.
  const Decoded video = DecodeFile("game.mp4", kShotFrame - 1 - kAround, 2 * kAround + 1);
  EXPECT_EQ(video.Width, 640);
  EXPECT_EQ(video.Height, 480);
  EXPECT_EQ(video.Pictures, frames_);
  EXPECT_DOUBLE_EQ(video.FrameRate, 60.0);
  EXPECT_NEAR(video.PictureSeconds, frames_ / 60.0, 0.5 / 60);
  EXPECT_EQ(video.SampleRate, 44100);
  EXPECT_EQ(video.Channels, 2);
  // The sound track: 735 sound frames per picture, give or take the AAC
  // encoder's last block of 1024.
  EXPECT_NEAR(static_cast<double>(video.Samples), frames_ * 735.0, 1024);

  // The screenshot's picture: close, as far as 4:2:0 colour at 1x allows,
  // and closer than the pictures a frame or more before and after it.
  const Decoded shot = DecodeFile("shot.png");
  ASSERT_EQ(video.Rgb.size(), static_cast<size_t>(2 * kAround + 1));
  ASSERT_EQ(shot.Rgb.size(), 1u);
  double mean = 0, psnr = 0;
  Compare(video.Rgb[kAround], shot.Rgb[0], &mean, &psnr);
  EXPECT_LT(mean, 4.0);
  EXPECT_GT(psnr, 30.0);
  for (int i = 0; i < 2 * kAround + 1; ++i) {
    if (i == kAround) continue;
    double otherMean = 0, otherPsnr = 0;
    Compare(video.Rgb[i], shot.Rgb[0], &otherMean, &otherPsnr);
    EXPECT_GT(otherMean, mean + 1.0) << "picture " << kShotFrame - 1 - kAround + i;
  }
}

TEST_F(VideoExportTest, TwiceTheSizeKeepsEveryPixelA2x2Block) {
  ASSERT_EQ(RunCommand(Binary("korvane_runner") + " --dir " + dir_ + " --verify replay/replay_01.dat --shot " +
                std::to_string(kShotFrame) + ":" + dir_ + "/shot.png > played.txt"),
            0);
  ASSERT_EQ(RunCommand(Binary("korvane") + " --export-video replay/replay_01.dat game2x.mp4 --video-2x"), 0);
  const Decoded video = DecodeFile("game2x.mp4", kShotFrame - 1);
  EXPECT_EQ(video.Width, 1280);
  EXPECT_EQ(video.Height, 960);
  EXPECT_EQ(video.Pictures, frames_);
  ASSERT_EQ(video.Rgb.size(), 1u);
  ASSERT_EQ(video.Rgb[0].size(), static_cast<size_t>(1280 * 960 * 3));
  const Decoded shot = DecodeFile("shot.png");
  ASSERT_EQ(shot.Rgb.size(), 1u);
  double mean = 0, psnr = 0;
  Compare(Halved(video.Rgb[0], 1280, 960), shot.Rgb[0], &mean, &psnr);
  EXPECT_LT(mean, 2.0);
  EXPECT_GT(psnr, 34.0);
}

TEST_F(VideoExportTest, RefusesWhatItCannotPlayAndWritesNothing) {
  struct Case {
    const char* what;
    std::string args;
    int exit;
  } cases[] = {
      {"a stage the replay did not record", "replay/replay_01.dat out.mp4 --from-stage 2", 3},
      {"a file that is no replay", "recorded.txt out.mp4", 3},
      {"a missing file", "replay/replay_05.dat out.mp4", 3},
      {"a folder that is not there", "replay/replay_01.dat no/such/folder/out.mp4", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RunCommand(Binary("korvane") + " --export-video " + c.args), c.exit);
    EXPECT_FALSE(std::ifstream("out.mp4").good());
  }
}

// A folder given in KORVANE_VIDEO_LIBRARY_DIR holding links to this
// machine's FFmpeg libraries but one: the export names that one and the
// package to install, writes nothing and fails; with all four it writes the
// video. Without any, the game itself still starts and plays.
TEST_F(VideoExportTest, SaysWhichLibraryIsMissingAndTheGamePlaysWithoutThem) {
  const std::string libraries[] = {
      LibraryOf(reinterpret_cast<void*>(&avutil_version)), LibraryOf(reinterpret_cast<void*>(&swscale_version)),
      LibraryOf(reinterpret_cast<void*>(&avcodec_version)), LibraryOf(reinterpret_cast<void*>(&avformat_version))};
  for (const std::string& library : libraries) ASSERT_NE(FileName(library).find(".so."), std::string::npos) << library;
  const std::string exportCommand = Binary("korvane") + " --export-video replay/replay_01.dat out.mp4";

  for (int missing = -1; missing < 4; ++missing) {
    const std::string folder = dir_ + "/libs" + std::to_string(missing + 1);
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    for (int i = 0; i < 4; ++i) {
      if (i == missing) continue;
      ASSERT_EQ(symlink(libraries[i].c_str(), (folder + "/" + FileName(libraries[i])).c_str()), 0);
    }
    std::string err;
    const int exit = RunCapturing("KORVANE_VIDEO_LIBRARY_DIR=" + folder + " " + exportCommand, &err);
    if (missing < 0) {
      SCOPED_TRACE("all four there");
      EXPECT_EQ(exit, 0) << err;
      EXPECT_EQ(DecodeFile("out.mp4").Pictures, frames_);
      std::remove("out.mp4");
      continue;
    }
    const std::string soname = FileName(libraries[missing]);
    SCOPED_TRACE(soname + " missing");
    EXPECT_EQ(exit, 4);
    // One line: the library, and the packages that hold all four.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_NE(err.find(soname + " cannot be loaded"), std::string::npos) << err;
    EXPECT_NE(err.find("apt-get install"), std::string::npos) << err;
    for (const std::string& library : libraries) {
      std::string package = FileName(library);
      package.erase(package.find(".so."), 4);  // libavcodec.so.59 is in libavcodec59
      EXPECT_NE(err.find(" " + package), std::string::npos) << package << ": " << err;
    }
    EXPECT_FALSE(std::ifstream("out.mp4").good());
  }

  // The game plays (and saves) as it does on a machine without them.
  std::string err;
  EXPECT_EQ(RunCapturing("KORVANE_VIDEO_LIBRARY_DIR=" + dir_ + "/none HOME=" + dir_ + "/home XDG_DATA_HOME=" + dir_ +
                             "/xdg " + Binary("korvane") + " --headless 60",
                         &err),
            0)
      << err;
}

// The game binary itself needs none of them to start.
TEST(VideoLibraries, TheGameBinaryIsNotLinkedToThem) {
  FILE* table = popen(("readelf -d " + Binary("korvane")).c_str(), "r");
  ASSERT_NE(table, nullptr);
  char text[512];
  int needed = 0;
  while (std::fgets(text, sizeof text, table)) {
    const std::string line = text;
    if (line.find("(NEEDED)") == std::string::npos) continue;
    ++needed;
    for (const char* library : {"libavcodec", "libavformat", "libavutil", "libswscale", "libswresample"})
      EXPECT_EQ(line.find(library), std::string::npos) << line;
  }
  EXPECT_EQ(pclose(table), 0);
  EXPECT_GT(needed, 0);  // the table was read: SDL2 and the C library are there
}
