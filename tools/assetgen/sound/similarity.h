// How alike two tracks are: by the chords their plans write, by the pitch
// classes their audio carries, and by the shape of their spectrum.
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TrackProfile {
  double PitchClass[12];  // energy per pitch class, summing to 1
  double Bands[24];       // third-octave band levels 40 Hz-10 kHz, dB, mean and tilt removed
  double Below100;        // % of the energy below 100 Hz
};

// In-place radix-2 FFT (size a power of two).
void Fft(std::vector<std::complex<double>>* data);

// pcm: stereo int16 frames at rate.
TrackProfile ProfileTrack(const int16_t* pcm, size_t frames, int rate);
double PitchSimilarity(const TrackProfile& a, const TrackProfile& b);     // cosine, 0..1
double SpectrumSimilarity(const TrackProfile& a, const TrackProfile& b);  // correlation, -1..1
// Percent of the smaller set of distinct rows that the other also has.
double SharedChordRows(const std::vector<std::string>& a, const std::vector<std::string>& b);
