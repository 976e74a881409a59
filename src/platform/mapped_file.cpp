// Mapping data files read-only (see mapped_file.h).
#include "platform/mapped_file.h"

#include <cerrno>
#include <cstring>

#include "platform/system.h"

int MapDataFile(const char* path, size_t maxBytes, MappedFile* out, const char** why) {
  out->Data = nullptr;
  out->Size = 0;
  *why = nullptr;
  // Only a regular file: opening a FIFO would wait, and a device never ends.
  // Checked before opening for that reason, and again on what was opened.
  const int kind = SysPathKind(path, nullptr);
  if (kind < 0 || kind == SYS_MISSING) {
    *why = strerror(errno);
    return -1;
  }
  if (kind != SYS_REGULAR) {
    *why = "not a regular file";
    return -1;
  }
  const int fd = SysOpenRead(path);
  if (fd < 0) {
    *why = strerror(errno);
    return -1;
  }
  int result = -1;
  long long size = 0;
  if (SysFileKind(fd, &size) != SYS_REGULAR) {
    *why = "not a regular file";
  } else if ((unsigned long long)size > maxBytes) {
    *why = "file too large";
  } else if (size == 0) {
    *why = "empty file";
  } else {
    if (const unsigned char* p = SysMapFile(fd, (size_t)size)) {
      out->Data = p;
      out->Size = (size_t)size;
      result = 0;
    } else {
      *why = strerror(errno);
    }
  }
  SysClose(fd);  // the mapping keeps the file
  return result;
}

void UnmapDataFile(MappedFile* file) {
  if (file->Data) SysUnmapFile(file->Data, file->Size);
  file->Data = nullptr;
  file->Size = 0;
}

void ForgetReadPages(const MappedFile& file) {
  if (file.Data) SysForgetMappedPages(file.Data, file.Size);
}
