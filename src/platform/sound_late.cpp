// Sounds whose files come after the game has started: their handles are
// given at once and stay silent, keeping what is asked of them, until their
// files are in and LoadLateSounds builds them in the same slots.
#include <cstring>

#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/sound_internal.h"
#include "platform/system.h"

static LateSound LateSounds[SoundMaxLate];
static int LateExpected = 0;

void ExpectLateSoundFiles(int expect) { LateExpected = expect ? 1 : 0; }

int KeepLateSound(SoundData* s, const char* path, int bufferNum, int type) {
  if (!LateExpected || SysPathKind(path, nullptr) != SYS_MISSING) return -1;
  const size_t length = strlen(path);
  if (length >= sizeof(LateSound::Path)) return -1;
  int i = 0;
  while (i < SoundMaxLate && LateSounds[i].Used) i++;
  if (i == SoundMaxLate) return -1;
  LateSound* late = &LateSounds[i];
  memset(late, 0, sizeof(*late));
  late->Used = 1;
  late->BufferNum = bufferNum;
  late->Type = type;
  late->LoopMs = -1;
  memcpy(late->Path, path, length + 1);
  ClearSoundForLoad(s, bufferNum);
  s->Late = late;
  return 0;
}

// The slot is out of the mixer's sight while it is built; the volume set
// and the plays counted meanwhile carry over.
static void MarkUsed(SoundData* s, int used) {
  SoundLock();
  s->Used = used;
  SoundUnlock();
}

LateSoundCount LoadLateSounds() {
  LateSoundCount count = {0, 0, 0};
  for (int i = 0; i < SoundMaxHandles; i++) {
    SoundData* s = &SoundTable[i];
    LateSound* late = s->Late;
    if (!s->Used || !late || late->Failed) continue;
    if (SysPathKind(late->Path, nullptr) == SYS_MISSING) {
      count.Waiting++;
      continue;
    }
    const int volume = s->Volume, plays = s->PlayCount, loopMs = late->LoopMs, play = late->Play;
    MarkUsed(s, 0);
    if (BuildSoundData(s, late->Path, late->BufferNum, late->Type) != 0) {
      ClearSoundForLoad(s, late->BufferNum);
      s->Late = late;
      late->Failed = 1;
      late->Play = 0;
    } else {
      memset(late, 0, sizeof(*late));
    }
    s->Volume = volume;
    MarkUsed(s, 1);
    if (s->Late) continue;
    const int handle = i + 1;
    count.Loaded++;
    if (loopMs >= 0) SetLoopPosSoundMem(loopMs, handle);
    if (play && PlaySoundMem(handle, play, TRUE) == 0) count.Started++;
    s->PlayCount = plays;
  }
  return count;
}
