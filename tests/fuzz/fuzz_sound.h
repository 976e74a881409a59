// Shared by the sound fuzz targets: a sound file from arbitrary bytes
// loaded both ways (decoded, and kept compressed where it can be), then
// played into the mixer for a while, with a loop start inside it.
#pragma once

#include "fuzz_common.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"

inline int FuzzSoundLoads = 0;

inline void FuzzLoadAndPlaySound(const uint8_t* data, size_t size) {
  constexpr int kLoadsPerStart = 30;  // the sound table is freed by a restart
  if (FuzzSoundLoads == 0) {
    SetHeadlessMode(1);
    if (DxLib_Init() != 0) std::abort();
    HoldSoundOutput(1);
  }
  FuzzWriteFile("sound.dat", data, size);
  for (int type : {DX_SOUNDDATATYPE_MEMNOPRESS, DX_SOUNDDATATYPE_MEMPRESS}) {
    SetCreateSoundDataType(type);
    const int handle = LoadSoundMem("sound.dat", 2, -1);
    ++FuzzSoundLoads;
    if (handle < 0) continue;
    SoundInfo info;
    FUZZ_CHECK(GetSoundInfo(handle, &info) == 0 && info.Frames > 0);
    SetLoopPosSoundMem(10, handle);
    PlaySoundMem(handle, DX_PLAYTYPE_LOOP, TRUE);
    PlaySoundMem(handle, DX_PLAYTYPE_BACK, TRUE);
    static int16_t out[2 * 4096];
    for (int i = 0; i < 4; ++i) RenderSoundMem(handle, out, 4096);
  }
  SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMNOPRESS);
  if (FuzzSoundLoads >= kLoadsPerStart) {
    DxLib_End();
    FuzzSoundLoads = 0;
  }
}
