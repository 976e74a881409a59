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

// A 10 Hz high pass takes out the DC some instruments' samples carry. The
// body is filtered as a ring (a first run over its last second settles the
// filter), so its start follows on from its end.
void RemoveDc(std::vector<float>* x, int64_t loop) {
  const float r = std::exp(-6.2831853f * 10.0f / GenRate);
  const int64_t end = (int64_t)x->size();
  auto run = [&](int64_t from, int64_t to, float* x1, float* y1, bool write) {
    for (int64_t i = from; i < to; i++) {
      float v = (*x)[(size_t)i];
      float y = v - *x1 + r * *y1;
      *x1 = v, *y1 = y;
      if (write) (*x)[(size_t)i] = y;
    }
  };
  float x1 = 0, y1 = 0;
  const int64_t start = loop > 0 ? loop : 0;
  run(0, start, &x1, &y1, true);
  if (loop >= 0 && end > start) {
    x1 = 0, y1 = 0;
    run(std::max(start, end - GenRate), end, &x1, &y1, false);
  }
  run(start, end, &x1, &y1, true);
}

}  // namespace

// Takes out DC, levels the track to targetLufs (integrated) with the
// limiter holding the peaks, then fades in its first two milliseconds so it starts at zero.
void MasterTrack(std::vector<float>* left, std::vector<float>* right, int64_t loop, float targetLufs) {
  const size_t n = left->size();
  RemoveDc(left, loop);
  RemoveDc(right, loop);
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
