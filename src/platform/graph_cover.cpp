// Pictures with alpha drawn by blocks. A stage's upper background layer is
// mostly clear sky around islands of cloud and structure, or mostly solid
// ground with a few openings; a blast or a wreck is a bright core in a
// clear square. Blended whole, every pixel of the rectangle costs the
// renderer a blend, each frame: under a software OpenGL the background
// layers were a quarter of the game's drawing, and a boss's platform
// blowing up, twenty large blasts at once, costs more than all the rest of
// the frame. So each texture with alpha is cut into blocks as it is
// decoded: blocks with no pixel showing are skipped, blocks with every
// pixel solid are copied without blending, and only the rest are blended.
// Drawn one to one at whole pixels, that gives the same pixels as the
// whole blend: a clear pixel blended leaves the screen as it was, a solid
// one blended writes its own colour.
#include <cstdint>

#include "platform/graph_tables.h"
#include "platform/platform_internal.h"

namespace {

constexpr int kBlockW = kCoverBlockW, kBlockH = kCoverBlockH;
constexpr int kCols = kMaxCoverSide / kBlockW, kRows = kMaxCoverSide / kBlockH;
static_assert(kCols <= 32, "a block row is a 32-bit mask");

enum { COVER_NONE, COVER_SCANNING, COVER_KNOWN };

struct CoverMap {
  int State;
  int Width, Height;
  uint32_t Shown[kRows];        // bit c: block c of the row has a pixel that is not clear
  uint32_t SeeThrough[kRows];   // bit c: ... a pixel that is not solid
};

CoverMap Covers[kMaxTextures];
int CoverDrawing = 1;

enum { SKIP, COPY, BLEND };

int BlockKind(const CoverMap& m, int row, int col) {
  const uint32_t bit = 1u << col;
  if (!(m.Shown[row] & bit)) return SKIP;
  return (m.SeeThrough[row] & bit) ? BLEND : COPY;
}

// A run of blocks of one kind, as texture pixels (right and bottom
// exclusive), grown downwards while the rows below repeat it.
struct Run {
  int X0, X1, Y0, Y1;
};

void Emit(const TextureSlot& t, const Run& r, const SDL_Rect& src, const SDL_FRect& dst) {
  const SDL_Rect from = {r.X0, r.Y0, r.X1 - r.X0, r.Y1 - r.Y0};
  const SDL_FRect to = {dst.x + static_cast<float>(r.X0 - src.x), dst.y + static_cast<float>(r.Y0 - src.y),
                        static_cast<float>(from.w), static_cast<float>(from.h)};
  SDL_RenderCopyF(Platform.Renderer, t.Texture, &from, &to);
}

// Draws the blocks of one kind within src, runs of a row merged, and a
// run carried down while the next row has the same one.
void DrawKind(const CoverMap& m, const TextureSlot& t, const SDL_Rect& src, const SDL_FRect& dst, int kind) {
  Run open[kCols];
  int openCount = 0;
  const int rowFirst = src.y / kBlockH, rowLast = (src.y + src.h - 1) / kBlockH;
  const int colFirst = src.x / kBlockW, colLast = (src.x + src.w - 1) / kBlockW;
  for (int row = rowFirst; row <= rowLast; ++row) {
    const int y0 = row * kBlockH > src.y ? row * kBlockH : src.y;
    const int y1 = (row + 1) * kBlockH < src.y + src.h ? (row + 1) * kBlockH : src.y + src.h;
    Run now[kCols];
    int nowCount = 0;
    for (int col = colFirst; col <= colLast; ++col) {
      if (BlockKind(m, row, col) != kind) continue;
      const int x0 = col * kBlockW > src.x ? col * kBlockW : src.x;
      const int x1 = (col + 1) * kBlockW < src.x + src.w ? (col + 1) * kBlockW : src.x + src.w;
      if (nowCount > 0 && now[nowCount - 1].X1 == x0)
        now[nowCount - 1].X1 = x1;
      else
        now[nowCount++] = Run{x0, x1, y0, y1};
    }
    // Each open run either goes on in this row or is drawn.
    for (int i = 0; i < openCount; ++i) {
      bool goesOn = false;
      for (int k = 0; k < nowCount && !goesOn; ++k)
        if (now[k].X0 == open[i].X0 && now[k].X1 == open[i].X1) {
          goesOn = true;
          now[k].Y0 = open[i].Y0;
        }
      if (!goesOn) Emit(t, open[i], src, dst);
    }
    for (int k = 0; k < nowCount; ++k) open[k] = now[k];
    openCount = nowCount;
  }
  for (int i = 0; i < openCount; ++i) Emit(t, open[i], src, dst);
}

// Cleared only when used: the maps of slots never scanned stay untouched
// pages (a map with bits set has its size set).
void Reset(CoverMap& m) {
  if (m.State != COVER_NONE || m.Width != 0) m = CoverMap{};
}

}  // namespace

