// The music any part of the game may start or stop, and the two volumes the
// settings file keeps. The front end's sound module plays the tracks.
#pragma once

enum { BGM_STOP = 99 };  // PlayBgm(BGM_STOP): silence

extern int MusicVolume;   // 0..100
extern int EffectVolume;  // 0..100

// Stops the track playing and starts `track` from its beginning (BGM_STOP,
// or a track that is not there: silence).
void PlayBgm(int track);
