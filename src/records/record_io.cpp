#include "records/record_io.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system.h"
#include "records/run_folder_lock.h"

namespace {
// Bytes are moved through this buffer in pieces, so no record needs a heap copy.
constexpr int kChunk = 4096;
constexpr int kPathBytes = 1024;
constexpr int kMaxLinks = 16;

// Reads until count bytes or the end of the file; -1 on a read error.
int ReadFully(int fd, uint8_t* out, int count) {
  int total = 0;
  while (total < count) {
    const int n = SysRead(fd, out + total, count - total);
    if (n == 0) break;
    if (n < 0) return -1;
    total += n;
  }
  return total;
}

bool WriteFully(int fd, const uint8_t* data, int count) {
  int done = 0;
  while (done < count) {
    const int n = SysWrite(fd, data + done, count - done);
    if (n < 0) return false;
    done += n;
  }
  return true;
}

// A record file's folder, open only to name files in it (a folder the
// player may write but not list will do), and the file's name in it.
struct RecordPlace {
  int Folder;  // -1 when the folder cannot be had
  char Name[kPathBytes];
};

int OpenPlace(const char* path, RecordPlace* place) {
  place->Folder = -1;
  const char* slash = std::strrchr(path, '/');
  char folder[kPathBytes];
  if (slash) {
    const int length = static_cast<int>(slash - path);
    if (length >= kPathBytes) return RECORD_UNREADABLE;
    std::memcpy(folder, path, static_cast<size_t>(length));
    folder[length] = '\0';
    if (length == 0) std::snprintf(folder, sizeof folder, "/");
  } else {
    std::snprintf(folder, sizeof folder, ".");
  }
  const char* name = slash ? slash + 1 : path;
  if (!name[0] || std::snprintf(place->Name, sizeof place->Name, "%s", name) >= kPathBytes) return RECORD_UNREADABLE;
  place->Folder = SysOpenFolder(folder);
  if (place->Folder < 0) return (errno == ENOENT || errno == ENOTDIR) ? RECORD_MISSING : RECORD_UNREADABLE;
  return 0;
}

void ClosePlace(RecordPlace* place) {
  SysCloseFolder(place->Folder);
  place->Folder = -1;
}

// Follows the name's links while they stay in the folder (a target that is
// a plain name there), leaving place->Name at the file they end on. 0 with
// *e filled for something there, RECORD_MISSING when nothing is (a new file
// may be made under the name), RECORD_FOREIGN for a link out of the folder,
// a loop, or a file of another user, RECORD_UNREADABLE otherwise.
int ResolveInFolder(RecordPlace* place, SysEntry* e) {
  for (int depth = 0; depth <= kMaxLinks; ++depth) {
    if (SysEntryAt(place->Folder, place->Name, e) != 0) return errno == ENOENT ? RECORD_MISSING : RECORD_UNREADABLE;
    if (!e->Link) return e->Own ? 0 : RECORD_FOREIGN;
    char target[kPathBytes];
    const int n = SysLinkTargetAt(place->Folder, place->Name, target, sizeof target);
    if (n <= 0) return RECORD_UNREADABLE;
    if (std::strchr(target, '/') || std::strcmp(target, ".") == 0 || std::strcmp(target, "..") == 0)
      return RECORD_FOREIGN;
    std::memcpy(place->Name, target, static_cast<size_t>(n) + 1);
  }
  return RECORD_FOREIGN;
}

bool SameFile(const SysEntry& a, const SysEntry& b) { return a.Volume == b.Volume && a.Index == b.Index; }

// A fresh file beside the target, of a name no other writer uses (the
// process id and a count); its descriptor, or -1.
int CreateTemporary(const RecordPlace& place, char* tmp) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (std::snprintf(tmp, kPathBytes + 32, "%s.%ld-%u.tmp", place.Name, SysProcessId(), counter++) >= kPathBytes + 32)
      return -1;
    const int fd = SysCreateAt(place.Folder, tmp);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// "<name>.dat.<pid>-<count>.tmp", as CreateTemporary makes them; the pid.
long TemporaryWriter(const char* name) {
  const size_t length = std::strlen(name);
  if (length < 4 || std::strcmp(name + length - 4, ".tmp") != 0) return -1;
  size_t end = length - 4, i = end;
  while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
  if (i == end || i == 0 || name[i - 1] != '-') return -1;
  end = i - 1;
  i = end;
  while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
  if (i == end || end - i > 9 || i < 6 || name[i - 1] != '.' || std::strncmp(name + i - 5, ".dat", 4) != 0) return -1;
  return std::strtol(name + i, nullptr, 10);
}


}  // namespace

void EncodeWordsLE(const int32_t* words, int wordCount, uint8_t* out) {
  for (int i = 0; i < wordCount; ++i) {
    const uint32_t v = static_cast<uint32_t>(words[i]);
    out[4 * i + 0] = static_cast<uint8_t>(v);
    out[4 * i + 1] = static_cast<uint8_t>(v >> 8);
    out[4 * i + 2] = static_cast<uint8_t>(v >> 16);
    out[4 * i + 3] = static_cast<uint8_t>(v >> 24);
  }
}

