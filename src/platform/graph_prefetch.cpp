// Pictures decoded ahead of their first draw. The game names the pictures
// it is about to need (the next stage's background sheets while the current
// stage's clear runs); a worker thread decodes each into a buffer of its
// own, and the flips that follow copy those pixels into the picture's
// texture a slice at a time, so no single frame pays for a big sheet.
//
// A sheet decoded cell by cell (DecodeGraphByCell: the stage backgrounds)
// is asked for a cell at a time: the job is then the one tile that holds
// the cell, decoded from the file's top down to the tile's last row with
// only its columns kept, into a buffer of the tile's size.
//
// The worker never touches the renderer: creating and filling textures stay
// on the game's thread. The worker's buffer is allocated when it starts a
// picture and freed once the texture holds the pixels: whole pictures at
// stage changes, which the game asks for; during a stage's play only a
// background tile's, one at a time as the scroll comes to it. The worker
// decodes faster than the flips copy, so it starts a picture only while the
// pixels waiting for their textures stay within kPrefetchWaitingLimit with
// it (or none wait): a stage's many hints never sit decoded all at once
// beside the textures being filled.
//
// A picture drawn before its prefetch is done is finished at that draw (the
// worker is waited for, or the decode done there as without a prefetch), so
// what is drawn never depends on the worker's timing. A prefetched picture is
// held until its first draw (or a minute without one): the idle drop leaves
// it alone until then.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <new>

#include "platform/graph_tables.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/platform_internal.h"
#include "platform/sdl_memory.h"
#include "platform/texture_storage.h"

namespace {

constexpr int kMaxJobs = 16;
constexpr size_t kUploadBytesPerFlip = 1u << 20;  // about 0.2 ms of copying

enum JobState { JOB_FREE, JOB_QUEUED, JOB_DECODING, JOB_DECODED };

struct PrefetchJob {
  int State;
  int Index;       // texture slot: a sheet, a picture, or a ByCell sheet's tile
  unsigned Order;  // queue order
  int Cancelled;   // released while decoding: dropped when done
  // Input, copied from the slot when queued (the worker reads no slot).
  const unsigned char* File;
  size_t FileSize;
  int X, Y;  // the top left in the file of what is decoded (a tile's)
  int Width, Height, Opaque;
  Uint32 OpaqueFormat;
  int TileWidth, TileHeight;  // the sheet's first tile (the last row and column may be narrower)
  int Prefault;               // the renderer keeps textures in SDL's memory: touch their pages here
  // Output of the worker.
  unsigned char* Pixels;  // malloc'd by the worker
  Uint32 Format;
  int Found, Ok;
  size_t Held;  // counted in WaitingBytes from the decode's start until cleared
  // The game's thread: the tile being filled (its number in the sheet),
  // its texture until it is full, and the rows copied into it.
  int Tile;
  SDL_Texture* Texture;
  int RowsCopied;
};

PrefetchJob Jobs[kMaxJobs];
unsigned NextOrder = 0;
// The worker's lock and signals live in storage that is never torn down: a
// process that ends by exit() while the worker waits (a library ending it on
// a lost display, say) would otherwise wait for ever in the signals'
// destructors for a waiter that no one wakes.
struct WorkerSync {
  std::mutex Lock;
  std::condition_variable Wake;  // to the worker: a job, room for one, or the end
  std::condition_variable Done;  // to the game's thread: a job decoded
};
alignas(WorkerSync) unsigned char WorkerSyncBytes[sizeof(WorkerSync)];
WorkerSync& Sync = *new (WorkerSyncBytes) WorkerSync;
std::mutex& Lock = Sync.Lock;
std::condition_variable& Wake = Sync.Wake;
std::condition_variable& Done = Sync.Done;
SDL_Thread* Worker = nullptr;  // an SDL thread: a process ending without DxLib_End is not an error
bool WorkerStop = false;
Uint32 WorkerRow[4096];  // the worker's own row of decoded pixels
// Decoded pixels (and the texture pages prepared for them) not yet copied
// into textures: a job counts from its decode's start until it is cleared.
std::atomic<size_t> WaitingBytes{0};

// The worker's bytes a pixel: known opaque at 16 bits, 2; otherwise 4 (a
// picture not yet known to be opaque is decoded at 32 bits and packed
// afterwards).
size_t DecodedPixelBytes(const PrefetchJob& j) {
  return j.Opaque == 1 && j.OpaqueFormat == SDL_PIXELFORMAT_RGB565 ? 2 : 4;
}

// What a job holds from its decode to its last slice's upload.
size_t JobBytes(const PrefetchJob& j) {
  return static_cast<size_t>(j.Width) * j.Height * DecodedPixelBytes(j) * (j.Prefault ? 2 : 1);
}

bool RoomFor(const PrefetchJob& j) {
  const size_t waiting = WaitingBytes.load();
  return waiting == 0 || waiting + JobBytes(j) <= static_cast<size_t>(kPrefetchWaitingLimit);
}

PrefetchJob* NextQueued() {
  PrefetchJob* best = nullptr;
  for (PrefetchJob& j : Jobs)
    if (j.State == JOB_QUEUED && (!best || j.Order < best->Order)) best = &j;
  return best;
}

// The pages of the textures the game's thread is about to make for a
// decoded sheet, one block a tile, brought into memory on the worker. A
// sheet's tiles have at most four sizes: the whole ones, and a narrower last
// column, a shorter last row, and the corner of both.
void PrepareTilePages(const PrefetchJob& in, int bytesPerPixel) {
  const int lastW = in.Width % in.TileWidth, lastH = in.Height % in.TileHeight;
  const int across = in.Width / in.TileWidth, down = in.Height / in.TileHeight;
  const int widths[2] = {in.TileWidth, lastW}, heights[2] = {in.TileHeight, lastH};
  const int columns[2] = {across, lastW ? 1 : 0}, rows[2] = {down, lastH ? 1 : 0};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      const size_t pitch = (static_cast<size_t>(widths[i]) * bytesPerPixel + 3) / 4 * 4;
      if (columns[i] * rows[j] > 0) PrepareTextureMemory(pitch * heights[j], columns[i] * rows[j]);
    }
}

