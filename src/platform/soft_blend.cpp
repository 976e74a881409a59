// Pictures with alpha blended onto the window by the game's own loop.
//
// Under SDL's software renderer a blended draw goes through SDL's pixel
// blender, which takes one pixel at a time and branches on its alpha: in
// the densest moments of the game (a boss's platform blowing up, twenty
// large blasts over two dozen wrecks) that loop is two thirds of the
// frame. Drawn one to one onto the window (or the headless picture) from
// a picture whose pixels it can read, the same blend is done here four
// pixels at a time, with the same arithmetic, so the screen ends up with
// the same bytes: each channel (source times alpha) / 256 plus
// (screen times 255 - alpha) / 256, alpha's own channel with 255 for the
// source's factor, a clear pixel leaving the screen as it was and a solid
// one written as it is.
//
// Whether SDL's blender on this machine agrees is not taken on trust: the
// first draw of each renderer blends a fixture both ways, and only when
// every byte matches does the game's loop take over.
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/graph_tables.h"
#include "platform/platform_internal.h"

namespace {

enum { UNKNOWN, AGREES, DIFFERS };

struct BlendState {
  SDL_Renderer* Renderer;  // the renderer the answers below are for
  int Software;            // 1: SDL's software renderer
  Uint32 OutputFormat;     // the output's format when the check below was made
  int Check;               // UNKNOWN, AGREES or DIFFERS for that format
};

BlendState State;
int Enabled = 1;

inline uint32_t BlendPixel(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = ((a * 255 >> 8) + ((d >> 24) * (255 - a) >> 8)) << 24;
  for (int shift = 0; shift < 24; shift += 8)
    out |= (((s >> shift & 0xFF) * a >> 8) + ((d >> shift & 0xFF) * (255 - a) >> 8)) << shift;
  return out;
}

#if defined(__SSE2__)
// Two pixels widened to 16 bits a channel, blended.
inline __m128i BlendWide(__m128i s, __m128i d) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m128i alphaLanes = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  const __m128i from = _mm_srli_epi16(_mm_mullo_epi16(s, _mm_or_si128(alpha, alphaLanes)), 8);
  const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(d, _mm_xor_si128(alpha, _mm_set1_epi16(0xFF))), 8);
  return _mm_add_epi16(from, kept);
}
#endif

void BlendRow(const uint32_t* src, uint32_t* dst, int n) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; x + 4 <= n; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    const __m128i a = _mm_and_si128(s, alphaMask);
    const __m128i clear = _mm_cmpeq_epi32(a, zero);
    const int clearBits = _mm_movemask_epi8(clear);
    if (clearBits == 0xFFFF) continue;  // nothing of these four shows
    const __m128i solid = _mm_cmpeq_epi32(a, alphaMask);
    __m128i* to = reinterpret_cast<__m128i*>(dst + x);
    if (_mm_movemask_epi8(solid) == 0xFFFF) {
      _mm_storeu_si128(to, s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(to);
    const __m128i mixed = _mm_packus_epi16(BlendWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                           BlendWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    __m128i out = _mm_or_si128(_mm_and_si128(solid, s), _mm_andnot_si128(solid, mixed));
    out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
    _mm_storeu_si128(to, out);
  }
#endif
  for (; x < n; ++x) dst[x] = BlendPixel(src[x], dst[x]);
}

// Texture columns x0 to x1 (exclusive) of one row, its block row's map in
// shown and seeThrough: blocks with nothing showing are not read at all,
// solid ones are copied (a solid pixel blended is itself), the rest blended.
void BlendRowByBlocks(const uint32_t* src, uint32_t* dst, int x0, int x1, uint32_t shown, uint32_t seeThrough) {
  if (!shown) return;
  for (int x = x0; x < x1;) {
    const int block = x / kCoverBlockW;
    const int end = (block + 1) * kCoverBlockW < x1 ? (block + 1) * kCoverBlockW : x1;
    const uint32_t bit = 1u << block;
    if (!(shown & bit)) {
    } else if (!(seeThrough & bit)) {
      std::memcpy(dst + (x - x0), src + (x - x0), static_cast<size_t>(end - x) * 4);
    } else {
      BlendRow(src + (x - x0), dst + (x - x0), end - x);
    }
    x = end;
  }
}

// The surface SDL's software renderer draws on while no texture is its
// target: the headless picture, or the window's own surface.
SDL_Surface* Output() {
  if (Platform.Headless) return Platform.HeadlessSurface;
  return Platform.Window ? SDL_GetWindowSurface(Platform.Window) : nullptr;
}

bool IsThirtyTwoBit(Uint32 format) {
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

// Blends a fixture with every alpha over screens of every kind, by SDL's
// blender and by BlendRow, onto surfaces of the output's format: the
// rows are of odd lengths, so that the four-pixel steps and the pixels
// left over at a row's end are both compared.
bool AgreesWithSdl(Uint32 format) {
  constexpr int kW = 67, kH = 16;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
  SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
  bool same = src && theirs && ours;
  if (same) {
    uint32_t h = 0x9E3779B9u;
    for (int y = 0; y < kH; ++y) {
      auto* s = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(src->pixels) + y * src->pitch);
      auto* d = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(theirs->pixels) + y * theirs->pitch);
      for (int x = 0; x < kW; ++x) {
        h = h * 1664525u + 1013904223u;
        const uint32_t i = static_cast<uint32_t>(y * kW + x);
        // Runs of clear and solid pixels among the soft ones.
        const uint32_t a = (i / 9) % 4 == 0 ? 0 : ((i / 9) % 4 == 1 ? 255 : (i * 37) & 0xFF);
        s[x] = a << 24 | (h >> 8 & 0xFFFFFF);
        d[x] = h * 2654435761u;
      }
      std::memcpy(static_cast<Uint8*>(ours->pixels) + y * ours->pitch, d, kW * 4);
    }
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    same = SDL_BlitSurface(src, nullptr, theirs, nullptr) == 0;
    for (int y = 0; same && y < kH; ++y) {
      const auto* s = reinterpret_cast<const uint32_t*>(static_cast<Uint8*>(src->pixels) + y * src->pitch);
      auto* d = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(ours->pixels) + y * ours->pitch);
      BlendRow(s, d, kW);
      same = std::memcmp(d, static_cast<Uint8*>(theirs->pixels) + y * theirs->pitch, kW * 4) == 0;
    }
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(theirs);
  SDL_FreeSurface(ours);
  return same;
}

