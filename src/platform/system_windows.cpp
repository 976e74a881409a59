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

// Older headers lack the flag (Windows 10 1803 and later honour it; others
// refuse it, and the plain timer serves).
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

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

// Open folders are slots here: a folder's path, each name joined to it.
constexpr int kFolderSlots = 8;
char Folders[kFolderSlots][kWidePath];
bool FolderUsed[kFolderSlots];

bool PathAt(int folder, const char* name, wchar_t* out) {
  if (folder < 0 || folder >= kFolderSlots || !FolderUsed[folder]) {
    errno = EBADF;
    return false;
  }
  char joined[kWidePath * 2];
  if (std::snprintf(joined, sizeof joined, "%s/%s", Folders[folder], name) >= static_cast<int>(sizeof joined)) {
    errno = ENAMETOOLONG;
    return false;
  }
  return Wide(joined, out);
}

bool EntryOfHandle(HANDLE h, SysEntry* e) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(h, &info)) {
    KeepError();
    return false;
  }
  const bool folder = info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
  e->Kind = folder ? SYS_FOLDER : SYS_REGULAR;
  e->Link = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? 1 : 0;
  e->Own = 1;
  e->Mode = folder ? 0700 : 0600;
  e->Volume = info.dwVolumeSerialNumber;
  e->Index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return true;
}

// The thing at a path itself (a link not followed).
int EntryOfPath(const wchar_t* w, SysEntry* e) {
  const HANDLE h = CreateFileW(w, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    KeepError();
    return -1;
  }
  const bool ok = EntryOfHandle(h, e);
  CloseHandle(h);
  return ok ? 0 : -1;
}

int OpenAt(int folder, const char* name, int flags) {
  wchar_t w[kWidePath];
  return PathAt(folder, name, w) ? _wopen(w, flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE) : -1;
}

HANDLE WaitTimer = nullptr;
long long CounterHz = 0;
}  // namespace

int SysOpenFolder(const char* path) {
  wchar_t w[kWidePath];
  SysEntry e;
  if (!Wide(path, w) || EntryOfPath(w, &e) != 0) return -1;
  if (e.Kind != SYS_FOLDER) {
    errno = ENOTDIR;
    return -1;
  }
  for (int i = 0; i < kFolderSlots; ++i)
    if (!FolderUsed[i] && std::snprintf(Folders[i], kWidePath, "%s", path) < kWidePath) {
      FolderUsed[i] = true;
      return i;
    }
  errno = EMFILE;
  return -1;
}

void SysCloseFolder(int folder) {
  if (folder >= 0 && folder < kFolderSlots) FolderUsed[folder] = false;
}

int SysEntryAt(int folder, const char* name, SysEntry* e) {
  wchar_t w[kWidePath];
  return PathAt(folder, name, w) ? EntryOfPath(w, e) : -1;
}

int SysPathEntry(const char* path, SysEntry* e) {
  wchar_t w[kWidePath];
  return Wide(path, w) ? EntryOfPath(w, e) : -1;
}

int SysOpenEntry(int fd, SysEntry* e) {
  const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  return h != INVALID_HANDLE_VALUE && EntryOfHandle(h, e) ? 0 : -1;
}

// Links are the rare exception here and are not followed.
int SysLinkTargetAt(int, const char*, char*, int) {
  errno = EINVAL;
  return -1;
}

int SysOpenReadAt(int folder, const char* name) { return OpenAt(folder, name, _O_RDONLY); }

int SysOpenReadWriteAt(int folder, const char* name) { return OpenAt(folder, name, _O_RDWR); }

int SysCreateAt(int folder, const char* name) { return OpenAt(folder, name, _O_WRONLY | _O_CREAT | _O_EXCL); }

int SysSetMode(int, int) { return 0; }

// rename would refuse an existing target here: MoveFileEx replaces it, and
// with write-through it returns once the move is on the disk.
int SysReplaceAt(int folder, const char* from, const char* to) {
  wchar_t wf[kWidePath], wt[kWidePath];
  if (!PathAt(folder, from, wf) || !PathAt(folder, to, wt)) return -1;
  if (MoveFileExW(wf, wt, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  KeepError();
  return -1;
}

int SysRemoveAt(int folder, const char* name) {
  wchar_t w[kWidePath];
  return PathAt(folder, name, w) ? _wunlink(w) : -1;
}

void SysListFolder(int folder, void (*each)(const char* name, void* context), void* context) {
  wchar_t w[kWidePath];
  if (!PathAt(folder, "*", w)) return;
  WIN32_FIND_DATAW found;
  const HANDLE h = FindFirstFileW(w, &found);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    char name[MAX_PATH * 3];
    if (WideCharToMultiByte(CP_UTF8, 0, found.cFileName, -1, name, sizeof name, nullptr, nullptr) > 0)
      each(name, context);
  } while (FindNextFileW(h, &found));
  FindClose(h);
}

long SysProcessId() { return static_cast<long>(GetCurrentProcessId()); }

bool SysProcessRunning(long pid) {
  if (pid <= 0) return false;
  const HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  if (!h) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD code = 0;
  const bool running = GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
  CloseHandle(h);
  return running;
}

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

int SysRead(int fd, void* out, int count) { return _read(fd, out, static_cast<unsigned>(count)); }

int SysWrite(int fd, const void* data, int count) { return _write(fd, data, static_cast<unsigned>(count)); }

int SysClose(int fd) { return _close(fd); }

int SysFlushAndClose(int fd) {
  const bool synced = _commit(fd) == 0;
  const bool closed = _close(fd) == 0;
  return synced && closed ? 0 : -1;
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

void SysSetEnv(const char* name, const char* value) {
  wchar_t wn[256], wv[kWidePath];
  if (!Wide(name, wn, 256) || (value && !Wide(value, wv))) return;
  _wputenv_s(wn, value ? wv : L"");
}

// The system's boxes draw any letters whatever the locale.
bool SysEnvironmentLocaleIsUtf8() { return true; }

// The language Windows shows its own menus and boxes in.
int SysDisplayLanguageIsJapanese() { return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? 1 : 0; }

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
int SysLockFolder(const char* path, long long* held) {
  *held = -1;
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
  *held = reinterpret_cast<intptr_t>(m);
  return 0;
}

void SysUnlockFolder(long long held) {
  if (held < 0) return;
  const HANDLE m = reinterpret_cast<HANDLE>(static_cast<intptr_t>(held));
  ReleaseMutex(m);
  CloseHandle(m);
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

void SysBinaryOutput() {
  std::fflush(stdout);
  std::fflush(stderr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

int SysHasGraphicsProcessor() { return 1; }

// The desktop outlives its windows, and Windows asks a program to end
// through its window's messages.
void SysEndOnDisplayLoss(const char*, int) {}
void SysStopEndsQuestion(int) {}

void* SysLoadLibrary(const char* name) {
  wchar_t w[kWidePath];
  return Wide(name, w) ? reinterpret_cast<void*>(LoadLibraryW(w)) : nullptr;
}

void* SysLibraryFunction(void* library, const char* name) {
  return library ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name)) : nullptr;
}
