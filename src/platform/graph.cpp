// Pictures: loading files and sheets, screens to draw on, the back buffer,
// the flip to the window, and reading pixels back.
#include <SDL_image.h>

#include <cstdio>

#include "platform/data_path.h"
#include "platform/graph_tables.h"
#include "platform/image_check.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/platform_internal.h"
#include "platform/sdl_memory.h"
#include "platform/texture_storage.h"

TextureSlot Textures[kMaxTextures];
GraphSlot Graphs[kMaxGraphs];
DrawStateRecord DrawState = {0, {0, 0, 640, 480}, 255, 255, 255, DX_DRAWMODE_NEAREST};
unsigned FlipCount = 0;

namespace {

int TextureCount = 0;  // slots 0..TextureCount-1 are taken (0: the back buffer)
int GraphCount = 1;    // handles 1..GraphCount-1 are taken

constexpr int kMaxLoadLog = 2048;
GraphLoadRecord LoadLog[kMaxLoadLog];
int LoadLogCount = 0;

void LogLoad(const char* path, int allNum, int xNum, int yNum, int w, int h, int ok) {
  if (LoadLogCount >= kMaxLoadLog) return;
  GraphLoadRecord& r = LoadLog[LoadLogCount++];
  std::snprintf(r.Path, sizeof r.Path, "%s", path ? path : "");
  r.AllNum = allNum;
  r.XNum = xNum;
  r.YNum = yNum;
  r.Width = w;
  r.Height = h;
  r.Ok = ok;
}

int AddTexture(SDL_Texture* texture, int w, int h, int isScreen, int useAlpha) {
  Textures[TextureCount] = {};
  TextureSlot& t = Textures[TextureCount];
  t.Texture = texture;
  t.Width = w;
  t.Height = h;
  t.IsScreen = isScreen;
  t.UseAlpha = useAlpha;
  return TextureCount++;
}

void DropLastTexture() {
  --TextureCount;
  FreePicture(Textures[TextureCount]);
  Textures[TextureCount] = {};
}

int AddGraph(int textureIndex, int x, int y, int w, int h) {
  Graphs[GraphCount] = {textureIndex, x, y, w, h};
  return GraphCount++;
}

// A sheet over kTileBytes (at 4 bytes a pixel) is kept in tiles: runs of
// cells along a row when a row of cells is over it, else whole rows of
// cells. Making a texture clears its memory, and a 1920 x 3584 sheet in one
// texture cost a frame 30 ms to make; a tile costs about a millisecond.
constexpr long long kTileBytes = 1 << 20;

void TileSheet(int index, int cols, int rows, int w, int h) {
  const long long cell = 4LL * w * h;
  if (cell * cols * rows <= kTileBytes) return;
  int across = cols, down = 1;  // cells of a tile
  if (cell * cols > kTileBytes)
    across = cell >= kTileBytes ? 1 : static_cast<int>(kTileBytes / cell);
  else
    down = static_cast<int>(kTileBytes / (cell * cols));
  const int tilesAcross = (cols + across - 1) / across, tilesDown = (rows + down - 1) / down;
  if (TextureCount + tilesAcross * tilesDown > kMaxTextures) return;  // kept in one texture
  Textures[index].TileFirst = TextureCount;
  Textures[index].TileCount = tilesAcross * tilesDown;
  for (int ty = 0; ty < tilesDown; ++ty)
    for (int tx = 0; tx < tilesAcross; ++tx) {
      const int cellsAcross = cols - tx * across < across ? cols - tx * across : across;
      const int cellsDown = rows - ty * down < down ? rows - ty * down : down;
      TextureSlot& tile = Textures[AddTexture(nullptr, cellsAcross * w, cellsDown * h, 0, 1)];
      tile.Sheet = index;
      tile.TileX = tx * across * w;
      tile.TileY = ty * down * h;
    }
}

// The handle of the cell at (x, y) of a sheet: a rectangle of the tile that
// holds it.
int AddCell(int sheet, int x, int y, int w, int h) {
  for (int i = FirstTile(sheet), last = i + TileCountOf(sheet); i < last; ++i) {
    const TextureSlot& tile = Textures[i];
    if (x >= tile.TileX && y >= tile.TileY && x + w <= tile.TileX + tile.Width && y + h <= tile.TileY + tile.Height)
      return AddGraph(i, x - tile.TileX, y - tile.TileY, w, h);
  }
  return AddGraph(sheet, x, y, w, h);  // not reached: the tiles cover the grid
}

// A picture file as a texture slot (its pixels come when it is first
// drawn); its index, or -1.
int LoadTexture(const char* path, int* w, int* h) {
  if (!Platform.Initialised || !path || TextureCount >= kMaxTextures) return -1;
  unsigned char* bytes = nullptr;
  size_t size = 0;
  const char* why = nullptr;
  if (ReadPictureFile(path, &bytes, &size, w, h, &why) != 0) {  // skipped, with one line naming it
    std::fprintf(stderr, "Korvane: picture %s skipped: %s\n", path, why);
    return -1;
  }
  const int index = AddTexture(nullptr, *w, *h, 0, 1);
  Textures[index].File = bytes;
  Textures[index].FileSize = size;
  NamePicture(index, path);
  return index;
}

}  // namespace

