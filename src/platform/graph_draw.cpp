// Drawing pictures onto the current screen, and the settings that apply to
// every following draw: brightness, clip rectangle and filter.
#include "platform/graph_tables.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/platform_internal.h"
#include "platform/turn_cache.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Draws the picture's rectangle into dst (screen pixels, may be fractional).
// angleDegrees turns clockwise on screen, around the centre of dst.
int DrawPart(const GraphSlot* g, const SDL_FRect& dst, double angleDegrees, SDL_RendererFlip flip, int transFlag) {
  if (!g || !Platform.Initialised) return -1;
  if (!IsRenderingEnabled()) return 0;
  if (g->TextureIndex == DrawState.TargetTexture) return -1;  // a screen cannot be drawn onto itself
  if (DrawState.Area.w <= 0 || DrawState.Area.h <= 0) return 0;  // everything is clipped away
  TextureSlot& t = Textures[g->TextureIndex];
  if (IsWholeFrameCopy(*g, dst, angleDegrees, flip)) {
    t.LastDrawn = FlipCount;
    return 0;  // the frame screen is the window, and the window the back buffer
  }
  if ((t.InWindow || DrawState.TargetTexture == 0) && TakeFrameScreenOut(0) != 0) return -1;
  PrepareTurnCache();
  if (EnsureTexture(g->TextureIndex) != 0) return -1;
  t.LastDrawn = FlipCount;
  t.Held = 0;
  // Opaque pictures and screens without alpha are copied, never blended.
  const bool blend = transFlag && t.UseAlpha;
  SDL_SetTextureBlendMode(t.Texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(t.Texture, static_cast<Uint8>(DrawState.Red), static_cast<Uint8>(DrawState.Green),
                         static_cast<Uint8>(DrawState.Blue));
  SDL_SetTextureScaleMode(t.Texture,
                          DrawState.Filter == DX_DRAWMODE_BILINEAR ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const SDL_Rect src = {g->X, g->Y, g->Width, g->Height};
  int result;
  const bool plain = angleDegrees == 0.0 && flip == SDL_FLIP_NONE;
  if (plain && blend && OneToOneAtWholePixels(src, dst) &&
      BlendOntoOutput(t.Texture, g->TextureIndex, src, static_cast<int>(dst.x), static_cast<int>(dst.y))) {
    result = 0;  // blended by the game's own loop, several pixels at a time
  } else if (plain && blend && DrawAroundHole(t, src, dst)) {
    result = 0;  // a window cut in the picture: its solid bands copied, the hole skipped
  } else if (plain && blend && DrawByCover(g->TextureIndex, t, src, dst)) {
    result = 0;  // a background layer: its clear blocks skipped, its solid ones copied
  } else if (plain && !blend && OneToOneAtWholePixels(src, dst) &&
             CopyOntoOutput(t.Texture, src, static_cast<int>(dst.x), static_cast<int>(dst.y))) {
    result = 0;  // copied by the game's own loop, 16-bit pixels widened eight at a time
  } else if (plain && !blend && t.IsScreen && ScaleScreenOntoOutput(t.Texture, src, dst)) {
    result = 0;  // the frame screen spread over a window a whole multiple of its size
  } else if (plain) {
    result = SDL_RenderCopyF(Platform.Renderer, t.Texture, &src, &dst);
  } else {
    // Turned sprites come back at the same few angles: turned once, kept.
    const int cached = blend ? DrawTurnedFromCache(g->TextureIndex, src, dst, angleDegrees, flip) : 0;
    if (cached != 0) return cached > 0 ? 0 : -1;
    result = SDL_RenderCopyExF(Platform.Renderer, t.Texture, &src, &dst, angleDegrees, nullptr, flip);
  }
  return result == 0 ? 0 : -1;
}

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

}  // namespace

int DrawGraph(int x, int y, int handle, int transFlag) {
  const GraphSlot* g = FindGraph(handle);
  if (!g) return -1;
  const SDL_FRect dst = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(g->Width),
                         static_cast<float>(g->Height)};
  return DrawPart(g, dst, 0.0, SDL_FLIP_NONE, transFlag);
}

// Centred on (x, y); angle in radians, positive turns clockwise on screen
// (y grows downward); turnFlag mirrors the picture left to right.
int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int transFlag, int turnFlag) {
  const GraphSlot* g = FindGraph(handle);
  if (!g) return -1;
  const double w = g->Width * scale, h = g->Height * scale;
  const SDL_FRect dst = {static_cast<float>(x - w / 2), static_cast<float>(y - h / 2), static_cast<float>(w),
                         static_cast<float>(h)};
  return DrawPart(g, dst, angle * 180.0 / kPi, turnFlag ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, transFlag);
}

// Stretches the picture onto (x1, y1)-(x2, y2), right and bottom exclusive;
// a reversed rectangle mirrors it.
int DrawExtendGraph(int x1, int y1, int x2, int y2, int handle, int transFlag) {
  const GraphSlot* g = FindGraph(handle);
  if (!g) return -1;
  int flip = SDL_FLIP_NONE;
  if (x2 < x1) {
    const int t = x1; x1 = x2; x2 = t;
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (y2 < y1) {
    const int t = y1; y1 = y2; y2 = t;
    flip |= SDL_FLIP_VERTICAL;
  }
  if (x1 == x2 || y1 == y2) return Platform.Initialised ? 0 : -1;
  const SDL_FRect dst = {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
                         static_cast<float>(y2 - y1)};
  return DrawPart(g, dst, 0.0, static_cast<SDL_RendererFlip>(flip), transFlag);
}

int SetDrawBright(int red, int green, int blue) {
  DrawState.Red = Clamp255(red);
  DrawState.Green = Clamp255(green);
  DrawState.Blue = Clamp255(blue);
  return 0;
}

int SetDrawArea(int x1, int y1, int x2, int y2) {
  DrawState.Area = {x1, y1, x2 > x1 ? x2 - x1 : 0, y2 > y1 ? y2 - y1 : 0};
  if (Platform.Initialised) ApplyDrawTarget();
  return 0;
}

int SetDrawMode(int mode) {
  if (mode != DX_DRAWMODE_NEAREST && mode != DX_DRAWMODE_BILINEAR) return -1;
  DrawState.Filter = mode;
  return 0;
}
