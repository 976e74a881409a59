// Turned pictures kept ready to draw: see turn_cache.h.
//
// The turning here is the software renderer's own, step for step: the same
// bounding box (the picture's corner pixel centres turned around its
// centre, widened to whole pixels), the same 16.16 fixed-point walk through
// the picture for each pixel of that box, the same nearest or four-pixel
// blend. A slot holds that box exactly as the renderer would build it
// (zero where the picture does not reach), and a draw blends it at the
// same place with the same tint, so the screen gets the same pixels.
// Whatever this does not cover (scaled draws, exact quarter turns, pictures
// larger than a slot) is left to the renderer.
#include "platform/turn_cache.h"

#include <cmath>
#include <cstring>

#include "platform/graph_tables.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/platform_internal.h"

namespace {

// Slot sizes: a turned box goes into the smallest slot that holds it.
// Bullets and shots; craft and parts; large craft; bosses (the few cells
// of a boss's animation each keep a slot).
struct SizeClass {
  int Size, Columns, Count;
};
constexpr int kClassCount = 4;
constexpr SizeClass kClasses[kClassCount] = {{48, 8, 64}, {144, 4, 16}, {192, 2, 4}, {352, 2, 4}};
constexpr int kMaxSlots = 64;
// Pictures are copied out to be turned: at most this wide and high.
constexpr int kMaxPicture = 256;

struct TurnSlot {
  int Texture;  // texture index of the picture; 0: empty
  SDL_Rect Src;
  float W, H;   // the size drawn (the renderer turns around its centre)
  double Angle;
  int Flip, Smooth;
  unsigned Frame;  // FlipCount of its last draw
  unsigned Use;    // order of last use, for replacing the oldest
};

struct TurnCacheState {
  SDL_Texture* Screens[kClassCount];  // streaming: the slots are written directly
  SDL_Texture* Stage;                 // a picture is copied here to be read back
  TurnSlot Slots[kClassCount][kMaxSlots];
  unsigned UseCounter;
};

TurnCacheState Cache;
int Enabled = 1;
Uint32 Picture[kMaxPicture * kMaxPicture];  // the picture being turned

void DropScreens() {
  for (SDL_Texture*& s : Cache.Screens) {
    if (s) SDL_DestroyTexture(s);
    s = nullptr;
  }
  if (Cache.Stage) SDL_DestroyTexture(Cache.Stage);
  Cache.Stage = nullptr;
}

// The cache screens belong to the renderer of one start-up: what the
// renderer draws on (the window, or the headless picture) carries a mark
// pointing at the cache while they are alive. A new start-up has a new
// window or picture without it, and the old screens went with the old
// renderer. Only the software renderer turns pictures the way copied here.
constexpr const char* kMark = "korvane.turn_cache";

void* Mark() {
  if (Platform.Window) return SDL_GetWindowData(Platform.Window, kMark);
  return Platform.HeadlessSurface ? Platform.HeadlessSurface->userdata : nullptr;
}

void SetMark() {
  if (Platform.Window) SDL_SetWindowData(Platform.Window, kMark, &Cache);
  else if (Platform.HeadlessSurface) Platform.HeadlessSurface->userdata = &Cache;
}

bool Ready() {
  if (Mark() == &Cache) return Cache.Stage != nullptr;
  Cache = TurnCacheState{};
  SetMark();  // a failure is not retried at every draw
  SDL_RendererInfo info;
  if (!Platform.Renderer || SDL_GetRendererInfo(Platform.Renderer, &info) != 0 ||
      !(info.flags & SDL_RENDERER_SOFTWARE))
    return false;
  for (int c = 0; c < kClassCount; ++c) {
    const SizeClass& k = kClasses[c];
    const int rows = (k.Count + k.Columns - 1) / k.Columns;
    Cache.Screens[c] = SDL_CreateTexture(Platform.Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         k.Columns * k.Size, rows * k.Size);
    if (!Cache.Screens[c]) {
      DropScreens();
      return false;
    }
    SDL_SetTextureBlendMode(Cache.Screens[c], SDL_BLENDMODE_BLEND);
  }
  Cache.Stage = SDL_CreateTexture(Platform.Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kMaxPicture,
                                  kMaxPicture);
  if (!Cache.Stage) DropScreens();
  return Cache.Stage != nullptr;
}

// How the renderer turns a w x h picture drawn at size dstW x dstH: its
// box around the drawn rectangle's corner, and the 16.16 steps.
struct Turn {
  SDL_Rect Box;
  int Sin, Cos;       // per pixel of the box, through the picture
  double CentreX, CentreY;
};

void TurnPoint(double x, double y, double s, double c, double cx, double cy, double* tx, double* ty) {
  x -= cx;
  y -= cy;
  *tx = c * x - s * y + cx;
  *ty = s * x + c * y + cy;
}

// False for exact quarter turns, which the renderer does another way.
bool PlanTurn(int w, int h, float dstW, float dstH, double angle, Turn* t) {
  const double quarters = angle / 90;
  if (static_cast<int>(quarters) == quarters) return false;
  const double turn = angle * (3.14159265358979323846264338327950288 / 180.0);
  const double s = std::sin(turn), c = std::cos(turn);
  // The centre is the drawn rectangle's, in single precision as drawn.
  const float centreX = dstW / 2.0f, centreY = dstH / 2.0f;
  t->CentreX = centreX;
  t->CentreY = centreY;
  double x[4], y[4];
  TurnPoint(0.5, 0.5, s, c, t->CentreX, t->CentreY, &x[0], &y[0]);
  TurnPoint(w - 0.5, 0.5, s, c, t->CentreX, t->CentreY, &x[1], &y[1]);
  TurnPoint(0.5, h - 0.5, s, c, t->CentreX, t->CentreY, &x[2], &y[2]);
  TurnPoint(w - 0.5, h - 0.5, s, c, t->CentreX, t->CentreY, &x[3], &y[3]);
  double loX = x[0], hiX = x[0], loY = y[0], hiY = y[0];
  for (int i = 1; i < 4; ++i) {
    loX = x[i] < loX ? x[i] : loX;
    hiX = x[i] > hiX ? x[i] : hiX;
    loY = y[i] < loY ? y[i] : loY;
    hiY = y[i] > hiY ? y[i] : hiY;
  }
  const int minX = static_cast<int>(std::floor(loX)), maxX = static_cast<int>(std::ceil(hiX));
  const int minY = static_cast<int>(std::floor(loY)), maxY = static_cast<int>(std::ceil(hiY));
  t->Box = {minX, minY, maxX - minX, maxY - minY};
  // The walk turns the other way: from the screen back into the picture.
  t->Sin = static_cast<int>(-s * 65536.0);
  t->Cos = static_cast<int>(c * 65536.0);
  return true;
}

Uint8 Channel(Uint32 p, int shift) { return static_cast<Uint8>(p >> shift); }

// Four pixels blended by the fractions ex, ey (16 bits each), channel by
// channel, rounding down as the renderer does.
Uint32 Blend4(Uint32 c00, Uint32 c01, Uint32 c10, Uint32 c11, int ex, int ey) {
  Uint32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int a00 = Channel(c00, shift), a01 = Channel(c01, shift), a10 = Channel(c10, shift),
              a11 = Channel(c11, shift);
    const int t1 = ((((a01 - a00) * ex) >> 16) + a00) & 0xff;
    const int t2 = ((((a11 - a10) * ex) >> 16) + a10) & 0xff;
    out |= static_cast<Uint32>(static_cast<Uint8>((((t2 - t1) * ey) >> 16) + t1)) << shift;
  }
  return out;
}

