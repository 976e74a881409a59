// config.dat from arbitrary bytes: loading it, and the option page with the
// masks and volumes it holds (before the sound layer would clamp them).
#include "frontend/sound.h"
#include "fuzz_common.h"
#include "records/input.h"
#include "records/save_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUpOnce();
  std::memset(&ConfigFile, 0, sizeof ConfigFile);
  FuzzWriteFile("save/config.dat", data, size);
  LoadConfigFile();
  FUZZ_CHECK(ConfigFile.Magic == 99 && ConfigFile.Version == 1);
  // Both buttons must be buttons, or no menu could be confirmed.
  FUZZ_CHECK((ConfigFile.ShotMask & 0xFFF0) != 0 && (ConfigFile.ShotMask & 0xF) == 0);
  FUZZ_CHECK((ConfigFile.PauseMask & 0xFFF0) != 0 && (ConfigFile.PauseMask & 0xF) == 0);

  InputState = InputStateRecord{};
  InputState.ShotMask = ConfigFile.ShotMask;
  InputState.PauseMask = ConfigFile.PauseMask;
  MusicVolume = ConfigFile.MusicVolume;
  EffectVolume = ConfigFile.EffectVolume;
  ScreenFile.ScreenMode = ConfigFile.Version + ConfigFile.MusicVolume;  // any number
  InitFrontEnd(0);
  GameScene = SCENE_FRONT_END;
  MenuPage = PAGE_OPTIONS;
  // Every row, sliding both ways.
  for (int row = 0; row < 5; ++row) {
    for (int f = 0; f < 6; ++f) {
      FrontEnd.Cursor = row;
      InputState.MoveX = (f & 1) ? 0 : (f < 3 ? 1 : -1);
      OptionPage();
      FUZZ_CHECK(FrontEnd.Cursor == row);
      FuzzCheckSprites(FrontEnd.Sprites, MENU_SPRITES);
    }
  }
  DrawFrontEnd();
  return 0;
}
