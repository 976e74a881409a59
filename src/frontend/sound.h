// Music and sound effects: one music track at a time, and effects requested
// by flag during the frame and played together after drawing.
#pragma once

#include "base/music_requests.h"
#include "base/sound_requests.h"

enum { MUSIC_SLOTS = 15 };

extern int CurrentTrack;

// Sound handles per slot (0 = empty) and the slot counts, set on the first
// InitSound.
extern int MusicTrack[MUSIC_SLOTS];
extern int MusicSlotCount;
extern int EffectSound[EFFECT_SLOTS];
extern int EffectSlotCount;

void InitSound(int musicVolume, int effectVolume);
void StopBgm();
void ApplyMusicVolume();
void ApplyEffectVolume();
void PlayRequestedSounds();

// A volume of 0..100 as the platform's 0..255.
int PlatformVolume(int volume);