bool Ready() {
  if (State.Renderer != Platform.Renderer) {
    State = BlendState{};
    State.Renderer = Platform.Renderer;
    SDL_RendererInfo info;
    State.Software = Platform.Renderer && SDL_GetRendererInfo(Platform.Renderer, &info) == 0 &&
                     std::strcmp(info.name, "software") == 0;
  }
  return State.Software != 0;
}

}  // namespace

int IsSoftwareRenderer() { return Ready() ? 1 : 0; }

void SetOwnBlending(int enabled) { Enabled = enabled ? 1 : 0; }

void ForgetOwnBlending() { State = BlendState{}; }

bool BlendOntoOutput(SDL_Texture* texture, int index, const SDL_Rect& src, int x, int y) {
  if (!Enabled || !texture || !Ready()) return false;
  SDL_Renderer* r = Platform.Renderer;
  if (SDL_GetRenderTarget(r) != nullptr) return false;
  Uint32 format = 0;
  int access = 0, texW = 0, texH = 0;
  if (SDL_QueryTexture(texture, &format, &access, &texW, &texH) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return false;
  Uint8 red = 0, green = 0, blue = 0, alphaMod = 0;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (SDL_GetTextureColorMod(texture, &red, &green, &blue) != 0 || red != 255 || green != 255 || blue != 255 ||
      SDL_GetTextureAlphaMod(texture, &alphaMod) != 0 || alphaMod != 255 ||
      SDL_GetTextureBlendMode(texture, &mode) != 0 || mode != SDL_BLENDMODE_BLEND)
    return false;
  if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > texW || src.y + src.h > texH)
    return false;
  SDL_Surface* out = Output();
  if (!out || !out->format || !IsThirtyTwoBit(out->format->format) || SDL_MUSTLOCK(out)) return false;
  // Drawn at the output's own pixels: no scale, the viewport the whole output.
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(r, &scaleX, &scaleY);
  SDL_Rect view;
  SDL_RenderGetViewport(r, &view);
  if (scaleX != 1.0f || scaleY != 1.0f || view.x != 0 || view.y != 0 || view.w != out->w || view.h != out->h)
    return false;
  if (State.OutputFormat != out->format->format || State.Check == UNKNOWN) {
    State.OutputFormat = out->format->format;
    State.Check = AgreesWithSdl(State.OutputFormat) ? AGREES : DIFFERS;
  }
  if (State.Check != AGREES) return false;

  SDL_Rect to = {x, y, src.w, src.h};
  SDL_Rect bounds = {0, 0, out->w, out->h};
  if (SDL_RenderIsClipEnabled(r)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(r, &clip);
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return true;  // everything is clipped away
  }
  SDL_Rect shown;
  if (!SDL_IntersectRect(&to, &bounds, &shown)) return true;
  const SDL_Rect from = {src.x + shown.x - x, src.y + shown.y - y, shown.w, shown.h};
  // SDL's queued draws land first, so that the blend goes over them.
  if (SDL_RenderFlush(r) != 0) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &from, &pixels, &pitch) != 0) return false;
  CoverRows cover;
  const bool byBlocks = FindCover(index, texW, texH, &cover);
  for (int row = 0; row < shown.h; ++row) {
    const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(pixels) + row * pitch);
    auto* d = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(out->pixels) + (shown.y + row) * out->pitch) + shown.x;
    if (byBlocks)
      BlendRowByBlocks(s, d, from.x, from.x + from.w, cover.Shown[(from.y + row) / kCoverBlockH],
                       cover.SeeThrough[(from.y + row) / kCoverBlockH]);
    else
      BlendRow(s, d, shown.w);
  }
  SDL_UnlockTexture(texture);
  return true;
}
