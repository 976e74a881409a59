// Shared inside the sound files of the multimedia layer: the fixed table of
// sound handles, their play buffers, and the mixer that both the audio
// device and RenderSoundMem run.
#pragma once

#include <cstddef>
#include <cstdint>

#include <vorbis/vorbisfile.h>

#include "platform/mapped_file.h"
#include "platform/platform_hooks.h"

constexpr int SoundMaxHandles = 64;
constexpr int SoundMaxBuffers = 8;
constexpr int SoundOutputRate = 44100;  // the mixer's rate; output is stereo int16

// Where one play buffer of a compressed sound reads its Ogg bytes.
struct SoundMemCursor {
  const unsigned char* Data;
  size_t Size;
  size_t Pos;
};

// One play buffer: a handle can sound as many times at once as it has buffers.
struct SoundVoice {
  int Playing;
  int Loop;
  int64_t Pos;         // frames played from the start of the sound
  OggVorbis_File File; // compressed sounds: this buffer's own decoder,
  int FileOpen;        // opened when the buffer is first needed
  int FileUnread;      // nothing decoded or sought yet: it stands at frame 0
  SoundMemCursor Cursor;
  int64_t StartAt;     // the device stream's frame where it begins; -1: at once
  long long RequestMicros;  // when the play was asked for (the start probe)
};

// A sound whose file is still to come (sound_late.cpp): what was asked of
// it meanwhile, for when it is built.
struct LateSound {
  int Used;
  int Failed;     // its file came but was refused: it stays silent
  int BufferNum;
  int Type;       // DX_SOUNDDATATYPE_*
  int LoopMs;     // the loop start asked for, or -1
  int Play;       // the play type asked for and not stopped, or 0
  char Path[1024];
};
constexpr int SoundMaxLate = 16;

struct SoundData {
  int Used;
  LateSound* Late;     // not null while its file is still to come
  int Compressed;      // 1: Ogg bytes kept, decoded while playing
  const int16_t* Pcm;  // decoded sounds: frames of Channels samples at SoundOutputRate
  int16_t* PcmBuffer;  // what Pcm points into when it is not the mapped file
  MappedFile File;     // the sound's file, while Pcm or Ogg reads from it
  const unsigned char* Ogg;  // compressed sounds: the file's bytes
  size_t OggSize;
  int Channels;        // 1 or 2, of Pcm or of the compressed stream
  int64_t Frames;      // length in frames
  int64_t LoopFrame;   // where a looping play returns to at the end
  int Volume;          // 0..255
  int BufferNum;
  int NextBuffer;
  int PlayCount;
  SoundVoice Voices[SoundMaxBuffers];
};

extern SoundData SoundTable[SoundMaxHandles];
extern int SoundDeviceOpen;
extern int SoundOutputHeld;

// Handle <-> table index; nullptr for a bad or unused handle.
SoundData* SoundFromHandle(int handle);

// Locks out the audio device's callback while the table changes.
void SoundLock();
void SoundUnlock();

// Adds up to `frames` frames of every playing buffer of one sound into acc
// (stereo int32), advancing the buffers. Same code for the device and tests.
// acc[0] is frame streamPos of the device's stream: a buffer placed at a
// later frame (StartAt) begins there, or waits for a later call; streamPos
// -1 (rendering outside the device) begins every buffer at once.
void MixSound(SoundData* s, int32_t* acc, int frames, int64_t streamPos);

// The start probe: the device notes each placed play's first mixed frame.
void NoteSoundStart(const SoundData* s, const SoundVoice* v, int offset);

// Opens a compressed sound's decoder for one of its buffers, if not yet open;
// 0 or -1.
int OpenSoundVoice(SoundData* s, SoundVoice* v);

// Rewinds (or positions) one buffer of a sound; 0 or -1.
int SeekSoundVoice(SoundData* s, SoundVoice* v, int64_t frame);

void FreeSoundData(SoundData* s);

// Clears a table slot for a sound of that many buffers (clamped).
void ClearSoundForLoad(SoundData* s, int bufferNum);
// Builds the sound of the file at path (a data path) in its slot: 0, or -1
// with the slot cleared.
int BuildSoundData(SoundData* s, const char* path, int bufferNum, int type);
// While late files are expected, a missing file's slot becomes a silent
// sound that waits for it: 0; else -1 and the slot is untouched.
int KeepLateSound(SoundData* s, const char* path, int bufferNum, int type);

// Opens the audio device (DxLib_Init, after SDL_Init) and closes it, freeing
// every sound (DxLib_End). Without a device, sounds still load.
int PlatformSoundInit();
void PlatformSoundQuit();
