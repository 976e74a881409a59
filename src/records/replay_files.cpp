// Reading and writing replay slot files. The file is the record's 42
// little-endian words followed by the six stages' input bytes.
#include "records/replay_files.h"

#include <cstddef>
#include <cstdio>

#include "records/record_io.h"
#include "records/replay_record.h"

namespace {
constexpr int kMagic = 99;
constexpr int kHeadWords = 42;

// The record in memory is the file's layout: words in file order, no
// padding, the input area last.
static_assert(offsetof(ReplayFile, Name) == 4);
static_assert(offsetof(ReplayFile, FinalScore) == 24);
static_assert(offsetof(ReplayFile, Seed) == 28);
static_assert(offsetof(ReplayFile, StageSelect) == 32);
static_assert(offsetof(ReplayFile, AllCleared) == 36);
static_assert(offsetof(ReplayFile, StartX) == 40);
static_assert(offsetof(ReplayFile, StartY) == 64);
static_assert(offsetof(ReplayFile, FirstStage) == 88);
static_assert(offsetof(ReplayFile, LastStage) == 92);
static_assert(offsetof(ReplayFile, ShipsAtStage) == 96);
static_assert(offsetof(ReplayFile, ScoreAtStage) == 120);
static_assert(offsetof(ReplayFile, ExtendsAtStage) == 144);
static_assert(offsetof(ReplayFile, Input) == kHeadWords * 4);
static_assert(sizeof(ReplayFile) == REPLAY_FILE_BYTES);

int32_t* HeadWords() { return reinterpret_cast<int32_t*>(&Replay); }
}  // namespace

void ReplaySlotPath(int slot, char* out, int size) {
  if (size <= 0) return;
  out[0] = '\0';
  if (slot < 0 || slot >= REPLAY_SLOTS) return;
  std::snprintf(out, static_cast<size_t>(size), "replay/replay_%02d.dat", slot + 1);
}

int LoadReplay(int slot) {
  if (slot < 0 || slot >= REPLAY_SLOTS) return -1;
  char path[64];
  ReplaySlotPath(slot, path, sizeof path);
  Replay.Magic = 1;
  const int n = ReadRecordFile(path, HeadWords(), kHeadWords, &Replay.Input[0][0], sizeof Replay.Input);
  // Fewer than four bytes would only patch the low bytes of Magic.
  if (n < 4 || Replay.Magic != kMagic) {
    Replay.Magic = 1;
    return (n == RECORD_UNREADABLE || n == RECORD_FOREIGN) ? REPLAY_SLOT_NOT_OURS : -1;
  }
  return 0;
}

int WriteReplayFile(int slot) {
  if (slot < 0 || slot >= REPLAY_SLOTS) return -1;
  // A slot file the player cannot read may be a replay of theirs: the
  // writer leaves it alone, as it leaves links out of the folder and other
  // users' files.
  char path[64];
  ReplaySlotPath(slot, path, sizeof path);
  return WriteRecordFile(path, HeadWords(), kHeadWords, &Replay.Input[0][0], sizeof Replay.Input);
}
