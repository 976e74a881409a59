// Start-up and shut-down of the multimedia layer, the window settings and
// the message pump.
#include <SDL_image.h>


#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/platform_internal.h"
#include "platform/renderer_choice.h"
#include "platform/system.h"

PlatformState Platform;

namespace {

void ResetSettings() {
  const int headless = Platform.Headless;
  Platform = PlatformState{};
  Platform.Headless = headless;
}

// Headless runs never touch a display or a sound card, whatever the
// environment says; a later windowed start in the same process gets the
// ordinary driver choice back.
void ChooseDrivers() {
  if (Platform.Headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  // The close button and the last window never end the program by
  // themselves: only the system's quit request does (a SIGTERM or SIGINT,
  // which SDL turns into one; see ProcessMessage).
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the game paces itself
  // The software renderer's window surface goes to the display directly
  // (X11 shared memory) instead of through an OpenGL texture: SDL's default
  // would load the whole OpenGL stack (Mesa, LLVM: about 70 MiB) and redo
  // every frame's copy there.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Under OpenGL the pictures need only what fixed-function texturing does
  // (colour and alpha modulation, the four blend modes). SDL's own shader
  // set is compiled whole when the renderer is made, a dozen programs the
  // game never draws with: on Mesa's software rasteriser that is about
  // 11 MiB of compiler memory held all game.
  SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
}

// 1 while SDL's video runs only because a display-mode question brought it
// up before start-up.
int VideoKeptFromQuery = 0;

// 1 when the last start-up found no display to open the window on.
int NoDisplay = 0;

// SDL's drivers that show nothing. SDL falls back to one of them when no
// display answers; the game then would run in no window at all. They serve
// only when SDL_VIDEODRIVER names them (the tests' windows), and a headless
// run uses its own renderer without asking SDL for a display.
bool ShowsNothing(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool AskedFor(const char* driver) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return driver && asked && std::strstr(asked, driver) != nullptr;
}

// The one line of a start without a display: the drivers SDL has and
// tried, and the two variables that name a display.
void SayNoDisplay() {
  char drivers[256] = "";
  for (int i = 0, n = SDL_GetNumVideoDrivers(); i < n; ++i) {
    const char* d = SDL_GetVideoDriver(i);
    if (!d || ShowsNothing(d)) continue;
    const size_t used = std::strlen(drivers);
    std::snprintf(drivers + used, sizeof drivers - used, "%s%s", used ? ", " : "", d);
  }
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  char named[2][160];
  std::snprintf(named[0], sizeof named[0], x && *x ? "DISPLAY=%s" : "DISPLAY unset", x);
  std::snprintf(named[1], sizeof named[1], w && *w ? "WAYLAND_DISPLAY=%s" : "WAYLAND_DISPLAY unset", w);
  std::fprintf(stderr, "Korvane: no display to open the game's window on (video drivers tried: %s; %s, %s)\n",
               drivers[0] ? drivers : "none", named[0], named[1]);
}

// The exit status of a game whose display went away under it: that of a
// start that found none.
constexpr int kDisplayLostStatus = 3;

// Once SDL's video runs on a display: losing it ends the game at once with
// one line. What the game saved is as it was last written (each record file
// is replaced whole); what this run did not save yet is not saved.
void EndOnDisplayLoss() {
  const char* x = std::getenv("DISPLAY");
  char line[256];
  std::snprintf(line, sizeof line, "Korvane: the display went away (%s%s); the game ends without saving",
                x && *x ? "DISPLAY=" : "DISPLAY unset", x && *x ? x : "");
  SysEndOnDisplayLoss(line, kDisplayLostStatus);
}

// After SDL's video came up for a window: false (and the line said) when it
// came up on a driver that shows nothing and was not asked for.
bool VideoHasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (ShowsNothing(driver) && !AskedFor(driver))) {
    NoDisplay = 1;
    SayNoDisplay();
    return false;
  }
  EndOnDisplayLoss();
  return true;
}

