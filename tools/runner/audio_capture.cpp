// The mix of a headless game written frame by frame as 16-bit stereo WAV.
#include "audio_capture.h"

#include <cstdint>

#include "platform/platform.h"
#include "platform/platform_hooks.h"

namespace {

// The division leaves no remainder, so the recording stays in step with the game however long it
// runs.
constexpr int FramesPerGameFrame = 44100 / 60;

void PutLE(FILE* f, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) std::fputc((int)((v >> (8 * i)) & 0xff), f);
}

// Writes the 44-byte header. A stereo frame takes 4 bytes, so one game frame of 735 gives data
// 2940 and a RIFF size of 2976, which leaves out the first 8 bytes.
void WriteHeader(FILE* f, uint32_t frames) {
  const uint32_t data = frames * 4;
  std::fwrite("RIFF", 1, 4, f);
  PutLE(f, 36 + data, 4);
  std::fwrite("WAVEfmt ", 1, 8, f);
  PutLE(f, 16, 4);
  PutLE(f, 1, 2);
  PutLE(f, 2, 2);
  PutLE(f, 44100, 4);
  PutLE(f, 44100 * 4, 4);
  PutLE(f, 4, 2);
  PutLE(f, 16, 2);
  std::fwrite("data", 1, 4, f);
  PutLE(f, data, 4);
}

}  // namespace

bool StartAudioCapture(AudioCapture& c, const std::string& path) {
  c.File = std::fopen(path.c_str(), "wb");
  if (!c.File) return false;
  // The zero sizes hold the place; StopAudioCapture rewrites the same bytes once Frames is known.
  WriteHeader(c.File, 0);
  HoldSoundOutput(1);
  return true;
}

void CaptureFrameAudio(AudioCapture& c) {
  if (!c.File) return;
  int16_t pcm[FramesPerGameFrame * 2];
  RenderMixedSound(pcm, FramesPerGameFrame);
  for (int16_t s : pcm) PutLE(c.File, (uint16_t)s, 2);
  c.Frames += FramesPerGameFrame;
}

void StopAudioCapture(AudioCapture& c) {
  if (!c.File) return;
  std::fseek(c.File, 0, SEEK_SET);
  WriteHeader(c.File, (uint32_t)c.Frames);
  std::fclose(c.File);
  c.File = nullptr;
}
