// The mixer: adds the playing buffers of a sound into a stereo int32
// accumulator. The audio device and RenderSoundMem both come through here, so
// what a test decodes is what the player hears.
#include <cstring>

#include "platform/platform_hooks.h"
#include "platform/sound_internal.h"

constexpr int DecodeChunkFrames = 4096;
static int16_t DecodeChunk[DecodeChunkFrames * 2];

static int HostBigEndian() {
  const int one = 1;
  return *reinterpret_cast<const char*>(&one) == 0;
}

static void AddFrames(int32_t* acc, const int16_t* src, int frames, int channels, int volume) {
  for (int i = 0; i < frames; i++) {
    int32_t left = src[i * channels];
    int32_t right = channels > 1 ? src[i * channels + 1] : left;
    acc[i * 2] += left * volume / 255;
    acc[i * 2 + 1] += right * volume / 255;
  }
}

// A decoder that has read nothing yet already stands at the start: seeking
// it there would only set up its decoding early, on the caller's thread
// (the game's, when a track starts), instead of at its first read in the
// mixer.
int SeekSoundVoice(SoundData* s, SoundVoice* v, int64_t frame) {
  if (s->Compressed && !(frame == 0 && v->FileUnread)) {
    if (ov_pcm_seek(&v->File, frame) != 0) return -1;
    v->FileUnread = 0;
  }
  v->Pos = frame;
  return 0;
}

static void MixPcmVoice(SoundData* s, SoundVoice* v, int32_t* acc, int frames) {
  int done = 0;
  while (done < frames && v->Playing) {
    if (v->Pos >= s->Frames) {
      if (!v->Loop || s->LoopFrame >= s->Frames) {
        v->Playing = 0;
        break;
      }
      v->Pos = s->LoopFrame;
    }
    int64_t left = s->Frames - v->Pos;
    int n = left < frames - done ? (int)left : frames - done;
    AddFrames(acc + done * 2, s->Pcm + v->Pos * s->Channels, n, s->Channels, s->Volume);
    v->Pos += n;
    done += n;
    if (v->Pos >= s->Frames && !v->Loop) v->Playing = 0;
  }
}

// Decodes as it plays. At the end of the stream a looping buffer seeks its
// decoder to the loop frame, which vorbisfile does to the exact sample.
static void MixOggVoice(SoundData* s, SoundVoice* v, int32_t* acc, int frames) {
  int done = 0;
  int emptyAfterSeek = 0;
  int holes = 0;
  const int frameBytes = s->Channels * 2;
  while (done < frames && v->Playing) {
    int want = frames - done < DecodeChunkFrames ? frames - done : DecodeChunkFrames;
    int bitstream = 0;
    v->FileUnread = 0;
    long got = ov_read(&v->File, reinterpret_cast<char*>(DecodeChunk), want * frameBytes, HostBigEndian(), 2, 1,
                       &bitstream);
    if (got == OV_HOLE && ++holes < 8) continue;
    if (got <= 0) {
      if (got == 0 && v->Loop && !emptyAfterSeek && SeekSoundVoice(s, v, s->LoopFrame) == 0) {
        emptyAfterSeek = 1;
        continue;
      }
      v->Playing = 0;
      break;
    }
    emptyAfterSeek = 0;
    int n = (int)(got / frameBytes);
    AddFrames(acc + done * 2, DecodeChunk, n, s->Channels, s->Volume);
    v->Pos += n;
    done += n;
  }
}

void MixSound(SoundData* s, int32_t* acc, int frames, int64_t streamPos) {
  for (int b = 0; b < s->BufferNum; b++) {
    SoundVoice* v = &s->Voices[b];
    if (!v->Playing) continue;
    int offset = 0;
    if (v->StartAt >= 0 && streamPos < 0) v->StartAt = -1;  // rendered by hand: at once
    if (v->StartAt >= 0) {
      const int64_t ahead = v->StartAt - streamPos;
      if (ahead >= frames) continue;  // begins in a later block
      offset = ahead > 0 ? (int)ahead : 0;
      NoteSoundStart(s, v, offset);
      v->StartAt = -1;
    }
    if (s->Compressed)
      MixOggVoice(s, v, acc + offset * 2, frames - offset);
    else
      MixPcmVoice(s, v, acc + offset * 2, frames - offset);
  }
}
