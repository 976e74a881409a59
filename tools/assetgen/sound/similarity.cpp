// Track profiles from the audio: a Hann-windowed FFT every 8192 frames of
// the mono mix, its bins folded into pitch classes (60 Hz to 2 kHz) and
// third-octave bands (40 Hz to 10 kHz: above it the encoder's low pass
// shapes every track alike).
#include "similarity.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <set>

namespace {

constexpr int FftSize = 4096;
constexpr int Hop = 8192;
constexpr int Bands = 24;
constexpr double Pi = 3.14159265358979323846;

}  // namespace

// Forward transform in place, radix 2 and unscaled; the length must be a power of two.
void Fft(std::vector<std::complex<double>>* data) {
  std::vector<std::complex<double>>& a = *data;
  const size_t n = a.size();
  // Puts the input in bit-reversed order, with j counting in reversed bits: for n = 8, i = 1 pairs
  // with j = 4 and 3 with 6. The i < j test swaps each pair once instead of undoing it.
  for (size_t i = 1, j = 0; i < n; i++) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Merges transforms of half the length into ones of length len, doubling until the whole array
  // is one.
  for (size_t len = 2; len <= n; len <<= 1) {
    std::complex<double> w(std::cos(-2 * Pi / (double)len), std::sin(-2 * Pi / (double)len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk(1, 0);
      for (size_t k = 0; k < len / 2; k++) {
        std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wk *= w;
      }
    }
  }
}

TrackProfile ProfileTrack(const int16_t* pcm, size_t frames, int rate) {
  TrackProfile p{};
  double bands[Bands] = {};
  double low = 0, all = 0;
  std::vector<std::complex<double>> buf(FftSize);
  for (size_t at = 0; at + FftSize <= frames; at += Hop) {
    for (int i = 0; i < FftSize; i++) {
      double w = 0.5 - 0.5 * std::cos(2 * Pi * i / (FftSize - 1));
      buf[(size_t)i] = w * (pcm[(at + (size_t)i) * 2] + pcm[(at + (size_t)i) * 2 + 1]) / 65536.0;
    }
    Fft(&buf);
    for (int k = 1; k < FftSize / 2; k++) {
      double f = (double)k * rate / FftSize;
      double e = std::norm(buf[(size_t)k]);
      all += e;
      if (f < 100) low += e;
      if (f >= 60 && f <= 2000) {
        int pc = ((int)std::lround(69 + 12 * std::log2(f / 440.0)) % 12 + 12) % 12;
        p.PitchClass[pc] += e;
      }
      int band = (int)std::floor(3 * std::log2(f / 40.0));
      if (band >= 0 && band < Bands) bands[band] += e;
    }
  }
  double total = 0;
  for (double v : p.PitchClass) total += v;
  for (double& v : p.PitchClass) v = total > 0 ? v / total : 0;
  p.Below100 = all > 0 ? 100.0 * low / all : 0;
  // Levels with their straight-line tilt removed: every mix falls off
  // towards the top, and what tells two tracks apart is the shape left.
  double mean = 0, slope = 0, spread = 0;
  const double mid = (Bands - 1) / 2.0;
  for (int b = 0; b < Bands; b++) mean += (p.Bands[b] = 10 * std::log10(bands[b] + 1e-12)) / Bands;
  for (int b = 0; b < Bands; b++) slope += (b - mid) * (p.Bands[b] - mean), spread += (b - mid) * (b - mid);
  for (int b = 0; b < Bands; b++) p.Bands[b] -= mean + slope / spread * (b - mid);
  return p;
}

double PitchSimilarity(const TrackProfile& a, const TrackProfile& b) {
  double ab = 0, aa = 0, bb = 0;
  for (int i = 0; i < 12; i++) ab += a.PitchClass[i] * b.PitchClass[i], aa += a.PitchClass[i] * a.PitchClass[i],
                               bb += b.PitchClass[i] * b.PitchClass[i];
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

double SpectrumSimilarity(const TrackProfile& a, const TrackProfile& b) {
  double ab = 0, aa = 0, bb = 0;
  for (int i = 0; i < Bands; i++) ab += a.Bands[i] * b.Bands[i], aa += a.Bands[i] * a.Bands[i], bb += b.Bands[i] * b.Bands[i];
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// Repeated rows count once: x, x, y against x, z, w shares one of two, 50 percent.
double SharedChordRows(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::set<std::string> sa(a.begin(), a.end()), sb(b.begin(), b.end());
  if (sa.empty() || sb.empty()) return 0;
  int shared = 0;
  for (const std::string& r : sa) shared += (int)sb.count(r);
  return 100.0 * shared / (double)std::min(sa.size(), sb.size());
}
