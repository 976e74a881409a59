// Which of SDL's renderers the window gets by default.
#pragma once

#include <SDL.h>

// 1 when folder (the system's /dev/dri) holds a graphics processor's render
// node ("renderD" and a number) that this user may open for reading and
// writing, else 0.
int HasGpuRenderNode(const char* folder);

// The window's renderer unless SDL_RENDER_DRIVER names one: accelerated
// with a graphics processor in /dev/dri, else software.
Uint32 DefaultRendererFlags();
