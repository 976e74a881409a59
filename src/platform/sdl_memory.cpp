// SDL's memory (see sdl_memory.h). Every block carries a 16-byte header
// saying how it was made: a small one by the C library, a big one as whole
// pages of its own (as the C library itself does for big blocks), so that
// freeing a big block can keep its pages in the store instead of giving them
// back at once.
#include "platform/sdl_memory.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/system.h"

namespace {

constexpr size_t kHeader = 16;
constexpr size_t kBigBlock = 128 << 10;     // smaller blocks: the C library's
constexpr size_t kFitSlack = 64 << 10;      // a stored block serves a request this much smaller
constexpr size_t kPreparedLimit = 32u << 20;  // pages touched ahead of their textures, at most
constexpr size_t kFreedLimit = 4u << 20;      // pages of freed blocks kept for the next, at most
constexpr size_t kSdlPadding = 256;         // SDL's alignment padding around a texture's pixels
constexpr unsigned kStoreFlips = 120;       // an unused stored block is given back after this
constexpr int kStoreSlots = 64;
constexpr uint64_t kSmall = 0x536d616c6c426c6bULL, kBig = 0x4269675061676573ULL;

struct Header {
  uint64_t Kind;
  uint64_t Length;  // big blocks: the pages mapped, header included; small: 0
};
static_assert(sizeof(Header) == kHeader, "a block's header keeps the C library's 16-byte alignment");

struct StoredBlock {
  void* Base;  // nullptr: a free slot
  size_t Length;
  unsigned Since;  // the trim count when it came into the store
  int Prepared;    // touched ahead for a texture (else a freed block's)
};

std::mutex StoreLock;
StoredBlock Store[kStoreSlots];
size_t StoredBytes = 0, PreparedBytes = 0;
unsigned Trims = 0;
bool Installed = false;
thread_local size_t FreshBytes = 0;  // pages mapped new by SDL's requests on this thread

size_t PageSize() { return SysPageSize(); }

size_t PagesFor(size_t bytes) { return (bytes + PageSize() - 1) / PageSize() * PageSize(); }

// Lock held: the slot leaves the store (its pages are the caller's).
void Forget(StoredBlock& b) {
  StoredBytes -= b.Length;
  if (b.Prepared) PreparedBytes -= b.Length;
  b = StoredBlock{};
}

bool Fits(const StoredBlock& b, size_t length) {
  return b.Base && b.Length >= length && b.Length <= length + kFitSlack;
}

// A stored block of at least length bytes, and not much more; nullptr if none.
void* TakeStored(size_t length, size_t* got) {
  std::lock_guard<std::mutex> hold(StoreLock);
  int best = -1;
  for (int i = 0; i < kStoreSlots; ++i) {
    const StoredBlock& b = Store[i];
    if (Fits(b, length) && (best < 0 || b.Length < Store[best].Length))
      best = i;
  }
  if (best < 0) return nullptr;
  void* base = Store[best].Base;
  *got = Store[best].Length;
  Forget(Store[best]);
  return base;
}

// Keeps the pages if there is room, else gives them back.
void StoreOrUnmap(void* base, size_t length, int prepared) {
  {
    std::lock_guard<std::mutex> hold(StoreLock);
    const bool room = prepared ? PreparedBytes + length <= kPreparedLimit
                               : StoredBytes - PreparedBytes + length <= kFreedLimit;
    if (room)
      for (StoredBlock& b : Store)
        if (!b.Base) {
          b = StoredBlock{base, length, Trims, prepared};
          StoredBytes += length;
          if (prepared) PreparedBytes += length;
          return;
        }
  }
  SysGivePages(base, length);
}

void* Wrap(void* base, uint64_t kind, size_t length) {
  Header* h = static_cast<Header*>(base);
  h->Kind = kind;
  h->Length = length;
  return static_cast<char*>(base) + kHeader;
}

Header* HeaderOf(void* p) { return reinterpret_cast<Header*>(static_cast<char*>(p) - kHeader); }

// fresh: the pages are new (so already zero); stored ones are not.
void* AllocateBig(size_t size, bool* fresh) {
  const size_t length = PagesFor(size + kHeader);
  size_t got = 0;
  void* base = TakeStored(length, &got);
  *fresh = base == nullptr;
  if (!base) {
    got = length;
    base = SysTakePages(length);
    if (!base) return nullptr;
    FreshBytes += length;
  }
  return Wrap(base, kBig, got);
}

void* Allocate(size_t size) {
  if (size >= kBigBlock) {
    bool fresh = false;
    return AllocateBig(size, &fresh);
  }
  void* base = std::malloc(size + kHeader);
  return base ? Wrap(base, kSmall, 0) : nullptr;
}

void* SdlMalloc(size_t size) { return Allocate(size ? size : 1); }

void* SdlCalloc(size_t count, size_t size) {
  if (size && count > (SIZE_MAX - kHeader) / size) return nullptr;
  const size_t bytes = count * size != 0 ? count * size : 1;
  if (bytes >= kBigBlock) {
    bool fresh = false;
    void* p = AllocateBig(bytes, &fresh);
    if (p && !fresh) std::memset(p, 0, bytes);
    return p;
  }
  void* base = std::calloc(1, bytes + kHeader);
  return base ? Wrap(base, kSmall, 0) : nullptr;
}

void SdlFree(void* p) {
  if (!p) return;
  Header* h = HeaderOf(p);
  if (h->Kind == kBig) {
    const size_t length = h->Length;
    StoreOrUnmap(h, length, 0);
  } else {
    std::free(h);
  }
}

void* SdlRealloc(void* p, size_t size) {
  if (!p) return SdlMalloc(size);
  if (size == 0) size = 1;
  Header* h = HeaderOf(p);
  if (h->Kind == kSmall && size < kBigBlock) {
    void* base = std::realloc(h, size + kHeader);
    return base ? static_cast<char*>(base) + kHeader : nullptr;
  }
  const size_t old = (h->Kind == kBig ? h->Length : SysBlockSize(h)) - kHeader;
  void* q = Allocate(size);
  if (!q) return nullptr;
  std::memcpy(q, p, old < size ? old : size);
  SdlFree(p);
  return q;
}

}  // namespace

