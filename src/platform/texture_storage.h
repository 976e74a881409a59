// Pictures' textures, made at the renderer's smallest storage for them.
#pragma once

#include <SDL.h>

// A texture for a picture's pixels (format: ARGB8888 with alpha, or the
// renderer's opaque format), at 16 bits a pixel under OpenGL on a software
// rasteriser; null when SDL cannot make it. Static, but streaming under the
// software renderer, whose pictures the game's own drawing loops read.
SDL_Texture* MakePictureTexture(Uint32 format, int w, int h);

// At the picture system's shutdown: the next renderer is looked at afresh
// (a new one may come at the old one's address).
void ForgetTextureStorage();

// 1 when an OpenGL renderer string names one of Mesa's software
// rasterisers (llvmpipe, softpipe, or the old "Software Rasterizer").
int IsSoftwareRasteriser(const char* renderer);
