// Opaque pictures copied onto the window by the game's own loop.
//
// Under SDL's software renderer an opaque picture is kept at 16 bits a
// pixel (RGB 5-6-5) and every draw of it widens each pixel to the 32-bit
// window through two table lookups: the ground under every stage, drawn
// whole every frame, made it a fifth of the game's drawing. Drawn one to
// one onto the window (or the headless picture), the same widening is done
// here eight pixels at a time with the same results: each 5-bit channel c
// becomes c * 255 / 31, and green, whose six bits SDL takes as its top
// three and bottom three, the sum of each part's share of 255 / 63 (so
// full green is 254). A 32-bit picture drawn without blending is copied as
// it is, its alpha dropped on a window without one.
//
// As for the blend, the first draw of each renderer converts every 16-bit
// value both ways and the game's loop is used only if all of them match.
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/graph_tables.h"
#include "platform/soft_output.h"

namespace {

Agreement WideAgreement, CopyAgreement;

// x * 255 / 31 for x up to 31, and y * 255 / 63 for y up to 56, as
// multiplications that stay within 16 bits.
constexpr uint32_t kFive = 2106, kSix = 1036;

inline uint32_t WidenPixel(uint32_t p) {
  const uint32_t r = p >> 11, g = p >> 5 & 63, b = p & 31;
  const uint32_t g8 = ((g & 0x38) * kSix >> 8) + ((g & 7) * kSix >> 8);
  return 0xFF000000u | (r * kFive >> 8) << 16 | g8 << 8 | (b * kFive >> 8);
}

void WidenRow(const uint16_t* src, uint32_t* dst, int n) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i five = _mm_set1_epi16(kFive), six = _mm_set1_epi16(kSix);
  const __m128i low5 = _mm_set1_epi16(31), top3 = _mm_set1_epi16(0x38), low3 = _mm_set1_epi16(7);
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(0xFF00));
  for (; x + 8 <= n; x += 8) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    const __m128i r = _mm_srli_epi16(_mm_mullo_epi16(_mm_srli_epi16(p, 11), five), 8);
    const __m128i b = _mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(p, low5), five), 8);
    const __m128i g6 = _mm_srli_epi16(p, 5);
    const __m128i g = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(g6, top3), six), 8),
                                    _mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(g6, low3), six), 8));
    const __m128i gb = _mm_or_si128(_mm_slli_epi16(g, 8), b);  // low half of each pixel
    const __m128i ar = _mm_or_si128(alpha, r);                 // high half
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_unpacklo_epi16(gb, ar));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x + 4), _mm_unpackhi_epi16(gb, ar));
  }
#endif
  for (; x < n; ++x) dst[x] = WidenPixel(src[x]);
}

void CopyRow(const uint32_t* src, uint32_t* dst, int n, bool keepAlpha) {
  if (keepAlpha) {
    std::memcpy(dst, src, static_cast<size_t>(n) * 4);
    return;
  }
  for (int x = 0; x < n; ++x) dst[x] = src[x] & 0x00FFFFFFu;
}

// Every 16-bit value, widened onto the output's format, in rows of 255
// (odd, so that the eight-pixel steps and the ones left over are both
// compared); and 32-bit pixels of every kind copied.
void EveryValue(uint32_t i, uint32_t* source, uint32_t* screen) {
  *source = i & 0xFFFF;
  *screen = i * 2654435761u;
}

void AnyPixel(uint32_t i, uint32_t* source, uint32_t* screen) {
  *source = i * 2654435761u;
  *screen = i * 2246822519u;
}

void WidenCheckRow(const Uint8* src, uint32_t* dst, int n, Uint32) {
  WidenRow(reinterpret_cast<const uint16_t*>(src), dst, n);
}

void CopyCheckRow(const Uint8* src, uint32_t* dst, int n, Uint32 outFormat) {
  CopyRow(reinterpret_cast<const uint32_t*>(src), dst, n, SDL_ISPIXELFORMAT_ALPHA(outFormat));
}

bool WidensAsSdl(Uint32 format) {
  return DrawsAsSdl(255, 65536 / 255 + 1, 1, SDL_PIXELFORMAT_RGB565, format, SDL_BLENDMODE_NONE, EveryValue,
                    RowByRow<WidenCheckRow>);
}

bool CopiesAsSdl(Uint32 format) {
  return DrawsAsSdl(37, 5, 1, SDL_PIXELFORMAT_ARGB8888, format, SDL_BLENDMODE_NONE, AnyPixel, RowByRow<CopyCheckRow>);
}

}  // namespace

bool CopyOntoOutput(SDL_Texture* texture, const SDL_Rect& src, int x, int y) {
  Uint32 format = 0;
  if (!OwnDrawingOn() || !texture || SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return false;
  const bool wide = format == SDL_PIXELFORMAT_RGB565;
  if (!wide && format != SDL_PIXELFORMAT_ARGB8888) return false;
  OutputDraw d;
  const int ready = BeginOutputDraw(texture, format, SDL_BLENDMODE_NONE, src, x, y,
                                    wide ? WideAgreement : CopyAgreement, wide ? WidensAsSdl : CopiesAsSdl, &d);
  if (ready <= 0) return ready == 0;
  const bool keepAlpha = SDL_ISPIXELFORMAT_ALPHA(d.OutFormat);
  for (int row = 0; row < d.From.h; ++row) {
    const Uint8* s = d.In + static_cast<size_t>(row) * d.InPitch;
    auto* o = reinterpret_cast<uint32_t*>(d.Out + static_cast<size_t>(row) * d.OutPitch);
    if (wide)
      WidenRow(reinterpret_cast<const uint16_t*>(s), o, d.From.w);
    else
      CopyRow(reinterpret_cast<const uint32_t*>(s), o, d.From.w, keepAlpha);
  }
  EndOutputDraw(d);
  return true;
}
