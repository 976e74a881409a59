// What the game's own drawing loops share: whether a draw is theirs, where
// its pixels are, and whether SDL's loops on this machine give the same
// bytes (see soft_output.h).
#include "platform/soft_output.h"

#include <cstring>

#include "platform/graph_tables.h"
#include "platform/platform_internal.h"

namespace {

struct RendererState {
  SDL_Renderer* Renderer;  // the renderer the answer is for
  int Software;            // 1: SDL's software renderer
};

RendererState State;
unsigned Generation = 1;  // moves on at each shutdown: every agreement is asked again
int Enabled = 1;

// The surface SDL's software renderer draws on while no texture is its
// target: the headless picture, or the window's own surface.
SDL_Surface* Output() {
  if (Platform.Headless) return Platform.HeadlessSurface;
  return Platform.Window ? SDL_GetWindowSurface(Platform.Window) : nullptr;
}

}  // namespace

int IsSoftwareRenderer() {
  if (State.Renderer != Platform.Renderer) {
    State = RendererState{};
    State.Renderer = Platform.Renderer;
    SDL_RendererInfo info;
    State.Software = Platform.Renderer && SDL_GetRendererInfo(Platform.Renderer, &info) == 0 &&
                     std::strcmp(info.name, "software") == 0;
  }
  return State.Software;
}

void SetOwnDrawing(int enabled) { Enabled = enabled ? 1 : 0; }

void ForgetOwnDrawing() {
  State = RendererState{};
  ++Generation;
}

bool AgreesOnOutput(Agreement& a, Uint32 outFormat, bool (*check)(Uint32 outFormat)) {
  if (a.Generation != Generation || a.Renderer != Platform.Renderer || a.Format != outFormat) {
    a = {Generation, Platform.Renderer, outFormat, check(outFormat) ? 1 : 0};
  }
  return a.Agrees != 0;
}

bool DrawsAsSdl(int w, int h, int scale, Uint32 srcFormat, Uint32 outFormat, SDL_BlendMode mode, CheckFill fill,
                CheckDraw draw) {
  const int outW = w * scale, outH = h * scale;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(srcFormat), srcFormat);
  SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, outFormat);
  SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, outFormat);
  bool same = src && theirs && ours;
  uint32_t unused = 0;
  for (int y = 0; same && y < h; ++y) {
    Uint8* s = static_cast<Uint8*>(src->pixels) + y * src->pitch;
    const int bytes = src->format->BytesPerPixel;
    for (int x = 0; x < w; ++x) {
      uint32_t source = 0;
      fill(static_cast<uint32_t>(y * w + x), &source, &unused);
      std::memcpy(s + x * bytes, &source, bytes);  // the low bytes: a 16-bit pixel's value
    }
  }
  for (int y = 0; same && y < outH; ++y) {
    auto* d = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(theirs->pixels) + y * theirs->pitch);
    for (int x = 0; x < outW; ++x) fill(static_cast<uint32_t>(y * outW + x), &unused, &d[x]);
    std::memcpy(static_cast<Uint8*>(ours->pixels) + y * ours->pitch, d, static_cast<size_t>(outW) * 4);
  }
  if (same) {
    SDL_SetSurfaceBlendMode(src, mode);
    same = (scale > 1 ? SDL_BlitScaled(src, nullptr, theirs, nullptr) : SDL_BlitSurface(src, nullptr, theirs, nullptr)) == 0;
  }
  if (same) {
    draw(static_cast<const Uint8*>(src->pixels), src->pitch, w, h, static_cast<Uint8*>(ours->pixels), ours->pitch,
         outFormat);
    for (int y = 0; same && y < outH; ++y)
      same = std::memcmp(static_cast<Uint8*>(ours->pixels) + y * ours->pitch,
                         static_cast<Uint8*>(theirs->pixels) + y * theirs->pitch, static_cast<size_t>(outW) * 4) == 0;
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(theirs);
  SDL_FreeSurface(ours);
  return same;
}

