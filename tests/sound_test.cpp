// Sound: exact loops through the game's own decoding path, one play per
// requested effect per frame, the volume mapping, failed loads, running
// without an audio device, and sounds played from their mapped files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/game_state.h"
#include "frontend/sound.h"
#include "frontend/sound_table.h"
#include "ogg_encode.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/sound_internal.h"
#include "platform/stream_clock.h"

namespace {

// Fixture files live in a directory of this test process's own: ctest runs
// test cases in parallel processes.
std::string FixtureDir;
std::string OggPath, WavPath, BrokenOggPath, BrokenWavPath;
const char* kOgg = nullptr;
const char* kWav = nullptr;
const char* kBrokenOgg = nullptr;
const char* kBrokenWav = nullptr;
constexpr int kFixtureFrames = 3 * 44100 + 123;

// A deterministic signal that never repeats within the fixture: a rising
// sweep on the left, a different one plus a little noise on the right.
void FixtureSignal(std::vector<int16_t>* out) {
  out->resize(kFixtureFrames * 2);
  uint32_t seed = 12345;
  double phaseL = 0, phaseR = 0;
  for (int i = 0; i < kFixtureFrames; i++) {
    phaseL += 2 * M_PI * (200.0 + i * 0.01) / 44100.0;
    phaseR += 2 * M_PI * (330.0 + i * 0.007) / 44100.0;
    seed = seed * 1664525u + 1013904223u;
    (*out)[i * 2] = (int16_t)(6000 * std::sin(phaseL));
    (*out)[i * 2 + 1] = (int16_t)(5000 * std::sin(phaseR) + (int)(seed >> 24) - 128);
  }
}

void WriteLE(FILE* f, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) fputc((v >> (8 * i)) & 0xff, f);
}

void WriteWav(const char* path, const std::vector<int16_t>& pcm) {
  FILE* f = fopen(path, "wb");
  ASSERT_NE(f, nullptr);
  uint32_t data = (uint32_t)pcm.size() * 2;
  fwrite("RIFF", 1, 4, f);
  WriteLE(f, 36 + data, 4);
  fwrite("WAVEfmt ", 1, 8, f);
  WriteLE(f, 16, 4);
  WriteLE(f, 1, 2);
  WriteLE(f, 2, 2);
  WriteLE(f, 44100, 4);
  WriteLE(f, 44100 * 4, 4);
  WriteLE(f, 4, 2);
  WriteLE(f, 16, 2);
  fwrite("data", 1, 4, f);
  WriteLE(f, data, 4);
  for (int16_t s : pcm) WriteLE(f, (uint16_t)s, 2);
  fclose(f);
}

void WriteOgg(const char* path, const std::vector<int16_t>& pcm) {
  const std::string bytes = EncodeOggVorbis(2, 44100, 0.4f, (int)pcm.size() / 2, 7,
                                            [&](int c, int i) { return pcm[(size_t)i * 2 + c] / 32768.0; });
  ASSERT_FALSE(bytes.empty());
  FILE* f = fopen(path, "wb");
  ASSERT_NE(f, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

void WriteBytes(const char* path, const std::string& bytes) {
  FILE* f = fopen(path, "wb");
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

std::vector<int16_t> Render(int handle, int frames, int chunk) {
  std::vector<int16_t> out((size_t)frames * 2);
  for (int at = 0; at < frames; at += chunk) {
    int n = frames - at < chunk ? frames - at : chunk;
    EXPECT_EQ(RenderSoundMem(handle, out.data() + (size_t)at * 2, n), 0);
  }
  return out;
}

class SoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char dir[] = "/tmp/korvane-sound-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    FixtureDir = dir;
    OggPath = FixtureDir + "/fixture.ogg";
    WavPath = FixtureDir + "/fixture.wav";
    BrokenOggPath = FixtureDir + "/broken.ogg";
    BrokenWavPath = FixtureDir + "/broken.wav";
    kOgg = OggPath.c_str();
    kWav = WavPath.c_str();
    kBrokenOgg = BrokenOggPath.c_str();
    kBrokenWav = BrokenWavPath.c_str();
    std::vector<int16_t> pcm;
    FixtureSignal(&pcm);
    WriteWav(kWav, pcm);
    WriteOgg(kOgg, pcm);
    WriteBytes(kBrokenOgg, std::string("OggS") + std::string(300, '\x5a'));
    WriteBytes(kBrokenWav, "RIFF\x10\x00\x00\x00WAVEjunkjunkjunk");
  }
  static void TearDownTestSuite() {
    for (const char* p : {kOgg, kWav, kBrokenOgg, kBrokenWav}) remove(p);
    rmdir(FixtureDir.c_str());
  }
  void SetUp() override {
    PlatformSoundInit();
    HoldSoundOutput(1);
  }
  void TearDown() override {
    PlatformSoundQuit();
    ExpectLateSoundFiles(0);
    MusicVolume = 0;
    for (int& h : MusicTrack) h = 0;
    for (int& h : EffectSound) h = 0;
    for (int& r : SoundRequest) r = 0;
    CurrentTrack = 0;
  }
  int Load(const char* path, int type, int buffers = 3) {
    SetCreateSoundDataType(type);
    return LoadSoundMem(path, buffers, -1);
  }
};

struct LoopCase {
  const char* Path;
  int Type;
  int Compressed;
};

// Past the end the output must be the samples at the loop start, to the
// sample, and however the mixer happens to be called.
TEST_F(SoundTest, LoopReturnsToTheLoopStartToTheSample) {
  const LoopCase cases[] = {{kOgg, DX_SOUNDDATATYPE_MEMPRESS, 1},
                            {kOgg, DX_SOUNDDATATYPE_MEMNOPRESS, 0},
                            {kWav, DX_SOUNDDATATYPE_MEMPRESS, 0}};
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(std::string(c.Path) + (c.Type ? " compressed" : " decoded"));
    int h = Load(c.Path, c.Type);
    ASSERT_GT(h, 0);
    SoundInfo info;
    ASSERT_EQ(GetSoundInfo(h, &info), 0);
    EXPECT_EQ(info.Compressed, c.Compressed);
    ASSERT_EQ(info.Frames, kFixtureFrames);
    ASSERT_EQ(SetLoopPosSoundMem(1234, h), 0);
    ASSERT_EQ(GetSoundInfo(h, &info), 0);
    ASSERT_EQ(info.LoopFrame, 1234 * 44100 / 1000);

    const int total = kFixtureFrames * 2 + 5000;  // twice round the loop
    ASSERT_EQ(PlaySoundMem(h, DX_PLAYTYPE_LOOP, TRUE), 0);
    std::vector<int16_t> whole = Render(h, total, total);
    StopSoundMem(h);
    ASSERT_EQ(PlaySoundMem(h, DX_PLAYTYPE_LOOP, TRUE), 0);
    EXPECT_EQ(CheckSoundMem(h), 1);
    std::vector<int16_t> chunked = Render(h, total, 777);
    StopSoundMem(h);
    EXPECT_EQ(whole, chunked);

    const int loop = (int)info.LoopFrame;
    const int body = kFixtureFrames - loop;
    int mismatches = 0;
    for (int k = 0; k < body + 5000; k++)
      for (int ch = 0; ch < 2; ch++)
        if (whole[(size_t)(kFixtureFrames + k) * 2 + ch] != whole[(size_t)(loop + k % body) * 2 + ch]) mismatches++;
    EXPECT_EQ(mismatches, 0);
    EXPECT_NE(whole[(size_t)loop * 2], 0);
  }
}

