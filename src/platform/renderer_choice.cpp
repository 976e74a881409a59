// Which of SDL's renderers the window gets by default. With a graphics
// processor, OpenGL. Without one, OpenGL would be Mesa's software
// rasteriser: the same pictures drawn by the processor through a shader
// compiler, at four times the CPU of SDL's software renderer in a
// 640 x 480 window and five times in full screen, and twice its memory
// (libLLVM alone keeps 54 MiB resident). Such a machine gets the software
// renderer. A renderer named in SDL_RENDER_DRIVER still wins.
#include "platform/renderer_choice.h"

#include "platform/system.h"

Uint32 DefaultRendererFlags() {
  return SysHasGraphicsProcessor() ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
}
