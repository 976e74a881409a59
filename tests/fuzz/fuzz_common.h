// Shared set-up of the save-file fuzzers: a private run directory, fake
// glyph handles whose ranges are known, and a check that stops the run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "frontend/front_end.h"
#include "frontend/results.h"
#include "records/glyphs.h"
#include "records/replay_list.h"
#include "shell/game_state.h"

// Every picture handle a page may show, and the range it must come from.
enum {
  FUZZ_DIGITS = 1000,
  FUZZ_DIM_DIGITS = 1100,
  FUZZ_NAMES = 1200,
  FUZZ_STAGE_LABELS = 1300,
  FUZZ_BUTTON_LABELS = 1400,
  FUZZ_SCREEN_LABELS = 1500,
  FUZZ_SINGLE = 1600,  // cursor, arrows, marks
  FUZZ_END = 1700,
};

#define FUZZ_CHECK(cond)                                         \
  do {                                                           \
    if (!(cond)) {                                               \
      std::fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                              \
    }                                                            \
  } while (0)

inline void FuzzCheckGraph(int g) { FUZZ_CHECK(g == 0 || (g >= FUZZ_DIGITS && g < FUZZ_END)); }

inline void FuzzCheckSprites(const MenuSpriteRecord* sprites, int count) {
  for (int i = 0; i < count; ++i) FuzzCheckGraph(sprites[i].Graph);
}

// Runs once: enters a fresh directory laid out like the run directory and
// marks the pictures as loaded, so no loader touches the platform.
inline void FuzzSetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  // In memory where possible: a disk file system flushes every rewritten file.
  char shm[] = "/dev/shm/korvane-fuzz-XXXXXX";
  char tmp[] = "/tmp/korvane-fuzz-XXXXXX";
  const char* dir = mkdtemp(shm);
  if (!dir) dir = mkdtemp(tmp);
  if (!dir || chdir(dir) != 0) std::abort();
  static char removeCommand[64];
  std::snprintf(removeCommand, sizeof removeCommand, "rm -rf %s", dir);
  std::atexit([] { (void)!system(removeCommand); });
  if (system("mkdir -p save replay") != 0) std::abort();
  ResourcesLoaded = 1;
  for (int i = 0; i < DIGIT_GLYPHS; ++i) DigitGlyphs[i] = FUZZ_DIGITS + i;
  for (int i = 0; i < DIGIT_GLYPHS; ++i) DimDigitGlyphs[i] = FUZZ_DIM_DIGITS + i;
  for (int i = 0; i < NAME_GLYPHS; ++i) NameFont[i] = FUZZ_NAMES + i;
  for (int i = 0; i < 6; ++i) FrontEndGraphs.StageLabel[i] = FUZZ_STAGE_LABELS + i;
  for (int i = 0; i < 12; ++i) FrontEndGraphs.ButtonLabel[i] = FUZZ_BUTTON_LABELS + i;
  for (int i = 0; i < 4; ++i) FrontEndGraphs.ScreenLabel[i] = FUZZ_SCREEN_LABELS + i;
  FrontEndGraphs.Cursor = FUZZ_SINGLE;
  FrontEndGraphs.LeftArrow = FUZZ_SINGLE + 1;
  FrontEndGraphs.AllClear = FUZZ_SINGLE + 2;
  ReplayListGraphs.AllClear = FUZZ_SINGLE + 3;
  for (int i = 0; i < 5; ++i) ResultsGraphs.RankLabel[i] = FUZZ_SINGLE + 10 + i;
  for (int i = 0; i < 5; ++i) ResultsGraphs.Marker[i] = FUZZ_SINGLE + 20 + i;
}

inline void FuzzWriteFile(const char* path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path, "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}