void InstallSdlMemory() {
  if (Installed) return;
  Installed = true;
  // Only while SDL has nothing of its own yet: a block made by one
  // allocator must be freed by the same one.
  if (SDL_GetNumAllocations() == 0) SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree);
}

void PrepareTextureMemory(size_t bytes, int count) {
  SDL_malloc_func current = nullptr;
  SDL_GetMemoryFunctions(&current, nullptr, nullptr, nullptr);
  if (current != SdlMalloc) return;
  const size_t length = PagesFor(bytes + kSdlPadding + kHeader);
  {
    // Blocks already stored that fit (a dropped texture's of the same size)
    // serve first.
    std::lock_guard<std::mutex> hold(StoreLock);
    for (const StoredBlock& b : Store)
      if (Fits(b, length)) --count;
  }
  for (int i = 0; i < count; ++i) {
    {
      std::lock_guard<std::mutex> hold(StoreLock);
      if (PreparedBytes + length > kPreparedLimit) return;
    }
    void* base = SysTakePages(length);
    if (!base) return;
    // One write a page brings each page in here, not on the game's thread.
    for (size_t at = 0; at < length; at += PageSize()) static_cast<volatile char*>(base)[at] = 0;
    StoreOrUnmap(base, length, 1);
  }
}

void TrimTextureMemory() {
  std::lock_guard<std::mutex> hold(StoreLock);
  ++Trims;
  for (StoredBlock& b : Store)
    if (b.Base && Trims - b.Since > kStoreFlips / 30) {
      SysGivePages(b.Base, b.Length);
      Forget(b);
    }
}

void EmptyTextureMemoryStore() {
  std::lock_guard<std::mutex> hold(StoreLock);
  for (StoredBlock& b : Store)
    if (b.Base) SysGivePages(b.Base, b.Length);
  for (StoredBlock& b : Store) b = StoredBlock{};
  StoredBytes = 0;
  PreparedBytes = 0;
}

size_t FreshSdlMemoryHere() { return FreshBytes; }

size_t StoredTextureMemory() {
  std::lock_guard<std::mutex> hold(StoreLock);
  return StoredBytes;
}

namespace {
// Before main, so before any SDL call: SDL's memory is routed here from its
// first allocation.
const bool RoutedAtStart = (InstallSdlMemory(), true);
}  // namespace
