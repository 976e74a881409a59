// The picture tables shared by the files of the multimedia layer that load,
// draw and read pictures.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

// Textures: index 0 is the back buffer (DX_SCREEN_BACK); the others are
// picture files and screens made by MakeScreen.
constexpr int kMaxTextures = 1024;
// Picture handles 1..kMaxGraphs-1. A handle is a rectangle of one texture;
// the cells of a sheet share their sheet's texture.
constexpr int kMaxGraphs = 4096;

// A picture file keeps its bytes from the load on; its pixels are decoded
// when it is first drawn and dropped again once it has not been drawn for a
// while (see graph_load.cpp), so only the pictures in use take memory.
struct TextureSlot {
  SDL_Texture* Texture;  // null while a picture is not decoded
  int Width, Height;     // the part of the file in use (a sheet's grid)
  int IsScreen;          // a render target (back buffer or MakeScreen)
  int UseAlpha;          // screens: made with alpha; pictures: not opaque
  unsigned char* File;   // a picture's file, mapped at the load
  size_t FileSize;
  int Checked;           // a picture decoded once: UseAlpha is known
  int Broken;            // a picture whose file did not decode
  unsigned LastDrawn;    // flip count of its last draw
  int Held;              // decoded ahead: not dropped before its first draw...
  unsigned HeldSince;    // ... unless that has not come for a long while
  int Keep;              // never dropped for being idle (KeepGraphDecoded)
  // A big sheet keeps its pixels in tiles of whole cells, each a texture of
  // its own, so that no one texture is big enough to stall a frame when it
  // is made. The sheet's slot keeps the file and the state above (its own
  // Texture stays null); each tile's slot keeps a texture, its place in the
  // file and its size, and names its sheet. A sheet's tiles are decoded and
  // dropped together, unless the sheet is marked ByCell (DecodeGraphByCell):
  // then each tile is decoded when one of its cells is drawn or asked for,
  // and dropped when idle, on its own; the tile's slot keeps its own
  // LastDrawn, Held and HeldSince, and its own Checked and UseAlpha (a tile
  // whose pixels are all opaque is kept at 16 bits like an opaque picture).
  int TileFirst, TileCount;  // a tiled sheet: its tiles' slots
  int Sheet;                 // a tile: its sheet's slot (0: not a tile)
  int TileX, TileY;          // a tile: its top left in the file
  int ByCell;                // a tiled sheet: its tiles come and go one by one
  SDL_Rect Hole;             // a picture's clear window (graph_hole.cpp); w 0: none
  int InWindow;              // the frame screen, drawn in the window itself (frame_screen.cpp)
};

struct GraphSlot {
  int TextureIndex;  // 0: the handle is not in use
  int X, Y, Width, Height;
};

// The state that the drawing calls apply to every following draw.
struct DrawStateRecord {
  int TargetTexture;  // texture index of the screen drawn on
  SDL_Rect Area;      // clip rectangle, right and bottom exclusive
  int Red, Green, Blue;
  int Filter;         // DX_DRAWMODE_NEAREST or DX_DRAWMODE_BILINEAR
};

extern TextureSlot Textures[kMaxTextures];
extern GraphSlot Graphs[kMaxGraphs];
extern DrawStateRecord DrawState;
extern unsigned FlipCount;  // ScreenFlip calls since start-up

// The record of a usable picture handle, or null.
const GraphSlot* FindGraph(int handle);
// The texture index of a drawable screen (a MakeScreen handle or
// DX_SCREEN_BACK), or -1.
int FindScreenTexture(int screen);
// Points SDL at the current draw target and its clip rectangle.
void ApplyDrawTarget();
// Clears a screen's texture (the back buffer: the window while it is one)
// to black, clear where it has alpha; leaves SDL pointed at it.
void ClearTarget(int textureIndex);

