// The system functions on Windows (see system.h). Every path is UTF-8 and
// goes to the wide calls, so folders with any letters work; every file is
// opened in binary mode.
#include "platform/system.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <malloc.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {
constexpr int kWidePath = 1024;

// path as UTF-16 in out; false (errno ENAMETOOLONG) when it does not fit.
bool Wide(const char* path, wchar_t* out, int outChars = kWidePath) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, path, -1, out, outChars);
  if (n <= 0) errno = ENAMETOOLONG;
  return n > 0;
}

// A wide string as UTF-8 with '/' between folders: its length, or -1.
int Narrow(const wchar_t* text, char* out, int outBytes) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, out, outBytes, nullptr, nullptr);
  if (n <= 0) return -1;
  for (char* c = out; *c; ++c)
    if (*c == '\\') *c = '/';
  return n - 1;
}

int KindOf(unsigned short mode) {
  if ((mode & _S_IFMT) == _S_IFREG) return SYS_REGULAR;
  if ((mode & _S_IFMT) == _S_IFDIR) return SYS_FOLDER;
  return SYS_OTHER;
}

// Windows' error as errno, for the callers' messages and checks.
void KeepError() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: errno = ENOENT; break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: errno = EACCES; break;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS: errno = EEXIST; break;
    default: errno = EIO; break;
  }
}

HANDLE LockedFolder = nullptr;  // the save folder's named mutex while it is held
HANDLE WaitTimer = nullptr;
long long CounterHz = 0;
}  // namespace

int SysPathKind(const char* path, long long* size) {
  wchar_t w[kWidePath];
  if (!Wide(path, w)) return -1;
  struct _stat64 st;
  if (_wstat64(w, &st) != 0) return errno == ENOENT ? SYS_MISSING : -1;
  if (size) *size = st.st_size;
  return KindOf(st.st_mode);
}

int SysFileKind(int fd, long long* size) {
  struct _stat64 st;
  if (_fstat64(fd, &st) != 0) return -1;
  if (size) *size = st.st_size;
  return KindOf(st.st_mode);
}

int SysOpenRead(const char* path) {
  wchar_t w[kWidePath];
  return Wide(path, w) ? _wopen(w, _O_RDONLY | _O_BINARY | _O_NOINHERIT) : -1;
}

int SysOpenWriteExisting(const char* path) {
  wchar_t w[kWidePath];
  return Wide(path, w) ? _wopen(w, _O_WRONLY | _O_BINARY | _O_NOINHERIT) : -1;
}

int SysRead(int fd, void* out, int count) { return _read(fd, out, static_cast<unsigned>(count)); }

int SysWrite(int fd, const void* data, int count) { return _write(fd, data, static_cast<unsigned>(count)); }

int SysClose(int fd) { return _close(fd); }

// Links are the rare exception here; a write lands at the path itself.
bool SysFollowLinks(const char* path, char* out, int outBytes) {
  return std::snprintf(out, outBytes, "%s", path) < outBytes;
}