void StartCoverScan(int index, int w, int h) {
  CoverMap& m = Covers[index];
  Reset(m);
  if (w <= 0 || h <= 0 || w > kMaxCoverSide || h > kMaxCoverSide) return;
  m.State = COVER_SCANNING;
  m.Width = w;
  m.Height = h;
}

void ScanCoverRows(int index, const Uint32* rows, int pitchPixels, int y, int n) {
  CoverMap& m = Covers[index];
  if (m.State != COVER_SCANNING || y < 0 || y + n > m.Height) return;
  for (int i = 0; i < n; ++i) {
    const Uint32* row = rows + static_cast<size_t>(i) * pitchPixels;
    const int blockRow = (y + i) / kBlockH;
    for (int col = 0, x = 0; x < m.Width; ++col, x += kBlockW) {
      const int end = x + kBlockW < m.Width ? x + kBlockW : m.Width;
      Uint32 any = 0, all = 0xFFFFFFFFu;
      for (int p = x; p < end; ++p) {
        any |= row[p];
        all &= row[p];
      }
      const uint32_t bit = 1u << col;
      if (any >> 24) m.Shown[blockRow] |= bit;
      if ((all >> 24) != 0xFF) m.SeeThrough[blockRow] |= bit;
    }
  }
}

void EndCoverScan(int index, int ok) {
  CoverMap& m = Covers[index];
  // Known already: a draw decoded the same pixels while the worker's copy
  // was under way, and its scan is whole.
  if (m.State == COVER_SCANNING) m.State = ok ? COVER_KNOWN : COVER_NONE;
}

void ForgetCovers() {
  for (CoverMap& m : Covers) Reset(m);
}

void SetCoverDrawing(int enabled) { CoverDrawing = enabled ? 1 : 0; }

bool FindCover(int index, int w, int h, CoverRows* rows) {
  if (!CoverDrawing || index <= 0 || index >= kMaxTextures) return false;
  const CoverMap& m = Covers[index];
  if (m.State != COVER_KNOWN || m.Width != w || m.Height != h) return false;
  rows->Shown = m.Shown;
  rows->SeeThrough = m.SeeThrough;
  return true;
}

bool DrawByCover(int index, const TextureSlot& t, const SDL_Rect& src, const SDL_FRect& dst) {
  if (!CoverDrawing) return false;
  const CoverMap& m = Covers[index];
  if (m.State != COVER_KNOWN || m.Width != t.Width || m.Height != t.Height) return false;
  if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > t.Width || src.y + src.h > t.Height)
    return false;
  if (!OneToOneAtWholePixels(src, dst)) return false;
  // The copies first, then the blends: they cover different pixels, and
  // each pass keeps one blend mode so the renderer takes it in one batch.
  SDL_SetTextureBlendMode(t.Texture, SDL_BLENDMODE_NONE);
  DrawKind(m, t, src, dst, COPY);
  SDL_SetTextureBlendMode(t.Texture, SDL_BLENDMODE_BLEND);
  DrawKind(m, t, src, dst, BLEND);
  return true;
}
