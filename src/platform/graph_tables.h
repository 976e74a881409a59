// The picture tables shared by the files of the multimedia layer that load,
// draw and read pictures.
#pragma once

#include <SDL.h>

// Textures: index 0 is the back buffer (DX_SCREEN_BACK); the others are
// picture files and screens made by MakeScreen.
constexpr int kMaxTextures = 512;
// Picture handles 1..kMaxGraphs-1. A handle is a rectangle of one texture;
// the cells of a sheet share their sheet's texture.
constexpr int kMaxGraphs = 4096;

struct TextureSlot {
  SDL_Texture* Texture;
  int Width, Height;
  int IsScreen;  // a render target (back buffer or MakeScreen)
  int UseAlpha;  // a screen made without alpha is drawn opaque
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

// The record of a usable picture handle, or null.
const GraphSlot* FindGraph(int handle);
// The texture index of a drawable screen (a MakeScreen handle or
// DX_SCREEN_BACK), or -1.
int FindScreenTexture(int screen);
// Points SDL at the current draw target and its clip rectangle.
void ApplyDrawTarget();