// Writes the turned box of the w x h picture in Picture into out (pitch in
// pixels), which is cleared first.
void TurnPixels(const Turn& t, int w, int h, int flipX, int flipY, int smooth, Uint32* out, int pitch) {
  const int cx = static_cast<int>(t.CentreX * 65536.0), cy = static_cast<int>(t.CentreY * 65536.0);
  const int half = 1 << 15;
  const int lastX = w - 1, lastY = h - 1;
  for (int y = 0; y < t.Box.h; ++y) {
    Uint32* row = out + y * pitch;
    std::memset(row, 0, t.Box.w * sizeof(Uint32));
    const double fromX = t.Box.x + 0 + 0.5 - t.CentreX;
    const double fromY = t.Box.y + y + 0.5 - t.CentreY;
    int sx = static_cast<int>((t.Cos * fromX - t.Sin * fromY) + cx - half);
    int sy = static_cast<int>((t.Sin * fromX + t.Cos * fromY) + cy - half);
    for (int x = 0; x < t.Box.w; ++x, sx += t.Cos, sy += t.Sin) {
      int px = sx >> 16, py = sy >> 16;
      if (smooth) {
        if (flipX) px = lastX - px;
        if (flipY) py = lastY - py;
        if (px > -1 && py > -1 && px < w - 1 && py < h - 1) {
          const Uint32* p = Picture + py * w + px;
          Uint32 c00 = p[0], c01 = p[1], c10 = p[w], c11 = p[w + 1];
          if (flipX) {
            Uint32 swap = c00; c00 = c01; c01 = swap;
            swap = c10; c10 = c11; c11 = swap;
          }
          if (flipY) {
            Uint32 swap = c00; c00 = c10; c10 = swap;
            swap = c01; c01 = c11; c11 = swap;
          }
          row[x] = Blend4(c00, c01, c10, c11, sx & 0xffff, sy & 0xffff);
        }
      } else if (static_cast<unsigned>(px) < static_cast<unsigned>(w) &&
                 static_cast<unsigned>(py) < static_cast<unsigned>(h)) {
        if (flipX) px = lastX - px;
        if (flipY) py = lastY - py;
        row[x] = Picture[py * w + px];
      }
    }
  }
}

