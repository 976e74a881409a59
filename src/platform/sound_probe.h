// The sound device's start probe, for the benchmark: where each play asked
// for while the device runs begins in the device's stream, and when.
#pragma once

#include <cstdint>

struct SoundStartNote {
  int Handle;              // the sound handle played
  long long RequestMicros; // when PlaySoundMem asked (real clock, microseconds)
  int64_t StreamFrame;     // the stream frame its first sample was mixed at
  long long MixedMicros;   // when the device takes that frame for mixing, on
                           // the stream's clock (its own rate, its earliest
                           // blocks)
};
constexpr int SoundStartNoteCount = 4096;

// Copies the notes since the last read (the latest SoundStartNoteCount at
// most, oldest first) and starts afresh; returns how many.
int ReadSoundStarts(SoundStartNote* out, int max);

// Blocks the device asked for more than two blocks' time after the one
// before (past what its buffer holds: a gap the player may hear), since the
// device opened.
int SoundLateBlocks();
