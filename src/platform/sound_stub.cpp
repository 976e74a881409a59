// Stand-ins until the sound code is in: sound start-up does nothing and
// every sound operation fails. They are weak, so the real definitions in
// sound*.cpp win; that code should delete this file when it lands.
#include "platform/platform.h"
#include "platform/platform_internal.h"

__attribute__((weak)) void PlatformSoundInit() {}
__attribute__((weak)) void PlatformSoundQuit() {}

__attribute__((weak)) int SetCreateSoundDataType(int /*type*/) { return -1; }
__attribute__((weak)) int LoadSoundMem(const char* /*path*/, int /*bufferNum*/, int /*unionHandle*/) { return -1; }
__attribute__((weak)) int SetLoopPosSoundMem(int /*loopTimeMs*/, int /*handle*/) { return -1; }
__attribute__((weak)) int PlaySoundMem(int /*handle*/, int /*playType*/, int /*topPositionFlag*/) { return -1; }
__attribute__((weak)) int StopSoundMem(int /*handle*/) { return -1; }
__attribute__((weak)) int ChangeVolumeSoundMem(int /*volume*/, int /*handle*/) { return -1; }
__attribute__((weak)) int CheckSoundMem(int /*handle*/) { return -1; }
