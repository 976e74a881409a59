// screen.dat from arbitrary bytes: loading it, the start-up's display
// choice, the option page's screen row, and the file written back.
#include "fuzz_common.h"
#include "records/input.h"
#include "records/save_files.h"
#include "shell/main_loop.h"

KORVANE_FUZZ_INITIALIZE((std::vector<std::string>{FuzzWords({99, 2, 1}), FuzzWords({99, 0, 0})}))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUpOnce();
  FuzzInRunDir inRunDir;
  std::memset(&ScreenFile, 0, sizeof ScreenFile);
  FuzzWriteFile("save/screen.dat", data, size);
  LoadScreenFile();
  FUZZ_CHECK(ScreenFile.Magic == 99);
  FUZZ_CHECK(ScreenFile.ScreenMode >= 0 && ScreenFile.ScreenMode <= 3);
  const ScreenFileRecord loaded = ScreenFile;

  // The option page shows the mode and slides it both ways.
  InitFrontEnd(0);
  GameScene = SCENE_FRONT_END;
  MenuPage = PAGE_OPTIONS;
  InputState = InputStateRecord{};
  for (int f = 0; f < 6; ++f) {
    FrontEnd.Cursor = 4;
    InputState.MoveX = (f & 1) ? 0 : (f < 3 ? 1 : -1);
    OptionPage();
    FUZZ_CHECK(FrontEnd.ScreenModeCopy >= 0 && FrontEnd.ScreenModeCopy <= 3);
  }
  DrawFrontEnd();

  // Written back and read again: the same record.
  SaveScreenFile();
  std::memset(&ScreenFile, 0, sizeof ScreenFile);
  LoadScreenFile();
  FUZZ_CHECK(ScreenFile.ScreenMode == loaded.ScreenMode);
  FUZZ_CHECK(ScreenFile.WindowScale == loaded.WindowScale);
  return 0;
}
