// What tests and tools ask of the multimedia layer beyond the game's own
// calls (platform.h): window and screen pixels read back, a fake clock and
// keys and a pad of their own, the sound mix rendered on demand, and the
// picture layer's logs and counts. The game proper never includes this; the
// parts of it that drive it themselves do (the installation check, the
// theatre, the video export).
#pragma once

#include <cstdint>

#include "platform/platform.h"

// ---------------------------------------------------------------- window

// ResizeWindow sizes the window as the player would (-1 headless or in full
// screen); GetWindowOutputSize gives the drawable size; ReadWindowPixels
// copies what the last flip put there (top-left w x h, 0xFFRRGGBB). 0 or -1.
int ResizeWindow(int w, int h);
int GetWindowOutputSize(int* w, int* h);
int ReadWindowPixels(uint32_t* out, int w, int h);

// ---------------------------------------------------------------- pictures

// Rendering switch for the runner's logic benchmark: while off, every draw,
// clear and flip returns at once as if done. The game's own state (which
// drawing can change, e.g. enemies held until first drawn) is unaffected,
// because the game code runs exactly as before.
void SetRenderingEnabled(int enabled);
int IsRenderingEnabled();

// Copies the 640 x 480 (or the size of the screen) pixels of a drawable
// screen as 0xAARRGGBB; returns 0 or -1. For tests and the runner.
int ReadScreenPixels(int screen, uint32_t* out, int w, int h);
// Writes a drawable screen to a PNG file.
int SaveScreenPNG(int screen, const char* path);

// Every LoadGraph / LoadDivGraph call is logged so a test can compare the
// game's loaders with the asset tables.
struct GraphLoadRecord {
  char Path[64];
  int AllNum, XNum, YNum, Width, Height;  // LoadGraph: 1, 1, 1, 0, 0
  int Ok;                                 // 1 when the file loaded
};
int GetGraphLoadLog(GraphLoadRecord* out, int max);  // returns the count
// Bytes of picture pixels decoded at the moment. A picture is decoded when
// first drawn (opaque ones at 16 bits where the renderer allows) and dropped
// again after three seconds without a draw; its handles stay valid.
long long GetPictureMemoryBytes();
// Pictures decoded since start-up (each first draw, and each draw after a drop;
// a sheet decoded cell by cell counts each tile it decodes).
int GetPictureDecodeCount();
// Pixels decoded ahead and not yet copied into textures. The decode worker
// outruns the flips' copying: it starts a picture only while this stays
// within the limit with it (or is 0), so that a stage's many hints do not
// hold all their pixels twice at once.
constexpr long long kPrefetchWaitingLimit = 3 << 20;
long long GetPrefetchWaitingBytes();
// Waits until the decode worker is idle: no picture in hand, and none asked
// for that it could start (the next one waits for room, which only flips
// make). What a test calls where it means "the worker has had its time",
// since the worker runs at low priority and a loaded machine may leave it
// none for a long while. Where no worker thread could be made, it decodes
// here what the time between frames would. 0, or -1 when timeoutMs passed first.
int WaitForDecodeWorker(int timeoutMs);

// Turned pictures are turned once and kept (drawn with the same pixels as
// turned at every draw); 0 turns them at every draw, for tests.
void SetTurnCacheEnabled(int enabled);

// ---------------------------------------------------------------- input

// Keys held by a script (tests, the runner) in addition to the real keyboard.
void SetInjectedKey(int key, int down);
void ClearInjectedKeys();

// For tests and tools: the window losing the focus as the window system
// reports it, and a game controller of our own, plugged in, pressed and
// pulled out (button 1..12 as the pad fills them). 0 or -1.
int SendWindowFocusLost();
// The system's request to end the program, as SDL makes it of a SIGTERM or
// SIGINT. 0 or -1.
int SendQuitRequest();
int AttachTestPad();
int SetTestPadButton(int button, int down);
int DetachTestPad();
// The last rumble request sent on since the platform started (as a pad
// would have got it, also with none plugged in), and how many there were.
struct RumbleNote {
  int Count;
  int Strength;
  int Milliseconds;
};
RumbleNote GetLastRumble();

// ---------------------------------------------------------------- clock

// The same clock in microseconds, for the runner's frame timing.
long long GetNowMicros();
// A fake clock for tests and the runner: GetNowCount returns the fake time
// and Sleep advances it instead of waiting. Each call also counts.
void SetFakeClock(int enabled, int startMs);
void AdvanceFakeClock(int ms);
int GetSleepTotalMs();  // sum of Sleep arguments since SetFakeClock

// The last flip's present, in microseconds of the real clock (GetNowMicros
// when the fake clock is off): when the frame started (the message pump
// after its slot), when it was due on the screen (its start plus the hold
// the recent frames' work asks for, at most the frame budget; -1 when the
// flip did not hold it: headless, the fake clock, or no frame started),
// when the present was done, how long the flip held the present back to its
// due time, and when the present call began after the hold; with the main
// thread's CPU time (microseconds) at the call's start and end.
constexpr long long kFrameBudgetMicros = 4000;
struct PresentTiming {
  long long Started;
  long long Due;
  long long Presented;
  long long Held;
  long long Sent;
  long long SentCpu;
  long long PresentedCpu;
};
void GetPresentTiming(PresentTiming* out);

// ---------------------------------------------------------------- sound

// For tests and tools. While output is held, the audio device plays silence
// and no sound advances except through RenderSoundMem; without an audio
// device, sounds only play while output is held.
void HoldSoundOutput(int hold);
// Mixes the next `frames` stereo frames of one sound's playing buffers into
// out (frames * 2 samples), exactly as the audio device would hear them,
// loops included, and advances them. 0 or -1.
int RenderSoundMem(int handle, int16_t* out, int frames);
// The same for every playing sound together: the whole mix the device would
// play next.
int RenderMixedSound(int16_t* out, int frames);
struct SoundInfo {
  int Compressed;     // 1: kept as Ogg bytes and decoded while playing
  int BufferNum;      // simultaneous plays
  int Volume;         // 0..255
  int PlayCount;      // PlaySoundMem calls accepted so far
  int64_t Frames;     // length in frames at 44100 Hz
  int64_t LoopFrame;  // where a looping play returns to
};
int GetSoundInfo(int handle, SoundInfo* out);

// Sound files that come after the game has started (a page that fetches its
// music later). While expected, LoadSoundMem of a missing file gives a
// handle at once, silent, without a word: its volume, loop start, plays and
// stops are kept. LoadLateSounds then builds every such sound whose file is
// there now, in the same handle; one asked to play meanwhile, and not
// stopped, starts from its beginning. A late file that is refused leaves its
// handle silent for good.
void ExpectLateSoundFiles(int expect);
struct LateSoundCount {
  int Loaded;   // built by this call
  int Started;  // of those, started because a play was waiting
  int Waiting;  // files still missing
};
LateSoundCount LoadLateSounds();
