// Pictures with alpha blended onto the window by the game's own loop.
//
// Under SDL's software renderer a blended draw goes through SDL's pixel
// blender, which takes one pixel at a time and branches on its alpha: in
// the densest moments of the game (a boss's platform blowing up, twenty
// large blasts over two dozen wrecks) that loop is two thirds of the
// frame. Drawn one to one onto the window (or the headless picture) from
// a picture whose pixels it can read, the same blend is done here four or
// eight pixels at a time, with the same arithmetic, so the screen ends up
// with the same bytes: each channel (source times alpha) / 256 plus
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
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KORVANE_AVX2 1
#endif

#include "platform/graph_tables.h"
#include "platform/soft_output.h"

namespace {

Agreement BlendAgreement;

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

void BlendRowBy4(const uint32_t* src, uint32_t* dst, int n) {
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

#if KORVANE_AVX2
// Eight pixels at a time on processors that have AVX2: the same steps on
// twice the lanes, the pixels left over by the four-pixel loop.
__attribute__((target("avx2"))) void BlendRowBy8(const uint32_t* src, uint32_t* dst, int n) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i alphaLanes = _mm256_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  const __m256i full = _mm256_set1_epi16(0xFF);
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
    const __m256i a = _mm256_and_si256(s, alphaMask);
    const __m256i clear = _mm256_cmpeq_epi32(a, zero);
    if (_mm256_movemask_epi8(clear) == -1) continue;  // nothing of these eight shows
    const __m256i solid = _mm256_cmpeq_epi32(a, alphaMask);
    __m256i* to = reinterpret_cast<__m256i*>(dst + x);
    const __m256i d = _mm256_loadu_si256(to);
    __m256i wide[2];
    for (int half = 0; half < 2; ++half) {
      const __m256i sw = half ? _mm256_unpackhi_epi8(s, zero) : _mm256_unpacklo_epi8(s, zero);
      const __m256i dw = half ? _mm256_unpackhi_epi8(d, zero) : _mm256_unpacklo_epi8(d, zero);
      const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sw, 0xFF), 0xFF);
      wide[half] = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sw, _mm256_or_si256(alpha, alphaLanes)), 8),
                                    _mm256_srli_epi16(_mm256_mullo_epi16(dw, _mm256_xor_si256(alpha, full)), 8));
    }
    const __m256i mixed = _mm256_packus_epi16(wide[0], wide[1]);
    _mm256_storeu_si256(to, _mm256_blendv_epi8(_mm256_blendv_epi8(mixed, s, solid), d, clear));
  }
  BlendRowBy4(src + x, dst + x, n - x);
}
#endif

using BlendRowFn = void (*)(const uint32_t*, uint32_t*, int);

// The widest loop this processor runs.
void BlendRow(const uint32_t* src, uint32_t* dst, int n) {
#if KORVANE_AVX2
  static const BlendRowFn widest = __builtin_cpu_supports("avx2") ? BlendRowBy8 : BlendRowBy4;
  widest(src, dst, n);
#else
  BlendRowBy4(src, dst, n);
#endif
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

// A fixture with every alpha over screens of every kind, blended onto the
// output's format: rows of 71 pixels, so that the eight-pixel steps, a
// four-pixel one and the pixels left over at a row's end are all compared.
void BlendFixture(uint32_t i, uint32_t* source, uint32_t* screen) {
  const uint32_t h = i * 2654435761u + 0x9E3779B9u;
  // Runs of clear and solid pixels among the soft ones.
  const uint32_t a = (i / 9) % 4 == 0 ? 0 : ((i / 9) % 4 == 1 ? 255 : (i * 37) & 0xFF);
  *source = a << 24 | (h >> 8 & 0xFFFFFF);
  *screen = h * 2246822519u;
}

void BlendCheckRow(const Uint8* src, uint32_t* dst, int n, Uint32) {
  BlendRow(reinterpret_cast<const uint32_t*>(src), dst, n);
}

bool AgreesWithSdl(Uint32 format) {
  return DrawsAsSdl(71, 16, 1, SDL_PIXELFORMAT_ARGB8888, format, SDL_BLENDMODE_BLEND, BlendFixture,
                    RowByRow<BlendCheckRow>);
}

}  // namespace

bool BlendOntoOutput(SDL_Texture* texture, int index, const SDL_Rect& src, int x, int y) {
  OutputDraw d;
  const int ready = BeginOutputDraw(texture, SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, src, x, y, BlendAgreement,
                                    AgreesWithSdl, &d);
  if (ready <= 0) return ready == 0;
  CoverRows cover;
  const bool byBlocks = FindCover(index, d.TexW, d.TexH, &cover);
  for (int row = 0; row < d.From.h; ++row) {
    const auto* s = reinterpret_cast<const uint32_t*>(d.In + static_cast<size_t>(row) * d.InPitch);
    auto* o = reinterpret_cast<uint32_t*>(d.Out + static_cast<size_t>(row) * d.OutPitch);
    const int blockRow = (d.From.y + row) / kCoverBlockH;
    if (byBlocks)
      BlendRowByBlocks(s, o, d.From.x, d.From.x + d.From.w, cover.Shown[blockRow], cover.SeeThrough[blockRow]);
    else
      BlendRow(s, o, d.From.w);
  }
  EndOutputDraw(d);
  return true;
}
