// Loading sounds. A sound's file is mapped, not read: music loaded as
// compressed plays its Ogg Vorbis bytes from the mapping, each play buffer
// with its own decoder, and an effect that is already 16-bit PCM at the
// mixer's rate plays its samples from there as they lie. Anything else is
// decoded to 16-bit stereo PCM at the mixer's rate.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/data_path.h"
#include "platform/mapped_file.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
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
constexpr size_t kMaxSoundFileBytes = 64 << 20;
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

static int HostBigEndian() {
  const int one = 1;
  return *reinterpret_cast<const char*>(&one) == 0;
}

// What a WAV file's chunks say about its samples.
struct WavFormat {
  int Tag;  // 1 plain PCM, 3 float
  int Channels;
  int Bits;
  int BlockAlign;
  int64_t Rate;
  size_t DataAt;     // where the samples start in the file
  size_t DataBytes;  // as many as the file holds, whatever its chunk claims
};

// Walks a WAV file's chunks: plain PCM or float samples, a rate and channel
// count within the bounds, and a data chunk that decodes to no more than
// kMaxDecodedSeconds. A data chunk that claims more bytes than the file
// holds counts as what is there, so nothing is ever sized by the claim. 0,
// or -1 after a line naming the file.
static int CheckWavHeader(const char* path, const unsigned char* data, size_t size, WavFormat* f) {
  if (size < 12 || memcmp(data, "RIFF", 4) != 0 || memcmp(data + 8, "WAVE", 4) != 0)
    return RefuseSound(path, "not a WAV or Ogg Vorbis file");
  int haveFormat = 0, tag = 0, channels = 0, bits = 0, blockAlign = 0;
  int64_t rate = 0, dataBytes = -1;
  size_t dataAt = 0;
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
      blockAlign = Le16(chunk + 20);
      bits = Le16(chunk + 22);
      if (tag == 0xFFFE && have >= 26) tag = Le16(chunk + 32);  // extensible: the sub-format's code
    } else if (memcmp(chunk, "data", 4) == 0) {
      dataBytes = (int64_t)have;
      dataAt = body;
    }
    at = body + (size_t)length + (length & 1);
    if (at < body) break;  // a length past any file
  }
  if (!haveFormat || dataBytes < 0) return RefuseSound(path, "no format or data chunk");
  if (tag != 1 && tag != 3) return RefuseSound(path, "not plain PCM or float samples");
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return RefuseSound(path, "unusual sample size");
  if (!RateAndChannelsFit(rate, channels)) return RefuseSound(path, "rate or channel count out of bounds");
  const int64_t frames = dataBytes / (channels * (bits / 8));
  if (frames < 1) return RefuseSound(path, "no samples");
  if (OutputFrames(frames, (int)rate) > kMaxDecodedSeconds * SoundOutputRate) return RefuseSound(path, "too long");
  *f = {tag, channels, bits, blockAlign, rate, dataAt, (size_t)dataBytes};
  return 0;
}

// Samples the mixer plays as they lie in the file: 16-bit at its rate, one
// or two channels, frames packed as they should be and at least one of them,
// on a little-endian host like the file itself. Anything odder goes through
// SDL's reader, which decides as it always has.
static int PlayableAsItIs(const WavFormat& f) {
  return f.Tag == 1 && f.Bits == 16 && f.Rate == SoundOutputRate && (f.Channels == 1 || f.Channels == 2) &&
         f.BlockAlign == 2 * f.Channels && f.DataBytes >= (size_t)f.BlockAlign && f.DataAt % 2 == 0 &&
         !HostBigEndian();
}

// Converts any PCM the file gave into the mixer's stereo int16 at its rate;
// nothing to convert, or nothing left after it, is refused with the line.
static int ConvertToOutput(const char* path, SDL_AudioFormat format, int channels, int rate, const Uint8* data,
                           Uint32 len, SoundData* s) {
  if (!data || len == 0) return RefuseSound(path, "no samples");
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
  if (cvt.len_cvt / 4 < 1) {
    free(cvt.buf);
    return RefuseSound(path, "no samples");
  }
  s->PcmBuffer = reinterpret_cast<int16_t*>(cvt.buf);
  s->Pcm = s->PcmBuffer;
  s->Channels = 2;
  s->Frames = cvt.len_cvt / 4;
  return 0;
}

// Any other WAV, through SDL's reader: from a copy of the file whose data
// chunk (and the RIFF chunk it ends) is cut to what the file holds.
static int ConvertWav(const char* path, const MappedFile& file, const WavFormat& f, SoundData* s) {
  unsigned char* bytes = static_cast<unsigned char*>(malloc(file.Size));
  if (!bytes) return -1;
  memcpy(bytes, file.Data, file.Size);
  PutLe32(bytes + f.DataAt - 4, (uint32_t)f.DataBytes);
  PutLe32(bytes + 4, (uint32_t)(f.DataAt + f.DataBytes - 8));
  SDL_AudioSpec format;
  Uint8* wav = nullptr;
  Uint32 len = 0;
  int ok = -1;
  if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes, (int)file.Size), 1, &format, &wav, &len)) {
    ok = ConvertToOutput(path, format.format, format.channels, format.freq, wav, len, s);
    SDL_FreeWAV(wav);
  }
  free(bytes);
  return ok;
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
    if (pcm && have == 0) RefuseSound(path, "no samples");
    if (pcm && have > 0)
      result = ConvertToOutput(path, AUDIO_S16SYS, info->channels, (int)info->rate, reinterpret_cast<Uint8*>(pcm),
                               (Uint32)have, s);
    free(pcm);
  }
  ov_clear(&vf);
  return result;
}