int OpenHeadlessRenderer() {
  Platform.HeadlessSurface = SDL_CreateRGBSurfaceWithFormat(0, Platform.GraphWidth, Platform.GraphHeight, 32,
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (!Platform.HeadlessSurface) return -1;
  Platform.Renderer = SDL_CreateSoftwareRenderer(Platform.HeadlessSurface);
  return Platform.Renderer ? 0 : -1;
}

int OpenWindow() {
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;  // the graph mode is the starting size
  if (!Platform.Windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  Platform.Window = SDL_CreateWindow(Platform.Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     Platform.GraphWidth, Platform.GraphHeight, flags);
  if (!Platform.Window) return -1;
  PrepareResizableWindow(Platform.Window);
  if (Platform.IconId == 101) {
    if (SDL_Surface* icon = CreateGameIcon()) {
      SDL_SetWindowIcon(Platform.Window, icon);
      SDL_FreeSurface(icon);
    }
  }
  // Pictures only, drawn in order: an OpenGL renderer needs no depth buffer
  // (SDL asks for one by default: 4.7 MiB at 1280 x 960 with Mesa).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Platform.Renderer = SDL_CreateRenderer(Platform.Window, -1, DefaultRendererFlags() | SDL_RENDERER_TARGETTEXTURE);
  if (!Platform.Renderer)
    Platform.Renderer = SDL_CreateRenderer(Platform.Window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!Platform.Renderer) return -1;
  SDL_ShowWindow(Platform.Window);
  return 0;
}

void CloseVideo() {
  if (Platform.Renderer) SDL_DestroyRenderer(Platform.Renderer);
  if (Platform.Window) SDL_DestroyWindow(Platform.Window);
  if (Platform.HeadlessSurface) SDL_FreeSurface(Platform.HeadlessSurface);
  Platform.Renderer = nullptr;
  Platform.Window = nullptr;
  Platform.HeadlessSurface = nullptr;
}

}  // namespace

void SetHeadlessMode(int headless) { Platform.Headless = headless ? 1 : 0; }
int DisplayMissing() { return NoDisplay; }
int IsHeadlessMode() { return Platform.Headless; }

int DxLib_Init() {
  if (Platform.Initialised) return 0;
  SysTuneAllocator();
  if (VideoKeptFromQuery && Platform.Headless) SDL_QuitSubSystem(SDL_INIT_VIDEO);  // asked in the other mode
  VideoKeptFromQuery = 0;
  NoDisplay = 0;
  ChooseDrivers();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (Platform.Headless) {
      std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    } else {
      NoDisplay = 1;
      SayNoDisplay();
    }
    SDL_Quit();
    return -1;
  }
  if (!Platform.Headless && !VideoHasDisplay()) {
    SDL_Quit();
    return -1;
  }
  IMG_Init(IMG_INIT_PNG);  // PNG support may be built in; a zero result is not fatal
  const int opened = Platform.Headless ? OpenHeadlessRenderer() : OpenWindow();
  if (opened != 0 || GraphStartup() != 0) {
    std::fprintf(stderr, "video start-up: %s\n", SDL_GetError());
    GraphShutdown();
    CloseVideo();
    IMG_Quit();
    SDL_Quit();
    return -1;
  }
  Platform.AudioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? 1 : 0;
  if (!Platform.Headless) Platform.ControllersReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0 ? 1 : 0;
  Platform.QuitRequested = 0;
  Platform.CloseRequested = 0;
  ClockStartup();
  ResetPresentPacing();  // the clock restarted: no frame has started on it
  Platform.Initialised = 1;
  InputStartup();
  PlatformSoundInit();
  return 0;
}

int DxLib_End() {
  if (!Platform.Initialised && VideoKeptFromQuery) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  VideoKeptFromQuery = 0;
  if (Platform.Initialised) {
    PlatformSoundQuit();
    InputShutdown();
    GraphShutdown();
    CloseVideo();
    IMG_Quit();
    SDL_Quit();
  }
  ResetSettings();
  return 0;
}

