// The window the player sizes: where the back buffer goes in it at the flip,
// the toggle between window and full screen, and reading the window back.
#include "platform/window_scale.h"

#include "platform/graph_tables.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/platform_internal.h"

namespace {

// The largest centred rectangle of backW x backH's shape in outW x outH.
WindowPicture FitShape(int outW, int outH, int backW, int backH) {
  WindowPicture p = {0, 0, outW, outH, 0, 0};
  if (static_cast<long long>(outW) * backH <= static_cast<long long>(outH) * backW)
    p.H = static_cast<int>(static_cast<long long>(outW) * backH / backW);
  else
    p.W = static_cast<int>(static_cast<long long>(outH) * backW / backH);
  p.X = (outW - p.W) / 2;
  p.Y = (outH - p.H) / 2;
  return p;
}

int WholeMultiple(int w, int h, int unitW, int unitH) {
  if (w < unitW || w % unitW != 0 || h % unitH != 0 || w / unitW != h / unitH) return 0;
  return w / unitW;
}

}  // namespace

void PictureUnit(int backW, int backH, int* unitW, int* unitH) {
  const bool multiple = WholeMultiple(backW, backH, kPictureWidth, kPictureHeight) > 0;
  *unitW = multiple ? kPictureWidth : backW;
  *unitH = multiple ? kPictureHeight : backH;
}

WindowPicture FitPictureInWindow(int outW, int outH, int backW, int backH) {
  if (outW < 1 || outH < 1 || backW < 1 || backH < 1) return {0, 0, 0, 0, 0, 0};
  int unitW = 0, unitH = 0;
  PictureUnit(backW, backH, &unitW, &unitH);
  const int across = outW / unitW, down = outH / unitH;
  const int scale = across < down ? across : down;
  if (scale < 1) {  // smaller than the picture itself: shrunk, smoothly
    WindowPicture p = FitShape(outW, outH, backW, backH);
    p.Smooth = 1;
    return p;
  }
  return {(outW - scale * unitW) / 2, (outH - scale * unitH) / 2, scale * unitW, scale * unitH, scale, 0};
}

WindowPicture FitPictureFullScreen(int outW, int outH, int backW, int backH, int smooth) {
  if (outW < 1 || outH < 1 || backW < 1 || backH < 1) return {0, 0, 0, 0, 0, 0};
  WindowPicture p = FitShape(outW, outH, backW, backH);
  int unitW = 0, unitH = 0;
  PictureUnit(backW, backH, &unitW, &unitH);
  p.Scale = WholeMultiple(p.W, p.H, unitW, unitH);
  p.Smooth = smooth ? 1 : 0;
  return p;
}

// ------------------------------------------------------------ with SDL

// A full-screen window follows the full-screen rule; a window, and the
// headless renderer's surface, the window rule.
WindowPicture PlanWindowPicture(int outW, int outH, int backW, int backH) {
  const bool fullScreen = Platform.Window && (SDL_GetWindowFlags(Platform.Window) & SDL_WINDOW_FULLSCREEN);
  if (fullScreen)
    return FitPictureFullScreen(outW, outH, backW, backH, Platform.FullScreenScaling == DX_FSSCALINGMODE_BILINEAR);
  return FitPictureInWindow(outW, outH, backW, backH);
}

// Below this the picture is too small to play; the window manager keeps the
// window at least this large.
constexpr int kSmallestWindowWidth = kPictureWidth / 4;
constexpr int kSmallestWindowHeight = kPictureHeight / 4;

void PrepareResizableWindow(SDL_Window* window) {
  SDL_SetWindowMinimumSize(window, kSmallestWindowWidth, kSmallestWindowHeight);
}

// Alt+Enter, pressed (not held down into repeats). Neither key is one of
// the game's.
bool IsFullScreenToggle(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_RETURN &&
         (event.key.keysym.mod & KMOD_ALT);
}

int ToggleFullScreen() {
  if (!Platform.Initialised || !Platform.Window) return -1;
  const bool fullScreen = SDL_GetWindowFlags(Platform.Window) & SDL_WINDOW_FULLSCREEN;
  const int result = SDL_SetWindowFullscreen(Platform.Window, fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  SyncBackBuffer();
  return result == 0 ? 0 : -1;
}

int IsFullScreen() {
  return Platform.Window && (SDL_GetWindowFlags(Platform.Window) & SDL_WINDOW_FULLSCREEN) ? 1 : 0;
}

int ResizeWindow(int w, int h) {
  if (!Platform.Initialised || !Platform.Window || IsFullScreen() || w < 1 || h < 1) return -1;
  SDL_SetWindowSize(Platform.Window, w, h);
  SyncBackBuffer();
  return 0;
}

// SDL answers with the draw target's size while one is set.
int GetWindowOutputSize(int* w, int* h) {
  if (!Platform.Initialised || !w || !h) return -1;
  SDL_SetRenderTarget(Platform.Renderer, nullptr);
  const int result = SDL_GetRendererOutputSize(Platform.Renderer, w, h);
  ApplyDrawTarget();
  return result == 0 ? 0 : -1;
}

int ReadWindowPixels(uint32_t* out, int w, int h) {
  int outW = 0, outH = 0;
  if (!out || w < 1 || h < 1 || GetWindowOutputSize(&outW, &outH) != 0 || w > outW || h > outH) return -1;
  SDL_SetRenderTarget(Platform.Renderer, nullptr);
  const SDL_Rect rect = {0, 0, w, h};
  const int result = SDL_RenderReadPixels(Platform.Renderer, &rect, SDL_PIXELFORMAT_ARGB8888, out, w * 4);
  ApplyDrawTarget();
  if (result != 0) return -1;
  for (int i = 0; i < w * h; ++i) out[i] |= 0xFF000000u;  // the window has no alpha
  return 0;
}
