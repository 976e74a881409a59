// The clock's start-up and wait in the browser (the rest is system_posix.cpp).
// The page runs its frames from the browser's display callback, which hands
// the page back to the browser between frames (frame_loop_web.cpp); a wait
// inside a frame could only spin on the page's one thread and hold up its
// drawing and sound, so there is none: the frame loop runs each frame when
// its time has come instead.
#include "platform/system.h"

void SysClockStartup() {}

void SysWaitUntilMicros(long long) {}

// A page's display and its tab go together; the tab's closing ends the page.
void SysEndOnDisplayLoss(const char*, int) {}
void SysStopEndsQuestion(int) {}

// A page is one module: there are no libraries to load beside it.
void* SysLoadLibrary(const char*) { return nullptr; }
void* SysLibraryFunction(void*, const char*) { return nullptr; }
