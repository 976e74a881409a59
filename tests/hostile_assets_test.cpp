// Damaged or hostile pictures and sounds: a header that asks for more than
// the game's files ever need is refused before decoding, with one line on
// stderr naming the file, and the game goes on without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "ogg_encode.h"
#include "platform/image_check.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "test_env.h"

namespace {

void PutLE(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutBE(std::string& s, uint32_t v) {
  for (int i = 3; i >= 0; --i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The start of a PNG file: signature and IHDR only, as if the rest were cut.
std::string PngHeader(uint32_t w, uint32_t h) {
  std::string s("\x89PNG\r\n\x1a\n", 8);
  PutBE(s, 13);
  s += "IHDR";
  PutBE(s, w);
  PutBE(s, h);
  s += std::string("\x08\x06\x00\x00\x00", 5);
  PutBE(s, 0);  // checksum (never reached)
  return s;
}

// A WAV file whose data chunk says dataBytes and holds actualBytes.
std::string Wav(int tag, int channels, uint32_t rate, int bits, uint32_t dataBytes, uint32_t actualBytes) {
  std::string s = "RIFF";
  PutLE(s, 36 + actualBytes, 4);
  s += "WAVEfmt ";
  PutLE(s, 16, 4);
  PutLE(s, static_cast<uint32_t>(tag), 2);
  PutLE(s, static_cast<uint32_t>(channels), 2);
  PutLE(s, rate, 4);
  PutLE(s, rate * static_cast<uint32_t>(channels * bits / 8), 4);
  PutLE(s, static_cast<uint32_t>(channels * bits / 8), 2);
  PutLE(s, static_cast<uint32_t>(bits), 2);
  s += "data";
  PutLE(s, dataBytes, 4);
  for (uint32_t i = 0; i < actualBytes; ++i) s.push_back(static_cast<char>(i * 7));
  return s;
}

// Half a second of a tone as Ogg Vorbis; its header may claim a rate of its
// own (the page's checksum made to match).
std::string Ogg(int rate, uint32_t claimedRate) {
  return EncodeOggVorbis(
      1, rate, 0.3f, rate / 2, 3, [](int, int i) { return 0.3 * std::sin(i * 0.05); },
      [&](ogg_page& page) {
        if (claimedRate > 0 && ogg_page_bos(&page) && page.body_len > 16 && page.body[0] == 1) {
          for (int i = 0; i < 4; ++i) page.body[12 + i] = static_cast<unsigned char>(claimedRate >> (8 * i));
          ogg_page_checksum_set(&page);
        }
      });
}

class HostileAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = EnterScratchRunDir();
    SetHeadlessMode(1);
    ASSERT_EQ(DxLib_Init(), 0);
  }
  void TearDown() override {
    DxLib_End();
    LeaveScratchRunDir(dir_);
  }
  // A real picture of w x h, written through a screen.
  void MakePicture(const char* path, int w, int h) {
    const int screen = MakeScreen(w, h, TRUE);
    ASSERT_GT(screen, 0);
    ASSERT_EQ(SaveScreenPNG(screen, path), 0);
    SetDrawScreen(DX_SCREEN_BACK);
  }
  std::string dir_;
};
}  // namespace

// A sheet's picture holds its grid, with at most one more cell beside it; a
// single picture is at most 2048 on a side. A header that claims more is
// refused without decoding, however small the file.
TEST_F(HostileAssetsTest, PictureSizeIsCheckedBeforeDecoding) {
  struct Case {
    const char* what;
    int w, h;       // the picture's size
    int cells, columns, rows, cellW, cellH;  // cells 0: a single picture
    bool loads;
  } cases[] = {
      {"sheet as its grid", 24, 12, 2, 2, 1, 12, 12, true},
      {"one spare cell each way", 36, 24, 2, 2, 1, 12, 12, true},
      {"wider than grid and a cell", 37, 12, 2, 2, 1, 12, 12, false},
      {"far taller than its sheet", 24, 400, 2, 2, 1, 12, 12, false},
      {"smaller than its grid", 23, 12, 2, 2, 1, 12, 12, false},
      {"single picture at the limit", 2048, 1, 0, 0, 0, 0, 0, true},
      {"single picture past the limit", 1, 2049, 0, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakePicture("picture.png", c.w, c.h);
    ::testing::internal::CaptureStderr();
    int handles[2] = {0, 0};
    const int r = c.cells == 0 ? LoadGraph("picture.png")
                               : LoadDivGraph("picture.png", c.cells, c.columns, c.rows, c.cellW, c.cellH, handles);
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (c.loads) {
      EXPECT_GE(r, 0);
      EXPECT_EQ(said, "");
    } else {
      EXPECT_EQ(r, -1);
      EXPECT_EQ(handles[0], 0);
      EXPECT_NE(said.find("picture.png"), std::string::npos) << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
  }

  // A cut file that claims 30000 x 30000: refused from its header alone.
  const std::string huge = PngHeader(30000, 30000);
  WriteBytes("huge.png", huge.data(), huge.size());
  int w = 0, h = 0;
  EXPECT_EQ(ReadPictureSize("huge.png", &w, &h), 0);
  EXPECT_EQ(w, 30000);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(LoadGraph("huge.png"), -1);
  int cells[11] = {};
  EXPECT_EQ(LoadDivGraph("huge.png", 11, 11, 1, 12, 12, cells), -1);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("huge.png"), std::string::npos) << said;

  // Not a picture the game reads, or not a file at all.
  WriteBytes("text.png", "hello, picture", 14);
  ASSERT_EQ(mkfifo("fifo.png", 0644), 0);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(LoadGraph("text.png"), -1);
  EXPECT_EQ(LoadGraph("fifo.png"), -1);
  EXPECT_EQ(LoadGraph("no_such.png"), -1);
  const std::string others = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(others.find("text.png"), std::string::npos) << others;
  EXPECT_NE(others.find("fifo.png"), std::string::npos) << others;
}

// A sound's header may not ask for more than the bounds: rates of 8000 to
// 192000, one to eight channels, plain samples, and at most five minutes
// decoded (an hour for music kept compressed; the Ogg library itself does
// not believe a last page that claims more than its stream holds).
TEST_F(HostileAssetsTest, SoundHeadersAreBounded) {
  struct Case {
    const char* what;
    std::string bytes;
    bool loads;
  } cases[] = {
      {"plain effect", Wav(1, 1, 22050, 16, 2000, 2000), true},
      {"float stereo", Wav(3, 2, 44100, 32, 800, 800), true},
      {"data cut short of its length", Wav(1, 2, 8000, 16, 0x7FFFFFF0u, 1000), true},
      {"64 bytes of data claiming 800 MB", Wav(1, 2, 44100, 8, 0x32000040u, 64), true},
      {"a rate of 100", Wav(1, 1, 100, 8, 2000, 2000), false},
      {"a rate of a million", Wav(1, 1, 1000000, 16, 2000, 2000), false},
      {"nine channels", Wav(1, 9, 44100, 16, 1800, 1800), false},
      {"compressed samples", Wav(2, 1, 44100, 4, 2000, 2000), false},
      {"over five minutes", Wav(1, 1, 8000, 8, 8000 * 301, 8000 * 301), false},
      {"a tone", Ogg(44100, 0), true},
      {"a tone at 8000", Ogg(8000, 0), true},
      {"a tone whose header says 1 Hz", Ogg(44100, 1), false},
      {"a tone whose header says a million Hz", Ogg(8000, 1000000), false},
  };
  for (const Case& c : cases) {
    for (int type : {DX_SOUNDDATATYPE_MEMNOPRESS, DX_SOUNDDATATYPE_MEMPRESS}) {
      SCOPED_TRACE(testing::Message() << c.what << " type " << type);
      ASSERT_FALSE(c.bytes.empty());
      WriteBytes("sound.dat", c.bytes.data(), c.bytes.size());
      SetCreateSoundDataType(type);
      ::testing::internal::CaptureStderr();
      const int handle = LoadSoundMem("sound.dat", 1, -1);
      const std::string said = ::testing::internal::GetCapturedStderr();
      if (c.loads) {
        EXPECT_GT(handle, 0);
        EXPECT_EQ(said, "");
      } else {
        EXPECT_EQ(handle, -1);
        EXPECT_NE(said.find("sound.dat"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      }
    }
  }
  SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMNOPRESS);
}
