// Loading sounds: effects are decoded to 16-bit stereo PCM at the mixer's
// rate; music loaded as compressed keeps its Ogg Vorbis bytes and gives each
// play buffer its own decoder.
#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

#include "platform/data_path.h"
#include "platform/platform.h"
#include "platform/sound_internal.h"

SoundData SoundTable[SoundMaxHandles];

static int CreateSoundDataType = DX_SOUNDDATATYPE_MEMNOPRESS;

int SetCreateSoundDataType(int type) {
  if (type != DX_SOUNDDATATYPE_MEMNOPRESS && type != DX_SOUNDDATATYPE_MEMPRESS) return -1;
  CreateSoundDataType = type;
  return 0;
}

SoundData* SoundFromHandle(int handle) {
  if (handle < 1 || handle > SoundMaxHandles) return nullptr;
  SoundData* s = &SoundTable[handle - 1];
  return s->Used ? s : nullptr;
}

static size_t MemRead(void* ptr, size_t size, size_t count, void* source) {
  SoundMemCursor* c = static_cast<SoundMemCursor*>(source);
  if (size == 0) return 0;
  size_t items = (c->Size - c->Pos) / size;
  if (items > count) items = count;
  memcpy(ptr, c->Data + c->Pos, items * size);
  c->Pos += items * size;
  return items;
}

static int MemSeek(void* source, ogg_int64_t offset, int whence) {
  SoundMemCursor* c = static_cast<SoundMemCursor*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? (ogg_int64_t)c->Pos : (ogg_int64_t)c->Size;
  ogg_int64_t to = base + offset;
  if (to < 0 || to > (ogg_int64_t)c->Size) return -1;
  c->Pos = (size_t)to;
  return 0;
}

static long MemTell(void* source) { return (long)static_cast<SoundMemCursor*>(source)->Pos; }

static const ov_callbacks MemCallbacks = {MemRead, MemSeek, nullptr, MemTell};

static int OpenOgg(OggVorbis_File* vf, SoundMemCursor* cursor, const unsigned char* data, size_t size) {
  cursor->Data = data;
  cursor->Size = size;
  cursor->Pos = 0;
  return ov_open_callbacks(cursor, vf, nullptr, 0, MemCallbacks) == 0 ? 0 : -1;
}

// What a sound file's header may ask for. Effects and music are decoded to
// PCM at the mixer's rate up to kMaxDecodedSeconds (about 53 MB); music kept
// compressed may last kMaxStreamSeconds. The game's own sounds are far
// below these (music about two minutes, effects a few seconds).
constexpr Sint64 kMaxSoundFileBytes = 64 << 20;
constexpr int kMinSoundRate = 8000;
constexpr int kMaxSoundRate = 192000;
constexpr int kMaxSoundChannels = 8;
constexpr int64_t kMaxDecodedSeconds = 300;
constexpr int64_t kMaxStreamSeconds = 3600;

// One line on stderr naming the sound that is skipped and why; gives -1.
static int RefuseSound(const char* path, const char* why) {
  fprintf(stderr, "Korvane: sound %s skipped: %s\n", path, why);
  return -1;
}

// Frames at the mixer's rate that `frames` at `rate` become.
static int64_t OutputFrames(int64_t frames, int rate) { return frames * SoundOutputRate / rate; }

static int RateAndChannelsFit(int64_t rate, int64_t channels) {
  return rate >= kMinSoundRate && rate <= kMaxSoundRate && channels >= 1 && channels <= kMaxSoundChannels;
}

static uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }
static int Le16(const unsigned char* p) { return p[0] | p[1] << 8; }

static void PutLe32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = (unsigned char)(v >> (8 * i));
}

// Walks a WAV file's chunks before SDL decodes it: plain PCM or float
// samples, a rate and channel count within the bounds, and a data chunk
// that decodes to no more than kMaxDecodedSeconds. A data chunk that claims
// more bytes than the file holds is cut to what is there (in the loaded
// bytes), so the decoder never sizes anything by the claim. 0, or -1 after
// a line naming the file.
static int CheckWavHeader(const char* path, unsigned char* data, size_t size) {
  if (size < 12 || memcmp(data, "RIFF", 4) != 0 || memcmp(data + 8, "WAVE", 4) != 0)
    return RefuseSound(path, "not a WAV or Ogg Vorbis file");
  int haveFormat = 0, tag = 0, channels = 0, bits = 0;
  int64_t rate = 0, dataBytes = -1;
  size_t at = 12;
  while (at + 8 <= size && dataBytes < 0) {
    const unsigned char* chunk = data + at;
    const uint64_t length = Le32(chunk + 4);
    const size_t body = at + 8;
    const size_t have = size - body < length ? size - body : (size_t)length;
    if (memcmp(chunk, "fmt ", 4) == 0 && have >= 16) {
      haveFormat = 1;
      tag = Le16(chunk + 8);
      channels = Le16(chunk + 10);
      rate = Le32(chunk + 12);
      bits = Le16(chunk + 22);
      if (tag == 0xFFFE && have >= 26) tag = Le16(chunk + 32);  // extensible: the sub-format's code
    } else if (memcmp(chunk, "data", 4) == 0) {
      dataBytes = (int64_t)have;
      PutLe32(data + at + 4, (uint32_t)have);
      PutLe32(data + 4, (uint32_t)(body + have - 8));  // the RIFF chunk ends with it
    }
    at = body + (size_t)length + (length & 1);
    if (at < body) break;  // a length past any file
  }
  if (!haveFormat || dataBytes < 0) return RefuseSound(path, "no format or data chunk");
  if (tag != 1 && tag != 3) return RefuseSound(path, "not plain PCM or float samples");
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return RefuseSound(path, "unusual sample size");
  if (!RateAndChannelsFit(rate, channels)) return RefuseSound(path, "rate or channel count out of bounds");
  const int64_t frames = dataBytes / (channels * (bits / 8));
  if (OutputFrames(frames, (int)rate) > kMaxDecodedSeconds * SoundOutputRate) return RefuseSound(path, "too long");
  return 0;
}