TEST_F(SoundTest, PlayOnceEndsByItselfAndRestartsFromTheTop) {
  int h = Load(kOgg, DX_SOUNDDATATYPE_MEMPRESS);
  ASSERT_GT(h, 0);
  ASSERT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), 0);
  std::vector<int16_t> first = Render(h, kFixtureFrames + 100, 4000);
  EXPECT_EQ(CheckSoundMem(h), 0);
  for (int i = kFixtureFrames * 2; i < (kFixtureFrames + 100) * 2; i++) ASSERT_EQ(first[(size_t)i], 0);
  ASSERT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), 0);
  Render(h, 5000, 5000);
  ASSERT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), 0);
  StopSoundMem(h);  // stops every buffer
  EXPECT_EQ(CheckSoundMem(h), 0);
  ASSERT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), 0);
  std::vector<int16_t> again = Render(h, 2000, 2000);
  EXPECT_TRUE(std::equal(again.begin(), again.end(), first.begin()));
}

// Each buffer is one simultaneous play; a play beyond them takes over the
// oldest instead of adding a voice.
TEST_F(SoundTest, BuffersLimitSimultaneousPlays) {
  int h = Load(kWav, DX_SOUNDDATATYPE_MEMNOPRESS, 3);
  ASSERT_GT(h, 0);
  std::vector<int16_t> one;
  PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
  one = Render(h, 1000, 1000);
  StopSoundMem(h);
  for (int i = 0; i < 4; i++) PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
  std::vector<int16_t> many = Render(h, 1000, 1000);
  for (size_t i = 0; i < one.size(); i++) ASSERT_EQ(many[i], 3 * one[i]) << i;
}

// Music kept compressed opens one decoder at load; plays that follow one
// another reuse it, and only plays that overlap open more, up to the
// buffers. Whichever decoder plays, the sound is the same: overlapping plays
// add up exactly, and a play on a decoder that has played before matches
// the first, which starts without a seek.
TEST_F(SoundTest, CompressedSoundsOpenMoreDecodersOnlyForOverlappingPlays) {
  const int h = Load(kOgg, DX_SOUNDDATATYPE_MEMPRESS, 3);
  ASSERT_GT(h, 0);
  const SoundData* s = SoundFromHandle(h);
  auto openDecoders = [&] {
    int n = 0;
    for (const SoundVoice& v : s->Voices) n += v.FileOpen;
    return n;
  };
  EXPECT_EQ(openDecoders(), 1);
  PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
  const std::vector<int16_t> one = Render(h, 3000, 3000);
  for (int i = 0; i < 5; i++) {  // one after another, as tracks are played
    StopSoundMem(h);
    ASSERT_EQ(PlaySoundMem(h, i % 2 ? DX_PLAYTYPE_LOOP : DX_PLAYTYPE_BACK, TRUE), 0);
    ASSERT_EQ(Render(h, 3000, 1000), one) << i;
  }
  EXPECT_EQ(openDecoders(), 1);

  StopSoundMem(h);
  PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
  PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
  EXPECT_EQ(openDecoders(), 2);
  for (int i = 0; i < 3; i++) PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);  // the last two take over the oldest
  EXPECT_EQ(openDecoders(), 3);
  const std::vector<int16_t> three = Render(h, 3000, 3000);
  for (size_t i = 0; i < one.size(); i++) ASSERT_EQ(three[i], 3 * one[i]) << i;

  // Resuming carries on the buffer started last, where it stopped.
  StopSoundMem(h);
  ASSERT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), 0);
  const std::vector<int16_t> head = Render(h, 1000, 1000);
  StopSoundMem(h);
  ASSERT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, FALSE), 0);
  const std::vector<int16_t> rest = Render(h, 2000, 2000);
  EXPECT_TRUE(std::equal(head.begin(), head.end(), one.begin()));
  EXPECT_TRUE(std::equal(rest.begin(), rest.end(), one.begin() + 2000));

  // A decoder that has read nothing starts at the top without being sought
  // there: resumed or started, a new sound's first play is the same.
  for (int top : {FALSE, TRUE}) {
    const int fresh = Load(kOgg, DX_SOUNDDATATYPE_MEMPRESS, 3);
    ASSERT_EQ(PlaySoundMem(fresh, DX_PLAYTYPE_BACK, top), 0);
    EXPECT_EQ(Render(fresh, 3000, 3000), one) << top;
  }
}

