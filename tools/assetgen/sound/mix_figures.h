// How the music and the effects share a game's mix: the two stems of one
// play (the same game recorded once with only the music files, once with
// only the effects) compared over a stretch of it.
#pragma once

#include <cstddef>
#include <cstdint>

struct MixFigures {
  double MusicLufs, EffectsLufs;  // integrated loudness of each stem
  double Masked;                  // % of sounding windows where the effects' 1-2 kHz band is 6 dB or more over the music's
  int Windows;                    // sounding windows measured
};

// Stereo int16 stems at 44100 Hz, frames [from, to).
MixFigures MeasureMix(const int16_t* music, const int16_t* effects, size_t from, size_t to);