// Decodes byteCount bytes; a last partial word replaces only its low bytes,
// as a block read over the record in memory would.
void DecodeWordsLE(const uint8_t* in, int byteCount, int32_t* words) {
  for (int b = 0; b < byteCount; ++b) {
    uint32_t v = static_cast<uint32_t>(words[b / 4]);
    const int shift = 8 * (b % 4);
    v = (v & ~(0xFFu << shift)) | (static_cast<uint32_t>(in[b]) << shift);
    words[b / 4] = static_cast<int32_t>(v);
  }
}

int ReadRecordFile(const char* path, int32_t* words, int wordCount, uint8_t* tail, int tailBytes) {
  const int headBytes = wordCount * 4;
  if (headBytes > kChunk) return RECORD_UNREADABLE;  // every record's word part is small
  if (!HasSaveFolder()) return RECORD_MISSING;
  RecordPlace place;
  const int opened = OpenPlace(path, &place);
  if (opened != 0) return opened;
  SysEntry found;
  const int state = ResolveInFolder(&place, &found);
  if (state != 0 || found.Kind != SYS_REGULAR) {
    ClosePlace(&place);
    return state != 0 ? state : RECORD_UNREADABLE;
  }
  // Without waiting: opening a FIFO for reading would block until a writer came.
  const int fd = SysOpenReadAt(place.Folder, place.Name);
  const int why = errno;
  ClosePlace(&place);
  if (fd < 0) return why == ENOENT ? RECORD_MISSING : RECORD_UNREADABLE;
  SysEntry st;
  if (SysOpenEntry(fd, &st) != 0 || st.Kind != SYS_REGULAR || !SameFile(st, found)) {
    SysClose(fd);
    return RECORD_UNREADABLE;
  }
  uint8_t buf[kChunk];
  int total = ReadFully(fd, buf, headBytes);
  if (total >= 0) DecodeWordsLE(buf, total, words);
  if (total == headBytes && tail && tailBytes > 0) {
    const int more = ReadFully(fd, tail, tailBytes);
    total = more < 0 ? -1 : total + more;
  }
  SysClose(fd);
  return total < 0 ? RECORD_UNREADABLE : total;
}

int WriteRecordFile(const char* path, const int32_t* words, int wordCount, const uint8_t* tail, int tailBytes) {
  if (!SavingAllowed()) return -1;
  RecordPlace place;
  if (OpenPlace(path, &place) != 0) return -1;
  SysEntry old;
  const int state = ResolveInFolder(&place, &old);
  const bool exists = state == 0;
  int mode = 0600;
  if (state != 0 && state != RECORD_MISSING) {
    ClosePlace(&place);
    return -1;
  }
  if (exists) {
    // Only a regular file the player may both read and write is replaced;
    // the rename alone would need no permission on the file itself.
    const int probe = old.Kind == SYS_REGULAR ? SysOpenReadWriteAt(place.Folder, place.Name) : -1;
    SysEntry st;
    const bool usable = probe >= 0 && SysOpenEntry(probe, &st) == 0 && SameFile(st, old);
    if (probe >= 0) SysClose(probe);
    if (!usable) {
      ClosePlace(&place);
      return -1;
    }
    mode = old.Mode & 0755;
  }

  char tmp[kPathBytes + 32];
  const int fd = CreateTemporary(place, tmp);
  if (fd < 0) {
    ClosePlace(&place);
    return -1;
  }
  // The mode asked for at creation passed through the umask.
  bool ok = SysSetMode(fd, mode) == 0;
  uint8_t buf[kChunk];
  for (int i = 0; i < wordCount && ok; i += kChunk / 4) {
    int n = wordCount - i;
    if (n > kChunk / 4) n = kChunk / 4;
    EncodeWordsLE(words + i, n, buf);
    ok = WriteFully(fd, buf, 4 * n);
  }
  if (ok && tail && tailBytes > 0) ok = WriteFully(fd, tail, tailBytes);
  // On the disk before the rename, so a crash of the machine cannot leave
  // the new name pointing at data that was never written.
  if (SysFlushAndClose(fd) != 0) ok = false;
  // The rename replaces whatever is at the name by then (a link put there
  // meanwhile included) and never writes through it.
  if (!ok || SysReplaceAt(place.Folder, tmp, place.Name) != 0) {
    SysRemoveAt(place.Folder, tmp);
    ClosePlace(&place);
    return -1;
  }
  ClosePlace(&place);
  return 0;
}

void RemoveStaleTemporaries(const char* folder) {
  SysEntry self;
  if (SysPathEntry(folder, &self) != 0 || self.Link || self.Kind != SYS_FOLDER) return;
  const int dir = SysOpenFolder(folder);
  if (dir < 0) return;
  struct Listing {
    int Folder;
    static void Each(const char* name, void* context) {
      const int at = static_cast<Listing*>(context)->Folder;
      const long pid = TemporaryWriter(name);
      if (pid <= 0 || pid == SysProcessId() || SysProcessRunning(pid)) return;
      SysEntry e;
      if (SysEntryAt(at, name, &e) != 0 || e.Link || e.Kind != SYS_REGULAR || !e.Own) return;
      SysRemoveAt(at, name);
    }
  } listing{dir};
  SysListFolder(dir, Listing::Each, &listing);
  SysCloseFolder(dir);
}
