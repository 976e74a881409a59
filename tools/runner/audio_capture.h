// --audio-out FILE.wav: the runner keeps the game's sound output held and,
// after every frame, mixes that frame's 735 stereo frames (44100 / 60)
// through the game's own mixer into a WAV file, so a headless game can be
// listened to and measured exactly as it would have sounded.
#pragma once

#include <cstdio>
#include <string>

struct AudioCapture {
  FILE* File = nullptr;
  long Frames = 0;
};

bool StartAudioCapture(AudioCapture& c, const std::string& path);  // holds the output
void CaptureFrameAudio(AudioCapture& c);
void StopAudioCapture(AudioCapture& c);  // completes the WAV header
