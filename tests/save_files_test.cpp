// score.dat and config.dat: byte layouts, defaults, the version migration,
// damaged files and the atomic write.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/game_state.h"
#include "fixture_bytes.h"
#include "frontend/sound.h"
#include "records/input.h"
#include "records/record_io.h"
#include "records/save_files.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {
// Magic 99; names of ranks 0..4; scores 1193046, 1000000, 100000, 10000, 0;
// stages 99, 6, 3, 2, 1; unlocked stages 4.
const char* const kScoreFixture =
    "63000000"
    "01000000 02000000 03000000 04000000 05000000"
    "0a000000 0b000000 0c000000 0d000000 0e000000"
    "29000000 2a000000 00000000 1c000000 12000000"
    "14000000 15000000 16000000 17000000 18000000"
    "1e000000 1f000000 20000000 21000000 22000000"
    "56341200 40420f00 a0860100 10270000 00000000"
    "63000000 06000000 03000000 02000000 01000000"
    "04000000";

// Magic 99, shot button 2 (0x20), pause button 9 (0x1000), music 75,
// effects 30, version 1.
const char* const kConfigFixture = "63000000 20000000 00100000 4b000000 1e000000 01000000";

class SaveFilesTest : public ::testing::Test {
 protected:
  // The game has taken the files' values (its first initialisation ran).
  void SetUp() override {
    dir_ = EnterScratchRunDir();
    ResourcesLoaded = 1;
  }
  void TearDown() override {
    ResourcesLoaded = 0;
    LeaveScratchRunDir(dir_);
  }
  std::string dir_;
};

void ExpectDefaultScores() {
  EXPECT_EQ(ScoreFile.Magic, 99);
  for (int r = 0; r < RANK_COUNT; ++r) {
    const int name[5] = {13, 0, 28, 18, 8};
    for (int c = 0; c < NAME_LENGTH; ++c) EXPECT_EQ(ScoreFile.Names[r][c], name[c]);
    EXPECT_EQ(ScoreFile.Scores[r], 50000 - 10000 * r);
    EXPECT_EQ(ScoreFile.Stages[r], 5 - r);
  }
  EXPECT_EQ(ScoreFile.UnlockedStages, 0);
}

void ExpectDefaultConfig() {
  EXPECT_EQ(ConfigFile.Magic, 99);
  EXPECT_EQ(ConfigFile.ShotMask, 16);
  EXPECT_EQ(ConfigFile.PauseMask, 128);
  EXPECT_EQ(ConfigFile.MusicVolume, 50);
  EXPECT_EQ(ConfigFile.EffectVolume, 50);
  EXPECT_EQ(ConfigFile.Version, 1);
}
}  // namespace

TEST_F(SaveFilesTest, ScoreFileLayoutRoundTrip) {
  const std::string bytes = HexBytes(kScoreFixture);
  ASSERT_EQ(bytes.size(), 148u);
  WriteBytes("save/score.dat", bytes.data(), bytes.size());
  LoadScoreFile();
  EXPECT_EQ(ScoreFile.Magic, 99);
  EXPECT_EQ(ScoreFile.Names[0][4], 5);
  EXPECT_EQ(ScoreFile.Names[2][1], 42);
  EXPECT_EQ(ScoreFile.Names[4][0], 30);
  EXPECT_EQ(ScoreFile.Scores[0], 1193046);
  EXPECT_EQ(ScoreFile.Scores[1], 1000000);
  EXPECT_EQ(ScoreFile.Scores[4], 0);
  EXPECT_EQ(ScoreFile.Stages[0], 99);
  EXPECT_EQ(ScoreFile.Stages[1], 6);
  EXPECT_EQ(ScoreFile.UnlockedStages, 4);

  // Saving copies the game's unlocked stages in and writes the same bytes.
  fs::remove("save/score.dat");
  UnlockedStages = 4;
  SaveScoreFile();
  EXPECT_EQ(ReadBytes("save/score.dat"), bytes);
  UnlockedStages = 6;
  SaveScoreFile();
  EXPECT_EQ(static_cast<unsigned char>(ReadBytes("save/score.dat")[144]), 6);
}

TEST_F(SaveFilesTest, ConfigFileLayoutRoundTrip) {
  const std::string bytes = HexBytes(kConfigFixture);
  ASSERT_EQ(bytes.size(), 24u);
  WriteBytes("save/config.dat", bytes.data(), bytes.size());
  LoadConfigFile();
  EXPECT_EQ(ConfigFile.ShotMask, 0x20);
  EXPECT_EQ(ConfigFile.PauseMask, 0x1000);
  EXPECT_EQ(ConfigFile.MusicVolume, 75);
  EXPECT_EQ(ConfigFile.EffectVolume, 30);
  EXPECT_EQ(ConfigFile.Version, 1);

  // Saving takes the masks and volumes in use, not the loaded record.
  fs::remove("save/config.dat");
  InputState.ShotMask = 0x20;
  InputState.PauseMask = 0x1000;
  MusicVolume = 75;
  EffectVolume = 30;
  ConfigFile.MusicVolume = 1;
  SaveConfigFile();
  EXPECT_EQ(ReadBytes("save/config.dat"), bytes);
}

