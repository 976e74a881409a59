// Stand-in until the sound module lands: requests are taken and dropped.
#include "frontend/sound.h"

int SoundRequest[EFFECT_SLOTS];
int MusicVolume = 0;
int EffectVolume = 0;
int CurrentTrack = 0;

void InitSound(int musicVolume, int effectVolume) {
  MusicVolume = musicVolume;
  EffectVolume = effectVolume;
  for (int& r : SoundRequest) r = 0;
}
void PlayBgm(int track) { CurrentTrack = track == BGM_STOP ? 0 : track; }
void StopBgm() { PlayBgm(BGM_STOP); }
void ApplyMusicVolume() {}
void ApplyEffectVolume() {}
void PlayRequestedSounds() {
  for (int& r : SoundRequest) r = 0;
}