// Picture files (graph_load.cpp). ReadPictureFile reads a whole file and
// finds its size without decoding it (a PNG's header; other formats are
// decoded once); 0, or -1 with *why saying what is wrong with it. *bytes is
// the file mapped.
int ReadPictureFile(const char* path, unsigned char** bytes, size_t* size, int* w, int* h, const char** why);
// Keeps (the end of) a loaded picture's file name for its slot, to name it
// should its data fail to decode at a draw.
void NamePicture(int index, const char* path);
// Makes sure the texture of slot index has its pixels; 0 or -1. A tile's
// draw counts as its sheet's (a ByCell sheet's tile: as its own).
int EnsureTexture(int index);
// The slot that holds a picture's file and state: a tile's sheet, else the
// slot itself. FirstTile / TileCountOf: the slots its pixels go to (the
// slot itself for a picture in one texture). SheetDecoded: every one of
// them has its texture. DropSheetTextures frees them all.
int SheetOf(int index);
int FirstTile(int sheet);
int TileCountOf(int sheet);
bool SheetDecoded(int sheet);
void DropSheetTextures(int sheet);
// Gives a decoded sheet's tiles whether it is opaque (drawn without blending).
void SetSheetAlpha(int sheet, int useAlpha);

// Pictures with a clear window in them (graph_hole.cpp). A decode scans its
// rows of 0xAARRGGBB pixels (rows of pitchPixels, from row y, w wide) and
// keeps HoleOf the scan. DrawAroundHole draws such a picture one to one
// without blending its solid bands and skipping the hole, when the draw
// allows (the whole picture, unscaled, unturned, at whole pixels; blend and
// colour already set on the texture); false: the caller draws it.
struct HoleScan {
  int Soft = 0;  // a pixel neither clear nor solid
  long long Clear = 0;
  int X0 = 1 << 30, Y0 = 1 << 30, X1 = -1, Y1 = -1;
};
void ScanHoleRows(HoleScan& s, const Uint32* rows, int pitchPixels, int y, int n, int w);
// A draw of src onto dst unscaled, at whole pixels: one screen pixel for
// each picture pixel, so parts of it drawn apart land where the whole would.
bool OneToOneAtWholePixels(const SDL_Rect& src, const SDL_FRect& dst);
SDL_Rect HoleOf(const HoleScan& s);
bool DrawAroundHole(const TextureSlot& t, const SDL_Rect& src, const SDL_FRect& dst);
// Pictures drawn by blocks (graph_cover.cpp). A texture decoded with alpha
// (a picture, a sheet or a sheet's tile), at most kMaxCoverSide a side, is
// scanned as it is decoded: StartCoverScan, ScanCoverRows for its rows of
// 0xAARRGGBB pixels (from row y of the tile, pitchPixels apart, the tile's
// width each), EndCoverScan with whether the decode went through (any
// other decode into the slot starts with StartCoverScan(index, 0, 0),
// which leaves it without). DrawByCover draws such a tile one to one by
// blocks: those with nothing showing skipped, the solid ones copied, the
// rest blended, when the draw allows (unscaled, unturned, at whole pixels;
// colour already set on the texture); false: the caller draws it.
// SetCoverDrawing(0) draws everything whole, as the pixels to compare with.
constexpr int kMaxCoverSide = 1024;
constexpr int kCoverBlockW = 32, kCoverBlockH = 16;
void StartCoverScan(int index, int w, int h);
void ScanCoverRows(int index, const Uint32* rows, int pitchPixels, int y, int n);
void EndCoverScan(int index, int ok);
void ForgetCovers();
bool DrawByCover(int index, const TextureSlot& t, const SDL_Rect& src, const SDL_FRect& dst);
void SetCoverDrawing(int enabled);
// A texture's block map, for drawing it by blocks some other way: bit c of
// Shown[r] set when block c of block row r (kCoverBlockW x kCoverBlockH
// pixels) has a pixel that is not clear, of SeeThrough[r] when it has one
// that is not solid. FindCover: the map of texture index when it is known
// for a texture of w x h (and block drawing is on).
struct CoverRows {
  const uint32_t* Shown;
  const uint32_t* SeeThrough;
};
bool FindCover(int index, int w, int h, CoverRows* rows);
// Pictures drawn by the game's own loops (soft_blend.cpp, soft_copy.cpp,
// soft_scale.cpp) under SDL's software renderer, with no texture as the
// target, giving SDL's bytes. BlendOntoOutput and CopyOntoOutput draw src
// of a streaming texture with its colour and alpha untouched one to one,
// its top left at (x, y), on the window or the headless picture, clipped
// as SDL would. BlendOntoOutput blends an ARGB texture (blend mode BLEND),
// skipping the clear blocks and copying the solid ones of texture index's
// block map when it has one (index 0: none); CopyOntoOutput copies an
// RGB 5-6-5 or ARGB texture (blend mode NONE). False: the caller draws it
// (any other renderer, target or texture, or SDL's loops on this machine
// not giving the same bytes). SetOwnDrawing(0) leaves every draw to SDL,
// as the pixels to compare with. IsSoftwareRenderer: SDL's software
// renderer draws.
bool BlendOntoOutput(SDL_Texture* texture, int index, const SDL_Rect& src, int x, int y);
bool CopyOntoOutput(SDL_Texture* texture, const SDL_Rect& src, int x, int y);
// ScaleScreenOntoOutput draws src of a screen's texture (blend mode NONE,
// nearest filtering) onto the output at dst, a whole multiple of its size
// at whole pixels, lying within the output and its clip rectangle; SDL's
// target and clip rectangle are left as they were.
bool ScaleScreenOntoOutput(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst);
void SetOwnDrawing(int enabled);
void ForgetOwnDrawing();
int IsSoftwareRenderer();
// The frame screen (frame_screen.cpp). FrameScreenCleared: a screen is
// about to be cleared (the frame screen moves into the window; the back
// buffer's clear takes it out first). TakeFrameScreenOut gives it a texture
// of its own again, with the window's pixels, or cleared when the window's
// size changed; 0 or -1. IsWholeFrameCopy: this draw is the frame's copy of
// a screen in the window onto the back buffer, which is itself: nothing to
// do. ForgetFrameScreen at shutdown.
void FrameScreenCleared(int index);
int TakeFrameScreenOut(int windowChanged);
bool IsWholeFrameCopy(const GraphSlot& g, const SDL_FRect& dst, double angleDegrees, int flip);
void ForgetFrameScreen();
// Drops the pixels of pictures not drawn for a while (called by ScreenFlip).
void ReleaseIdleTextures();
// Frees a picture's pixels and file bytes.
void FreePicture(TextureSlot& t);

