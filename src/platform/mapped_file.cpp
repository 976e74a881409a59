// Mapping data files read-only (see mapped_file.h).
#include "platform/mapped_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

int MapDataFile(const char* path, size_t maxBytes, MappedFile* out, const char** why) {
  out->Data = nullptr;
  out->Size = 0;
  *why = nullptr;
  // Only a regular file: opening a FIFO would wait, and a device never ends.
  // Checked before opening for that reason, and again on what was opened.
  struct stat st;
  if (stat(path, &st) != 0) {
    *why = strerror(errno);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    *why = "not a regular file";
    return -1;
  }
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *why = strerror(errno);
    return -1;
  }
  int result = -1;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *why = "not a regular file";
  } else if ((unsigned long long)st.st_size > maxBytes) {
    *why = "file too large";
  } else if (st.st_size == 0) {
    *why = "empty file";
  } else {
    void* p = mmap(nullptr, (size_t)st.st_size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (p != MAP_FAILED) {
      out->Data = static_cast<const unsigned char*>(p);
      out->Size = (size_t)st.st_size;
      result = 0;
    } else {
      *why = strerror(errno);
    }
  }
  close(fd);  // the mapping keeps the file
  return result;
}

void UnmapDataFile(MappedFile* file) {
  if (file->Data) munmap(const_cast<unsigned char*>(file->Data), file->Size);
  file->Data = nullptr;
  file->Size = 0;
}

void ForgetReadPages(const MappedFile& file) {
  // A private read-only mapping of an unchanged file: dropping its pages
  // loses nothing, the next read faults them in from the file again.
  if (file.Data) madvise(const_cast<unsigned char*>(file.Data), file.Size, MADV_DONTNEED);
}