// Loud sounds together: below the knee the sum passes untouched, above it
// the output bends towards full scale, keeping sign and order, and never
// wraps or flattens into a plateau of clipped samples.
TEST_F(SoundTest, LoudSumsBendTowardsFullScaleInsteadOfClipping) {
  std::vector<int16_t> loud(44100 / 10 * 2);
  for (size_t i = 0; i < loud.size() / 2; i++)
    loud[i * 2] = loud[i * 2 + 1] = (int16_t)(20000 * std::sin(2 * M_PI * 110.0 * (double)i / 44100.0));
  const std::string path = FixtureDir + "/loud.wav";
  WriteWav(path.c_str(), loud);
  for (int plays : {1, 3, 8}) {
    SCOPED_TRACE(plays);
    int h = Load(path.c_str(), DX_SOUNDDATATYPE_MEMNOPRESS, plays);
    ASSERT_GT(h, 0);
    for (int i = 0; i < plays; i++) PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    std::vector<int16_t> out = Render(h, 4000, 4000);
    int32_t prevIn = 0, prevOut = 0;
    for (size_t i = 0; i < out.size(); i += 2) {
      const int32_t in = plays * (int32_t)loud[i], got = out[i];
      if (std::abs(in) <= 24576) {
        ASSERT_EQ(got, in) << i;
      } else {
        ASSERT_GT(std::abs(got), 24576) << i;
        ASSERT_LT(std::abs(got), 32767) << i;
        ASSERT_EQ(got < 0, in < 0) << i;
      }
      if (i > 0) {
        ASSERT_TRUE(in > prevIn ? got >= prevOut : got <= prevOut) << i;
      }
      prevIn = in, prevOut = got;
    }
    StopSoundMem(h);
  }
  remove(path.c_str());
}

TEST_F(SoundTest, VolumeMapping) {
  const int cases[][2] = {{0, 0}, {50, 127}, {100, 255}, {1, 2}, {99, 252}, {-5, 0}, {-100, 0}};
  for (const auto& c : cases) EXPECT_EQ(PlatformVolume(c[0]), c[1]) << c[0];

  ResourcesLoaded = 1;  // keep InitSound from loading the game's files
  InitSound(150, -3);
  EXPECT_EQ(MusicVolume, 100);
  EXPECT_EQ(EffectVolume, 0);
  ResourcesLoaded = 0;

  // ApplyMusicVolume pushes the mapped volume to the music slots, and the
  // mixer scales by it.
  MusicSlotCount = MUSIC_SLOTS;
  int h = Load(kWav, DX_SOUNDDATATYPE_MEMNOPRESS);
  MusicTrack[2] = h;
  PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
  std::vector<int16_t> full = Render(h, 500, 500);
  for (int v : {0, 50, 100}) {
    MusicVolume = v;
    ApplyMusicVolume();
    SoundInfo info;
    GetSoundInfo(h, &info);
    EXPECT_EQ(info.Volume, PlatformVolume(v));
    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    StopSoundMem(h);
    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    std::vector<int16_t> got = Render(h, 500, 500);
    StopSoundMem(h);
    for (size_t i = 0; i < got.size(); i++) ASSERT_EQ(got[i], full[i] * PlatformVolume(v) / 255) << v;
  }
  EXPECT_EQ(ChangeVolumeSoundMem(300, h), 0);
  SoundInfo info;
  GetSoundInfo(h, &info);
  EXPECT_EQ(info.Volume, 255);
}

TEST_F(SoundTest, RequestsInOneFramePlayOnce) {
  EffectSlotCount = EFFECT_SLOTS;
  int h = Load(kWav, DX_SOUNDDATATYPE_MEMNOPRESS);
  EffectSound[7] = h;
  SoundRequest[7] = 1;  // an explosion...
  SoundRequest[7] = 1;  // ...and another in the same frame
  PlayRequestedSounds();
  SoundInfo info;
  GetSoundInfo(h, &info);
  EXPECT_EQ(info.PlayCount, 1);
  for (int r : SoundRequest) EXPECT_EQ(r, 0);
  std::vector<int16_t> got = Render(h, 200, 200);
  StopSoundMem(h);
  PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
  std::vector<int16_t> single = Render(h, 200, 200);
  EXPECT_EQ(got, single);

  SoundRequest[7] = 1;  // next frame: plays again
  PlayRequestedSounds();
  GetSoundInfo(h, &info);
  EXPECT_EQ(info.PlayCount, 3);
}

