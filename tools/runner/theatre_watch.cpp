/*
 * Registers a callback that advances the caller's frame counter, then feeds the digest the new
 * number. Both pointers are borrowed and must stay valid until watching stops.
 */
#include "theatre_watch.h"

#include "keep_alive.h"
#include "shell/theatre.h"

namespace {
GameDigest* Digest = nullptr;
int* FrameCounter = nullptr;
bool KeepAlive = false;

void ObserveUnshownFrame() {
  if (!Digest || !FrameCounter) return;
  *FrameCounter += 1;
  ObserveFrame(*Digest, *FrameCounter);
  if (KeepAlive) KeepShipAlive();  // before the next frame, as between shown frames
}
}  // namespace

void WatchUnshownFrames(GameDigest* digest, int* frameCounter, bool keepAlive) {
  Digest = digest;
  FrameCounter = frameCounter;
  KeepAlive = keepAlive;
  SetUnshownFrameObserver(ObserveUnshownFrame);
}

void StopWatchingUnshownFrames() {
  // The observer is removed before the pointers it uses are cleared.
  SetUnshownFrameObserver(nullptr);
  Digest = nullptr;
  FrameCounter = nullptr;
}
