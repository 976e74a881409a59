// The device's rate is fitted to the last two seconds' blocks (least
// squares of each block's time against its first frame: a device's clock
// is not the system's, and a dummy device that sleeps whole milliseconds
// runs 5 % fast), and the clock's offset is the middle one of the blocks'
// own, so an audio thread that woke late, or a server that asked for one
// block early, does not move where sounds land. A block asked for right
// after the last (a server filling its buffer as the device opens, or
// catching up) tells nothing of the clock and is left out.
#include "platform/stream_clock.h"

#include <algorithm>

void ResetStreamClock(StreamClockRecord* c) {
  c->Frames = 0;
  c->LastBlockMicros = -1;
  c->LastBlockFrames = 0;
  c->Count = 0;
  c->LateBlocks = 0;
}

void NoteStreamBlock(StreamClockRecord* c, long long now, int frames) {
  const long long since = c->LastBlockMicros >= 0 ? now - c->LastBlockMicros : -1;
  const bool burst = since >= 0 && since * 2 * StreamClockRate < 1000000LL * frames;
  if (since >= 0 && since * StreamClockRate > 2000000LL * frames) c->LateBlocks += 1;
  c->LastBlockMicros = now;
  c->LastBlockFrames = frames;
  if (burst) return;
  c->BlockMicros[c->Count % StreamClockBlocks] = now;
  c->BlockFrames[c->Count % StreamClockBlocks] = c->Frames;
  c->Count += 1;
}

void EndStreamBlock(StreamClockRecord* c) { c->Frames += c->LastBlockFrames; }

StreamTime ReadStreamTime(const StreamClockRecord* c) {
  const int n = c->Count < StreamClockBlocks ? c->Count : StreamClockBlocks;
  double slope = 1e6 / StreamClockRate;
  if (n >= 8) {
    // Relative to one kept block, so the sums stay small.
    const long long t0 = c->BlockMicros[0];
    const int64_t p0 = c->BlockFrames[0];
    double sp = 0, st = 0, spp = 0, spt = 0;
    for (int i = 0; i < n; i++) {
      const double p = (double)(c->BlockFrames[i] - p0), t = (double)(c->BlockMicros[i] - t0);
      sp += p, st += t, spp += p * p, spt += p * t;
    }
    const double var = spp - sp * sp / n;
    if (var > 0) {
      const double fitted = (spt - sp * st / n) / var;
      if (fitted > slope * 0.5 && fitted < slope * 2) slope = fitted;
    }
  }
  double epochs[StreamClockBlocks];
  for (int i = 0; i < n; i++) epochs[i] = c->BlockMicros[i] - c->BlockFrames[i] * slope;
  if (n == 0) return {0, slope};
  std::nth_element(epochs, epochs + n / 2, epochs + n);
  return {epochs[n / 2], slope};
}

int64_t PlaceInStream(const StreamClockRecord* c, long long at, long long marginMicros) {
  if (c->Count == 0) return -1;
  const StreamTime t = ReadStreamTime(c);
  const int64_t place = (int64_t)((at + marginMicros - t.Epoch) / t.MicrosPerFrame) + c->LastBlockFrames;
  if (place < c->Frames) return c->Frames;
  if (place > c->Frames + 2LL * c->LastBlockFrames) return c->Frames + 2LL * c->LastBlockFrames;
  return place;
}
