#include "records/save_files.h"

#include "frontend/sound.h"
#include "records/input.h"
#include "records/record_io.h"
#include "shell/game_state.h"

ScoreFileRecord ScoreFile;
ConfigFileRecord ConfigFile;
ScreenFileRecord ScreenFile;

namespace {
constexpr int kMagic = 99;
constexpr int32_t kDefaultName[NAME_LENGTH] = {13, 0, 28, 18, 8};

// The records are plain sequences of int32 fields, so their words are the
// file's words in order.
template <typename R>
int32_t* Words(R& r) { return reinterpret_cast<int32_t*>(&r); }
template <typename R>
constexpr int WordCount() { return static_cast<int>(sizeof(R) / 4); }

// Only the twelve button bits can be the shot or pause button. A mask with
// none of them (an edited or damaged file) would leave the menus without a
// confirm key, so it takes the default; direction bits are dropped, since
// they would shoot or pause with the arrow keys and freeze the menu cursor.
constexpr int32_t kButtonBits = 0xFFF0;
int32_t ButtonMaskOrDefault(int32_t mask, int32_t fallback) {
  const int32_t buttons = mask & kButtonBits;
  return buttons != 0 ? buttons : fallback;
}
}  // namespace

void SetDefaultScoreFile() {
  ScoreFile.Magic = kMagic;
  for (int r = 0; r < RANK_COUNT; ++r) {
    for (int c = 0; c < NAME_LENGTH; ++c) ScoreFile.Names[r][c] = kDefaultName[c];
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
  ReadRecordFile("save/score.dat", Words(ScoreFile), WordCount<ScoreFileRecord>(), nullptr, 0);
  if (ScoreFile.Magic != kMagic) SetDefaultScoreFile();
}

void LoadConfigFile() {
  ConfigFile.Magic = -1;
  ReadRecordFile("save/config.dat", Words(ConfigFile), WordCount<ConfigFileRecord>(), nullptr, 0);
  if (ConfigFile.Magic != kMagic) {
    SetDefaultConfigFile();
    return;
  }
  // Files of the first version kept one volume for both; it becomes the music volume too.
  if (ConfigFile.Version != 1) {
    ConfigFile.Version = 1;
    if (ConfigFile.MusicVolume != 0) ConfigFile.MusicVolume = ConfigFile.EffectVolume;
  }
  ConfigFile.ShotMask = ButtonMaskOrDefault(ConfigFile.ShotMask, 16);
  ConfigFile.PauseMask = ButtonMaskOrDefault(ConfigFile.PauseMask, 128);
}

void SaveScoreFile() {
  ScoreFile.UnlockedStages = UnlockedStages;
  ScoreFile.Magic = kMagic;
  WriteRecordFile("save/score.dat", Words(ScoreFile), WordCount<ScoreFileRecord>(), nullptr, 0);
}

void SaveConfigFile() {
  ConfigFile.PauseMask = InputState.PauseMask;
  ConfigFile.ShotMask = InputState.ShotMask;
  ConfigFile.MusicVolume = MusicVolume;
  ConfigFile.EffectVolume = EffectVolume;
  ConfigFile.Magic = kMagic;
  ConfigFile.Version = 1;
  WriteRecordFile("save/config.dat", Words(ConfigFile), WordCount<ConfigFileRecord>(), nullptr, 0);
}

void LoadScreenFile() {
  ScreenFile.Magic = -1;
  ReadRecordFile("save/screen.dat", Words(ScreenFile), WordCount<ScreenFileRecord>(), nullptr, 0);
  if (ScreenFile.Magic != kMagic) {
    ScreenFile.Magic = kMagic;
    ScreenFile.ScreenMode = 0;
  }
  if (ScreenFile.ScreenMode < 0) ScreenFile.ScreenMode = 0;
  if (ScreenFile.ScreenMode > 3) ScreenFile.ScreenMode = 3;
}

void SaveScreenFile() {
  ScreenFile.Magic = kMagic;
  WriteRecordFile("save/screen.dat", Words(ScreenFile), WordCount<ScreenFileRecord>(), nullptr, 0);
}
