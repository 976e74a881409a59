#include "mix_figures.h"

#include <cmath>
#include <vector>

#include "loudness.h"
#include "similarity.h"

namespace {

constexpr int Window = 4096;  // about 93 ms
constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

double Lufs(const int16_t* pcm, size_t from, size_t to) {
  std::vector<float> f((to - from) * 2);
  for (size_t i = 0; i < f.size(); i++) f[i] = pcm[from * 2 + i] / 32768.0f;
  return MeasureLoudness(f.data(), (int64_t)(to - from), 2, Rate).Integrated;
}

// Energy of the mono mix between 1 and 2 kHz in the window at frame at.
double Band(const int16_t* pcm, size_t at, std::vector<std::complex<double>>* buf) {
  for (int i = 0; i < Window; i++) {
    double w = 0.5 - 0.5 * std::cos(2 * Pi * i / (Window - 1));
    (*buf)[(size_t)i] = w * (pcm[(at + (size_t)i) * 2] + pcm[(at + (size_t)i) * 2 + 1]) / 65536.0;
  }
  Fft(buf);
  double e = 0;
  for (int k = 1000 * Window / Rate; k <= 2000 * Window / Rate; k++) e += std::norm((*buf)[(size_t)k]);
  return e;
}

}  // namespace

MixFigures MeasureMix(const int16_t* music, const int16_t* effects, size_t from, size_t to) {
  MixFigures m{};
  m.MusicLufs = Lufs(music, from, to);
  m.EffectsLufs = Lufs(effects, from, to);
  std::vector<std::complex<double>> buf(Window);
  // A window counts when either stem's band is above -70 dB of full scale.
  const double floor = std::pow(10.0, -7.0) * Window / 4.0;
  int masked = 0;
  for (size_t at = from; at + Window <= to; at += Window / 2) {
    double mu = Band(music, at, &buf), fx = Band(effects, at, &buf);
    if (mu < floor && fx < floor) continue;
    m.Windows++;
    masked += fx >= mu * 3.981;  // 6 dB
  }
  m.Masked = m.Windows ? 100.0 * masked / m.Windows : 0;
  return m;
}
