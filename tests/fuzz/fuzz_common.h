// Shared set-up of the fuzz targets: a private run directory entered only
// while an input runs (so libFuzzer's own paths, corpus folders and crash
// files given relative to where it was started, keep their meaning), fake
// glyph handles whose ranges are known, seed files for an empty corpus, and
// a check that stops the run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/game_state.h"
#include "frontend/front_end.h"
#include "frontend/replay_list.h"
#include "frontend/results.h"
#include "records/glyphs.h"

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

// The run directory (absolute) and the directory libFuzzer was started in.
inline std::string& FuzzRunDir() {
  static std::string dir;
  return dir;
}
inline int& FuzzHomeFd() {
  static int fd = -1;
  return fd;
}

// Makes the run directory once: save/ and replay/ as the game expects, in
// memory where possible (a disk file system flushes every rewritten file).
inline void FuzzMakeRunDir() {
  if (!FuzzRunDir().empty()) return;
  char shm[] = "/dev/shm/korvane-fuzz-XXXXXX";
  char tmp[] = "/tmp/korvane-fuzz-XXXXXX";
  const char* dir = mkdtemp(shm);
  if (!dir) dir = mkdtemp(tmp);
  if (!dir) std::abort();
  FuzzRunDir() = dir;
  FuzzHomeFd() = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (FuzzHomeFd() < 0) std::abort();
  if (mkdir((FuzzRunDir() + "/save").c_str(), 0755) != 0 || mkdir((FuzzRunDir() + "/replay").c_str(), 0755) != 0)
    std::abort();
  static std::string removeCommand;
  removeCommand = "rm -rf '" + FuzzRunDir() + "'";
  std::atexit([] { (void)!system(removeCommand.c_str()); });
}

// Inside the run directory for one input, back where libFuzzer started at
// its end.
struct FuzzInRunDir {
  FuzzInRunDir() {
    FuzzMakeRunDir();
    if (chdir(FuzzRunDir().c_str()) != 0) std::abort();
  }
  ~FuzzInRunDir() {
    if (fchdir(FuzzHomeFd()) != 0) std::abort();
  }
};

// Crash files land where libFuzzer was started (or where -artifact_prefix
// says, taken from there): adds an absolute prefix to the arguments when
// none is given and makes a relative one absolute.
inline void FuzzFixArguments(int* argc, char*** argv) {
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) return;
  const std::string prefix = "-artifact_prefix=";
  bool given = false;
  for (int i = 0; i < *argc; ++i) {
    std::string a = (*argv)[i];
    if (a.rfind(prefix, 0) == 0) {
      given = true;
      if (a.size() > prefix.size() && a[prefix.size()] != '/') a = prefix + cwd + "/" + a.substr(prefix.size());
    }
    args.push_back(a);
  }
  if (!given) args.push_back(prefix + cwd + "/");
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(args.size());
  *argv = pointers.data();
}

// Seeds an empty corpus folder (the first argument that is a folder) with
// the given files, so a first run starts from real files of the kind.
inline void FuzzSeedCorpus(int argc, char** argv, const std::vector<std::string>& seeds) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') continue;
    struct stat st;
    if (stat(argv[i], &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    DIR* d = opendir(argv[i]);
    if (!d) return;
    int entries = 0;
    while (const dirent* e = readdir(d))
      if (e->d_name[0] != '.') ++entries;
    closedir(d);
    if (entries > 0) return;
    for (size_t n = 0; n < seeds.size(); ++n) {
      const std::string path = std::string(argv[i]) + "/seed-" + std::to_string(n);
      FILE* f = std::fopen(path.c_str(), "wb");
      if (!f) return;
      std::fwrite(seeds[n].data(), 1, seeds[n].size(), f);
      std::fclose(f);
    }
    return;
  }
}

// Marks the pictures as loaded, so no loader touches the platform, and
// gives every glyph a handle from its known range.
inline void FuzzFakeGraphs() {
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

// The set-up of the targets that work on the records alone.
inline void FuzzSetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  FuzzFakeGraphs();
}

inline void FuzzWriteFile(const char* path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path, "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

// Little-endian words as file bytes (for seeds).
inline std::string FuzzWords(std::initializer_list<int32_t> words) {
  std::string s;
  for (int32_t w : words)
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(static_cast<uint32_t>(w) >> (8 * i)));
  return s;
}

// Every target: crash files where libFuzzer was started.
#define KORVANE_FUZZ_INITIALIZE(seedExpression)                          \
  extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {         \
    FuzzFixArguments(argc, argv);                                        \
    FuzzSeedCorpus(*argc, *argv, seedExpression);                        \
    return 0;                                                            \
  }
