// The sound generator: effects from a small synthesizer of our own, music
// composed as note data and played by FluidSynth, written as WAV and Ogg.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "music.h"

constexpr int GenRate = 44100;

// Deterministic random numbers for the generator (not the game's).
struct GenRandom {
  uint32_t State;
  explicit GenRandom(uint32_t seed) : State(seed * 2654435761u + 1) {}
  uint32_t Next() {
    State ^= State << 13;
    State ^= State >> 17;
    State ^= State << 5;
    return State;
  }
  int Below(int n) { return (int)(Next() % (uint32_t)n); }
  float Unit() { return (Next() >> 8) * (1.0f / 16777216.0f); }  // 0..1
  float Signed() { return Unit() * 2.0f - 1.0f; }
};

// Files. Return false on failure.
bool WriteWavMono16(const std::string& path, const std::vector<float>& samples);
bool WriteOggStereo(const std::string& path, const std::vector<float>& interleaved, float quality);

// Effects: writes every effect file of the game's table under runDir.
bool MakeEffects(const std::string& runDir);

// Music: renders one track (slot of the game's music table) to stereo
// interleaved floats, levelled by MasterTrack. Returns false on failure.
struct RenderedTrack {
  std::vector<float> Samples;  // interleaved stereo
  int64_t LoopFrame;           // -1 for a track played once
};
struct MusicSynth;
// soundFont: the General MIDI set; secondFont: another General MIDI set for
// the tracks that take their colour from it (null or missing: the first);
// drumFonts: up to two sampled drum kits (null-terminated list; a missing
// one falls back to the set's own kit).
MusicSynth* OpenMusicSynth(const char* soundFont, const char* secondFont, const char* const* drumFonts);
void CloseMusicSynth(MusicSynth* synth);
bool RenderMusicTrack(MusicSynth* synth, int slot, RenderedTrack* out);

// Every music track's integrated loudness (LUFS); the effects are levelled
// against it (effects.cpp).
constexpr float MusicLoudness = -15.0f;
// Levels a rendered track to targetLufs under a limiter after shaping its
// tone by colour; loop is the loop frame (-1 for a track played once),
// which the filters and the limiter keep seamless.
void MasterTrack(std::vector<float>* left, std::vector<float>* right, int64_t loop, float targetLufs,
                 const TrackColour& colour);