TEST_F(SoundTest, FailedLoadsLeaveSlotsEmpty) {
  for (const char* path : {"data/sound/no_such_file.wav", kBrokenOgg, kBrokenWav, "", static_cast<const char*>(nullptr)})
    for (int type : {DX_SOUNDDATATYPE_MEMPRESS, DX_SOUNDDATATYPE_MEMNOPRESS})
      EXPECT_EQ(Load(path, type), -1) << (path ? path : "null");
  EXPECT_EQ(PlaySoundMem(0, DX_PLAYTYPE_BACK, TRUE), -1);
  EXPECT_EQ(StopSoundMem(0), -1);
  EXPECT_EQ(ChangeVolumeSoundMem(100, 0), -1);
  EXPECT_EQ(CheckSoundMem(0), -1);
  EXPECT_EQ(SetLoopPosSoundMem(10, 0), -1);

  // Requesting an empty effect slot plays nothing and clears the flag.
  EffectSlotCount = EFFECT_SLOTS;
  SoundRequest[4] = 1;
  SoundRequest[5] = 1;
  PlayRequestedSounds();
  EXPECT_EQ(SoundRequest[4], 0);
  EXPECT_EQ(SoundRequest[5], 0);

  // Starting an empty track stops the music instead.
  MusicSlotCount = MUSIC_SLOTS;
  int h = Load(kOgg, DX_SOUNDDATATYPE_MEMPRESS);
  MusicTrack[1] = h;
  PlayBgm(1);
  EXPECT_EQ(CurrentTrack, 1);
  EXPECT_EQ(CheckSoundMem(h), 1);
  PlayBgm(3);
  EXPECT_EQ(CheckSoundMem(h), 0);
  EXPECT_EQ(CurrentTrack, 0);
  for (int bad : {-1, 15, 98, 1000}) {
    PlayBgm(1);
    PlayBgm(bad);
    EXPECT_EQ(CheckSoundMem(h), 0) << bad;
  }
  PlayBgm(1);
  StopBgm();
  EXPECT_EQ(CheckSoundMem(h), 0);
}

bool Silent(const std::vector<int16_t>& out) {
  return std::all_of(out.begin(), out.end(), [](int16_t v) { return v == 0; });
}

// A sound whose file comes after the game has started: its handle is given
// at once, silently, and a track started meanwhile counts as playing (the
// game's own record of the music is the same as with the file there). What
// is asked of it meanwhile holds once the file is in: the volume, the loop
// start, a play (which then starts from the beginning) or a stop; from then
// on it sounds to the sample as the file loaded at once would.
TEST_F(SoundTest, LateFilesSoundOnceTheyArrive) {
  const std::string late = FixtureDir + "/late.ogg";
  for (int type : {DX_SOUNDDATATYPE_MEMPRESS, DX_SOUNDDATATYPE_MEMNOPRESS})
    for (bool stopped : {false, true}) {
      SCOPED_TRACE(std::to_string(type) + (stopped ? " stopped before it came" : " playing when it came"));
      ExpectLateSoundFiles(1);
      testing::internal::CaptureStderr();
      const int h = Load(late.c_str(), type);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
      ASSERT_GT(h, 0);
      MusicSlotCount = MUSIC_SLOTS;
      MusicTrack[2] = h;
      MusicVolume = 70;
      EXPECT_EQ(SetLoopPosSoundMem(1000, h), 0);
      PlayBgm(2);  // sets the track's volume too
      EXPECT_EQ(CurrentTrack, 2);
      EXPECT_EQ(CheckSoundMem(h), 1);
      if (stopped) StopBgm();
      EXPECT_TRUE(Silent(Render(h, 3000, 1000)));

      LateSoundCount c = LoadLateSounds();
      EXPECT_EQ(c.Loaded, 0);
      EXPECT_EQ(c.Waiting, 1);
      std::filesystem::copy_file(kOgg, late, std::filesystem::copy_options::overwrite_existing);
      c = LoadLateSounds();
      EXPECT_EQ(c.Loaded, 1);
      EXPECT_EQ(c.Started, stopped ? 0 : 1);
      EXPECT_EQ(c.Waiting, 0);
      EXPECT_EQ(CheckSoundMem(h), stopped ? 0 : 1);
      SoundInfo info;
      ASSERT_EQ(GetSoundInfo(h, &info), 0);
      EXPECT_EQ(info.Volume, PlatformVolume(70));
      EXPECT_EQ(info.LoopFrame, 44100);
      EXPECT_EQ(info.PlayCount, 1);
      EXPECT_EQ(info.Frames, kFixtureFrames);

      const int ref = Load(kOgg, type);
      ASSERT_GT(ref, 0);
      ChangeVolumeSoundMem(PlatformVolume(70), ref);
      SetLoopPosSoundMem(1000, ref);
      if (stopped) {
        EXPECT_TRUE(Silent(Render(h, 3000, 1000)));
        PlaySoundMem(h, DX_PLAYTYPE_LOOP, TRUE);
      }
      PlaySoundMem(ref, DX_PLAYTYPE_LOOP, TRUE);
      const std::vector<int16_t> heard = Render(h, kFixtureFrames + 5000, 4096);
      EXPECT_FALSE(Silent(heard));
      EXPECT_TRUE(heard == Render(ref, kFixtureFrames + 5000, 4096));
      EXPECT_EQ(LoadLateSounds().Loaded, 0);  // nothing left to wait for

      PlatformSoundQuit();
      remove(late.c_str());
      PlatformSoundInit();
      HoldSoundOutput(1);
    }
}

