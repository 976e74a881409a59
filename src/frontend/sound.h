// Music and sound effects: one music track at a time, and effects requested
// by flag during the frame and played together after drawing.
#pragma once

enum { MUSIC_SLOTS = 15, EFFECT_SLOTS = 20, BGM_STOP = 99 };

extern int SoundRequest[EFFECT_SLOTS];
extern int MusicVolume;
extern int EffectVolume;
extern int CurrentTrack;

void InitSound(int musicVolume, int effectVolume);
void PlayBgm(int track);
void StopBgm();
void ApplyMusicVolume();
void ApplyEffectVolume();
void PlayRequestedSounds();
