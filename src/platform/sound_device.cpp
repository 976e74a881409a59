// Playing sounds: the audio device, its callback, and the play, stop and
// volume operations on sound handles.
#include <SDL.h>

#include <cstring>

#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/platform_internal.h"
#include "platform/sound_internal.h"
#include "platform/sound_probe.h"
#include "platform/stream_clock.h"

constexpr int MixChunkFrames = 4096;
// The device's block: 512 frames, 11.6 ms at 44.1 kHz, so a sound asked
// for in a frame is mixed within that frame's time.
constexpr int DeviceBlockFrames = 512;
// A play begins at its frame's place in the stream, one block after the
// frame's slot plus this margin (a late wake-up and the frame's own work
// before it asks),
// so plays asked for a steady time apart sound a steady time apart.
constexpr long long StartMarginMicros = 3000;

static SDL_AudioDeviceID SoundDevice = 0;
static int AudioSubsystemOurs = 0;
int SoundDeviceOpen = 0;
int SoundOutputHeld = 0;

static int32_t DeviceAcc[MixChunkFrames * 2];
static int32_t RenderAcc[MixChunkFrames * 2];

void SoundLock() {
  if (SoundDevice) SDL_LockAudioDevice(SoundDevice);
}

void SoundUnlock() {
  if (SoundDevice) SDL_UnlockAudioDevice(SoundDevice);
}

// The output stage. Below the knee (-2.5 dBFS) samples pass unchanged; above
// it the sum bends smoothly towards full scale instead of clipping, so music
// and explosions at full volume together still sound whole.
static int16_t SoftLimit(int32_t v) {
  constexpr int32_t Knee = 24576, Room = 32767 - Knee;
  const int32_t a = v < 0 ? -v : v;
  if (a <= Knee) return (int16_t)v;
  const int64_t over = a - Knee;
  const int32_t bent = Knee + (int32_t)(over * Room / (over + Room));
  return (int16_t)(v < 0 ? -bent : bent);
}

// Where the device's stream stands and the clock it keeps (stream_clock.h).
static StreamClockRecord Stream;
static_assert(StreamClockRate == SoundOutputRate && StreamClockBlocks == 2 * SoundOutputRate / DeviceBlockFrames);

static SoundStartNote StartNotes[SoundStartNoteCount];
static int StartNoteTotal = 0;

int SoundLateBlocks() { return Stream.LateBlocks; }

static void MixAllInto(int32_t* acc, int16_t* out, int frames, SoundData* only, int64_t streamPos) {
  while (frames > 0) {
    int n = frames < MixChunkFrames ? frames : MixChunkFrames;
    memset(acc, 0, sizeof(int32_t) * 2 * (size_t)n);
    if (only) {
      MixSound(only, acc, n, streamPos);
    } else {
      for (int i = 0; i < SoundMaxHandles; i++)
        if (SoundTable[i].Used) MixSound(&SoundTable[i], acc, n, streamPos);
    }
    for (int i = 0; i < n * 2; i++) out[i] = SoftLimit(acc[i]);
    out += n * 2;
    frames -= n;
    if (streamPos >= 0) streamPos += n;
  }
}

static void DeviceCallback(void*, Uint8* stream, int len) {
  if (SoundOutputHeld) {
    memset(stream, 0, (size_t)len);
    return;
  }
  const int frames = len / 4;
  NoteStreamBlock(&Stream, RealMicros(), frames);
  MixAllInto(DeviceAcc, reinterpret_cast<int16_t*>(stream), frames, nullptr, Stream.Frames);
  EndStreamBlock(&Stream);
}

// The stream frame a play asked for now begins at: the frame the stream's
// clock mixes at its frame's slot (now, outside frames), one block and the
// margin later. Never in a block
// already mixed, and never more than two blocks ahead (a stalled device).
// -1: at once (no device, held output, or no block mixed yet).
static int64_t PlacePlay(long long now) {
  if (!SoundDeviceOpen || SoundOutputHeld) return -1;
  const long long slot = FrameSlotMicros();
  return PlaceInStream(&Stream, slot >= 0 && slot <= now ? slot : now, StartMarginMicros);
}

void NoteSoundStart(const SoundData* s, const SoundVoice* v, int offset) {
  SoundStartNote& n = StartNotes[StartNoteTotal % SoundStartNoteCount];
  n.Handle = (int)(s - SoundTable) + 1;
  n.RequestMicros = v->RequestMicros;
  n.StreamFrame = Stream.Frames + offset;
  const StreamTime t = ReadStreamTime(&Stream);
  n.MixedMicros = (long long)(t.Epoch + n.StreamFrame * t.MicrosPerFrame);
  StartNoteTotal += 1;
}

int ReadSoundStarts(SoundStartNote* out, int max) {
  SoundLock();
  const int have = StartNoteTotal < SoundStartNoteCount ? StartNoteTotal : SoundStartNoteCount;
  const int n = have < max ? have : max;
  for (int i = 0; i < n; i++) out[i] = StartNotes[(StartNoteTotal - have + i) % SoundStartNoteCount];
  StartNoteTotal = 0;
  SoundUnlock();
  return n;
}

