// Turned pictures kept ready to draw (turn_cache.cpp). SDL's software
// renderer turns a picture anew at every draw, and allocates, clears and
// frees several scratch pictures to do it: a boss turned a quarter of a turn
// cost a millisecond a frame that way. The game turns its sprites in steps
// of five degrees, so the same few turned images come back frame after
// frame: each is turned once into a slot of a cache screen and then only
// blended, with the same pixels as the renderer's own turned draw.
#pragma once

#include <SDL.h>

#include "platform/platform.h"

// Draws texture slot index (an ARGB picture blended with the current tint
// and filter) turned by angleDegrees and mirrored by flip, as
// SDL_RenderCopyExF with these arguments would. 1: drawn (from the cache,
// or turned into it now); 0: not taken (no cache, too big, every slot of
// its size already in use this frame): the caller draws it itself.
int DrawTurnedFromCache(int index, const SDL_Rect& src, const SDL_FRect& dst, double angleDegrees,
                        SDL_RendererFlip flip);
// Makes the cache screens for this start-up if they are not there yet
// (called at every draw, so that they are made before play begins).
void PrepareTurnCache();
