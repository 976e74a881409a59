// The save path from arbitrary bytes: what stands where each save file
// goes (nothing, a file with the input's bytes, a link to one in the save
// folder, a link out of the folder to one or to nothing, a FIFO, a folder),
// the records the game holds, then the exit's writes and a replay slot's.
// Whatever was there: a regular file that could be read is replaced whole
// by the record and reads back as it, a link in the folder is written
// through, a link out of it and anything else is left as it was, and no
// temporary file stays behind.
#include <cerrno>

#include "frontend/sound.h"
#include "fuzz_common.h"
#include "records/input.h"
#include "records/replay_files.h"
#include "records/replay_record.h"
#include "records/save_files.h"

namespace {
enum Place { NOTHING, FILE_, LINK, OUT_LINK, DANGLING_LINK, FIFO, FOLDER, PLACES };

const char* const kNames[3] = {"screen.dat", "score.dat", "config.dat"};
const int kBytes[3] = {12, 148, 24};

// Empties a folder of files, links, FIFOs and empty folders.
void Empty(const char* dir) {
  DIR* d = opendir(dir);
  if (!d) return;
  while (const dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    const std::string path = std::string(dir) + "/" + e->d_name;
    if (unlink(path.c_str()) != 0 && rmdir(path.c_str()) != 0) std::abort();
  }
  closedir(d);
}

void Clean() {
  Empty("save");
  Empty("replay");
  mkdir("elsewhere", 0755);
  Empty("elsewhere");
}

// Sets up one file's place; returns the path its bytes end up in, or "".
std::string Lay(int file, int place, const uint8_t* bytes, size_t size) {
  const std::string path = std::string("save/") + kNames[file];
  const std::string target = std::string("elsewhere/") + kNames[file];
  const std::string own = std::string("own-") + kNames[file];
  switch (place) {
    case FILE_: FuzzWriteFile(path.c_str(), bytes, size); return path;
    case LINK:
      FuzzWriteFile(("save/" + own).c_str(), bytes, size);
      if (symlink(own.c_str(), path.c_str()) != 0) std::abort();
      return "save/" + own;
    case OUT_LINK:
      FuzzWriteFile(target.c_str(), bytes, size);
      if (symlink(("../" + target).c_str(), path.c_str()) != 0) std::abort();
      return target;
    case DANGLING_LINK:
      if (symlink(("../" + target).c_str(), path.c_str()) != 0) std::abort();
      return target;
    case FIFO: if (mkfifo(path.c_str(), 0644) != 0) std::abort(); return "";
    case FOLDER: if (mkdir(path.c_str(), 0755) != 0) std::abort(); return "";
    default: return path;
  }
}

std::string ReadAll(const std::string& path) {
  std::string s;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return s;
  char buf[512];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  std::fclose(f);
  return s;
}

int CountEntries(const char* dir) {
  DIR* d = opendir(dir);
  int n = 0;
  while (const dirent* e = readdir(d))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) ++n;
  closedir(d);
  return n;
}
}  // namespace

KORVANE_FUZZ_INITIALIZE((std::vector<std::string>{
    std::string("\x11\x22", 2) + FuzzWords({99, 1, 0, 99, 1, 2, 3}),
    std::string("\x45\x03", 2) + FuzzWords({99, 16, 128, 50, 50, 1}),
}))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  FuzzSetUpOnce();
  FuzzInRunDir inRunDir;
  Clean();
  const int places[3] = {data[0] % PLACES, (data[0] / PLACES) % PLACES, data[1] % PLACES};
  const uint8_t* body = data + 2;
  const size_t bodySize = size - 2;
  std::string lands[3];
  for (int i = 0; i < 3; ++i) lands[i] = Lay(i, places[i], body, bodySize);

  LoadScreenFile();
  LoadScoreFile();
  LoadConfigFile();
  // The game's copies: the loaded values, changed by the input's tail.
  UnlockedStages = ScoreFile.UnlockedStages ^ (data[1] >> 4);
  InputState.ShotMask = ConfigFile.ShotMask;
  InputState.PauseMask = ConfigFile.PauseMask;
  MusicVolume = ConfigFile.MusicVolume;
  EffectVolume = bodySize > 0 ? body[bodySize - 1] : 50;
  SaveScreenFile();
  SaveScoreFile();
  SaveConfigFile();

  const void* records[3] = {&ScreenFile, &ScoreFile, &ConfigFile};
  int entries = 3;
  for (int i = 0; i < 3; ++i) {
    const std::string path = std::string("save/") + kNames[i];
    struct stat st;
    switch (places[i]) {
      case NOTHING:
      case FILE_:
      case LINK: {
        const std::string written = ReadAll(lands[i]);
        FUZZ_CHECK(written.size() == static_cast<size_t>(kBytes[i]));
        FUZZ_CHECK(std::memcmp(written.data(), records[i], written.size()) == 0);
        if (places[i] == LINK) {
          FUZZ_CHECK(lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode));
          ++entries;
        }
        break;
      }
      case OUT_LINK:
        FUZZ_CHECK(ReadAll(lands[i]) == std::string(reinterpret_cast<const char*>(body), bodySize));
        FUZZ_CHECK(lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode));
        break;
      case DANGLING_LINK:
        FUZZ_CHECK(lstat(lands[i].c_str(), &st) != 0);
        FUZZ_CHECK(lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode));
        break;
      case FIFO: FUZZ_CHECK(lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)); break;
      case FOLDER: FUZZ_CHECK(lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)); break;
    }
  }
  FUZZ_CHECK(CountEntries("save") == entries);

  // Read back: the same records.
  const ScreenFileRecord screen = ScreenFile;
  const ScoreFileRecord score = ScoreFile;
  const ConfigFileRecord config = ConfigFile;
  LoadScreenFile();
  LoadScoreFile();
  LoadConfigFile();
  if (places[0] <= LINK) FUZZ_CHECK(std::memcmp(&screen, &ScreenFile, sizeof screen) == 0);
  if (places[1] <= LINK) FUZZ_CHECK(std::memcmp(&score, &ScoreFile, sizeof score) == 0);
  if (places[2] <= LINK) FUZZ_CHECK(std::memcmp(&config, &ConfigFile, sizeof config) == 0);

  // A replay slot with the input's bytes as its head.
  std::memset(&Replay, 0, sizeof Replay);
  std::memcpy(&Replay, body, bodySize < 168 ? bodySize : 168);
  Replay.Magic = 99;
  const ReplayFile written = Replay;
  FUZZ_CHECK(WriteReplayFile(data[1] % REPLAY_SLOTS) == 0);
  std::memset(&Replay, 0, sizeof Replay);
  FUZZ_CHECK(LoadReplay(data[1] % REPLAY_SLOTS) == 0);
  FUZZ_CHECK(std::memcmp(&written, &Replay, sizeof Replay) == 0);
  FUZZ_CHECK(CountEntries("replay") == 1);
  return 0;
}
