// The save folder's lock: one on the folder itself and on the run folder
// that holds it, so no file is added to either. The locks belong to the open
// folders and go when the process ends, however it ends. A save folder the
// player may write but not list cannot be opened for a lock; the run folder
// around it still can, and every copy takes that one too, so two copies
// never both save whatever the save folder's mode.
#include "records/run_folder_lock.h"

#include <cstdio>

#include "platform/system.h"
#include "records/record_io.h"

namespace {
struct FolderClaim {
  long long Held[2];  // the save and run folders' locks while this copy holds them, else -1
  int Claimed;        // 1 once a folder was claimed (Key names it)
  int Allowed;        // the answer for that folder
  SysFolderKey Key;
};
FolderClaim Claim = {{-1, -1}, 0, 1, {0, 0}};
int NoSaveFolder = 0;
}  // namespace

void ReleaseSaveFolder() {
  for (long long held : Claim.Held) SysUnlockFolder(held);
  Claim = {{-1, -1}, 0, 1, {0, 0}};
}

void SetNoSaveFolder(int none) { NoSaveFolder = none ? 1 : 0; }
int HasSaveFolder() { return !NoSaveFolder; }

int SavingAllowed() {
  if (NoSaveFolder) return 0;
  SysFolderKey key;
  if (SysFolderKeyOf("save", &key) != 0) return 1;
  if (Claim.Claimed && Claim.Key.Volume == key.Volume && Claim.Key.Index == key.Index) return Claim.Allowed;

  ReleaseSaveFolder();
  Claim.Claimed = 1;
  Claim.Key = key;
  const int save = SysLockFolder("save", &Claim.Held[0]);
  const int run = save == 1 ? 1 : SysLockFolder(".", &Claim.Held[1]);
  if (save == 1 || run == 1) {
    Claim.Allowed = 0;
    std::fprintf(stderr, "Korvane: another copy of the game is running in this folder; this one will not save.\n");
  } else if (save != 0 && run != 0) {
    Claim.Allowed = 0;
    std::fprintf(stderr, "Korvane: the save folder cannot be locked against another copy of the game; "
                         "this one will not save.\n");
  }
  if (!Claim.Allowed) {
    ReleaseSaveFolder();
    Claim = {{-1, -1}, 1, 0, key};
    return 0;
  }
  RemoveStaleTemporaries("save");
  RemoveStaleTemporaries("replay");
  return 1;
}