// Reads the picture's pixels into Picture: copied unblended onto the
// stage, then read back. 0 or -1.
int ReadPicture(SDL_Texture* picture, const SDL_Rect& src) {
  SDL_Renderer* r = Platform.Renderer;
  const SDL_Rect at = {0, 0, src.w, src.h};
  SDL_SetRenderTarget(r, Cache.Stage);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(picture, 255, 255, 255);
  int result = SDL_RenderCopy(r, picture, &src, &at);
  if (result == 0) result = SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, Picture, src.w * 4);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(picture, static_cast<Uint8>(DrawState.Red), static_cast<Uint8>(DrawState.Green),
                         static_cast<Uint8>(DrawState.Blue));
  ApplyDrawTarget();
  return result == 0 ? 0 : -1;
}

int ClassFor(const SDL_Rect& box) {
  for (int c = 0; c < kClassCount; ++c)
    if (box.w <= kClasses[c].Size && box.h <= kClasses[c].Size) return c;
  return -1;
}

SDL_Rect SlotArea(int c, int n, const SDL_Rect& box) {
  const SizeClass& k = kClasses[c];
  return {n % k.Columns * k.Size, n / k.Columns * k.Size, box.w, box.h};
}

// The slot holding this turned image, or a slot to turn it into (the one
// unused longest, never one already drawn this frame), or -1. *found tells.
int FindSlot(int c, int index, const SDL_Rect& src, const SDL_FRect& dst, double angle, int flip, int smooth,
             bool* found) {
  int oldest = -1;
  for (int n = 0; n < kClasses[c].Count; ++n) {
    const TurnSlot& s = Cache.Slots[c][n];
    if (s.Texture == index && s.Angle == angle && s.Flip == flip && s.Smooth == smooth && s.W == dst.w &&
        s.H == dst.h && s.Src.x == src.x && s.Src.y == src.y && s.Src.w == src.w && s.Src.h == src.h) {
      *found = true;
      return n;
    }
    if (s.Frame == FlipCount && s.Texture != 0) continue;
    if (oldest < 0 || s.Use < Cache.Slots[c][oldest].Use) oldest = n;
  }
  *found = false;
  return oldest;
}

int Fill(int c, const SDL_Rect& area, const Turn& turn, SDL_Texture* picture, const SDL_Rect& src, int flip,
         int smooth) {
  if (ReadPicture(picture, src) != 0) return -1;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(Cache.Screens[c], &area, &pixels, &pitch) != 0) return -1;
  TurnPixels(turn, src.w, src.h, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL ? 1 : 0, smooth,
             static_cast<Uint32*>(pixels), pitch / 4);
  SDL_UnlockTexture(Cache.Screens[c]);
  return 0;
}

}  // namespace

void PrepareTurnCache() {
  if (Enabled) Ready();
}

void SetTurnCacheEnabled(int enabled) { Enabled = enabled ? 1 : 0; }

int DrawTurnedFromCache(int index, const SDL_Rect& src, const SDL_FRect& dst, double angleDegrees,
                        SDL_RendererFlip flip) {
  TextureSlot& t = Textures[index];
  if (!Enabled || t.IsScreen || !t.Texture || angleDegrees != angleDegrees) return 0;
  // Only pictures drawn at their own size: the renderer scales others first.
  if (static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h) return 0;
  if (src.w > kMaxPicture || src.h > kMaxPicture || src.w < 1 || src.h < 1) return 0;
  Uint32 format = 0;
  if (SDL_QueryTexture(t.Texture, &format, nullptr, nullptr, nullptr) != 0 || format != SDL_PIXELFORMAT_ARGB8888)
    return 0;
  Turn turn;
  if (!PlanTurn(src.w, src.h, dst.w, dst.h, angleDegrees, &turn)) return 0;
  const int c = ClassFor(turn.Box);
  if (c < 0 || !Ready()) return 0;
  // Where the renderer puts the turned box: at the drawn rectangle's corner
  // cut to whole pixels. A box entirely outside the clip draws nothing.
  const SDL_Rect to = {static_cast<int>(dst.x) + turn.Box.x, static_cast<int>(dst.y) + turn.Box.y, turn.Box.w,
                       turn.Box.h};
  if (!SDL_HasIntersection(&to, &DrawState.Area)) return 1;
  const int smooth = DrawState.Filter == DX_DRAWMODE_BILINEAR;
  bool found = false;
  const int n = FindSlot(c, index, src, dst, angleDegrees, flip, smooth, &found);
  if (n < 0) return 0;
  TurnSlot& s = Cache.Slots[c][n];
  const SDL_Rect area = SlotArea(c, n, turn.Box);
  if (!found) {
    s = TurnSlot{};
    if (Fill(c, area, turn, t.Texture, src, flip, smooth) != 0) return 0;
    s = {index, src, dst.w, dst.h, angleDegrees, flip, smooth, 0, 0};
  }
  s.Frame = FlipCount;
  s.Use = ++Cache.UseCounter;
  SDL_Texture* screen = Cache.Screens[c];
  SDL_SetTextureColorMod(screen, static_cast<Uint8>(DrawState.Red), static_cast<Uint8>(DrawState.Green),
                         static_cast<Uint8>(DrawState.Blue));
  if (BlendOntoOutput(screen, 0, area, to.x, to.y)) return 1;
  return SDL_RenderCopy(Platform.Renderer, screen, &area, &to) == 0 ? 1 : -1;
}