// A late file that comes refused leaves its handle silent for good and
// still its own; a file that is there loads as ever, and with no late files
// expected a missing one is refused as before.
TEST_F(SoundTest, LateFilesRefusedOrNotExpected) {
  const std::string late = FixtureDir + "/late_broken.ogg";
  ExpectLateSoundFiles(1);
  const int h = Load(late.c_str(), DX_SOUNDDATATYPE_MEMPRESS);
  ASSERT_GT(h, 0);
  PlaySoundMem(h, DX_PLAYTYPE_LOOP, TRUE);
  std::filesystem::copy_file(kBrokenOgg, late);
  testing::internal::CaptureStderr();
  const LateSoundCount c = LoadLateSounds();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("late_broken.ogg"), std::string::npos);
  EXPECT_EQ(c.Loaded + c.Started + c.Waiting, 0);
  EXPECT_EQ(CheckSoundMem(h), 0);
  EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_LOOP, TRUE), 0);
  EXPECT_EQ(CheckSoundMem(h), 0);
  EXPECT_TRUE(Silent(Render(h, 2000, 2000)));
  const int other = Load(kOgg, DX_SOUNDDATATYPE_MEMPRESS);
  EXPECT_GT(other, 0);
  EXPECT_NE(other, h);
  SoundInfo info;
  GetSoundInfo(other, &info);
  EXPECT_EQ(info.Frames, kFixtureFrames);
  remove(late.c_str());

  ExpectLateSoundFiles(0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Load((FixtureDir + "/never.ogg").c_str(), DX_SOUNDDATATYPE_MEMPRESS), -1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("never.ogg"), std::string::npos);
}

// A loop start past the end of the sound is refused; the loop stays at the top.
TEST_F(SoundTest, LoopStartPastTheEndIsRefused) {
  int h = Load(kOgg, DX_SOUNDDATATYPE_MEMPRESS);
  EXPECT_EQ(SetLoopPosSoundMem(60000, h), -1);
  EXPECT_EQ(SetLoopPosSoundMem(-1, h), -1);
  SoundInfo info;
  GetSoundInfo(h, &info);
  EXPECT_EQ(info.LoopFrame, 0);
  PlaySoundMem(h, DX_PLAYTYPE_LOOP, TRUE);
  std::vector<int16_t> out = Render(h, kFixtureFrames + 50, 10000);
  for (int i = 0; i < 100; i++) EXPECT_EQ(out[(size_t)kFixtureFrames * 2 + i], out[(size_t)i]);
}

TEST_F(SoundTest, NoAudioDeviceLoadsAndStaysSilent) {
  PlatformSoundQuit();
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  EXPECT_EQ(PlatformSoundInit(), -1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  int h = Load(kOgg, DX_SOUNDDATATYPE_MEMPRESS);
  ASSERT_GT(h, 0);
  EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_LOOP, TRUE), 0);
  EXPECT_EQ(CheckSoundMem(h), 0);
  EXPECT_EQ(ChangeVolumeSoundMem(10, h), 0);
  EXPECT_EQ(StopSoundMem(h), 0);
  // Tests and tools still decode through the mixer.
  HoldSoundOutput(1);
  EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_LOOP, TRUE), 0);
  std::vector<int16_t> out = Render(h, 1000, 1000);
  bool any = false;
  for (int16_t s : out) any |= s != 0;
  EXPECT_TRUE(any);
}

// Every effect of the game starts and ends on a zero sample (no click),
// carries no DC and leaves headroom; the jingles, played once, end on zero.
// Needs the generated files.
TEST_F(SoundTest, GameSoundsStartAndEndAtZeroWithoutDc) {
  FILE* probe = fopen(EffectFileTable[0], "rb");
  if (!probe) GTEST_SKIP() << "sounds not generated";
  fclose(probe);
  for (int i = 0; i < EffectFileCount; i++) {
    if (!EffectFileTable[i]) continue;
    SCOPED_TRACE(EffectFileTable[i]);
    int h = Load(EffectFileTable[i], DX_SOUNDDATATYPE_MEMNOPRESS, 1);
    ASSERT_GT(h, 0);
    SoundInfo info;
    GetSoundInfo(h, &info);
    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    std::vector<int16_t> pcm = Render(h, (int)info.Frames, 65536);
    double sum = 0;
    int peak = 0;
    for (int16_t v : pcm) sum += v, peak = std::max(peak, std::abs((int)v));
    EXPECT_EQ(pcm[0], 0);
    EXPECT_EQ(pcm[pcm.size() - 1], 0);
    EXPECT_LT(std::fabs(sum / (double)pcm.size()), 0.002 * 32768);
    EXPECT_LE(peak, 29205);  // -1 dBFS
  }
  for (int t = 0; t < MusicFileCount; t++) {
    if (MusicSlotTable[t].LoopStartMs >= 0) continue;
    SCOPED_TRACE(MusicSlotTable[t].Path);
    int h = Load(MusicSlotTable[t].Path, DX_SOUNDDATATYPE_MEMPRESS, 1);
    ASSERT_GT(h, 0);
    SoundInfo info;
    GetSoundInfo(h, &info);
    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    std::vector<int16_t> pcm = Render(h, (int)info.Frames, 65536);
    EXPECT_EQ(pcm[pcm.size() - 1], 0);
    EXPECT_EQ(pcm[pcm.size() - 2], 0);
  }
}

