// The save folder's lock: flock on the folder itself and on the run folder
// that holds it, so no file is added to either. The locks belong to the open
// folders and go when the process ends, however it ends. A save folder the
// player may write but not list cannot be opened for a lock; the run folder
// around it still can, and every copy takes that one too, so two copies
// never both save whatever the save folder's mode.
#include "records/run_folder_lock.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "records/record_io.h"

namespace {
struct FolderClaim {
  int Fd[2];     // the open save and run folders while this copy holds them, else -1
  int Claimed;   // 1 once a folder was claimed (Device, Inode name it)
  int Allowed;   // the answer for that folder
  dev_t Device;
  ino_t Inode;
};
FolderClaim Claim = {{-1, -1}, 0, 1, 0, 0};
int NoSaveFolder = 0;

// 0 locked, 1 held by another copy, -1 not lockable (cannot be opened).
int LockFolder(const char* path, int* fd) {
  *fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (*fd < 0) return -1;
  int r;
  do r = flock(*fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r == 0) return 0;
  const int why = errno;
  close(*fd);
  *fd = -1;
  return why == EWOULDBLOCK ? 1 : -1;
}
}  // namespace

void ReleaseSaveFolder() {
  for (int fd : Claim.Fd)
    if (fd >= 0) close(fd);
  Claim = {{-1, -1}, 0, 1, 0, 0};
}

void SetNoSaveFolder(int none) { NoSaveFolder = none ? 1 : 0; }
int HasSaveFolder() { return !NoSaveFolder; }

int SavingAllowed() {
  if (NoSaveFolder) return 0;
  struct stat st;
  if (stat("save", &st) != 0 || !S_ISDIR(st.st_mode)) return 1;
  if (Claim.Claimed && Claim.Device == st.st_dev && Claim.Inode == st.st_ino) return Claim.Allowed;

  ReleaseSaveFolder();
  Claim.Claimed = 1;
  Claim.Device = st.st_dev;
  Claim.Inode = st.st_ino;
  const int save = LockFolder("save", &Claim.Fd[0]);
  const int run = save == 1 ? 1 : LockFolder(".", &Claim.Fd[1]);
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
    Claim = {{-1, -1}, 1, 0, st.st_dev, st.st_ino};
    return 0;
  }
  RemoveStaleTemporaries("save");
  RemoveStaleTemporaries("replay");
  return 1;
}
