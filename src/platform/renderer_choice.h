// Which of SDL's renderers the window gets by default.
#pragma once

// 1 when folder (the system's /dev/dri) holds a graphics processor's render
// node ("renderD" and a number) that this user may open for reading and
// writing, else 0.
int HasGpuRenderNode(const char* folder);