// Every looping track of the game returns to its loop start to the sample,
// and the jingles end by themselves. Needs the generated music.
TEST_F(SoundTest, GameTracksLoopExactly) {
  FILE* probe = fopen(MusicSlotTable[0].Path, "rb");
  if (!probe) GTEST_SKIP() << "music not generated";
  fclose(probe);
  ResourcesLoaded = 0;
  InitSound(100, 100);
  for (int t = 0; t < MusicFileCount; t++) {
    SCOPED_TRACE(MusicSlotTable[t].Path);
    int h = MusicTrack[t];
    ASSERT_GT(h, 0);
    SoundInfo info;
    GetSoundInfo(h, &info);
    EXPECT_EQ(info.Compressed, 1);
    PlayBgm(t);
    const int after = 44100;
    std::vector<int16_t> out = Render(h, (int)info.Frames + after, 65536);
    if (MusicSlotTable[t].LoopStartMs < 0) {
      EXPECT_EQ(CheckSoundMem(h), 0);
      continue;
    }
    EXPECT_EQ(info.LoopFrame, (int64_t)MusicSlotTable[t].LoopStartMs * 44100 / 1000);
    int mismatches = 0;
    for (int k = 0; k < after * 2; k++)
      if (out[(size_t)info.Frames * 2 + k] != out[(size_t)info.LoopFrame * 2 + k]) mismatches++;
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(CheckSoundMem(h), 1);
  }
  StopBgm();
}

// A WAV file's bytes: 16-bit samples (frames of `channels`), an odd-length
// chunk before the data when `junk` (padded to even, as the format asks),
// and a data chunk that claims `extraClaim` bytes more than it holds.
std::string WavBytes(int channels, int rate, const std::vector<int16_t>& samples, bool junk, uint32_t extraClaim) {
  auto le = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) s.push_back((char)((v >> (8 * i)) & 0xff));
  };
  const uint32_t data = (uint32_t)samples.size() * 2;
  std::string s = "RIFF";
  le(s, 0, 4);  // set below
  s += "WAVEfmt ";
  le(s, 16, 4);
  le(s, 1, 2);
  le(s, (uint32_t)channels, 2);
  le(s, (uint32_t)rate, 4);
  le(s, (uint32_t)(rate * channels * 2), 4);
  le(s, (uint32_t)channels * 2, 2);
  le(s, 16, 2);
  if (junk) {
    s += "LIST";
    le(s, 5, 4);
    s += std::string("abcde\0", 6);
  }
  s += "data";
  le(s, data + extraClaim, 4);
  for (int16_t v : samples) le(s, (uint16_t)v, 2);
  const uint32_t riff = (uint32_t)s.size() - 8;
  for (int i = 0; i < 4; i++) s[(size_t)4 + i] = (char)((riff >> (8 * i)) & 0xff);
  return s;
}

// Lines of this process's memory map that map a file under the fixture folder.
int FixtureMappings() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  int n = 0;
  while (std::getline(maps, line)) n += line.find(FixtureDir) != std::string::npos;
  return n;
}

// Effects already 16-bit at the mixer's rate play the file's own samples,
// however their chunks are laid out (a mono one on both sides); others are
// still converted. The samples stay below the output stage's knee, so the
// mix passes them unchanged.
TEST_F(SoundTest, EffectsPlayTheSamplesTheirFileHolds) {
  std::vector<int16_t> mono, stereo;
  for (int i = 0; i < 3001; i++) {
    const int16_t v = (int16_t)((i * 7919) % 49153 - 24576);  // -24576..24576, both ends included
    mono.push_back(v);
    stereo.push_back(v);
    stereo.push_back((int16_t)(-v / 3 + (i & 1)));
  }
  mono[0] = 24576, mono[1] = -24576, mono[2] = 1, mono[3] = -1;
  struct Case {
    const char* What;
    int Channels, Rate;
    bool Junk;
    uint32_t ExtraClaim;
    int64_t Frames;
    bool Exact;
  } cases[] = {
      {"mono", 1, 44100, false, 0, 3001, true},
      {"stereo after a padded odd-length chunk", 2, 44100, true, 0, 3001, true},
      {"mono whose data chunk claims far more than it holds", 1, 44100, true, 0x7FFF0000u, 3001, true},
      {"mono at half the rate, converted", 1, 22050, false, 0, 6002, false},
  };
  const std::string path = FixtureDir + "/effect.wav";
  for (const Case& c : cases) {
    const std::vector<int16_t>& samples = c.Channels == 1 ? mono : stereo;
    WriteBytes(path.c_str(), WavBytes(c.Channels, c.Rate, samples, c.Junk, c.ExtraClaim));
    for (int type : {DX_SOUNDDATATYPE_MEMNOPRESS, DX_SOUNDDATATYPE_MEMPRESS}) {
      SCOPED_TRACE(testing::Message() << c.What << " type " << type);
      ::testing::internal::CaptureStderr();
      const int h = Load(path.c_str(), type);
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
      ASSERT_GT(h, 0);
      SoundInfo info;
      ASSERT_EQ(GetSoundInfo(h, &info), 0);
      EXPECT_EQ(info.Compressed, 0);
      EXPECT_EQ(info.Frames, c.Frames);
      ASSERT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), 0);
      const std::vector<int16_t> out = Render(h, (int)c.Frames + 10, 1000);
      EXPECT_EQ(CheckSoundMem(h), 0);
      if (c.Exact) {
        int mismatches = 0;
        for (int i = 0; i < (int)c.Frames; i++)
          for (int ch = 0; ch < 2; ch++)
            mismatches += out[(size_t)i * 2 + ch] != samples[(size_t)i * c.Channels + (c.Channels == 1 ? 0 : ch)];
        EXPECT_EQ(mismatches, 0);
      } else {
        EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](int16_t v) { return v != 0; }));
      }
      for (size_t i = (size_t)c.Frames * 2; i < out.size(); i++) ASSERT_EQ(out[i], 0) << i;
    }
  }
  remove(path.c_str());
}

