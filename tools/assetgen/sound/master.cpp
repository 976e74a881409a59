// The music's master stage: every track is brought to one loudness, its
// peaks held under the ceiling by a look-ahead limiter. A looping track's
// body is limited as the ring it plays as, so the gain at the loop start is
// the gain the end leads into and the seam stays exact.
#include <algorithm>
#include <cmath>
#include <deque>

#include "gen.h"
#include "loudness.h"

namespace {

constexpr int LookAhead = GenRate * 3 / 2000;  // 1.5 ms
constexpr float Ceiling = 0.84f;               // -1.5 dBFS, headroom for the encoder

// Gain per frame for the frames of seq (peaks already scaled by the input
// gain): the required gain's minimum over the look-ahead, released slowly
// back towards 1, then averaged over the look-ahead so the gain glides down
// before a peak instead of stepping.
std::vector<float> LimiterGain(const std::vector<float>& peaks) {
  const size_t n = peaks.size();
  std::vector<float> need(n), g(n), out(n);
  for (size_t i = 0; i < n; i++) need[i] = peaks[i] > Ceiling ? Ceiling / peaks[i] : 1.0f;
  const float release = 1.0f - std::exp(-1.0f / (0.12f * GenRate));
  std::deque<size_t> window;  // indices of increasing need over [i, i + LookAhead]
  size_t ahead = 0;
  float level = 1.0f;
  for (size_t i = 0; i < n; i++) {
    for (; ahead < n && ahead <= i + LookAhead; ahead++) {
      while (!window.empty() && need[window.back()] >= need[ahead]) window.pop_back();
      window.push_back(ahead);
    }
    while (window.front() < i) window.pop_front();
    level = std::min(need[window.front()], level + (1.0f - level) * release);
    g[i] = level;
  }
  double sum = 0;
  for (size_t i = 0; i < n; i++) {
    sum += g[i];
    if (i >= (size_t)LookAhead) sum -= g[i - LookAhead];
    out[i] = (float)(sum / (double)std::min<size_t>(i + 1, LookAhead));
  }
  return out;
}

// One pass at one input gain: limits [0, loop) as a line that runs on into
// the body, and [loop, end) as a ring.
void Limit(const std::vector<float>& l, const std::vector<float>& r, int64_t loop, float gain,
           std::vector<float>* ol, std::vector<float>* orr) {
  const int64_t end = (int64_t)l.size();
  auto peak = [&](int64_t i) { return gain * std::max(std::fabs(l[(size_t)i]), std::fabs(r[(size_t)i])); };
  ol->resize(l.size());
  orr->resize(r.size());
  auto apply = [&](int64_t i, float g) {
    (*ol)[(size_t)i] = l[(size_t)i] * gain * g;
    (*orr)[(size_t)i] = r[(size_t)i] * gain * g;
  };
  const int64_t body = end - std::max<int64_t>(loop, 0);
  if (loop < 0 || body <= 0) {  // played once: a line
    std::vector<float> p((size_t)end);
    for (int64_t i = 0; i < end; i++) p[(size_t)i] = peak(i);
    std::vector<float> g = LimiterGain(p);
    for (int64_t i = 0; i < end; i++) apply(i, g[(size_t)i]);
    return;
  }
  if (loop > 0) {  // the intro, looking ahead into the body's start
    std::vector<float> p;
    for (int64_t i = 0; i < loop + LookAhead; i++) p.push_back(peak(i < end ? i : loop + (i - end)));
    std::vector<float> g = LimiterGain(p);
    for (int64_t i = 0; i < loop; i++) apply(i, g[(size_t)i]);
  }
  // The body as a ring: a few seconds of its end before it to settle the
  // release, and its start after it for the look-ahead at the end.
  const int64_t warm = std::min<int64_t>(body, GenRate * 4);
  std::vector<float> p;
  for (int64_t k = -warm; k < body + LookAhead; k++) p.push_back(peak(loop + ((k % body) + body) % body));
  std::vector<float> g = LimiterGain(p);
  for (int64_t k = 0; k < body; k++) apply(loop + k, g[(size_t)(k + warm)]);
}

// Runs a filter over a track: the intro as a line, the body as a ring (a
// first run over its last second settles the filter), so the body's start
// follows on from its end.
template <typename Filter>
void RunAsRing(std::vector<float>* x, int64_t loop, Filter filter) {
  const int64_t end = (int64_t)x->size();
  auto run = [&](int64_t from, int64_t to, Filter* f, bool write) {
    for (int64_t i = from; i < to; i++) {
      float y = f->Run((*x)[(size_t)i]);
      if (write) (*x)[(size_t)i] = y;
    }
  };
  Filter f = filter;
  const int64_t start = loop > 0 ? loop : 0;
  run(0, start, &f, true);
  if (loop >= 0 && end > start) {
    f = filter;
    run(std::max(start, end - GenRate), end, &f, false);
  }
  run(start, end, &f, true);
}

// A 10 Hz high pass: takes out the DC some instruments' samples carry.
struct DcBlock {
  float R = std::exp(-6.2831853f * 10.0f / GenRate);
  float X1 = 0, Y1 = 0;
  float Run(float v) {
    float y = v - X1 + R * Y1;
    X1 = v, Y1 = y;
    return y;
  }
};

// A peaking filter: gain dB around hz, q wide (the track's own colour).
struct PeakFilter {
  double B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0;
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
  PeakFilter(float hz, float q, float db) {
    const double a = std::pow(10.0, db / 40.0), w = 6.283185307 * hz / GenRate, alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha / a;
    B0 = (1 + alpha * a) / a0, B1 = -2 * std::cos(w) / a0, B2 = (1 - alpha * a) / a0;
    A1 = B1, A2 = (1 - alpha / a) / a0;
  }
  float Run(float v) {
    double y = B0 * v + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
    X2 = X1, X1 = v, Y2 = Y1, Y1 = y;
    return (float)y;
  }
};

}  // namespace

// Takes out DC, gives the track its colour (a broad peak or dip), levels
// it to targetLufs (integrated) with the limiter holding the peaks, then
// fades in its first two milliseconds so it starts at zero.
void MasterTrack(std::vector<float>* left, std::vector<float>* right, int64_t loop, float targetLufs,
                 const TrackColour& colour) {
  const size_t n = left->size();
  for (std::vector<float>* side : {left, right}) {
    RunAsRing(side, loop, DcBlock());
    for (const TrackColour::Band& band : colour.Bands)
      if (band.Db != 0) RunAsRing(side, loop, PeakFilter(band.Hz, band.Q, band.Db));
  }
  float peak = 1e-9f;
  for (size_t i = 0; i < n; i++) peak = std::max({peak, std::fabs((*left)[i]), std::fabs((*right)[i])});
  float gain = Ceiling / peak;
  std::vector<float> ol, orr, inter(n * 2);
  for (int pass = 0; pass < 5; pass++) {
    Limit(*left, *right, loop, gain, &ol, &orr);
    for (size_t i = 0; i < n; i++) inter[i * 2] = ol[i], inter[i * 2 + 1] = orr[i];
    double now = MeasureLoudness(inter.data(), (int64_t)n, 2, GenRate).Integrated;
    if (std::fabs(now - targetLufs) < 0.1) break;
    gain *= std::pow(10.0f, (float)(targetLufs - now) / 20.0f);
  }
  const size_t fade = std::min<size_t>(GenRate / 500, n);
  for (size_t i = 0; i < fade; i++) {
    float g = (float)i / fade;
    ol[i] *= g, orr[i] *= g;
  }
  *left = std::move(ol);
  *right = std::move(orr);
}