void ClearTarget(int textureIndex) {
  const TextureSlot& t = Textures[textureIndex];
  SDL_SetRenderTarget(Platform.Renderer, t.Texture);
  SDL_SetRenderDrawBlendMode(Platform.Renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(Platform.Renderer, 0, 0, 0, t.UseAlpha ? 0 : 255);
  SDL_RenderClear(Platform.Renderer);  // ignores the clip rectangle
}

const GraphSlot* FindGraph(int handle) {
  if (handle < 1 || handle >= GraphCount || Graphs[handle].TextureIndex == 0) return nullptr;
  return &Graphs[handle];
}

int FindScreenTexture(int screen) {
  if (!Platform.Initialised) return -1;
  if (screen == DX_SCREEN_BACK) return 0;
  const GraphSlot* g = FindGraph(screen);
  if (!g || !Textures[g->TextureIndex].IsScreen) return -1;
  return g->TextureIndex;
}

void ApplyDrawTarget() {
  SDL_SetRenderTarget(Platform.Renderer, Textures[DrawState.TargetTexture].Texture);
  if (DrawState.Area.w > 0 && DrawState.Area.h > 0)
    SDL_RenderSetClipRect(Platform.Renderer, &DrawState.Area);
  else
    SDL_RenderSetClipRect(Platform.Renderer, nullptr);  // draws check for an empty area themselves
}

// The back buffer is the window itself while the window shows it one to
// one (and the headless picture always is): drawn there directly, the flip
// only presents it. A window of another size (resized, full screen) gets a
// back buffer texture of the graph mode's size, which the flip scales into
// it. The switch comes with the window's size events; the game draws its
// whole back buffer every frame, so nothing drawn is lost by it.
int SyncBackBuffer() {
  TextureSlot& back = Textures[0];
  int outW = 0, outH = 0;
  SDL_SetRenderTarget(Platform.Renderer, nullptr);
  SDL_GetRendererOutputSize(Platform.Renderer, &outW, &outH);
  const bool direct = outW == back.Width && outH == back.Height;
  if (!direct) TakeFrameScreenOut(1);  // the window's pixels went with its size
  if (direct && back.Texture) {
    SDL_DestroyTexture(back.Texture);
    back.Texture = nullptr;
  } else if (!direct && !back.Texture) {
    back.Texture = SDL_CreateTexture(Platform.Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     back.Width, back.Height);
    if (!back.Texture) {
      ApplyDrawTarget();
      return -1;
    }
    ClearTarget(0);
  }
  ApplyDrawTarget();
  return 0;
}

int GraphStartup() {
  LoadLogCount = 0;
  TextureCount = 0;
  GraphCount = 1;
  FlipCount = 0;
  AddTexture(nullptr, Platform.GraphWidth, Platform.GraphHeight, 1, 0);
  DrawState.TargetTexture = 0;
  DrawState.Area = {0, 0, Platform.GraphWidth, Platform.GraphHeight};
  if (SyncBackBuffer() != 0) return -1;
  ClearTarget(0);
  ApplyDrawTarget();
  return 0;
}

void GraphShutdown() {
  StopPrefetch();
  ForgetFrameScreen();
  ForgetTextureStorage();
  ForgetCovers();
  ForgetOwnDrawing();
  for (int i = 0; i < TextureCount; ++i) FreePicture(Textures[i]);
  EmptyTextureMemoryStore();
  for (int i = 0; i < kMaxTextures; ++i) Textures[i] = {};
  for (int i = 0; i < kMaxGraphs; ++i) Graphs[i] = {};
  TextureCount = 0;
  GraphCount = 1;
  DrawState = {0, {0, 0, 640, 480}, 255, 255, 255, DX_DRAWMODE_NEAREST};
}

int LoadGraph(const char* path) {
  int w = 0, h = 0;
  char buf[1024];
  const char* file = DataFilePath(path, buf, sizeof buf);
  const int texture =
      GraphCount < kMaxGraphs && PictureFitsGrid(file, 1, 1, 0, 0) ? LoadTexture(file, &w, &h) : -1;
  const int handle = texture < 0 ? -1 : AddGraph(texture, 0, 0, w, h);
  LogLoad(path, 1, 1, 1, 0, 0, handle > 0);
  return handle;
}

// Cells are w x h, xNum to a row, numbered row by row; the sheet may be
// larger than the grid but not smaller. On failure no handle is written.
int LoadDivGraph(const char* path, int allNum, int xNum, int yNum, int w, int h, int* handles) {
  int ok = 0;
  char buf[1024];
  const char* file = DataFilePath(path, buf, sizeof buf);
  if (handles && allNum >= 1 && xNum >= 1 && yNum >= 1 && w >= 1 && h >= 1 && allNum <= xNum * yNum &&
      GraphCount + allNum <= kMaxGraphs && PictureFitsGrid(file, xNum, yNum, w, h)) {
    int sheetW = 0, sheetH = 0;
    const int texture = LoadTexture(file, &sheetW, &sheetH);
    if (texture >= 0 && sheetW >= xNum * w && sheetH >= yNum * h) {
      // Only the rows of cells in use are ever decoded.
      const int rows = (allNum + xNum - 1) / xNum;
      Textures[texture].Width = xNum * w;
      Textures[texture].Height = rows * h;
      TileSheet(texture, xNum, rows, w, h);
      for (int i = 0; i < allNum; ++i) handles[i] = AddCell(texture, (i % xNum) * w, (i / xNum) * h, w, h);
      ok = 1;
    } else if (texture >= 0) {
      DropLastTexture();  // the sheet is smaller than its grid
    }
  }
  LogLoad(path, allNum, xNum, yNum, w, h, ok);
  return ok ? 0 : -1;
}

int GetGraphSize(int handle, int* w, int* h) {
  const GraphSlot* g = FindGraph(handle);
  if (!g) return -1;
  if (w) *w = g->Width;
  if (h) *h = g->Height;
  return 0;
}

int GetGraphLoadLog(GraphLoadRecord* out, int max) {
  if (out)
    for (int i = 0; i < LoadLogCount && i < max; ++i) out[i] = LoadLog[i];
  return LoadLogCount;
}

int MakeScreen(int w, int h, int useAlpha) {
  if (!Platform.Initialised || w < 1 || h < 1 || TextureCount >= kMaxTextures || GraphCount >= kMaxGraphs) return -1;
  SDL_Texture* texture = SDL_CreateTexture(Platform.Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!texture) return -1;
  const int index = AddTexture(texture, w, h, 1, useAlpha ? 1 : 0);
  ClearTarget(index);
  ApplyDrawTarget();
  return AddGraph(index, 0, 0, w, h);
}

// A new target is drawn on whole: the clip rectangle resets to its size.
int SetDrawScreen(int screen) {
  const int index = FindScreenTexture(screen);
  if (index < 0) return -1;
  DrawState.TargetTexture = index;
  DrawState.Area = {0, 0, Textures[index].Width, Textures[index].Height};
  ApplyDrawTarget();
  return 0;
}

namespace {
int RenderingEnabled = 1;
}

void SetRenderingEnabled(int enabled) { RenderingEnabled = enabled ? 1 : 0; }
int IsRenderingEnabled() { return RenderingEnabled; }

int ClearDrawScreen(const void* /*rect*/) {
  if (!Platform.Initialised) return -1;
  if (!RenderingEnabled) return 0;
  FrameScreenCleared(DrawState.TargetTexture);
  ClearTarget(DrawState.TargetTexture);
  ApplyDrawTarget();
  return 0;
}

// Presents the back buffer into the window as the player sized it, with
// black bars around it (window_scale.h says where and how it is scaled);
// a back buffer that is the window itself is presented as it is.
int ScreenFlip() {
  if (!Platform.Initialised) return -1;
  if (!RenderingEnabled) return 0;
  SDL_Renderer* r = Platform.Renderer;
  const TextureSlot& back = Textures[0];
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderSetClipRect(r, nullptr);
  if (back.Texture) {
    int outW = back.Width, outH = back.Height;
    SDL_GetRendererOutputSize(r, &outW, &outH);
    const WindowPicture picture = PlanWindowPicture(outW, outH, back.Width, back.Height);
    const SDL_Rect dst = {picture.X, picture.Y, picture.W, picture.H};
    if (dst.w != outW || dst.h != outH) {  // black bars; a picture that fills the output needs no clear
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
    }
    SDL_SetTextureScaleMode(back.Texture, picture.Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(back.Texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(back.Texture, 255, 255, 255);
    const SDL_Rect whole = {0, 0, back.Width, back.Height};
    const SDL_FRect to = {static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                          static_cast<float>(dst.h)};
    if (dst.w > 0 && dst.h > 0 && !ScaleScreenOntoOutput(back.Texture, whole, to))
      SDL_RenderCopy(r, back.Texture, nullptr, &dst);
  }
  HoldPresent();  // to the frame's due time (present_pacing.cpp)
  SDL_RenderPresent(r);
  NotePresented();
  ApplyDrawTarget();
  PumpPrefetch();
  if (++FlipCount % 30 == 0) {
    ReleaseIdleTextures();
    TrimTextureMemory();
  }
  return 0;
}

int ReadScreenPixels(int screen, uint32_t* out, int w, int h) {
  const int index = FindScreenTexture(screen);
  if (index < 0 || !out || w < 1 || h < 1 || w > Textures[index].Width || h > Textures[index].Height) return -1;
  SDL_SetRenderTarget(Platform.Renderer, Textures[index].Texture);
  const SDL_Rect rect = {0, 0, w, h};
  const int result = SDL_RenderReadPixels(Platform.Renderer, &rect, SDL_PIXELFORMAT_ARGB8888, out, w * 4);
  ApplyDrawTarget();
  if (result != 0) return -1;
  if (!Textures[index].UseAlpha)
    for (int i = 0; i < w * h; ++i) out[i] |= 0xFF000000u;
  return 0;
}

int SaveScreenPNG(int screen, const char* path) {
  const int index = FindScreenTexture(screen);
  if (index < 0 || !path) return -1;
  const int w = Textures[index].Width, h = Textures[index].Height;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return -1;
  int result = -1;
  if (surface->pitch == w * 4 && ReadScreenPixels(screen, static_cast<uint32_t*>(surface->pixels), w, h) == 0)
    result = IMG_SavePNG(surface, path) == 0 ? 0 : -1;
  SDL_FreeSurface(surface);
  return result;
}
