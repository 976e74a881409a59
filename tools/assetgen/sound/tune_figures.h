// What a track's note data says about its tune and bass: how often the
// tune's strong beats sit on the bar's chord, how often tune and bass move
// in parallel octaves, how the bass moves and where the parts lie.
#pragma once

#include <string>

#include "music.h"

struct TuneFigures {
  double ChordTones;       // % of the tune's strong beats (beats 1 and 3) on a tone of the bar's triad; -1: no chords
  double ParallelOctaves;  // % of bass moves that the tune shadows in octaves (same pitch class before and after)
  double BassLeaps;        // % of bass moves of a seventh or more (octave jumps aside)
  int BassMedian, BassLowest, BassHighest;  // MIDI notes; 0 without a bass
  int TuneLowest, TuneHighest;
};

TuneFigures MeasureTune(const SongNotes& song);
std::string NoteName(int key);  // "E2"