TEST_F(SaveFilesTest, MissingOrForeignFilesGiveDefaults) {
  LoadScoreFile();
  ExpectDefaultScores();
  LoadConfigFile();
  ExpectDefaultConfig();

  // A foreign first word: every field defaults, whatever followed.
  std::string score = HexBytes(kScoreFixture);
  score[0] = 98;
  WriteBytes("save/score.dat", score.data(), score.size());
  LoadScoreFile();
  ExpectDefaultScores();
  std::string config = HexBytes(kConfigFixture);
  config[3] = 1;  // 0x01000063
  WriteBytes("save/config.dat", config.data(), config.size());
  LoadConfigFile();
  ExpectDefaultConfig();

  // Fewer than four bytes: even a lone 99 is not a magic number.
  WriteBytes("save/score.dat", "c", 1);
  LoadScoreFile();
  ExpectDefaultScores();
  WriteBytes("save/config.dat", "c\0\0", 3);
  LoadConfigFile();
  ExpectDefaultConfig();
}

TEST_F(SaveFilesTest, ShortFileKeepsTheFieldsItHolds) {
  // Magic and the first two names only: the rest stays as the record held it.
  SetDefaultScoreFile();
  ScoreFile.Scores[0] = 777;
  const std::string bytes = HexBytes(kScoreFixture).substr(0, 4 + 40 + 2);
  WriteBytes("save/score.dat", bytes.data(), bytes.size());
  LoadScoreFile();
  EXPECT_EQ(ScoreFile.Magic, 99);
  EXPECT_EQ(ScoreFile.Names[1][4], 14);
  EXPECT_EQ(ScoreFile.Names[2][0], 0x29);  // low two bytes read over 13
  EXPECT_EQ(ScoreFile.Names[2][1], 0);     // default name's second code
  EXPECT_EQ(ScoreFile.Scores[0], 777);

  // An oversized file: its first 24 bytes count.
  std::string config = HexBytes(kConfigFixture) + std::string(100, '\x7f');
  WriteBytes("save/config.dat", config.data(), config.size());
  LoadConfigFile();
  EXPECT_EQ(ConfigFile.MusicVolume, 75);
  EXPECT_EQ(ConfigFile.Version, 1);
}

TEST_F(SaveFilesTest, VersionMigration) {
  struct Case {
    int version, music, effects;
    int wantMusic, wantEffects;
  } cases[] = {
      {0, 1, 70, 70, 70},   // the old single volume becomes the music volume too
      {0, 0, 70, 0, 70},    // silent music stays silent
      {7, 20, 40, 40, 40},  // any version other than 1 is migrated
      {1, 20, 40, 20, 40},  // the current version is taken as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version * 1000 + c.music);
    const int32_t words[6] = {99, 16, 128, c.music, c.effects, c.version};
    uint8_t bytes[24];
    EncodeWordsLE(words, 6, bytes);
    WriteBytes("save/config.dat", bytes, sizeof bytes);
    LoadConfigFile();
    EXPECT_EQ(ConfigFile.MusicVolume, c.wantMusic);
    EXPECT_EQ(ConfigFile.EffectVolume, c.wantEffects);
    EXPECT_EQ(ConfigFile.Version, 1);
  }
}

// Each button is one of the twelve, and the two are never the same;
// anything else gives both their defaults.
TEST_F(SaveFilesTest, ButtonMasksAreTwoDifferentButtons) {
  struct Case {
    int shot, pause;
    int wantShot, wantPause;
  } cases[] = {
      {0x20, 0x1000, 0x20, 0x1000},  // single buttons
      {0x8000, 0x10, 0x8000, 0x10},  // the last and the first button
      {0x10, 0x10, 16, 128},         // the same button for both
      {16, 16, 16, 128},             // the same, as the default shot button
      {0x30, 0x80, 16, 128},         // two buttons in one mask
      {0xE140, 0x80, 16, 128},       // a random mask: no single button
      {0, 0, 16, 128},               // no button at all
      {0x11, 0x88, 16, 128},         // a direction with a button
      {0x10000, 0x80, 16, 128},      // a bit beyond button 12
      {0x1, 0x8, 16, 128},           // directions only
      {0x20, -1, 16, 128},           // every bit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.shot << " " << c.pause);
    const int32_t words[6] = {99, c.shot, c.pause, 50, 50, 1};
    uint8_t bytes[24];
    EncodeWordsLE(words, 6, bytes);
    WriteBytes("save/config.dat", bytes, sizeof bytes);
    LoadConfigFile();
    EXPECT_EQ(ConfigFile.ShotMask, c.wantShot);
    EXPECT_EQ(ConfigFile.PauseMask, c.wantPause);
  }
}

TEST_F(SaveFilesTest, WriteReplacesTheFileWhole) {
  SetDefaultScoreFile();
  UnlockedStages = 2;
  SaveScoreFile();
  const std::string first = ReadBytes("save/score.dat");
  ASSERT_EQ(first.size(), 148u);
  // No temporary file is left beside it (a failed write: save_file_safety_test).
  EXPECT_EQ(std::distance(fs::directory_iterator("save"), fs::directory_iterator{}), 1);

  // A longer file is replaced, not overwritten in place.
  const std::string longer(4000, 'x');
  WriteBytes("save/config.dat", longer.data(), longer.size());
  SaveConfigFile();
  EXPECT_EQ(fs::file_size("save/config.dat"), 24u);
}

TEST(SaveFilesNoFolder, NothingWrittenNothingFails) {
  const std::string dir = EnterScratchRunDir(false);
  SetDefaultScoreFile();
  SaveScoreFile();
  SaveConfigFile();
  EXPECT_FALSE(fs::exists("save"));
  EXPECT_EQ(WriteRecordFile("save/x.dat", &ScoreFile.Magic, 1, nullptr, 0), -1);
  LeaveScratchRunDir(dir);
}