// A sound keeps playing what it loaded after its file is deleted (a game
// folder updated while the game runs), and every mapping goes with the
// sound: after failed loads, after a stream decoded instead of kept, and
// when the sound system shuts down with sounds playing.
TEST_F(SoundTest, SoundsOutliveTheirFilesAndReleaseTheirMappings) {
  const std::string ogg = FixtureDir + "/music.ogg", wav = FixtureDir + "/effect.wav";
  const std::string slowOgg = FixtureDir + "/slow.ogg";
  std::vector<int16_t> pcm;
  FixtureSignal(&pcm);
  WriteOgg(ogg.c_str(), pcm);
  WriteWav(wav.c_str(), pcm);
  WriteBytes(slowOgg.c_str(), EncodeOggVorbis(1, 8000, 0.4f, 8000, 3, [](int, int i) { return 0.3 * std::sin(i * 0.05); }));
  ASSERT_EQ(FixtureMappings(), 0);

  struct Played {
    const std::string* Path;
    int Type;
    int Handle;
    std::vector<int16_t> Before;
  } played[] = {{&ogg, DX_SOUNDDATATYPE_MEMPRESS, 0, {}}, {&wav, DX_SOUNDDATATYPE_MEMNOPRESS, 0, {}}};
  for (Played& p : played) {
    p.Handle = Load(p.Path->c_str(), p.Type);
    ASSERT_GT(p.Handle, 0);
    PlaySoundMem(p.Handle, DX_PLAYTYPE_BACK, TRUE);
    p.Before = Render(p.Handle, 20000, 4096);
    StopSoundMem(p.Handle);
  }
  EXPECT_GE(FixtureMappings(), 2);
  for (Played& p : played) {
    SCOPED_TRACE(*p.Path);
    ASSERT_EQ(remove(p.Path->c_str()), 0);
    PlaySoundMem(p.Handle, DX_PLAYTYPE_BACK, TRUE);
    EXPECT_EQ(Render(p.Handle, 20000, 777), p.Before);
  }

  const int mapped = FixtureMappings();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Load(kBrokenOgg, DX_SOUNDDATATYPE_MEMPRESS), -1);
  EXPECT_EQ(Load(kBrokenWav, DX_SOUNDDATATYPE_MEMNOPRESS), -1);
  ::testing::internal::GetCapturedStderr();
  const int slow = Load(slowOgg.c_str(), DX_SOUNDDATATYPE_MEMPRESS);
  ASSERT_GT(slow, 0);
  SoundInfo info;
  GetSoundInfo(slow, &info);
  EXPECT_EQ(info.Compressed, 0);  // not at the mixer's rate: decoded
  EXPECT_EQ(info.Frames, 8000 * 44100 / 8000);
  EXPECT_EQ(FixtureMappings(), mapped);

  for (Played& p : played) PlaySoundMem(p.Handle, DX_PLAYTYPE_LOOP, TRUE);
  PlatformSoundQuit();
  EXPECT_EQ(FixtureMappings(), 0);
  remove(slowOgg.c_str());
}

// Files that cannot be a sound are refused before anything is read, each
// with one line naming it (an empty file, as ever, without one), for both
// ways of keeping a sound.
TEST_F(SoundTest, UnreadableFilesAreRefused) {
  const std::string dir = FixtureDir + "/folder.wav", fifo = FixtureDir + "/fifo.wav";
  const std::string empty = FixtureDir + "/empty.ogg", huge = FixtureDir + "/huge.ogg";
  const std::string missing = FixtureDir + "/missing.wav", closed = FixtureDir + "/closed.wav";
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  WriteBytes(empty.c_str(), "");
  WriteBytes(huge.c_str(), "OggS");
  ASSERT_EQ(truncate(huge.c_str(), (64 << 20) + 1), 0);  // sparse: nothing written
  const struct {
    const std::string* Path;
    const char* Why;  // nullptr: no line
  } cases[] = {{&dir, "not a regular file"},
               {&fifo, "not a regular file"},
               {&huge, "file too large"},
               {&missing, "No such file"},
               {&empty, "empty file"},
               {&closed, "Permission denied"}};
  WriteBytes(closed.c_str(), "RIFF");
  chmod(closed.c_str(), 0);
  for (const auto& c : cases)
    for (int type : {DX_SOUNDDATATYPE_MEMNOPRESS, DX_SOUNDDATATYPE_MEMPRESS}) {
      SCOPED_TRACE(testing::Message() << *c.Path << " type " << type);
      if (c.Path == &closed && geteuid() == 0) continue;  // root reads it all the same
      ::testing::internal::CaptureStderr();
      EXPECT_EQ(Load(c.Path->c_str(), type), -1);
      const std::string said = ::testing::internal::GetCapturedStderr();
      if (!c.Why) {
        EXPECT_EQ(said, "");
        continue;
      }
      EXPECT_NE(said.find(*c.Path), std::string::npos) << said;
      EXPECT_NE(said.find(c.Why), std::string::npos) << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
  EXPECT_EQ(FixtureMappings(), 0);
  rmdir(dir.c_str());
  for (const std::string* p : {&fifo, &empty, &huge, &closed}) remove(p->c_str());
}

// Sound files that hold no sample: refused with the one line, as every
// other refusal, never loaded as a sound of no frames.
TEST_F(SoundTest, SoundsWithoutSamplesAreRefused) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"an empty data chunk at the mixer's rate", WavBytes(2, 44100, {}, false, 0)},
      {"an empty data chunk to convert", WavBytes(1, 22050, {}, false, 0)},
      {"a data chunk that claims samples it lacks", WavBytes(1, 22050, {}, true, 400)},
      {"less than one frame", WavBytes(2, 44100, {7}, false, 0)},
  };
  const std::string path = FixtureDir + "/silent.wav";
  for (const auto& c : cases)
    for (int type : {DX_SOUNDDATATYPE_MEMNOPRESS, DX_SOUNDDATATYPE_MEMPRESS}) {
      SCOPED_TRACE(testing::Message() << c.what << ", type " << type);
      WriteBytes(path.c_str(), c.bytes);
      ::testing::internal::CaptureStderr();
      EXPECT_EQ(Load(path.c_str(), type), -1);
      const std::string said = ::testing::internal::GetCapturedStderr();
      EXPECT_NE(said.find("Korvane: sound " + path + " skipped: no samples"), std::string::npos) << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
  remove(path.c_str());
  EXPECT_EQ(FixtureMappings(), 0);
}

}  // namespace