bool OwnDrawingOn() { return Enabled && IsSoftwareRenderer(); }

SDL_Surface* OwnDrawingOutput(Agreement& agreement, bool (*check)(Uint32 outFormat)) {
  if (!OwnDrawingOn()) return nullptr;
  SDL_Renderer* r = Platform.Renderer;
  if (SDL_GetRenderTarget(r) != nullptr) return nullptr;
  SDL_Surface* out = Output();
  if (!out || !out->format || SDL_MUSTLOCK(out)) return nullptr;
  const Uint32 outFormat = out->format->format;
  if (outFormat != SDL_PIXELFORMAT_ARGB8888 && outFormat != SDL_PIXELFORMAT_RGB888) return nullptr;
  // Drawn at the output's own pixels: no scale, the viewport the whole output.
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(r, &scaleX, &scaleY);
  SDL_Rect view;
  SDL_RenderGetViewport(r, &view);
  if (scaleX != 1.0f || scaleY != 1.0f || view.x != 0 || view.y != 0 || view.w != out->w || view.h != out->h)
    return nullptr;
  return AgreesOnOutput(agreement, outFormat, check) ? out : nullptr;
}

bool OutputBounds(const SDL_Surface* out, SDL_Rect* bounds) {
  *bounds = {0, 0, out->w, out->h};
  if (!SDL_RenderIsClipEnabled(Platform.Renderer)) return true;
  SDL_Rect clip;
  SDL_RenderGetClipRect(Platform.Renderer, &clip);
  return SDL_IntersectRect(bounds, &clip, bounds) == SDL_TRUE;
}

bool TextureIsPlain(SDL_Texture* texture, Uint32 format, int access, SDL_BlendMode mode, int* w, int* h) {
  Uint32 texFormat = 0;
  int texAccess = 0;
  Uint8 red = 0, green = 0, blue = 0, alphaMod = 0;
  SDL_BlendMode texMode = SDL_BLENDMODE_INVALID;
  return texture && SDL_QueryTexture(texture, &texFormat, &texAccess, w, h) == 0 && texFormat == format &&
         texAccess == access && SDL_GetTextureColorMod(texture, &red, &green, &blue) == 0 && red == 255 &&
         green == 255 && blue == 255 && SDL_GetTextureAlphaMod(texture, &alphaMod) == 0 && alphaMod == 255 &&
         SDL_GetTextureBlendMode(texture, &texMode) == 0 && texMode == mode;
}

int BeginOutputDraw(SDL_Texture* texture, Uint32 format, SDL_BlendMode mode, const SDL_Rect& src, int x, int y,
                    Agreement& agreement, bool (*check)(Uint32 outFormat), OutputDraw* d) {
  if (!OwnDrawingOn()) return -1;
  int texW = 0, texH = 0;
  if (!TextureIsPlain(texture, format, SDL_TEXTUREACCESS_STREAMING, mode, &texW, &texH)) return -1;
  if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > texW || src.y + src.h > texH) return -1;
  SDL_Surface* out = OwnDrawingOutput(agreement, check);
  if (!out) return -1;
  SDL_Rect bounds, shown;
  const SDL_Rect to = {x, y, src.w, src.h};
  if (!OutputBounds(out, &bounds) || !SDL_IntersectRect(&to, &bounds, &shown)) return 0;
  const SDL_Rect from = {src.x + shown.x - x, src.y + shown.y - y, shown.w, shown.h};
  // SDL's queued draws land first, so that this one goes over them.
  if (SDL_RenderFlush(Platform.Renderer) != 0) return -1;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &from, &pixels, &pitch) != 0) return -1;
  *d = {texture, out->format->format,
        static_cast<Uint8*>(out->pixels) + static_cast<size_t>(shown.y) * out->pitch + static_cast<size_t>(shown.x) * 4,
        out->pitch, static_cast<const Uint8*>(pixels), pitch, from, texW, texH};
  return 1;
}

void EndOutputDraw(const OutputDraw& d) { SDL_UnlockTexture(d.Texture); }
