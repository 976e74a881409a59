// The page's music comes after the game has started: the page fetches it
// once what the first frame needs is in. The page says before the game
// starts that the music is still to come (KorvaneSoundFilesLate) and, once
// it has written the files into the data folder, that they are in
// (KorvaneSoundFilesIn); the sounds waiting for them are loaded at the next
// display callback, between frames. Module.lateSounds then tells the page
// (and its test) how many were loaded and started, and in how long.
#include <emscripten.h>

#include <atomic>

#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/platform_internal.h"

static std::atomic<int> SoundFilesIn{0};

extern "C" EMSCRIPTEN_KEEPALIVE void KorvaneSoundFilesLate() { ExpectLateSoundFiles(1); }
extern "C" EMSCRIPTEN_KEEPALIVE void KorvaneSoundFilesIn() { SoundFilesIn = 1; }

void LoadArrivedSoundFiles() {
  if (!SoundFilesIn.exchange(0)) return;
  const long long from = RealMicros();
  const LateSoundCount count = LoadLateSounds();
  const long long took = RealMicros() - from;
  ExpectLateSoundFiles(0);
  EM_ASM({
    Module.lateSounds = {};
    Module.lateSounds.loaded = $0;
    Module.lateSounds.started = $1;
    Module.lateSounds.waiting = $2;
    Module.lateSounds.micros = $3;
  }, count.Loaded, count.Started, count.Waiting, static_cast<double>(took));
}
