// The score and configuration files (save/score.dat, save/config.dat) and
// the display file (save/screen.dat): records of little-endian 32-bit words.
#pragma once
#include <cstdint>

enum { RANK_COUNT = 5, NAME_LENGTH = 5 };

// The name of an empty rank and of a fresh name entry, in glyph codes.
constexpr int32_t DefaultName[NAME_LENGTH] = {13, 0, 28, 18, 8};

struct ScoreFileRecord {
  int32_t Magic;
  int32_t Names[RANK_COUNT][NAME_LENGTH];
  int32_t Scores[RANK_COUNT];
  int32_t Stages[RANK_COUNT];
  int32_t UnlockedStages;
};
static_assert(sizeof(ScoreFileRecord) == 148, "score.dat is 148 bytes");

struct ConfigFileRecord {
  int32_t Magic;
  int32_t ShotMask;
  int32_t PauseMask;
  int32_t MusicVolume;
  int32_t EffectVolume;
  int32_t Version;
};
static_assert(sizeof(ConfigFileRecord) == 24, "config.dat is 24 bytes");

struct ScreenFileRecord {
  int32_t Magic;
  int32_t ScreenMode;
  int32_t WindowScale;
};
static_assert(sizeof(ScreenFileRecord) == 12, "screen.dat is 12 bytes");

extern ScoreFileRecord ScoreFile;
extern ConfigFileRecord ConfigFile;
extern ScreenFileRecord ScreenFile;

void LoadScoreFile();
void LoadConfigFile();
void SaveScoreFile();
void SaveConfigFile();
void LoadScreenFile();  // part of the platform set-up; clamps ScreenMode to 0..3
void SaveScreenFile();

void SetDefaultScoreFile();
void SetDefaultConfigFile();