// The renderer's format for opaque pictures: RGB565 where it takes it.
Uint32 OpaqueFormat();
// Decodes the w x h part at (x, y) of a picture file into out (w * h * 4
// bytes) without touching the renderer, on any thread: the file's rows down
// to the part's last, keeping only its columns. opaque as for a first draw
// (1, 0, or -1: not known yet); *format is what out holds (RGB565 at 2
// bytes a pixel, else 4), *found whether the used part is opaque. row is
// the caller's buffer of 4096 pixels. 0 or -1.
int DecodePicturePixels(const unsigned char* file, size_t size, int x, int y, int w, int h, int opaque,
                        Uint32 opaqueFormat, Uint32* row, unsigned char* out, Uint32* format, int* found);

// Decoding ahead (graph_prefetch.cpp). FinishPrefetch completes a picture's
// pending prefetch at its draw (index: a sheet, or a ByCell sheet's tile):
// 1 when the slot has its texture now, 0 when there was none (or it failed)
// and the draw decodes it itself. CancelPrefetch drops a sheet's pending
// prefetches, its tiles' included.
int FinishPrefetch(int index);
void CancelPrefetch(int sheet);
// Takes back a slot's prefetch that the worker has not started: 1 (the
// caller decodes the slot), else 0.
int TakeQueuedPrefetch(int index);
void PumpPrefetch();  // each flip: copies a slice of decoded pixels into textures
// Without a decode worker: decodes queued pictures on this thread, one at a
// time, while one more (taking decodeMicros) still ends by the deadline
// (RealMicros). With a worker it does nothing.
void DecodeAheadUntil(long long deadline, long long decodeMicros);
int HasDecodeWorker();  // 1 once the worker thread runs
void StopPrefetch();  // ends the worker and drops what it holds
