// The system functions on Linux (see system.h).
#include "platform/system.h"

#include <dirent.h>

#include <langinfo.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/renderer_choice.h"

namespace {
int KindOf(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return SYS_REGULAR;
  if (S_ISDIR(st.st_mode)) return SYS_FOLDER;
  return SYS_OTHER;
}

void FillEntry(const struct stat& st, SysEntry* e) {
  e->Kind = KindOf(st);
  e->Link = S_ISLNK(st.st_mode) ? 1 : 0;
  e->Own = st.st_uid == geteuid();
  e->Mode = static_cast<int>(st.st_mode & 07777);
  e->Volume = st.st_dev;
  e->Index = st.st_ino;
}
}  // namespace

int SysOpenFolder(const char* path) { return open(path, O_PATH | O_DIRECTORY | O_CLOEXEC); }

void SysCloseFolder(int folder) {
  if (folder >= 0) close(folder);
}

int SysEntryAt(int folder, const char* name, SysEntry* e) {
  struct stat st;
  if (fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return -1;
  FillEntry(st, e);
  return 0;
}

int SysPathEntry(const char* path, SysEntry* e) {
  struct stat st;
  if (lstat(path, &st) != 0) return -1;
  FillEntry(st, e);
  return 0;
}

int SysOpenEntry(int fd, SysEntry* e) {
  struct stat st;
  if (fstat(fd, &st) != 0) return -1;
  FillEntry(st, e);
  return 0;
}

int SysLinkTargetAt(int folder, const char* name, char* out, int outBytes) {
  const ssize_t n = readlinkat(folder, name, out, static_cast<size_t>(outBytes) - 1);
  if (n <= 0) return -1;
  out[n] = '\0';
  return static_cast<int>(n);
}

int SysOpenReadAt(int folder, const char* name) {
  return openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
}

int SysOpenReadWriteAt(int folder, const char* name) {
  return openat(folder, name, O_RDWR | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
}

int SysCreateAt(int folder, const char* name) {
  return openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

int SysSetMode(int fd, int mode) { return fchmod(fd, static_cast<mode_t>(mode)); }

int SysReplaceAt(int folder, const char* from, const char* to) { return renameat(folder, from, folder, to); }

int SysRemoveAt(int folder, const char* name) { return unlinkat(folder, name, 0); }

void SysListFolder(int folder, void (*each)(const char* name, void* context), void* context) {
  const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  DIR* dir = fdopendir(fd);
  if (!dir) {
    close(fd);
    return;
  }
  while (const dirent* e = readdir(dir)) each(e->d_name, context);
  closedir(dir);
}

long SysProcessId() { return static_cast<long>(getpid()); }

bool SysProcessRunning(long pid) { return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

int SysPathKind(const char* path, long long* size) {
  struct stat st;
  if (stat(path, &st) != 0) return errno == ENOENT ? SYS_MISSING : -1;
  if (size) *size = st.st_size;
  return KindOf(st);
}

int SysFileKind(int fd, long long* size) {
  struct stat st;
  if (fstat(fd, &st) != 0) return -1;
  if (size) *size = st.st_size;
  return KindOf(st);
}

int SysOpenRead(const char* path) { return open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); }

int SysRead(int fd, void* out, int count) {
  for (;;) {
    const ssize_t n = read(fd, out, static_cast<size_t>(count));
    if (n >= 0 || errno != EINTR) return static_cast<int>(n);
  }
}

int SysWrite(int fd, const void* data, int count) {
  for (;;) {
    const ssize_t n = write(fd, data, static_cast<size_t>(count));
    if (n >= 0 || errno != EINTR) return static_cast<int>(n);
  }
}

int SysClose(int fd) { return close(fd); }

int SysFlushAndClose(int fd) {
  const bool synced = fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  return synced && closed ? 0 : -1;
}

int SysMakeFolder(const char* path) { return mkdir(path, 0700); }

int SysEnterFolder(const char* path) { return chdir(path); }

bool SysIsAbsolutePath(const char* path) { return path && path[0] == '/'; }

int SysProgramFolder(char* out, int outBytes) {
  const ssize_t n = readlink("/proc/self/exe", out, static_cast<size_t>(outBytes) - 1);
  if (n <= 0) return -1;
  out[n] = 0;
  char* slash = std::strrchr(out, '/');
  if (!slash) return -1;
  *(slash == out ? slash + 1 : slash) = 0;
  return static_cast<int>(std::strlen(out));
}

int SysAccountHome(char* out, int outBytes) {
  const passwd* pw = getpwuid(getuid());
  if (!pw || !pw->pw_dir || !pw->pw_dir[0]) return -1;
  const int n = std::snprintf(out, outBytes, "%s", pw->pw_dir);
  return n < outBytes ? n : -1;
}

int SysAppDataFolder(char*, int) { return -1; }

const char* SysGetEnv(const char* name) { return std::getenv(name); }

void SysSetEnv(const char* name, const char* value) {
  if (value) setenv(name, value, 1);
  else unsetenv(name);
}

bool SysEnvironmentLocaleIsUtf8() {
  const char* now = std::setlocale(LC_ALL, nullptr);
  const std::string saved = now ? now : "C";
  const bool utf8 = std::setlocale(LC_ALL, "") != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  std::setlocale(LC_ALL, saved.c_str());
  return utf8;
}

int SysDisplayLanguageIsJapanese() { return -1; }

int SysFolderKeyOf(const char* path, SysFolderKey* key) {
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISDIR(st.st_mode)) return -1;
  key->Volume = st.st_dev;
  key->Index = st.st_ino;
  return 0;
}

// flock on the folder itself, so no file is added to it; the lock belongs
// to the open folder and goes when the process ends.
int SysLockFolder(const char* path, long long* held) {
  *held = -1;
  const int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int r;
  do r = flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r == 0) {
    *held = fd;
    return 0;
  }
  const int why = errno;
  close(fd);
  return why == EWOULDBLOCK ? 1 : -1;
}

void SysUnlockFolder(long long held) {
  if (held >= 0) close(static_cast<int>(held));
}

const unsigned char* SysMapFile(int fd, size_t size) {
  void* p = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  return p == MAP_FAILED ? nullptr : static_cast<const unsigned char*>(p);
}

void SysUnmapFile(const unsigned char* data, size_t size) { munmap(const_cast<unsigned char*>(data), size); }

// A private read-only mapping of an unchanged file: dropping its pages loses
// nothing, the next read faults them in from the file again.
void SysForgetMappedPages(const unsigned char* data, size_t size) {
  madvise(const_cast<unsigned char*>(data), size, MADV_DONTNEED);
}

size_t SysPageSize() {
  static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return page;
}

void* SysTakePages(size_t length) {
  void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return base == MAP_FAILED ? nullptr : base;
}

void SysGivePages(void* base, size_t length) { munmap(base, length); }

size_t SysBlockSize(void* block) { return malloc_usable_size(block); }

// Pictures' pixels and files are large blocks that come and go with the
// stages: each gets its own mapping and goes back to the system when freed.
// (The allocator's default raises this threshold after such a free, after
// which freed pictures stayed resident: 15-25 MiB more at the peak.)
void SysTuneAllocator() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

long long SysMonotonicMicros() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000LL + now.tv_nsec / 1000;
}

int HasGpuRenderNode(const char* folder) {
  DIR* dir = folder ? opendir(folder) : nullptr;
  if (!dir) return 0;
  int found = 0;
  while (const dirent* entry = readdir(dir)) {
    if (std::strncmp(entry->d_name, "renderD", 7) != 0) continue;
    char path[512];
    std::snprintf(path, sizeof path, "%s/%s", folder, entry->d_name);
    if (access(path, R_OK | W_OK) == 0) {
      found = 1;
      break;
    }
  }
  closedir(dir);
  return found;
}

int SysHasGraphicsProcessor() { return HasGpuRenderNode("/dev/dri"); }

char* SysMakeScratchFolder(char* pattern) { return mkdtemp(pattern); }

int SysCurrentFolder(char* out, int outBytes) {
  if (!getcwd(out, static_cast<size_t>(outBytes))) return -1;
  return static_cast<int>(std::strlen(out));
}

void SysBinaryOutput() {}
