// Drawing pictures onto the surface SDL's software renderer draws on (the
// window's own, or the headless picture) with the game's own loops
// (soft_blend.cpp, soft_copy.cpp, soft_scale.cpp), for the draws that SDL's
// per-pixel loops make the costliest part of a frame.
#pragma once

#include <SDL.h>

#include <cstdint>

// A draw prepared: where its pixels come from and go, already clipped.
struct OutputDraw {
  SDL_Texture* Texture;
  Uint32 OutFormat;   // SDL_PIXELFORMAT_ARGB8888 or SDL_PIXELFORMAT_RGB888
  Uint8* Out;         // the first output pixel drawn
  int OutPitch;
  const Uint8* In;    // the first picture pixel drawn
  int InPitch;
  SDL_Rect From;      // the picture's pixels drawn, in its texture
  int TexW, TexH;
};

// Whether a loop of the game's gives SDL's bytes: AgreesOnOutput asks
// check(outFormat) once per renderer and output format and keeps the answer.
struct Agreement {
  unsigned Generation;
  SDL_Renderer* Renderer;
  Uint32 Format;
  int Agrees;
};
bool AgreesOnOutput(Agreement& a, Uint32 outFormat, bool (*check)(Uint32 outFormat));

// Prepares a draw of src of texture (of this format and blend mode, a
// streaming texture with its colour and alpha untouched) with its top left
// at (x, y), as SDL would clip it, after SDL's queued draws have landed.
// 1: ready, pixels locked, EndOutputDraw after; 0: nothing of it shows;
// -1: not a draw for the game's loops (other renderer, target, texture,
// scale or viewport, own drawing off, or agreement not given).
int BeginOutputDraw(SDL_Texture* texture, Uint32 format, SDL_BlendMode mode, const SDL_Rect& src, int x, int y,
                    Agreement& agreement, bool (*check)(Uint32 outFormat), OutputDraw* d);
void EndOutputDraw(const OutputDraw& d);

// An agreement check: a picture of w x h in srcFormat, filled by
// fill(i, &pixel, &unused) for its pixels, drawn by SDL (blend mode mode;
// scale times its size, nearest, when scale is over 1) onto one screen in
// outFormat filled by fill(i, &unused, &pixel), and by draw onto a copy of
// that screen; true when every byte is the same.
using CheckFill = void (*)(uint32_t i, uint32_t* source, uint32_t* screen);
using CheckDraw = void (*)(const Uint8* src, int srcPitch, int w, int h, Uint8* dst, int dstPitch, Uint32 outFormat);
bool DrawsAsSdl(int w, int h, int scale, Uint32 srcFormat, Uint32 outFormat, SDL_BlendMode mode, CheckFill fill,
                CheckDraw draw);
// A check's draw made of a loop that takes one row at a time.
using CheckRow = void (*)(const Uint8* src, uint32_t* dst, int n, Uint32 outFormat);
template <CheckRow Row>
void RowByRow(const Uint8* src, int srcPitch, int w, int h, Uint8* dst, int dstPitch, Uint32 outFormat) {
  for (int y = 0; y < h; ++y) Row(src + y * srcPitch, reinterpret_cast<uint32_t*>(dst + y * dstPitch), w, outFormat);
}

// Own drawing is on and SDL's software renderer draws: looked at first by
// every draw, so that under any other renderer a draw asks SDL nothing more.
bool OwnDrawingOn();
// The checks common to every draw of the game's loops, and the output they
// draw on (null: SDL draws): own drawing on, the software renderer drawing
// on its output (no texture its target) at the output's own pixels, the
// output 32-bit, and the agreement given for its format.
SDL_Surface* OwnDrawingOutput(Agreement& agreement, bool (*check)(Uint32 outFormat));
// The output's pixels a draw may touch: the output within the renderer's
// clip rectangle; false when that is empty.
bool OutputBounds(const SDL_Surface* out, SDL_Rect* bounds);
// A picture's texture as the game's loops need it: of this format, access
// and blend mode, colour and alpha untouched; its size.
bool TextureIsPlain(SDL_Texture* texture, Uint32 format, int access, SDL_BlendMode mode, int* w, int* h);
