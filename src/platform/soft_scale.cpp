// The frame screen drawn onto a bigger window by the game's own loop.
//
// At twice the picture's size the game draws its 640 x 480 frame screen
// onto the 1280 x 960 window with each pixel made a square of 2 x 2, and a
// window the player made a whole multiple of the picture's size gets the
// back buffer spread over it the same way at each flip. SDL's
// software renderer does that one pixel at a time through its general
// scaler, over half the frame's work at that size. The screen is a render
// target whose pixels only SDL holds, so here its pixels are read into
// the top left of the rectangle it is drawn to, and each row, from the
// bottom up, is then spread over the rows it covers: a row's copy is made
// before anything is written, and the rows written below a row are rows
// already spread, so nothing is overwritten before it is read.
//
// SDL's nearest scaling at a whole multiple k takes screen pixel x / k
// for output pixel x, and a window without alpha gets none; the first such
// draw of each renderer scales a fixture both ways at every multiple from
// 2 to 8, and the game's loop is used only when every byte matches.
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/graph_tables.h"
#include "platform/platform_internal.h"
#include "platform/soft_output.h"

namespace {

constexpr int kMaxRow = 2048;  // the widest screen spread here
constexpr int kMaxScale = 8;

Agreement ScaleAgreement;
uint32_t RowCopy[kMaxRow];

// Spreads w x h pixels at src (rows srcPitch bytes apart) over
// (w * k) x (h * k) at dst, bottom row first; src may be the top left of dst.
void Spread(const Uint8* src, int srcPitch, int w, int h, Uint8* dst, int dstPitch, int k, bool keepAlpha) {
  const uint32_t mask = keepAlpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
  for (int y = h - 1; y >= 0; --y) {
    std::memcpy(RowCopy, src + static_cast<size_t>(y) * srcPitch, static_cast<size_t>(w) * 4);
    auto* first = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * k * dstPitch);
    uint32_t* out = first;
    for (int x = 0; x < w; ++x) {
      const uint32_t p = RowCopy[x] & mask;
      for (int i = 0; i < k; ++i) *out++ = p;
    }
    for (int j = 1; j < k; ++j)
      std::memcpy(dst + (static_cast<size_t>(y) * k + j) * dstPitch, first, static_cast<size_t>(w) * k * 4);
  }
}

void AnyPixel(uint32_t i, uint32_t* source, uint32_t* screen) {
  *source = i * 2654435761u;
  *screen = i * 2246822519u;
}

template <int K>
void SpreadCheck(const Uint8* src, int srcPitch, int w, int h, Uint8* dst, int dstPitch, Uint32 outFormat) {
  Spread(src, srcPitch, w, h, dst, dstPitch, K, SDL_ISPIXELFORMAT_ALPHA(outFormat));
}

// Every multiple the game's loop takes.
template <int... K>
bool ScalesAsSdlAt(Uint32 format, std::integer_sequence<int, K...>) {
  return (DrawsAsSdl(37, 11, K + 2, SDL_PIXELFORMAT_ARGB8888, format, SDL_BLENDMODE_NONE, AnyPixel,
                     SpreadCheck<K + 2>) && ...);
}

bool ScalesAsSdl(Uint32 format) { return ScalesAsSdlAt(format, std::make_integer_sequence<int, kMaxScale - 1>{}); }

}  // namespace

bool ScaleScreenOntoOutput(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst) {
  SDL_ScaleMode filter = SDL_ScaleModeLinear;
  if (!OwnDrawingOn() || !texture || SDL_GetTextureScaleMode(texture, &filter) != 0 || filter != SDL_ScaleModeNearest) return false;
  if (src.w <= 0 || src.h <= 0 || src.w > kMaxRow) return false;
  const int k = static_cast<int>(dst.w) / src.w;
  if (k < 2 || k > kMaxScale || dst.w != static_cast<float>(src.w * k) || dst.h != static_cast<float>(src.h * k))
    return false;
  const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  if (dst.x != static_cast<float>(x) || dst.y != static_cast<float>(y)) return false;
  int texW = 0, texH = 0;
  if (!TextureIsPlain(texture, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, SDL_BLENDMODE_NONE, &texW, &texH) ||
      src.x < 0 || src.y < 0 || src.x + src.w > texW || src.y + src.h > texH)
    return false;
  SDL_Surface* out = OwnDrawingOutput(ScaleAgreement, ScalesAsSdl);
  if (!out) return false;
  // Only a draw that lands whole within the output and its clip rectangle.
  SDL_Rect bounds, shown;
  const SDL_Rect to = {x, y, src.w * k, src.h * k};
  if (!OutputBounds(out, &bounds) || !SDL_IntersectRect(&to, &bounds, &shown) || !SDL_RectEquals(&shown, &to))
    return false;
  Uint8* corner = static_cast<Uint8*>(out->pixels) + static_cast<size_t>(y) * out->pitch + static_cast<size_t>(x) * 4;
  SDL_Renderer* r = Platform.Renderer;
  const SDL_bool clipped = SDL_RenderIsClipEnabled(r);
  SDL_Rect clip;
  SDL_RenderGetClipRect(r, &clip);
  // Reading the screen makes SDL draw everything queued first.
  const bool read = SDL_SetRenderTarget(r, texture) == 0 &&
                    SDL_RenderReadPixels(r, &src, SDL_PIXELFORMAT_ARGB8888, corner, out->pitch) == 0;
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
  if (!read) return false;  // the rectangle is drawn whole by SDL after this
  Spread(corner, out->pitch, src.w, src.h, corner, out->pitch, k, SDL_ISPIXELFORMAT_ALPHA(out->format->format));
  return true;
}