// Sounds asked for while the device plays land in its stream at their
// request's time on the stream's clock, one block and a margin later, not
// at the next block's start: asked for a steady time apart, they land the
// same time apart (to the millisecond) and each within a frame of its
// request, whatever the device's blocks do. Driven through the clock with
// made-up block times: a device on time, one whose thread wakes up to 3 ms
// late, one whose server asks for a block early now and then, one that runs
// 5 % fast (a dummy device sleeping whole milliseconds), one that fills its
// buffer at once first. Sounds rendered by hand begin at once.
TEST_F(SoundTest, PlaysLandInTheStreamAtTheirRequestsTime) {
  struct DeviceCase {
    const char* Name;
    double BlockMicros;  // the device's pace for a 512-frame block
    int Jitter;          // 0 none, 1 late wake-ups, 2 early asks
    int Burst;           // blocks asked for at once when it opens
  };
  const DeviceCase cases[] = {
      {"on time", 512e6 / 44100, 0, 0},
      {"late wake-ups", 512e6 / 44100, 1, 0},
      {"early asks", 512e6 / 44100, 2, 0},
      {"5 % fast", 11000, 1, 0},
      {"fills first", 512e6 / 44100, 0, 6},
  };
  static StreamClockRecord clock;
  for (const DeviceCase& d : cases) {
    SCOPED_TRACE(d.Name);
    ResetStreamClock(&clock);
    uint32_t seed = 99;
    auto random = [&seed](int n) {
      seed = seed * 1664525u + 1013904223u;
      return (int)((seed >> 8) % (uint32_t)n);
    };
    long long t0 = 1000000;
    for (int i = 0; i < d.Burst; i++) {
      NoteStreamBlock(&clock, t0 + i * 50, 512);
      EndStreamBlock(&clock);
    }
    int block = 0;
    auto due = [&](int k) { return t0 + 20000 + (long long)(k * d.BlockMicros); };
    auto blockAt = [&](int k) {
      long long t = due(k);
      if (d.Jitter == 1) t += random(3000);
      if (d.Jitter == 2 && k % 37 == 5) t -= 2900;
      return t;
    };
    // Two seconds of blocks, then plays 37 ms apart, asked for between blocks.
    std::vector<long long> asked, landed;
    long long nextPlay = due(180) + 1234;
    while (block < 400) {
      const long long t = blockAt(block);
      while (nextPlay < t && asked.size() < 20) {
        const int64_t at = PlaceInStream(&clock, nextPlay, 3000);
        ASSERT_GE(at, clock.Frames);
        asked.push_back(nextPlay);
        landed.push_back(at);
        nextPlay += 37000;
      }
      NoteStreamBlock(&clock, t, 512);
      EndStreamBlock(&clock);
      block++;
    }
    ASSERT_EQ(asked.size(), 20u);
    const StreamTime st = ReadStreamTime(&clock);
    for (size_t i = 0; i < asked.size(); i++) {
      // When the device takes that frame, by its true pace.
      const double takenAt = due(0) + (landed[i] - d.Burst * 512) * d.BlockMicros / 512;
      EXPECT_GE(takenAt - asked[i], 0) << i;
      EXPECT_LE(takenAt - asked[i], 16667) << i;
      if (i == 0) continue;
      const double apart = (landed[i] - landed[i - 1]) * st.MicrosPerFrame;
      EXPECT_NEAR(apart, 37000, 1000) << i;
    }
  }
  // Rendered by hand, a play placed in the stream still begins at once.
  int h = Load(kWav, DX_SOUNDDATATYPE_MEMNOPRESS, 8);
  ASSERT_GT(h, 0);
  EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), 0);
  SoundFromHandle(h)->Voices[0].StartAt = 1000000;
  std::vector<int16_t> out = Render(h, 100, 100);
  EXPECT_NE(out[0] | out[1] | out[2] | out[3], 0);
}
