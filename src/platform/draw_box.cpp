// Plain rectangles in one colour, for the game's aids drawn over the play
// field and beside it.
#include "platform/graph_tables.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/platform_internal.h"

int DrawBox(int x1, int y1, int x2, int y2, unsigned color, int fillFlag) {
  if (!Platform.Initialised) return -1;
  if (!IsRenderingEnabled()) return 0;
  if (DrawState.Area.w <= 0 || DrawState.Area.h <= 0) return 0;  // everything is clipped away
  if (x2 < x1) {
    const int t = x1; x1 = x2; x2 = t;
  }
  if (y2 < y1) {
    const int t = y1; y1 = y2; y2 = t;
  }
  if (x1 == x2 || y1 == y2) return 0;
  if (DrawState.TargetTexture == 0 && TakeFrameScreenOut(0) != 0) return -1;  // the back buffer is not the frame's
  SDL_SetRenderDrawBlendMode(Platform.Renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(Platform.Renderer, static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                         static_cast<Uint8>(color), 255);
  const SDL_Rect r = {x1, y1, x2 - x1, y2 - y1};
  return (fillFlag ? SDL_RenderFillRect(Platform.Renderer, &r) : SDL_RenderDrawRect(Platform.Renderer, &r)) == 0 ? 0 : -1;
}
