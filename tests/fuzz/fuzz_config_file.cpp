// config.dat from arbitrary bytes: loading it, and the option page with the
// masks and volumes it holds (before the sound layer would clamp them).
#include "frontend/sound.h"
#include "fuzz_common.h"
#include "records/input.h"
#include "records/save_files.h"

KORVANE_FUZZ_INITIALIZE((std::vector<std::string>{
    FuzzWords({99, 16, 128, 50, 50, 1}),
    FuzzWords({99, 0x20, 0x1000, 75, 30, 0}),
}))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUpOnce();
  FuzzInRunDir inRunDir;
  std::memset(&ConfigFile, 0, sizeof ConfigFile);
  FuzzWriteFile("save/config.dat", data, size);
  LoadConfigFile();
  FUZZ_CHECK(ConfigFile.Magic == 99 && ConfigFile.Version == 1);
  // Each is one button of twelve and they differ, or no menu could be
  // confirmed or every shot would pause.
  auto oneButton = [](int32_t m) { return m >= 0x10 && m <= 0x8000 && (m & (m - 1)) == 0; };
  FUZZ_CHECK(oneButton(ConfigFile.ShotMask) && oneButton(ConfigFile.PauseMask));
  FUZZ_CHECK(ConfigFile.ShotMask != ConfigFile.PauseMask);

  InputState = InputStateRecord{};
  InputState.ShotMask = ConfigFile.ShotMask;
  InputState.PauseMask = ConfigFile.PauseMask;
  MusicVolume = ConfigFile.MusicVolume;
  EffectVolume = ConfigFile.EffectVolume;
  ScreenFile.ScreenMode = ConfigFile.MusicVolume;  // any number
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
  // The option page shows a label for both buttons.
  FUZZ_CHECK(FrontEnd.Sprites[0].Graph != 0 && FrontEnd.Sprites[1].Graph != 0);
  return 0;
}
