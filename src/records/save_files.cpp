#include "records/save_files.h"

#include "base/game_state.h"
#include "base/music_requests.h"
#include "records/input.h"
#include "records/record_io.h"
#include "records/run_folder_lock.h"

ScoreFileRecord ScoreFile;
ConfigFileRecord ConfigFile;
ScreenFileRecord ScreenFile;

namespace {
constexpr int kMagic = 99;

// The records are plain sequences of int32 fields, so their words are the
// file's words in order.
template <typename R>
int32_t* Words(R& r) { return reinterpret_cast<int32_t*>(&r); }
template <typename R>
constexpr int WordCount() { return static_cast<int>(sizeof(R) / 4); }

// A file that is there but cannot be read (no permission, not a regular
// file) may hold the player's table, and one behind a link out of the save
// folder or of another user is not the game's: neither is written over in
// this run.
// A missing, foreign or short file is replaced at the next save as usual.
struct Unreadable {
  int Score, Config, Screen;
};
Unreadable Unread = {0, 0, 0};

// Reads a save file over its record; 1 when it could not be read although
// something is there. Claims the save folder for this copy on the way.
template <typename R>
int ReadSaveFile(const char* path, R& record) {
  SavingAllowed();
  const int n = ReadRecordFile(path, Words(record), WordCount<R>(), nullptr, 0);
  return n == RECORD_UNREADABLE || n == RECORD_FOREIGN;
}

template <typename R>
void WriteSaveFile(const char* path, const R& record) {
  WriteRecordFile(path, reinterpret_cast<const int32_t*>(&record), WordCount<R>(), nullptr, 0);
}

// The shot and pause buttons are each one of the twelve buttons, and never
// the same one. A damaged or edited file that breaks this (directions, no
// button, several, or both on one button) would leave the menus without a
// confirm key or pause at every shot, so both buttons take their defaults.
constexpr int kButtons = 12;
bool IsOneButton(int32_t mask) {
  for (int n = 0; n < kButtons; ++n)
    if (mask == (16 << n)) return true;
  return false;
}
}  // namespace

void SetDefaultScoreFile() {
  ScoreFile.Magic = kMagic;
  for (int r = 0; r < RANK_COUNT; ++r) {
    for (int c = 0; c < NAME_LENGTH; ++c) ScoreFile.Names[r][c] = DefaultName[c];
    ScoreFile.Scores[r] = 50000 - 10000 * r;
    ScoreFile.Stages[r] = 5 - r;
  }
  ScoreFile.UnlockedStages = 0;
}

void SetDefaultConfigFile() {
  ConfigFile.Magic = kMagic;
  ConfigFile.ShotMask = 16;
  ConfigFile.PauseMask = 128;
  ConfigFile.MusicVolume = 50;
  ConfigFile.EffectVolume = 50;
  ConfigFile.Version = 1;
}

void LoadScoreFile() {
  ScoreFile.Magic = -1;
  Unread.Score = ReadSaveFile("save/score.dat", ScoreFile);
  if (ScoreFile.Magic != kMagic) SetDefaultScoreFile();
}

void LoadConfigFile() {
  ConfigFile.Magic = -1;
  Unread.Config = ReadSaveFile("save/config.dat", ConfigFile);
  if (ConfigFile.Magic != kMagic) {
    SetDefaultConfigFile();
    return;
  }
  // Files of the first version kept one volume for both; it becomes the music volume too.
  if (ConfigFile.Version != 1) {
    ConfigFile.Version = 1;
    if (ConfigFile.MusicVolume != 0) ConfigFile.MusicVolume = ConfigFile.EffectVolume;
  }
  if (!IsOneButton(ConfigFile.ShotMask) || !IsOneButton(ConfigFile.PauseMask) ||
      ConfigFile.ShotMask == ConfigFile.PauseMask) {
    ConfigFile.ShotMask = 16;
    ConfigFile.PauseMask = 128;
  }
}

// Until the first initialisation has handed the records to the game (the
// boot frames), the game's copies hold nothing yet: the records are written
// as they were read.
void SaveScoreFile() {
  if (Unread.Score) return;
  if (ResourcesLoaded) ScoreFile.UnlockedStages = UnlockedStages;
  ScoreFile.Magic = kMagic;
  WriteSaveFile("save/score.dat", ScoreFile);
}

void SaveConfigFile() {
  if (Unread.Config) return;
  if (ResourcesLoaded) {
    ConfigFile.PauseMask = InputState.PauseMask;
    ConfigFile.ShotMask = InputState.ShotMask;
    ConfigFile.MusicVolume = MusicVolume;
    ConfigFile.EffectVolume = EffectVolume;
  }
  ConfigFile.Magic = kMagic;
  ConfigFile.Version = 1;
  WriteSaveFile("save/config.dat", ConfigFile);
}

void LoadScreenFile() {
  ScreenFile.Magic = -1;
  Unread.Screen = ReadSaveFile("save/screen.dat", ScreenFile);
  if (ScreenFile.Magic != kMagic) {
    ScreenFile.Magic = kMagic;
    ScreenFile.ScreenMode = 0;
  }
  if (ScreenFile.ScreenMode < 0) ScreenFile.ScreenMode = 0;
  if (ScreenFile.ScreenMode > 3) ScreenFile.ScreenMode = 3;
}

void SaveScreenFile() {
  if (Unread.Screen) return;
  ScreenFile.Magic = kMagic;
  WriteSaveFile("save/screen.dat", ScreenFile);
}
