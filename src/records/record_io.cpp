#include "records/record_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const ssize_t n = read(fd, out + total, static_cast<size_t>(count - total));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    total += static_cast<int>(n);
  }
  return total;
}

bool WriteFully(int fd, const uint8_t* data, int count) {
  int done = 0;
  while (done < count) {
    const ssize_t n = write(fd, data + done, static_cast<size_t>(count - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<int>(n);
  }
  return true;
}

// The file a write lands in: the path with its symbolic links followed, a
// relative link from the folder it lies in. The last target need not exist
// (a new file is made there). False for a loop or a path that is too long.
bool FollowLinks(const char* path, char* out) {
  if (std::snprintf(out, kPathBytes, "%s", path) >= kPathBytes) return false;
  for (int depth = 0; depth <= kMaxLinks; ++depth) {
    struct stat st;
    if (lstat(out, &st) != 0) return errno == ENOENT;
    if (!S_ISLNK(st.st_mode)) return true;
    char target[kPathBytes];
    const ssize_t n = readlink(out, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = '\0';
    if (target[0] == '/') {
      std::memcpy(out, target, static_cast<size_t>(n) + 1);
      continue;
    }
    char* slash = std::strrchr(out, '/');
    const int dirLength = slash ? static_cast<int>(slash - out) + 1 : 0;
    if (dirLength + n >= kPathBytes) return false;
    std::memcpy(out + dirLength, target, static_cast<size_t>(n) + 1);
  }
  return false;
}

// A fresh file beside the target, of a name no other writer uses; its
// descriptor, or -1.
int CreateTemporary(const char* target, char* tmp) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (std::snprintf(tmp, kPathBytes + 32, "%s.%ld-%u.tmp", target, static_cast<long>(getpid()), counter++) >=
        kPathBytes + 32)
      return -1;
    const int fd = open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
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
  // Without waiting: opening a FIFO for reading would block until a writer came.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? RECORD_MISSING : RECORD_UNREADABLE;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return RECORD_UNREADABLE;
  }
  uint8_t buf[kChunk];
  int total = ReadFully(fd, buf, headBytes);
  if (total >= 0) DecodeWordsLE(buf, total, words);
  if (total == headBytes && tail && tailBytes > 0) {
    const int more = ReadFully(fd, tail, tailBytes);
    total = more < 0 ? -1 : total + more;
  }
  close(fd);
  return total < 0 ? RECORD_UNREADABLE : total;
}

int WriteRecordFile(const char* path, const int32_t* words, int wordCount, const uint8_t* tail, int tailBytes) {
  if (!SavingAllowed()) return -1;
  char target[kPathBytes];
  if (!FollowLinks(path, target)) return -1;

  // Only a regular file the game may open for writing is replaced; the
  // rename alone would need no permission on the file itself.
  struct stat old;
  const bool exists = stat(target, &old) == 0;
  if (!exists && errno != ENOENT) return -1;
  if (exists) {
    if (!S_ISREG(old.st_mode)) return -1;
    const int probe = open(target, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe < 0) return -1;
    close(probe);
  }

  char tmp[kPathBytes + 32];
  const int fd = CreateTemporary(target, tmp);
  if (fd < 0) return -1;
  bool ok = true;
  if (exists) {
    // The new file takes the old one's owner where that is allowed, and its mode.
    if (old.st_uid != geteuid() || old.st_gid != getegid()) (void)!fchown(fd, old.st_uid, old.st_gid);
    ok = fchmod(fd, old.st_mode & 07777) == 0;
  }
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
  if (ok && fsync(fd) != 0) ok = false;
  if (close(fd) != 0) ok = false;
  if (!ok || std::rename(tmp, target) != 0) {
    unlink(tmp);
    return -1;
  }
  return 0;
}
