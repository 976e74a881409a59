// The game's frame screen drawn in the window itself. Every frame the game
// clears one 640 x 480 screen, draws the whole picture on it and shows it
// by one whole, unscaled, unblended copy onto the back buffer. While the
// back buffer is the window at that screen's size, the screen needs no
// pixels of its own: its draws go straight to the window and that copy is
// nothing to do (a whole-window copy a frame less: about a third of the
// OpenGL renderer's CPU at 640 x 480).
//
// The screen moves into the window at a clear (nothing on it to carry) and
// back out into a texture of its own, carrying the window's pixels, before
// anything else would tell the two apart: drawn anywhere but by that copy,
// the back buffer drawn on or cleared, or the window no longer the back
// buffer at its size (resized: its pixels are gone, so the screen comes out
// cleared).
#include <cstdlib>

#include "platform/graph_tables.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {

int FrameScreen = 0;  // its texture index; 0: none named

// The window can hold the screen: the back buffer is the window, at the
// screen's size, with at least 24 bits a pixel (the screen's pixels are
// 32-bit; a 16-bit window would round each draw's result).
bool WindowCanHold(const TextureSlot& t) {
  const TextureSlot& back = Textures[0];
  if (back.Texture || t.UseAlpha || t.Width != back.Width || t.Height != back.Height) return false;
  if (Platform.Headless) return true;  // a 32-bit surface
  return Platform.Window && SDL_BITSPERPIXEL(SDL_GetWindowPixelFormat(Platform.Window)) >= 24;
}

}  // namespace

int SetFrameScreen(int screen) {
  if (screen == DX_SCREEN_BACK) return -1;
  const int index = FindScreenTexture(screen);
  if (index < 0) return -1;
  TakeFrameScreenOut(0);
  FrameScreen = index;
  return 0;
}

int IsFrameScreenInWindow() { return FrameScreen != 0 && Textures[FrameScreen].InWindow; }

void ForgetFrameScreen() { FrameScreen = 0; }

void FrameScreenCleared(int index) {
  if (index == 0) TakeFrameScreenOut(0);  // clearing the back buffer would clear the screen too
  if (index != FrameScreen || index == 0) return;
  TextureSlot& t = Textures[index];
  if (t.InWindow || !WindowCanHold(t)) return;
  SDL_DestroyTexture(t.Texture);
  t.Texture = nullptr;  // drawn on as the window from here
  t.InWindow = 1;
  ApplyDrawTarget();
}

int TakeFrameScreenOut(int windowChanged) {
  if (FrameScreen == 0 || !Textures[FrameScreen].InWindow) return 0;
  TextureSlot& t = Textures[FrameScreen];
  SDL_Renderer* r = Platform.Renderer;
  SDL_Texture* texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.Width, t.Height);
  if (!texture) return -1;
  // Read before the target changes: the screen's pixels are the window's.
  void* pixels = windowChanged ? nullptr : std::malloc(static_cast<size_t>(t.Width) * t.Height * 4);
  SDL_SetRenderTarget(r, nullptr);
  const SDL_Rect whole = {0, 0, t.Width, t.Height};
  const bool read = pixels && SDL_RenderReadPixels(r, &whole, SDL_PIXELFORMAT_ARGB8888, pixels, t.Width * 4) == 0;
  t.Texture = texture;
  t.InWindow = 0;
  if (read)
    SDL_UpdateTexture(texture, nullptr, pixels, t.Width * 4);
  else
    ClearTarget(FrameScreen);  // the frame screen has no alpha: opaque black
  std::free(pixels);
  ApplyDrawTarget();
  return 0;
}

bool IsWholeFrameCopy(const GraphSlot& g, const SDL_FRect& dst, double angleDegrees, int flip) {
  const TextureSlot& t = Textures[g.TextureIndex];
  const SDL_Rect& area = DrawState.Area;
  return t.InWindow && DrawState.TargetTexture == 0 && angleDegrees == 0.0 && flip == SDL_FLIP_NONE && g.X == 0 &&
         g.Y == 0 && g.Width == t.Width && g.Height == t.Height && dst.x == 0.0f && dst.y == 0.0f &&
         dst.w == static_cast<float>(t.Width) && dst.h == static_cast<float>(t.Height) && DrawState.Red == 255 &&
         DrawState.Green == 255 && DrawState.Blue == 255 && area.x <= 0 && area.y <= 0 &&
         area.x + area.w >= t.Width && area.y + area.h >= t.Height;
}