int SetMainWindowText(const char* title) {
  if (!title) return -1;
  std::snprintf(Platform.Title, sizeof Platform.Title, "%s", title);
  if (Platform.Window) SDL_SetWindowTitle(Platform.Window, Platform.Title);
  return 0;
}

int SetWindowIconID(int id) {
  Platform.IconId = id;
  return 0;
}

int ChangeWindowMode(int windowed) {
  if (Platform.Initialised) return -1;  // the mode is chosen once, before start-up
  Platform.Windowed = windowed ? 1 : 0;
  return 0;
}

int SetGraphMode(int width, int height, int /*colorBits*/, int /*refreshRate*/) {
  if (Platform.Initialised) return -1;  // the size is chosen once, before start-up
  if (width < 1 || height < 1 || width > 4096 || height > 4096) return -1;
  Platform.GraphWidth = width;
  Platform.GraphHeight = height;
  return 0;
}

int SetFullScreenScalingMode(int scalingMode, int /*fitScaling*/) {
  if (scalingMode != DX_FSSCALINGMODE_BILINEAR && scalingMode != DX_FSSCALINGMODE_NEAREST) return -1;
  Platform.FullScreenScaling = scalingMode;
  return 0;
}

namespace {

// Display 0's modes. The game asks before start-up, so SDL's video is
// brought up for the question when it is not running, and stays up for the
// start-up that follows: every start of SDL's video opens new connections to
// the display, which costs a tenth of a second or more each. A headless run
// has no display.
bool VideoUpForQuery() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  ChooseDrivers();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (ShowsNothing(driver) && !AskedFor(driver)) {  // no display: start-up will say so
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  EndOnDisplayLoss();
  VideoKeptFromQuery = 1;
  return true;
}

}  // namespace

int GetDisplayModeNum() {
  if (Platform.Headless || !VideoUpForQuery()) return 0;
  const int count = SDL_GetNumDisplayModes(0);
  return count < 0 ? 0 : count;
}

DisplayModeData GetDisplayMode(int index) {
  DisplayModeData data{};
  if (Platform.Headless || index < 0 || !VideoUpForQuery()) return data;
  SDL_DisplayMode mode;
  if (SDL_GetDisplayMode(0, index, &mode) == 0) {
    data.Width = mode.w;
    data.Height = mode.h;
    data.ColorBitDepth = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
    data.RefreshRate = mode.refresh_rate;
  }
  return data;
}

int SetWindowUserCloseEnableFlag(int enable) {
  Platform.CloseEnabled = enable ? 1 : 0;
  return 0;
}

int GetWindowUserCloseFlag(int stateResetFlag) {
  const int flag = Platform.CloseRequested;
  if (stateResetFlag) Platform.CloseRequested = 0;
  return flag;
}

int SendQuitRequest() {
  SDL_Event event = {};
  event.type = SDL_QUIT;
  return SDL_PushEvent(&event) == 1 ? 0 : -1;
}

int ProcessMessage() {
  if (!Platform.Initialised) return -1;
  SDL_Event event;
  bool resized = false;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized = true;
    // The system's request to end is the close button's where the game
    // polls that (it saves first); else it ends the loop.
    if (event.type == SDL_QUIT && !Platform.CloseEnabled) {
      Platform.CloseRequested = 1;
    } else if (event.type == SDL_QUIT) {
      Platform.QuitRequested = 1;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
      if (Platform.CloseEnabled)
        Platform.QuitRequested = 1;
      else
        Platform.CloseRequested = 1;
    } else if (IsFullScreenToggle(event)) {
      ToggleFullScreen();
    } else {
      InputHandleEvent(event);
    }
  }
  if (resized) SyncBackBuffer();
  MarkFrameStart();  // the main loop pumps right after the wait for the next slot
  return Platform.QuitRequested ? -1 : 0;
}
