// Which of SDL's renderers the window gets by default. With a graphics
// processor, OpenGL. Without one, OpenGL would be Mesa's software
// rasteriser: the same pictures drawn by the processor through a shader
// compiler, at four times the CPU of SDL's software renderer in a
// 640 x 480 window and five times in full screen, and twice its memory
// (libLLVM alone keeps 54 MiB resident). Such a machine gets the software
// renderer. A renderer named in SDL_RENDER_DRIVER still wins.
#include "platform/renderer_choice.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int HasGpuRenderNode(const char* folder) {
  DIR* dir = folder ? opendir(folder) : nullptr;
  if (!dir) return 0;
  int found = 0;
  while (const dirent* entry = readdir(dir)) {
    if (std::strncmp(entry->d_name, "renderD", 7) != 0) continue;
    char path[512];
    std::snprintf(path, sizeof path, "%s/%s", folder, entry->d_name);
    if (access(path, R_OK | W_OK) == 0) {
      found = 1;
      break;
    }
  }
  closedir(dir);
  return found;
}

Uint32 DefaultRendererFlags() {
  return HasGpuRenderNode("/dev/dri") ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
}
