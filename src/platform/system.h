// What the operating system does differently, in small functions with one
// implementation per system (system_posix.cpp, system_windows.cpp; the build
// picks one). Linux and the browser share the POSIX one but for the waits
// (system_linux.cpp, system_web.cpp). Paths are UTF-8 on every system. File descriptors are the C
// library's; every file is opened in binary mode, so its bytes are the same
// on every system. Functions that fail leave the reason in errno.
#pragma once

#include <cstddef>

// What a path or an open file is.
enum SysKind { SYS_MISSING = 0, SYS_REGULAR = 1, SYS_FOLDER = 2, SYS_OTHER = 3 };

// The kind of what is at path (links followed), its size in *size when not
// null; -1 when it cannot be told (errno says why; ENOENT: SYS_MISSING).
int SysPathKind(const char* path, long long* size);
int SysFileKind(int fd, long long* size);

// An existing file opened for reading, without waiting (a FIFO does not
// block) and without becoming the controlling terminal; or -1.
int SysOpenRead(const char* path);
// One read or write, retried when interrupted: the count moved, or -1.
int SysRead(int fd, void* out, int count);
int SysWrite(int fd, const void* data, int count);
int SysClose(int fd);

// Files named inside an open folder, so a name always means the file in
// that folder whatever happens to the path meanwhile. A folder handle (the
// system's own, or a slot of this layer) is >= 0.
int SysOpenFolder(const char* path);
void SysCloseFolder(int folder);
// What a name in the folder (or a path) is, its own links not followed.
struct SysEntry {
  int Kind;   // SysKind
  int Link;   // 1 for a symbolic link (Kind then says nothing)
  int Own;    // 1 when the player owns it (on every file where there are no owners)
  int Mode;   // permission bits where the system has them, else 0600
  unsigned long long Volume, Index;  // the same file has the same pair
};
int SysEntryAt(int folder, const char* name, SysEntry* e);  // 0, or -1 with errno
int SysPathEntry(const char* path, SysEntry* e);
int SysOpenEntry(int fd, SysEntry* e);  // of an open file
// A link's target text: its length, or -1.
int SysLinkTargetAt(int folder, const char* name, char* out, int outBytes);
// An existing file (not through a link) for reading, without waiting, or
// for reading and writing; a new file of the player's alone. -1 with errno.
int SysOpenReadAt(int folder, const char* name);
int SysOpenReadWriteAt(int folder, const char* name);
int SysCreateAt(int folder, const char* name);
int SysSetMode(int fd, int mode);  // 0, or -1; where files have no modes, 0
int SysReplaceAt(int folder, const char* from, const char* to);
int SysRemoveAt(int folder, const char* name);
// Calls each(name, context) for every name in the folder.
void SysListFolder(int folder, void (*each)(const char* name, void* context), void* context);
long SysProcessId();
// Whether a process of that id runs (one of another user's counts).
bool SysProcessRunning(long pid);

// The file's bytes on the disk, then closed: 0, or -1.
int SysFlushAndClose(int fd);

// A folder readable by its owner alone where the system has owners: 0, or
// -1 (EEXIST when something is there already).
int SysMakeFolder(const char* path);
int SysEnterFolder(const char* path);
// A new folder of a name no one else uses: pattern ends in XXXXXX, which
// becomes the name's own letters. pattern, or nullptr.
char* SysMakeScratchFolder(char* pattern);
// The current folder: its length, or -1.
int SysCurrentFolder(char* out, int outBytes);
bool SysIsAbsolutePath(const char* path);
// The running program's folder: its length, or -1.
int SysProgramFolder(char* out, int outBytes);
// The player's home from the account (when the environment names none), and
// the system's folder for programs' own data (Windows: %APPDATA%); the
// length, or -1 where there is none.
int SysAccountHome(char* out, int outBytes);
int SysAppDataFolder(char* out, int outBytes);
// The value of an environment variable as UTF-8, or nullptr; setting it
// (nullptr: removing it).
const char* SysGetEnv(const char* name);
void SysSetEnv(const char* name, const char* value);
// Whether the locale the environment names is one the C library has and
// whose characters are UTF-8 (where the system's boxes take their fonts
// from it). The process's own locale is left as it was.
bool SysEnvironmentLocaleIsUtf8();
// 1 when the player's display language is Japanese, 0 when it is another,
// -1 where the system leaves it to the environment's locale variables.
int SysDisplayLanguageIsJapanese();

// The save folder's lock, held until released or until the process ends,
// however it ends. The key names the folder (another folder, another lock).
struct SysFolderKey {
  unsigned long long Volume, Index;
};
int SysFolderKeyOf(const char* path, SysFolderKey* key);  // 0, or -1 when no folder
// 0 locked (*held names the lock); 1 another process holds it; -1 it
// cannot be opened or locked.
int SysLockFolder(const char* path, long long* held);
void SysUnlockFolder(long long held);

// A regular file's bytes mapped read-only (the descriptor may be closed
// after); nullptr on failure.
const unsigned char* SysMapFile(int fd, size_t size);
void SysUnmapFile(const unsigned char* data, size_t size);
// The mapping's pages may go; reading them again brings them back from the file.
void SysForgetMappedPages(const unsigned char* data, size_t size);

// Whole pages for the allocator, zero when new; nullptr on failure.
size_t SysPageSize();
void* SysTakePages(size_t length);
void SysGivePages(void* base, size_t length);
// The usable size of a block from std::malloc.
size_t SysBlockSize(void* block);
// The C library allocator's tuning for a game whose big blocks come and go.
void SysTuneAllocator();

// The monotonic clock in microseconds from an arbitrary start, and a wait
// until it reads at least due (it does not return early).
void SysClockStartup();
long long SysMonotonicMicros();
void SysWaitUntilMicros(long long due);

// A shared library of the system's by its file name (searched where the
// system searches), kept loaded until the process ends; nullptr when it
// cannot be loaded. A function of it by name, or nullptr.
void* SysLoadLibrary(const char* name);
void* SysLibraryFunction(void* library, const char* name);

// Standard output and error written byte for byte (no line-end translation).
void SysBinaryOutput();

// Whether a graphics processor is there to draw with.
int SysHasGraphicsProcessor();

// Once the window system's library is loaded: when its connection to the
// display breaks (the display's server went away), line goes to standard
// error and the process ends at once with status, on whichever thread
// noticed. None of the program's own shut-down runs: it would talk to a
// display that no longer answers, or wait for threads that never get there.
// (A process the layer started for a question box ends with status and says
// nothing: the game's own process says it.) Where a window cannot lose its
// display under the program, nothing.
void SysEndOnDisplayLoss(const char* line, int status);

// Around a question box shown before the game's window opens (1 before it,
// 0 after): a request from outside to stop the program (SIGTERM, SIGINT)
// takes the box away and ends the process at once with status 0; after, the
// handling there was before is back. Where the system asks programs to stop
// otherwise, nothing.
void SysStopEndsQuestion(int on);