int SysCreateBeside(const char* target, char* tmp, int tmpBytes) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (std::snprintf(tmp, tmpBytes, "%s.%lu-%u.tmp", target, GetCurrentProcessId(), counter++) >= tmpBytes)
      return -1;
    wchar_t w[kWidePath];
    if (!Wide(tmp, w)) return -1;
    const int fd = _wopen(w, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Files have no owner and mode to carry over here (the old file was
// already found writable).
bool SysTakeOwnerAndMode(int, const char*) { return true; }

int SysFlushAndClose(int fd) {
  const bool synced = _commit(fd) == 0;
  const bool closed = _close(fd) == 0;
  return synced && closed ? 0 : -1;
}

// rename would refuse an existing target here: MoveFileEx replaces it, and
// with write-through it returns once the move is on the disk.
int SysReplaceFile(const char* from, const char* to) {
  wchar_t wf[kWidePath], wt[kWidePath];
  if (!Wide(from, wf) || !Wide(to, wt)) return -1;
  if (MoveFileExW(wf, wt, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  KeepError();
  return -1;
}

int SysRemoveFile(const char* path) {
  wchar_t w[kWidePath];
  return Wide(path, w) ? _wunlink(w) : -1;
}

int SysMakeFolder(const char* path) {
  wchar_t w[kWidePath];
  return Wide(path, w) ? _wmkdir(w) : -1;
}

int SysEnterFolder(const char* path) {
  wchar_t w[kWidePath];
  return Wide(path, w) ? _wchdir(w) : -1;
}

char* SysMakeScratchFolder(char* pattern) {
  const size_t n = std::strlen(pattern);
  if (n < 6 || std::strcmp(pattern + n - 6, "XXXXXX") != 0) return nullptr;
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned long long seed = GetTickCount64() ^ (static_cast<unsigned long long>(GetCurrentProcessId()) << 20);
  for (int attempt = 0; attempt < 100; ++attempt) {
    for (size_t i = n - 6; i < n; ++i) {
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      pattern[i] = kLetters[(seed >> 33) % 36];
    }
    if (SysMakeFolder(pattern) == 0) return pattern;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

int SysCurrentFolder(char* out, int outBytes) {
  wchar_t w[kWidePath];
  if (!_wgetcwd(w, kWidePath)) return -1;
  return Narrow(w, out, outBytes);
}

bool SysIsAbsolutePath(const char* path) {
  if (!path || !path[0]) return false;
  const bool drive = ((path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z') && path[1] == ':' &&
                     (path[2] == '/' || path[2] == '\\');
  const bool share = (path[0] == '/' || path[0] == '\\') && (path[1] == '/' || path[1] == '\\');
  return drive || share;
}

int SysProgramFolder(char* out, int outBytes) {
  wchar_t w[kWidePath];
  const DWORD n = GetModuleFileNameW(nullptr, w, kWidePath);
  if (n == 0 || n >= static_cast<DWORD>(kWidePath)) return -1;
  wchar_t* slash = std::wcsrchr(w, L'\\');
  if (!slash) return -1;
  *slash = 0;
  return Narrow(w, out, outBytes);
}

int SysAccountHome(char* out, int outBytes) {
  const char* profile = SysGetEnv("USERPROFILE");
  if (!profile || !profile[0]) return -1;
  const int n = std::snprintf(out, outBytes, "%s", profile);
  return n < outBytes ? n : -1;
}

int SysAppDataFolder(char* out, int outBytes) {
  const wchar_t* w = _wgetenv(L"APPDATA");
  if (!w || !w[0]) return -1;
  return Narrow(w, out, outBytes);
}

// A few values may be in use at once (a caller reads two in one statement).
const char* SysGetEnv(const char* name) {
  static char values[4][kWidePath * 3];
  static int next = 0;
  wchar_t wn[256];
  if (!Wide(name, wn, 256)) return nullptr;
  const wchar_t* w = _wgetenv(wn);
  if (!w) return nullptr;
  char* out = values[next];
  next = (next + 1) % 4;
  if (WideCharToMultiByte(CP_UTF8, 0, w, -1, out, kWidePath * 3, nullptr, nullptr) <= 0) return nullptr;
  return out;
}

int SysFolderKeyOf(const char* path, SysFolderKey* key) {
  wchar_t w[kWidePath];
  if (!Wide(path, w)) return -1;
  const HANDLE h = CreateFileW(w, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return -1;
  BY_HANDLE_FILE_INFORMATION info;
  const bool ok = GetFileInformationByHandle(h, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  CloseHandle(h);
  if (!ok) return -1;
  key->Volume = info.dwVolumeSerialNumber;
  key->Index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return 0;
}

// A named mutex for the folder, by its volume and its index there (the
// same folder by any path): the system lets it go when the process ends.
int SysLockFolder(const char* path) {
  SysUnlockFolder();
  SysFolderKey key;
  if (SysFolderKeyOf(path, &key) != 0) return -1;
  wchar_t name[96];
  std::swprintf(name, 96, L"Local\\Korvane-save-%llx-%llx", key.Volume, key.Index);
  const HANDLE m = CreateMutexW(nullptr, TRUE, name);
  if (!m) return -1;
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(m);
    return 1;
  }
  LockedFolder = m;
  return 0;
}

void SysUnlockFolder() {
  if (LockedFolder) {
    ReleaseMutex(LockedFolder);
    CloseHandle(LockedFolder);
  }
  LockedFolder = nullptr;
}

const unsigned char* SysMapFile(int fd, size_t size) {
  const HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  const HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
  if (!mapping) return nullptr;
  void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, size);
  CloseHandle(mapping);  // the view keeps the mapping
  return static_cast<const unsigned char*>(view);
}

void SysUnmapFile(const unsigned char* data, size_t) { UnmapViewOfFile(data); }

// Out of the working set; the file still holds every byte.
void SysForgetMappedPages(const unsigned char* data, size_t size) {
  VirtualUnlock(const_cast<unsigned char*>(data), size);
}

size_t SysPageSize() {
  static size_t page = 0;
  if (!page) {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    page = info.dwPageSize;
  }
  return page;
}

void* SysTakePages(size_t length) { return VirtualAlloc(nullptr, length, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE); }

void SysGivePages(void* base, size_t) { VirtualFree(base, 0, MEM_RELEASE); }

size_t SysBlockSize(void* block) { return _msize(block); }

void SysTuneAllocator() {}

void SysClockStartup() {
  LARGE_INTEGER hz;
  QueryPerformanceFrequency(&hz);
  CounterHz = hz.QuadPart;
  // The system's timer ticks every millisecond while the game runs.
  timeBeginPeriod(1);
  if (!WaitTimer) WaitTimer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
  if (!WaitTimer) WaitTimer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

long long SysMonotonicMicros() {
  if (!CounterHz) {
    LARGE_INTEGER hz;
    QueryPerformanceFrequency(&hz);
    CounterHz = hz.QuadPart;
  }
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart / CounterHz * 1000000LL + now.QuadPart % CounterHz * 1000000LL / CounterHz;
}

// The timer sleeps to just before the deadline (it may wake up to a
// millisecond late), and the last stretch is spent yielding, so the wait
// ends on time and never before it.
void SysWaitUntilMicros(long long due) {
  constexpr long long kSpinMicros = 1500;
  long long left = due - SysMonotonicMicros();
  if (left > kSpinMicros && WaitTimer) {
    LARGE_INTEGER in;
    in.QuadPart = -(left - kSpinMicros) * 10;  // relative, in 100 ns
    if (SetWaitableTimer(WaitTimer, &in, 0, nullptr, nullptr, FALSE)) WaitForSingleObject(WaitTimer, INFINITE);
  } else if (left > kSpinMicros) {
    Sleep(static_cast<DWORD>((left - kSpinMicros) / 1000));
  }
  while (SysMonotonicMicros() < due) SwitchToThread();
}

void SysBinaryStdout() {
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
}

int SysHasGraphicsProcessor() { return 1; }