// Decodes a queued job with room for it (the lock held on entry and on
// return, let go during the decode).
void DecodeJob(PrefetchJob* job, std::unique_lock<std::mutex>& hold) {
  job->State = JOB_DECODING;
  job->Held = JobBytes(*job);
  WaitingBytes += job->Held;
  const PrefetchJob in = *job;
  hold.unlock();
  unsigned char* pixels =
      static_cast<unsigned char*>(std::malloc(static_cast<size_t>(in.Width) * in.Height * DecodedPixelBytes(in)));
  Uint32 format = 0;
  int found = 0;
  const int ok = pixels && DecodePicturePixels(in.File, in.FileSize, in.X, in.Y, in.Width, in.Height, in.Opaque,
                                               in.OpaqueFormat, WorkerRow, pixels, &format, &found) == 0;
  if (ok && in.Prefault) PrepareTilePages(in, SDL_BYTESPERPIXEL(format));
  hold.lock();
  job->Pixels = pixels;
  job->Format = format;
  job->Found = found;
  job->Ok = ok;
  job->State = JOB_DECODED;
  Done.notify_all();
}

int WorkerLoop(void*) {
  // Decoding ahead is background work: on a machine with few cores the
  // frame thread, waking for its present, must not wait behind it.
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
  std::unique_lock<std::mutex> hold(Lock);
  for (;;) {
    PrefetchJob* job = nullptr;
    Wake.wait(hold, [&] { return WorkerStop || (job = NextQueued()) != nullptr; });
    if (WorkerStop) return 0;
    if (!RoomFor(*job)) {
      // Woken when a picture's upload ends; the timeout covers a wake that
      // came between the test and the wait (the flips clear jobs unlocked).
      Wake.wait_for(hold, std::chrono::milliseconds(4));
      continue;
    }
    DecodeJob(job, hold);
  }
}

// Where no thread can be made (a browser page without them), the hints
// stay queued and the frame loop decodes them on the game's thread in the
// time left between frames (DecodeAheadUntil).
bool NoWorker = false;

PrefetchJob* FindJob(int index) {
  for (PrefetchJob& j : Jobs)
    if (j.State != JOB_FREE && j.Index == index && !j.Cancelled) return &j;
  return nullptr;
}

// The game's thread, lock held or the job decoded: frees what it holds.
void ClearJob(PrefetchJob& j) {
  std::free(j.Pixels);
  if (j.Held) {
    WaitingBytes -= j.Held;
    Wake.notify_one();  // room for the worker's next picture
  }
  if (j.Texture) SDL_DestroyTexture(j.Texture);
  j = PrefetchJob{};
}

