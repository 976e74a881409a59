// The save folder's lock: flock on the folder itself, so no file is added
// to it. The lock belongs to the open folder and goes when the process ends,
// however it ends.
#include "records/run_folder_lock.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct FolderClaim {
  int Fd;        // the open save folder while this copy holds it, else -1
  int Claimed;   // 1 once a folder was claimed (Device, Inode name it)
  int Allowed;   // the answer for that folder
  dev_t Device;
  ino_t Inode;
};
FolderClaim Claim = {-1, 0, 1, 0, 0};
}  // namespace

void ReleaseSaveFolder() {
  if (Claim.Fd >= 0) close(Claim.Fd);
  Claim = {-1, 0, 1, 0, 0};
}

int SavingAllowed() {
  struct stat st;
  if (stat("save", &st) != 0 || !S_ISDIR(st.st_mode)) return 1;
  if (Claim.Claimed && Claim.Device == st.st_dev && Claim.Inode == st.st_ino) return Claim.Allowed;

  ReleaseSaveFolder();
  Claim.Claimed = 1;
  Claim.Device = st.st_dev;
  Claim.Inode = st.st_ino;
  const int fd = open("save", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Claim.Allowed;  // a folder this copy cannot open stays unlocked
  int r;
  do r = flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r == 0) {
    Claim.Fd = fd;
    return Claim.Allowed;
  }
  const int why = errno;
  close(fd);
  if (why == EWOULDBLOCK) {
    Claim.Allowed = 0;
    std::fprintf(stderr, "Korvane: another copy of the game is running in this folder; this one will not save.\n");
  }
  return Claim.Allowed;
}