int OpenSoundVoice(SoundData* s, SoundVoice* v) {
  if (v->FileOpen) return 0;
  if (OpenOgg(&v->File, &v->Cursor, s->Ogg, s->OggSize) < 0) return -1;
  v->FileOpen = 1;
  v->FileUnread = 1;
  return 0;
}

// Compressed: the first buffer opens its decoder on the mapped file; the
// others open theirs when plays of the sound first overlap (see
// PlaySoundMem). Streams the mixer cannot play as they are (another rate,
// more than two channels) give 1, to be decoded and converted instead.
static int KeepOggCompressed(const char* path, SoundData* s) {
  s->Ogg = s->File.Data;
  s->OggSize = s->File.Size;
  s->Compressed = 1;
  if (OpenSoundVoice(s, &s->Voices[0]) < 0) return RefuseSound(path, "not a WAV or Ogg Vorbis file");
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
  free(s->PcmBuffer);
  UnmapDataFile(&s->File);
  if (s->Late) memset(s->Late, 0, sizeof(*s->Late));
  memset(s, 0, sizeof(*s));
}

void ClearSoundForLoad(SoundData* s, int bufferNum) {
  memset(s, 0, sizeof(*s));
  s->BufferNum = bufferNum < 1 ? 1 : bufferNum > SoundMaxBuffers ? SoundMaxBuffers : bufferNum;
  s->Volume = 255;
  s->Channels = 2;
}

// Builds the sound of the file at path (already a data path) in its table
// slot: 0, or -1 with the slot cleared.
int BuildSoundData(SoundData* s, const char* path, int bufferNum, int type) {
  ClearSoundForLoad(s, bufferNum);
  MappedFile file;
  const char* why = nullptr;
  if (MapDataFile(path, kMaxSoundFileBytes, &file, &why) != 0) {
    if (why) RefuseSound(path, why);
    return -1;
  }
  int ok = -1;
  if (file.Size >= 4 && memcmp(file.Data, "OggS", 4) == 0) {
    if (type == DX_SOUNDDATATYPE_MEMPRESS) {
      s->File = file;  // the record's now: its decoders read from it
      file = MappedFile{};
      ok = KeepOggCompressed(path, s);
      // Opening the decoders read the headers and sought through the file;
      // a track's pages come back while it plays.
      if (ok == 0) ForgetReadPages(s->File);
      if (ok == 1) {  // not playable as it is: decode it instead
        file = s->File;
        s->File = MappedFile{};
        FreeSoundData(s);
        ClearSoundForLoad(s, bufferNum);
        ok = DecodeOggToPcm(path, file.Data, file.Size, s);
      }
    } else {
      ok = DecodeOggToPcm(path, file.Data, file.Size, s);
    }
  } else {
    WavFormat f;
    if (CheckWavHeader(path, file.Data, file.Size, &f) == 0) {
      if (PlayableAsItIs(f)) {
        s->Pcm = reinterpret_cast<const int16_t*>(file.Data + f.DataAt);
        s->Channels = f.Channels;
        s->Frames = (int64_t)(f.DataBytes / (2 * (size_t)f.Channels));
        s->File = file;
        file = MappedFile{};
        ok = 0;
      } else {
        ok = ConvertWav(path, file, f, s);
      }
    }
  }
  UnmapDataFile(&file);
  if (ok != 0) FreeSoundData(s);
  return ok == 0 ? 0 : -1;
}

// The record is built in its table slot (a decoder must not move once open)
// and only marked used, under the lock, when it is complete. A file that is
// still to come (ExpectLateSoundFiles) gives a handle that stays silent
// until LoadLateSounds finds it.
int LoadSoundMem(const char* path, int bufferNum, int /*unionHandle*/) {
  char buf[1024];
  path = DataFilePath(path, buf, sizeof buf);
  if (!path) return -1;
  int index = 0;
  while (index < SoundMaxHandles && SoundTable[index].Used) index++;
  if (index == SoundMaxHandles) return -1;
  SoundData* s = &SoundTable[index];
  if (KeepLateSound(s, path, bufferNum, CreateSoundDataType) != 0 &&
      BuildSoundData(s, path, bufferNum, CreateSoundDataType) != 0)
    return -1;
  SoundLock();
  s->Used = 1;
  SoundUnlock();
  return index + 1;
}

int SetLoopPosSoundMem(int loopTimeMs, int handle) {
  SoundData* s = SoundFromHandle(handle);
  if (!s || loopTimeMs < 0) return -1;
  if (s->Late) {  // set once its file is in
    s->Late->LoopMs = loopTimeMs;
    return 0;
  }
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