// Copies up to budget bytes of a decoded job's rows into the texture of its
// current tile (made at the tile's first slice); a full tile goes to its
// slot at once and can be drawn, the next flip goes on with the next tile.
// Returns the bytes copied, and the tile's bytes once more when its
// texture was made here (SDL clears a new texture's memory, which costs
// about what copying it does). Lock not needed: a decoded job is the game
// thread's.
size_t CopySlice(PrefetchJob& j, size_t budget) {
  const int sheet = j.Index;
  TextureSlot& s = Textures[sheet];
  if (!j.Ok) {
    ClearJob(j);  // the first draw decodes it again and finds the fault
    return 0;
  }
  const int tileIndex = FirstTile(sheet) + j.Tile;
  TextureSlot& tile = Textures[tileIndex];
  const int bytes = SDL_BYTESPERPIXEL(j.Format);
  const int pitch = j.Width * bytes, tileRow = tile.Width * bytes;
  size_t made = 0;
  if (!j.Texture) {
    j.Texture = MakePictureTexture(j.Format, tile.Width, tile.Height);
    if (!j.Texture) {
      ClearJob(j);
      return 0;
    }
    made = static_cast<size_t>(tileRow) * tile.Height;
    budget = made >= budget ? 0 : budget - made;
    const bool cover = j.Format == SDL_PIXELFORMAT_ARGB8888;  // a texture with alpha
    StartCoverScan(tileIndex, cover ? tile.Width : 0, cover ? tile.Height : 0);
  }
  int rows = static_cast<int>(budget / static_cast<size_t>(tileRow));
  if (rows < 1) rows = 1;
  if (rows > tile.Height - j.RowsCopied) rows = tile.Height - j.RowsCopied;
  const SDL_Rect area = {0, j.RowsCopied, tile.Width, rows};
  const unsigned char* from =
      j.Pixels + static_cast<size_t>(tile.TileY - j.Y + j.RowsCopied) * pitch + (tile.TileX - j.X) * bytes;
  if (SDL_UpdateTexture(j.Texture, &area, from, pitch) != 0) {
    EndCoverScan(tileIndex, 0);
    ClearJob(j);
    return 0;
  }
  if (j.Format == SDL_PIXELFORMAT_ARGB8888)
    ScanCoverRows(tileIndex, reinterpret_cast<const Uint32*>(from), j.Width, j.RowsCopied, rows);
  j.RowsCopied += rows;
  if (j.RowsCopied == tile.Height) {
    EndCoverScan(tileIndex, 1);
    if (j.Tile == 0) {  // the sheet (or the one tile) is in use from its first tile on
      if (!s.Checked) {
        s.Checked = 1;
        SetSheetAlpha(sheet, j.Found ? 0 : 1);
      }
      s.Held = 1;
      s.HeldSince = FlipCount;
      s.LastDrawn = FlipCount;
    }
    if (!tile.Texture)
      tile.Texture = j.Texture;
    else
      SDL_DestroyTexture(j.Texture);
    j.Texture = nullptr;
    j.RowsCopied = 0;
    if (++j.Tile == TileCountOf(sheet)) ClearJob(j);
  }
  return made + static_cast<size_t>(rows) * tileRow;
}

}  // namespace