static unsigned char* ReadWholeFile(const char* path, size_t* size) {
  // Only a regular file: a FIFO would wait and a device never end.
  struct stat st;
  if (stat(path, &st) != 0) {
    RefuseSound(path, strerror(errno));
    return nullptr;
  }
  if (!S_ISREG(st.st_mode)) {
    RefuseSound(path, "not a regular file");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromFile(path, "rb");
  if (!rw) return nullptr;
  Sint64 n = SDL_RWsize(rw);
  if (n > kMaxSoundFileBytes) {
    RefuseSound(path, "file too large");
    n = 0;
  }
  unsigned char* data = n > 0 ? static_cast<unsigned char*>(malloc((size_t)n)) : nullptr;
  if (data && SDL_RWread(rw, data, 1, (size_t)n) != (size_t)n) {
    free(data);
    data = nullptr;
  }
  SDL_RWclose(rw);
  *size = data ? (size_t)n : 0;
  return data;
}

// Converts any PCM the file gave into the mixer's stereo int16 at its rate.
static int ConvertToOutput(SDL_AudioFormat format, int channels, int rate, const Uint8* data, Uint32 len,
                           SoundData* s) {
  SDL_AudioCVT cvt;
  int needed = SDL_BuildAudioCVT(&cvt, format, (Uint8)channels, rate, AUDIO_S16SYS, 2, SoundOutputRate);
  if (needed < 0) return -1;
  cvt.len = (int)len;
  cvt.buf = static_cast<Uint8*>(malloc((size_t)len * (size_t)cvt.len_mult + 4));
  if (!cvt.buf) return -1;
  memcpy(cvt.buf, data, len);
  if (needed && SDL_ConvertAudio(&cvt) < 0) {
    free(cvt.buf);
    return -1;
  }
  if (!needed) cvt.len_cvt = (int)len;
  s->Pcm = reinterpret_cast<int16_t*>(cvt.buf);
  s->Frames = cvt.len_cvt / 4;
  return 0;
}

static int HostBigEndian() {
  const int one = 1;
  return *reinterpret_cast<const char*>(&one) == 0;
}

// The stream's rate, channels and length (taken from its last page, so a
// damaged file can claim anything) against the bounds: 0, or -1 after a
// line naming the file.
// Decoded, neither the stream's own samples nor the converted output may
// exceed kMaxDecodedSeconds of stereo at the mixer's rate.
static int CheckOggStream(const char* path, const vorbis_info* info, ogg_int64_t total, int decoded) {
  if (!info || total <= 0) return RefuseSound(path, "no Vorbis stream");
  if (!RateAndChannelsFit(info->rate, info->channels)) return RefuseSound(path, "rate or channel count out of bounds");
  const int64_t maxFrames = kMaxDecodedSeconds * SoundOutputRate;
  // (The first test keeps the products below from overflowing.)
  if (decoded ? (total > 2 * maxFrames || total * info->channels > 2 * maxFrames ||
                 OutputFrames(total, info->rate) > maxFrames)
              : total > kMaxStreamSeconds * info->rate)
    return RefuseSound(path, "too long");
  return 0;
}

static int DecodeOggToPcm(const char* path, const unsigned char* data, size_t size, SoundData* s) {
  OggVorbis_File vf;
  SoundMemCursor cursor;
  if (OpenOgg(&vf, &cursor, data, size) < 0) return RefuseSound(path, "not a WAV or Ogg Vorbis file");
  vorbis_info* info = ov_info(&vf, -1);
  ogg_int64_t total = ov_pcm_total(&vf, -1);
  int result = -1;
  if (CheckOggStream(path, info, total, 1) == 0) {
    size_t bytes = (size_t)total * (size_t)info->channels * 2;
    char* pcm = static_cast<char*>(malloc(bytes));
    size_t have = 0;
    int bitstream = 0;
    while (pcm && have < bytes) {
      long got = ov_read(&vf, pcm + have, (int)(bytes - have > 65536 ? 65536 : bytes - have), HostBigEndian(), 2, 1,
                         &bitstream);
      if (got == OV_HOLE) continue;
      if (got <= 0) break;
      have += (size_t)got;
    }
    if (pcm && have > 0)
      result = ConvertToOutput(AUDIO_S16SYS, info->channels, (int)info->rate, reinterpret_cast<Uint8*>(pcm),
                               (Uint32)have, s);
    free(pcm);
  }
  ov_clear(&vf);
  return result;
}

// Compressed: every buffer opens its own decoder on the kept bytes. Streams
// the mixer cannot play as they are (another rate, more than two channels)
// are decoded and converted instead.
static int KeepOggCompressed(const char* path, unsigned char* data, size_t size, SoundData* s) {
  s->Ogg = data;
  s->OggSize = size;
  s->Compressed = 1;
  for (int b = 0; b < s->BufferNum; b++) {
    SoundVoice* v = &s->Voices[b];
    if (OpenOgg(&v->File, &v->Cursor, data, size) < 0) return RefuseSound(path, "not a WAV or Ogg Vorbis file");
    v->FileOpen = 1;
  }
  vorbis_info* info = ov_info(&s->Voices[0].File, -1);
  ogg_int64_t total = ov_pcm_total(&s->Voices[0].File, -1);
  if (CheckOggStream(path, info, total, 0) != 0) return -1;
  if (info->rate != SoundOutputRate || info->channels < 1 || info->channels > 2) return 1;
  s->Channels = info->channels;
  s->Frames = total;
  return 0;
}

void FreeSoundData(SoundData* s) {
  for (int b = 0; b < SoundMaxBuffers; b++)
    if (s->Voices[b].FileOpen) ov_clear(&s->Voices[b].File);
  free(s->Pcm);
  free(s->Ogg);
  memset(s, 0, sizeof(*s));
}

static void ClearForLoad(SoundData* s, int bufferNum) {
  memset(s, 0, sizeof(*s));
  s->BufferNum = bufferNum < 1 ? 1 : bufferNum > SoundMaxBuffers ? SoundMaxBuffers : bufferNum;
  s->Volume = 255;
  s->Channels = 2;
}

// The record is built in its table slot (a decoder must not move once open)
// and only marked used, under the lock, when it is complete.
int LoadSoundMem(const char* path, int bufferNum, int /*unionHandle*/) {
  char buf[1024];
  path = DataFilePath(path, buf, sizeof buf);
  if (!path) return -1;
  int index = 0;
  while (index < SoundMaxHandles && SoundTable[index].Used) index++;
  if (index == SoundMaxHandles) return -1;
  SoundData* s = &SoundTable[index];
  ClearForLoad(s, bufferNum);

  size_t size = 0;
  unsigned char* data = ReadWholeFile(path, &size);
  if (!data) return -1;
  int ok = -1;
  if (size >= 4 && memcmp(data, "OggS", 4) == 0) {
    if (CreateSoundDataType == DX_SOUNDDATATYPE_MEMPRESS) {
      ok = KeepOggCompressed(path, data, size, s);
      data = nullptr;  // owned by the record now
      if (ok == 1) {   // not playable as it is: decode it instead
        unsigned char* bytes = s->Ogg;
        s->Ogg = nullptr;
        FreeSoundData(s);
        ClearForLoad(s, bufferNum);
        ok = DecodeOggToPcm(path, bytes, size, s);
        free(bytes);
      }
    } else {
      ok = DecodeOggToPcm(path, data, size, s);
    }
  } else {
    SDL_AudioSpec format;
    Uint8* wav = nullptr;
    Uint32 len = 0;
    if (CheckWavHeader(path, data, size) == 0 && SDL_LoadWAV_RW(SDL_RWFromConstMem(data, (int)size), 1, &format, &wav, &len)) {
      ok = ConvertToOutput(format.format, format.channels, format.freq, wav, len, s);
      SDL_FreeWAV(wav);
    }
  }
  free(data);
  if (ok != 0) {
    FreeSoundData(s);
    return -1;
  }
  SoundLock();
  s->Used = 1;
  SoundUnlock();
  return index + 1;
}

int SetLoopPosSoundMem(int loopTimeMs, int handle) {
  SoundData* s = SoundFromHandle(handle);
  if (!s || loopTimeMs < 0) return -1;
  int64_t frame = (int64_t)loopTimeMs * SoundOutputRate / 1000;
  // A loop start at or past the end would leave nothing to loop over.
  if (frame >= s->Frames) return -1;
  SoundLock();
  s->LoopFrame = frame;
  SoundUnlock();
  return 0;
}

int GetSoundInfo(int handle, SoundInfo* out) {
  SoundData* s = SoundFromHandle(handle);
  if (!s || !out) return -1;
  out->Compressed = s->Compressed;
  out->BufferNum = s->BufferNum;
  out->Volume = s->Volume;
  out->PlayCount = s->PlayCount;
  out->Frames = s->Frames;
  out->LoopFrame = s->LoopFrame;
  return 0;
}
