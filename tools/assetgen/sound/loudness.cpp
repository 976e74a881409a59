// K-weighted loudness and the plain level figures.
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Biquad {
  double B0, B1, B2, A1, A2;
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
  double Run(double x) {
    double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
    X2 = X1, X1 = x, Y2 = Y1, Y1 = y;
    return y;
  }
};

// The K filter's two stages, designed for any rate from their analogue
// prototypes: a high shelf of about +4 dB above 1.7 kHz and a high pass
// near 38 Hz.
void KFilter(int rate, Biquad* shelf, Biquad* highPass) {
  const double pi = 3.14159265358979323846;
  double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
  double k = std::tan(pi * f0 / rate);
  double vh = std::pow(10.0, gain / 20.0);
  double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / q + k * k;
  *shelf = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  f0 = 38.13547087602444, q = 0.5003270373238773;
  k = std::tan(pi * f0 / rate);
  a0 = 1.0 + k / q + k * k;
  *highPass = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double ToLufs(double meanSquare) { return meanSquare > 1e-20 ? -0.691 + 10.0 * std::log10(meanSquare) : -99.0; }

}  // namespace

LoudnessFigures MeasureLoudness(const float* frames, int64_t count, int channels, int rate) {
  LoudnessFigures out{-99.0, -99.0, -99.0, -99.0, 0.0};
  if (count <= 0 || channels < 1) return out;
  // Weighted power per frame summed over the two channels the player hears.
  std::vector<double> power((size_t)count);
  double peak = 0, sum = 0, squares = 0;
  for (int ch = 0; ch < channels; ch++) {
    Biquad shelf, highPass;
    KFilter(rate, &shelf, &highPass);
    for (int64_t i = 0; i < count; i++) {
      double x = frames[i * channels + ch];
      double y = highPass.Run(shelf.Run(x));
      power[(size_t)i] += y * y * (channels == 1 ? 2.0 : 1.0);
      peak = std::max(peak, std::fabs(x));
      sum += x;
      squares += x * x;
    }
  }
  const double samples = (double)count * channels;
  out.PeakDb = peak > 0 ? 20.0 * std::log10(peak) : -99.0;
  out.RmsDb = squares > 0 ? 10.0 * std::log10(squares / samples) : -99.0;
  out.Dc = sum / samples;

  // 400 ms blocks every 100 ms; a sound shorter than one block is one block
  // with silence after it.
  const int64_t block = rate * 4 / 10, step = rate / 10;
  std::vector<double> prefix((size_t)count + 1, 0.0);
  for (int64_t i = 0; i < count; i++) prefix[(size_t)i + 1] = prefix[(size_t)i] + power[(size_t)i];
  std::vector<double> blocks;
  for (int64_t at = 0; at == 0 || at + block <= count; at += step) {
    int64_t end = std::min(at + block, count);
    blocks.push_back((prefix[(size_t)end] - prefix[(size_t)at]) / (double)block);
  }
  double loudest = 0;
  for (double b : blocks) loudest = std::max(loudest, b);
  out.MomentaryMax = ToLufs(loudest);
  // Gating: drop blocks below -70 LUFS, then those 10 LU below the mean of the rest.
  double gatedSum = 0;
  int gated = 0;
  for (double b : blocks)
    if (ToLufs(b) > -70.0) gatedSum += b, gated++;
  if (gated == 0) return out;
  const double relative = ToLufs(gatedSum / gated) - 10.0;
  double keptSum = 0;
  int kept = 0;
  for (double b : blocks)
    if (ToLufs(b) > -70.0 && ToLufs(b) > relative) keptSum += b, kept++;
  out.Integrated = kept ? ToLufs(keptSum / kept) : -99.0;
  return out;
}