int PrefetchGraph(int handle) {
  const GraphSlot* g = FindGraph(handle);
  if (!g || !IsRenderingEnabled()) return -1;
  const int sheet = SheetOf(g->TextureIndex);
  const TextureSlot& s = Textures[sheet];
  if (s.IsScreen || !s.File || s.Broken) return -1;
  const int index = s.ByCell ? g->TextureIndex : sheet;  // a ByCell sheet: the cell's tile only
  TextureSlot& t = Textures[index];
  if (SheetDecoded(index)) {  // already decoded: kept until drawn
    t.Held = 1;
    t.HeldSince = FlipCount;
    return 0;
  }
  std::lock_guard<std::mutex> hold(Lock);
  if (FindJob(index)) return 0;
  PrefetchJob* job = nullptr;
  for (PrefetchJob& j : Jobs)
    if (j.State == JOB_FREE) {
      job = &j;
      break;
    }
  if (!job) return -1;  // decoded at its first draw instead
  if (!Worker && !NoWorker) {
    WorkerStop = false;
    Worker = SDL_CreateThread(WorkerLoop, "korvane-decode", nullptr);
    NoWorker = !Worker;
  }
  *job = PrefetchJob{};
  job->State = JOB_QUEUED;
  job->Index = index;
  job->Order = NextOrder++;
  job->File = s.File;
  job->FileSize = s.FileSize;
  job->X = index == sheet ? 0 : t.TileX;
  job->Y = index == sheet ? 0 : t.TileY;
  job->Width = t.Width;
  job->Height = t.Height;
  job->Opaque = t.Checked ? !t.UseAlpha : -1;
  job->OpaqueFormat = OpaqueFormat();
  const TextureSlot& first = Textures[FirstTile(index)];
  job->TileWidth = first.Width;
  job->TileHeight = first.Height;
  SDL_RendererInfo info;
  job->Prefault = SDL_GetRendererInfo(Platform.Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  Wake.notify_one();
  return 0;
}

int ReleaseGraphPixels(int handle) {
  const GraphSlot* g = FindGraph(handle);
  if (!g) return -1;
  const int index = SheetOf(g->TextureIndex);
  TextureSlot& t = Textures[index];
  if (t.IsScreen || !t.File) return -1;
  CancelPrefetch(index);
  DropSheetTextures(index);
  t.Held = 0;
  t.Keep = 0;  // and no longer kept: from its next draw it is an ordinary picture
  for (int i = FirstTile(index), last = i + TileCountOf(index); i < last; ++i) Textures[i].Held = 0;
  return 0;
}

int DecodeGraphByCell(int handle) {
  const GraphSlot* g = FindGraph(handle);
  if (!g) return -1;
  const int index = SheetOf(g->TextureIndex);
  TextureSlot& t = Textures[index];
  if (t.IsScreen || !t.File) return -1;
  if (t.ByCell || !t.TileCount) return 0;  // marked already, or in one texture: nothing to split
  // What it has of the whole sheet goes; its tiles come back one by one.
  CancelPrefetch(index);
  DropSheetTextures(index);
  t.Held = 0;
  t.ByCell = 1;
  return 0;
}

int KeepGraphDecoded(int handle) {
  const GraphSlot* g = FindGraph(handle);
  if (!g) return -1;
  TextureSlot& t = Textures[SheetOf(g->TextureIndex)];
  if (t.IsScreen || !t.File) return -1;
  t.Keep = 1;
  return 0;
}

void CancelPrefetch(int sheet) {
  std::lock_guard<std::mutex> hold(Lock);
  for (PrefetchJob& j : Jobs) {
    if (j.State == JOB_FREE || SheetOf(j.Index) != sheet) continue;
    if (j.State == JOB_DECODING)
      j.Cancelled = 1;  // the worker still writes into it; dropped when done
    else
      ClearJob(j);
  }
}

int TakeQueuedPrefetch(int index) {
  std::lock_guard<std::mutex> hold(Lock);
  PrefetchJob* job = FindJob(index);
  if (!job || job->State != JOB_QUEUED) return 0;
  ClearJob(*job);
  return 1;
}

int FinishPrefetch(int index) {
  PrefetchJob* job = nullptr;
  {
    std::unique_lock<std::mutex> hold(Lock);
    job = FindJob(index);
    if (!job) return 0;
    if (job->State == JOB_QUEUED) {  // not started: the draw decodes it itself
      ClearJob(*job);
      return 0;
    }
    Done.wait(hold, [&] { return job->State == JOB_DECODED; });
  }
  while (job->State == JOB_DECODED && job->Index == index) CopySlice(*job, static_cast<size_t>(-1));
  return SheetDecoded(index) ? 1 : 0;
}

void PumpPrefetch() {
  size_t budget = kUploadBytesPerFlip;
  for (;;) {
    PrefetchJob* next = nullptr;
    {
      std::lock_guard<std::mutex> hold(Lock);
      for (PrefetchJob& j : Jobs) {
        if (j.State == JOB_DECODED && j.Cancelled) ClearJob(j);
        if (j.State == JOB_DECODED && (!next || j.Order < next->Order)) next = &j;
      }
    }
    if (!next || budget == 0) return;
    const size_t copied = CopySlice(*next, budget);
    budget = copied >= budget ? 0 : budget - copied;
  }
}

void DecodeAheadUntil(long long deadline, long long decodeMicros) {
  if (Worker) return;
  std::unique_lock<std::mutex> hold(Lock);
  while (RealMicros() + decodeMicros <= deadline) {
    PrefetchJob* job = NextQueued();
    if (!job || !RoomFor(*job)) return;
    DecodeJob(job, hold);
  }
}

int HasDecodeWorker() { return Worker ? 1 : 0; }

long long GetPrefetchWaitingBytes() { return static_cast<long long>(WaitingBytes.load()); }

int WaitForDecodeWorker(int timeoutMs) {
  std::unique_lock<std::mutex> hold(Lock);
  if (NoWorker) {  // no thread: what the time between frames would decode is decoded here
    for (PrefetchJob* job = NextQueued(); job && RoomFor(*job); job = NextQueued()) DecodeJob(job, hold);
    return 0;
  }
  // Room changes only on this thread (the flips clear jobs), so a queued
  // picture without room stays so for the whole wait.
  auto idle = [] {
    for (const PrefetchJob& j : Jobs)
      if (j.State == JOB_DECODING) return false;
    const PrefetchJob* next = NextQueued();
    return !next || !RoomFor(*next);
  };
  return Done.wait_for(hold, std::chrono::milliseconds(timeoutMs), idle) ? 0 : -1;
}

void StopPrefetch() {
  {
    std::lock_guard<std::mutex> hold(Lock);
    WorkerStop = true;
    Wake.notify_all();
  }
  if (Worker) SDL_WaitThread(Worker, nullptr);
  Worker = nullptr;
  for (PrefetchJob& j : Jobs)
    if (j.State != JOB_FREE) ClearJob(j);
}
