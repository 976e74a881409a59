// A picture file from arbitrary bytes through the game's picture loader:
// as a single picture and as one of the game's sheets (chosen by the
// input's length), then drawn, so a loader that decodes late decodes it too.
#include "fuzz_common.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "shell/sheet_table.h"

namespace {
constexpr int kLoadsPerStart = 20;  // the tables are freed by a restart
int Loads = 0;

void StartPlatform() {
  SetHeadlessMode(1);
  if (DxLib_Init() != 0) std::abort();
}

// Real pictures to start from: a small PNG written through a screen, and
// a small BMP.
std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  StartPlatform();
  FuzzMakeRunDir();
  const std::string path = FuzzRunDir() + "/seed.png";
  for (int size : {4, 12}) {
    const int screen = MakeScreen(size * 2, size, TRUE);
    SetDrawScreen(screen);
    ClearDrawScreen(nullptr);
    if (SaveScreenPNG(screen, path.c_str()) == 0) {
      FILE* f = std::fopen(path.c_str(), "rb");
      std::string bytes;
      char buf[4096];
      size_t n;
      while (f && (n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
      if (f) std::fclose(f);
      seeds.push_back(bytes);
    }
  }
  std::string bmp = "BM";
  bmp += FuzzWords({54 + 16, 0, 54, 40, 2, 2}) + std::string("\x01\x00\x20\x00", 4) + FuzzWords({0, 16, 0, 0, 0, 0});
  bmp += std::string(16, '\x7f');
  seeds.push_back(bmp);
  DxLib_End();
  unlink(path.c_str());
  return seeds;
}
}  // namespace

KORVANE_FUZZ_INITIALIZE(Seeds())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInRunDir inRunDir;
  if (Loads == 0) StartPlatform();
  FuzzWriteFile("picture.png", data, size);
  const SheetInfo& sheet = SheetTable[size % SheetTableCount];
  static int handles[4096];
  const int single = LoadGraph("picture.png");
  const int cut = LoadDivGraph("picture.png", sheet.CellCount, sheet.Columns, sheet.Rows, sheet.CellWidth,
                               sheet.CellHeight, handles);
  SetDrawScreen(DX_SCREEN_BACK);
  if (single > 0) {
    DrawGraph(0, 0, single, TRUE);
    DrawRotaGraph(320, 240, 1.0, 0.5, single, TRUE, FALSE);
  }
  if (cut == 0) {
    for (int i = 0; i < sheet.CellCount; ++i) DrawGraph(i % 64, i / 64, handles[i], TRUE);
    int w = 0, h = 0;
    FUZZ_CHECK(GetGraphSize(handles[0], &w, &h) == 0 && w == sheet.CellWidth && h == sheet.CellHeight);
  }
  if (++Loads == kLoadsPerStart) {
    DxLib_End();
    Loads = 0;
  }
  return 0;
}
