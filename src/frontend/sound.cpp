// Music and sound effects: the slot tables, the volumes, and the per-frame
// playing of requested effects.
#include "frontend/sound.h"

#include "base/game_state.h"
#include "frontend/sound_table.h"
#include "platform/platform.h"

int SoundRequest[EFFECT_SLOTS];
int MusicVolume = 0;
int EffectVolume = 0;
int CurrentTrack = 0;
int MusicTrack[MUSIC_SLOTS];
int MusicSlotCount = 0;
int EffectSound[EFFECT_SLOTS];
int EffectSlotCount = 0;

static int ClampVolume(int v) { return v < 0 ? 0 : v > 100 ? 100 : v; }

// 50 gives 50 * 255 / 100 = 127 and 100 gives 255. Multiplying first keeps the integer division
// from cutting values below 100 to 0.
int PlatformVolume(int volume) { return volume <= 0 ? 0 : volume * 255 / 100; }

// A failed load leaves the slot empty.
static int LoadSlot(const char* path) {
  int handle = path ? LoadSoundMem(path, 3, -1) : -1;
  return handle > 0 ? handle : 0;
}

static void LoadSounds() {
  // The counts have to be set before the volume calls below, which loop up to them. The table has
  // 12 tracks for 15 slots, so the last three stay 0.
  MusicSlotCount = MUSIC_SLOTS;
  EffectSlotCount = EFFECT_SLOTS;
  for (int& h : MusicTrack) h = 0;
  for (int& h : EffectSound) h = 0;

  // DxLib applies this setting to sounds loaded after it, so it has to come before the batch it is
  // meant for.
  SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMPRESS);
  for (int i = 0; i < MusicFileCount; i++) MusicTrack[i] = LoadSlot(MusicSlotTable[i].Path);
  for (int i = 0; i < MusicFileCount; i++)
    if (MusicSlotTable[i].LoopStartMs >= 0 && MusicTrack[i] != 0)
      SetLoopPosSoundMem(MusicSlotTable[i].LoopStartMs, MusicTrack[i]);

  SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMNOPRESS);
  for (int i = 0; i < EffectFileCount; i++) EffectSound[i] = LoadSlot(EffectFileTable[i]);

  ApplyEffectVolume();
  ApplyMusicVolume();
}

void InitSound(int musicVolume, int effectVolume) {
  MusicVolume = ClampVolume(musicVolume);
  // Has to come before LoadSounds, which clears the handles and would lose the one to stop.
  StopSoundMem(MusicTrack[CurrentTrack]);
  CurrentTrack = 0;
  EffectVolume = ClampVolume(effectVolume);
  for (int& r : SoundRequest) r = 0;
  if (!ResourcesLoaded) LoadSounds();
}

void PlayBgm(int track) {
  // BGM_STOP is 99 and so lies outside the slots itself; a bad track number or an empty slot is
  // turned into a stop as well.
  if (track < 0 || track >= MUSIC_SLOTS || MusicTrack[track] == 0) track = BGM_STOP;
  StopSoundMem(MusicTrack[CurrentTrack]);
  if (track == BGM_STOP) {
    CurrentTrack = 0;
    return;
  }
  ApplyMusicVolume();
  // Tracks 8 and 9 are the two with LoopStartMs -1 in MusicSlotTable, so these numbers have to
  // follow that table.
  int playType = track == 8 || track == 9 ? DX_PLAYTYPE_BACK : DX_PLAYTYPE_LOOP;
  PlaySoundMem(MusicTrack[track], playType, TRUE);
  CurrentTrack = track;
}

void StopBgm() { PlayBgm(BGM_STOP); }

void ApplyMusicVolume() {
  for (int i = 0; i < MusicSlotCount; i++) ChangeVolumeSoundMem(PlatformVolume(MusicVolume), MusicTrack[i]);
}

void ApplyEffectVolume() {
  for (int i = 0; i < EffectSlotCount; i++) ChangeVolumeSoundMem(PlatformVolume(EffectVolume), EffectSound[i]);
}

void PlayRequestedSounds() {
  for (int i = 0; i < EFFECT_SLOTS; i++) {
    // Being a flag, an effect requested several times in a frame plays once; clearing it keeps it
    // from sounding again next frame.
    if (SoundRequest[i] == 1) PlaySoundMem(EffectSound[i], DX_PLAYTYPE_BACK, TRUE);
    SoundRequest[i] = 0;
  }
}
