/*
 * Swaps a name's leading "data/" for the one folder kept in a static buffer.
 */
#include "platform/data_path.h"

#include <cstdio>
#include <cstring>

namespace {
char DataFolder[1024];  // empty: the run folder's "data"
}

void SetDataFolder(const char* dir) {
  // A folder too long to store counts as unset, not cut short.
  if (!dir || std::strlen(dir) >= sizeof DataFolder) dir = "";
  std::snprintf(DataFolder, sizeof DataFolder, "%s", dir);
}

const char* DataFilePath(const char* path, char* buf, int size) {
  if (!path || DataFolder[0] == 0 || std::strncmp(path, "data/", 5) != 0) return path;
  const int n = std::snprintf(buf, static_cast<size_t>(size), "%s/%s", DataFolder, path + 5);
  // n excludes the terminator, so n == size has already lost a character.
  if (n < 0 || n >= size) return "";
  return buf;
}
