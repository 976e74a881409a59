// Pictures with a window cut in them: every pixel either fully clear or
// fully solid, and the clear ones making up one rectangle (the frame around
// the play field is one, drawn every frame over the whole screen). Drawn
// one to one with transparency, such a picture gives the same pixels when
// its solid bands around the hole are copied without blending and the hole
// is left alone; blending it whole makes the renderer work through every
// pixel of the hole, which on the frame is more than half the screen.
#include "platform/graph_tables.h"
#include "platform/platform_internal.h"

namespace {
constexpr long long kMinHolePixels = 128 * 128;  // smaller holes are not worth four draws
}

void ScanHoleRows(HoleScan& s, const Uint32* rows, int pitchPixels, int y, int n, int w) {
  for (int i = 0; i < n && !s.Soft; ++i) {
    const Uint32* row = rows + static_cast<size_t>(i) * pitchPixels;
    for (int x = 0; x < w; ++x) {
      const Uint32 a = row[x] >> 24;
      if (a == 0xFF) continue;
      if (a != 0) {
        s.Soft = 1;
        break;
      }
      ++s.Clear;
      if (x < s.X0) s.X0 = x;
      if (x > s.X1) s.X1 = x;
      if (y + i < s.Y0) s.Y0 = y + i;
      if (y + i > s.Y1) s.Y1 = y + i;
    }
  }
}

SDL_Rect HoleOf(const HoleScan& s) {
  const long long w = s.X1 - s.X0 + 1, h = s.Y1 - s.Y0 + 1;
  if (s.Soft || s.Clear < kMinHolePixels || s.Clear != w * h) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{s.X0, s.Y0, static_cast<int>(w), static_cast<int>(h)};
}

bool OneToOneAtWholePixels(const SDL_Rect& src, const SDL_FRect& dst) {
  return dst.w == static_cast<float>(src.w) && dst.h == static_cast<float>(src.h) &&
         dst.x == static_cast<float>(static_cast<int>(dst.x)) && dst.y == static_cast<float>(static_cast<int>(dst.y));
}

bool DrawAroundHole(const TextureSlot& t, const SDL_Rect& src, const SDL_FRect& dst) {
  const SDL_Rect& hole = t.Hole;
  if (hole.w <= 0 || src.x != 0 || src.y != 0 || src.w != t.Width || src.h != t.Height) return false;
  if (!OneToOneAtWholePixels(src, dst)) return false;
  const SDL_Rect bands[4] = {
      {0, 0, t.Width, hole.y},                                                  // above
      {0, hole.y + hole.h, t.Width, t.Height - hole.y - hole.h},                // below
      {0, hole.y, hole.x, hole.h},                                              // left
      {hole.x + hole.w, hole.y, t.Width - hole.x - hole.w, hole.h},             // right
  };
  SDL_SetTextureBlendMode(t.Texture, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& b : bands) {
    if (b.w <= 0 || b.h <= 0) continue;
    const SDL_FRect to = {dst.x + b.x, dst.y + b.y, static_cast<float>(b.w), static_cast<float>(b.h)};
    SDL_RenderCopyF(Platform.Renderer, t.Texture, &b, &to);
  }
  return true;
}