int PlatformSoundInit() {
  if (SoundDevice) return 0;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return -1;
    AudioSubsystemOurs = 1;
  }
  SDL_AudioSpec want;
  SDL_AudioSpec have;
  memset(&want, 0, sizeof(want));
  want.freq = SoundOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = DeviceBlockFrames;
  want.callback = DeviceCallback;
  SoundDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!SoundDevice) {
    // No device: sounds still load (and render for tests), nothing is heard.
    if (AudioSubsystemOurs) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    AudioSubsystemOurs = 0;
    return -1;
  }
  SoundDeviceOpen = 1;
  ResetStreamClock(&Stream);
  StartNoteTotal = 0;
  SDL_PauseAudioDevice(SoundDevice, 0);
  return 0;
}

void PlatformSoundQuit() {
  if (SoundDevice) SDL_CloseAudioDevice(SoundDevice);
  SoundDevice = 0;
  SoundDeviceOpen = 0;
  for (int i = 0; i < SoundMaxHandles; i++) FreeSoundData(&SoundTable[i]);
  SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMNOPRESS);
  SoundOutputHeld = 0;
  if (AudioSubsystemOurs) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  AudioSubsystemOurs = 0;
}

void HoldSoundOutput(int hold) {
  SoundLock();
  SoundOutputHeld = hold ? 1 : 0;
  SoundUnlock();
}

// A new play takes a free buffer, or when all sound already, the one whose
// turn it is (the longest-playing in rotation). A compressed sound takes a
// free buffer whose decoder is open before one whose decoder is not: each
// decoder costs memory and time to open, and one that has played before
// plays from the top the same as a new one. So a sound that never overlaps
// itself (every track of music) only ever needs the decoder its load opened.
static int PickBuffer(const SoundData* s) {
  int closed = -1;
  for (int i = 0; i < s->BufferNum; i++) {
    const int c = (s->NextBuffer + i) % s->BufferNum;
    const SoundVoice& v = s->Voices[c];
    if (v.Playing) continue;
    if (!s->Compressed || v.FileOpen) return c;
    if (closed < 0) closed = c;
  }
  return closed >= 0 ? closed : s->NextBuffer;
}

int PlaySoundMem(int handle, int playType, int topPositionFlag) {
  SoundData* s = SoundFromHandle(handle);
  if (!s || (playType != DX_PLAYTYPE_BACK && playType != DX_PLAYTYPE_LOOP)) return -1;
  s->PlayCount++;
  if (!SoundDeviceOpen && !SoundOutputHeld) return 0;
  if (s->Late) {  // started when its file is in
    if (!s->Late->Failed) s->Late->Play = playType;
    return 0;
  }
  int result = 0;
  SoundLock();
  int b;
  if (topPositionFlag) {
    b = PickBuffer(s);
    s->NextBuffer = (b + 1) % s->BufferNum;
  } else {
    b = (s->NextBuffer + s->BufferNum - 1) % s->BufferNum;  // resume the last one started
  }
  SoundVoice* v = &s->Voices[b];
  v->Playing = 0;
  if ((s->Compressed && OpenSoundVoice(s, v) < 0) ||
      ((topPositionFlag || v->Pos >= s->Frames) && SeekSoundVoice(s, v, 0) < 0)) {
    result = -1;
  } else {
    v->Loop = playType == DX_PLAYTYPE_LOOP;
    v->RequestMicros = RealMicros();
    v->StartAt = PlacePlay(v->RequestMicros);
    v->Playing = 1;
  }
  SoundUnlock();
  return result;
}

int StopSoundMem(int handle) {
  SoundData* s = SoundFromHandle(handle);
  if (!s) return -1;
  if (s->Late) s->Late->Play = 0;
  SoundLock();
  for (int b = 0; b < s->BufferNum; b++) s->Voices[b].Playing = 0;
  SoundUnlock();
  return 0;
}

int ChangeVolumeSoundMem(int volume, int handle) {
  SoundData* s = SoundFromHandle(handle);
  if (!s) return -1;
  SoundLock();
  s->Volume = volume < 0 ? 0 : volume > 255 ? 255 : volume;
  SoundUnlock();
  return 0;
}

int CheckSoundMem(int handle) {
  SoundData* s = SoundFromHandle(handle);
  if (!s) return -1;
  SoundLock();
  int playing = s->Late && s->Late->Play ? 1 : 0;
  for (int b = 0; b < s->BufferNum; b++) playing |= s->Voices[b].Playing;
  SoundUnlock();
  return playing;
}

int RenderSoundMem(int handle, int16_t* out, int frames) {
  SoundData* s = SoundFromHandle(handle);
  if (!s || !out || frames < 0) return -1;
  SoundLock();
  MixAllInto(RenderAcc, out, frames, s, -1);
  SoundUnlock();
  return 0;
}

int RenderMixedSound(int16_t* out, int frames) {
  if (!out || frames < 0) return -1;
  SoundLock();
  MixAllInto(RenderAcc, out, frames, nullptr, -1);
  SoundUnlock();
  return 0;
}
