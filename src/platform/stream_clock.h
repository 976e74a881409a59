// The sound device's stream clock: which frame of the mixed stream the
// device takes at a given time, read off the blocks it asks for, and where
// in the stream a sound asked for at a given time begins. Plain records and
// functions of the times they are given, so the device's thread and the
// tests drive the same code.
#pragma once

#include <cstdint>

constexpr int StreamClockRate = 44100;                // frames a second, nominally
constexpr int StreamClockBlocks = 2 * 44100 / 512;    // two seconds of 512-frame blocks

struct StreamClockRecord {
  int64_t Frames;               // frames mixed since the device opened: the next block begins here
  long long LastBlockMicros;    // when the last block was asked for; -1 before the first
  int LastBlockFrames;
  long long BlockMicros[StreamClockBlocks];  // the blocks the clock is read from
  int64_t BlockFrames[StreamClockBlocks];
  int Count;                    // blocks noted (the ring holds the latest)
  int LateBlocks;               // blocks asked for over two blocks' time after the one before
};

struct StreamTime {
  double Epoch;           // microseconds at stream frame 0
  double MicrosPerFrame;  // the device's rate
};

void ResetStreamClock(StreamClockRecord* c);
// The device asks for `frames` frames at `now` (before they are mixed).
void NoteStreamBlock(StreamClockRecord* c, long long now, int frames);
// After the block is mixed.
void EndStreamBlock(StreamClockRecord* c);
StreamTime ReadStreamTime(const StreamClockRecord* c);
// The stream frame a sound asked for at `at` begins at: the frame the clock
// takes at `at`, one block and `marginMicros` later; never in a block
// already mixed, never more than two blocks ahead. -1 before any block.
int64_t PlaceInStream(const StreamClockRecord* c, long long at, long long marginMicros);
