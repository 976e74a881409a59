// The eighteen effects, each a few lines on a tiny synthesizer: oscillators
// with pitch sweeps, filtered noise, envelopes. Mono 16-bit at 44100 Hz.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "frontend/sound_table.h"
#include "gen.h"
#include "loudness.h"

namespace {

constexpr float Pi2 = 6.28318530718f;

struct Voice {
  float Phase = 0;
  float Step(float hz) {
    Phase += hz / GenRate;
    Phase -= std::floor(Phase);
    return Phase;
  }
};

float Square(float p, float duty = 0.5f) { return p < duty ? 1.0f : -1.0f; }
float Saw(float p) { return 2.0f * p - 1.0f; }
float Sine(float p) { return std::sin(Pi2 * p); }
float Tri(float p) { return p < 0.5f ? 4 * p - 1 : 3 - 4 * p; }

struct LowPass {
  float Y = 0;
  float Run(float x, float hz) {
    float a = 1.0f - std::exp(-Pi2 * hz / GenRate);
    Y += a * (x - Y);
    return Y;
  }
};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Exponential sweep from a to b over t in 0..1.
float Sweep(float a, float b, float t) { return a * std::pow(b / a, t); }
float Decay(float t, float seconds) { return std::exp(-t / seconds); }

using Synth = std::function<float(int i, float t, float u)>;  // sample index, seconds, 0..1 through

std::vector<float> Make(float seconds, float, const Synth& f) {
  int n = (int)(seconds * GenRate);
  std::vector<float> s((size_t)n);
  for (int i = 0; i < n; i++) s[(size_t)i] = f(i, (float)i / GenRate, (float)i / n);
  return s;
}

std::vector<float> Shot1() {  // the ship's shot: a soft, low falling thump with a tick on top, under the tune
  Voice a;
  LowPass lp, click;
  GenRandom r(1);
  return Make(0.07f, 0, [&](int, float t, float u) {
    float tone = Tri(a.Step(Sweep(620, 240, u)));
    float n = r.Signed();
    float tick = (n - click.Run(n, 3500)) * Decay(t, 0.003f);
    return lp.Run(tone, 1200) * Decay(t, 0.03f) + 0.4f * tick;
  });
}

std::vector<float> Shot2() {
  Voice a;
  LowPass lp;
  return Make(0.1f, 0.4f, [&](int, float t, float u) {
    return lp.Run(Saw(a.Step(Sweep(1400, 300, u))), 5000) * Decay(t, 0.04f);
  });
}

std::vector<float> Shot3() {
  Voice a;
  GenRandom r(3);
  LowPass lp;
  return Make(0.14f, 0.45f, [&](int, float t, float u) {
    float tone = Square(a.Step(Sweep(500, 110, u)));
    return (0.7f * tone + 0.5f * lp.Run(r.Signed(), 3000)) * Decay(t, 0.05f);
  });
}

std::vector<float> Shot4() {  // a boss attack: a falling wail with a hiss
  Voice a, b, lfo;
  GenRandom r(4);
  LowPass lp;
  return Make(0.4f, 0.55f, [&](int, float t, float u) {
    float vib = 1.0f + 0.04f * Sine(lfo.Step(18));
    float hz = Sweep(950, 140, u) * vib;
    float v = 0.6f * Saw(a.Step(hz)) + 0.4f * Square(b.Step(hz * 0.501f));
    return (lp.Run(v, Lerp(6000, 900, u)) + 0.15f * r.Signed() * Decay(t, 0.05f)) * Decay(t, 0.18f);
  });
}

// Explosions are three layers: a transient (a noise crack and a pitched
// thump that falls in a few tens of milliseconds), a body (noise through a
// closing filter over a falling sub tone, saturated for grit) and a tail
// (a low rumble, with debris crackling in the bigger ones). The size sets
// every layer: longer, deeper and darker from small to boss.
struct BlastSize {
  float Length;     // seconds
  float Crack;      // transient loudness
  float ThumpHz;    // start of the thump's fall
  float BodyHz;     // the body's filter opens here and closes to a fifth of it
  float BodySec;    // the body's decay
  float SubHz;      // the sub tone under the body
  float TailSec;    // the rumble's decay
  float TailGain;
  float Debris;     // crackles per second in the tail
  float Second;     // a second blast this many seconds in (0: none)
  uint32_t Seed;
};

std::vector<float> Blast(const BlastSize& z) {
  GenRandom r(z.Seed);
  LowPass body1, body2, rumble1, rumble2, crackLp, debrisLp;
  Voice thump, sub;
  float debrisLeft = 0, debrisLevel = 0;
  return Make(z.Length, 0, [&](int, float t, float u) {
    float out = 0;
    for (int hit = 0; hit < (z.Second > 0 ? 2 : 1); hit++) {
      float th = t - hit * z.Second;
      if (th < 0) continue;
      float g = hit ? 0.8f : 1.0f;
      // Transient.
      float n = r.Signed();
      float crack = (n - crackLp.Run(n, 1500)) * z.Crack * Decay(th, 0.006f);
      float th_hz = z.ThumpHz * std::exp(-th / 0.04f) + 35;
      out += g * (crack + 0.9f * Sine(thump.Step(th_hz)) * Decay(th, 0.07f));
    }
    // Body: noise through two closing low passes, over the sub.
    float fc = z.BodyHz * (0.2f + 0.8f * Decay(t, z.BodySec * 0.6f));
    float noise = body2.Run(body1.Run(r.Signed(), fc), fc * 1.4f);
    float bodyEnv = std::fmin(1.0f, t / 0.004f) * Decay(t, z.BodySec);
    float subHz = z.SubHz * (1.0f - 0.35f * u);
    float b = (2.2f * noise + 0.7f * Sine(sub.Step(subHz))) * bodyEnv;
    out += std::tanh(1.6f * b);
    // Tail: brown-ish rumble, with sparse debris.
    float rum = rumble2.Run(rumble1.Run(r.Signed(), 260), 180) * 6.0f;
    float tailEnv = std::fmin(1.0f, t / 0.05f) * Decay(t, z.TailSec);
    out += z.TailGain * rum * tailEnv;
    if (z.Debris > 0) {
      debrisLeft -= 1.0f / GenRate;
      if (debrisLeft <= 0) {
        debrisLeft = (0.3f + r.Unit()) / z.Debris;
        debrisLevel = 0.5f * (0.4f + 0.6f * r.Unit()) * tailEnv;
      }
      out += 1.6f * debrisLevel * debrisLp.Run(r.Signed(), 4500);  // gravel, not clicks
      debrisLevel *= 0.993f;
    }
    return out;
  });
}

// The ship's own death: a blast with a falling whine of its engine torn
// through it, so it is never taken for an enemy's.
std::vector<float> ShipDeath() {
  std::vector<float> blast = Blast({1.5f, 1.2f, 220, 3800, 0.25f, 55, 0.45f, 0.9f, 18, 0, 501});
  Voice a, b;
  LowPass lp;
  std::vector<float> whine = Make(1.5f, 0, [&](int, float t, float u) {
    float hz = Sweep(1400, 70, std::fmin(1.0f, u * 1.6f));
    float v = 0.5f * Saw(a.Step(hz)) + 0.5f * Square(b.Step(hz * 1.007f), 0.3f);
    return lp.Run(v, 3000) * std::fmin(1.0f, t / 0.01f) * Decay(t, 0.35f) * 0.5f;
  });
  for (size_t i = 0; i < blast.size(); i++) blast[i] += whine[i];
  return blast;
}

std::vector<float> Start() {  // a game starts: a quick rising arpeggio
  static const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f};
  Voice a, b;
  return Make(0.55f, 0.5f, [&](int, float t, float) {
    int k = (int)(t / 0.07f);
    if (k > 4) k = 4;
    float local = t - k * 0.07f;
    float hz = notes[k];
    float env = k == 4 ? Decay(local, 0.15f) : Decay(local, 0.1f);
    return (0.6f * Square(a.Step(hz), 0.3f) + 0.4f * Tri(b.Step(hz * 2))) * env;
  });
}

std::vector<float> Clank() {  // metal struck: two inharmonic partials ring-modulated
  Voice a, b, c;
  return Make(0.3f, 0.45f, [&](int, float t, float) {
    float v = Sine(a.Step(420)) * Sine(b.Step(1130)) + 0.5f * Sine(c.Step(2710)) * Decay(t, 0.03f);
    return v * Decay(t, 0.08f);
  });
}

std::vector<float> Warble() {
  Voice a, lfo;
  LowPass lp;
  return Make(0.32f, 0.42f, [&](int, float t, float u) {
    float hz = 600 + 250 * Square(lfo.Step(24)) + 200 * u;
    return lp.Run(Square(a.Step(hz), 0.4f), 3500) * Decay(t, 0.15f);
  });
}

std::vector<float> BossArrives() {  // a boss arrives: a surge from below under a two-tone alarm
  Voice a, b, c, d;
  LowPass lp;
  return Make(1.1f, 0, [&](int, float t, float u) {
    float hz = Sweep(45, 110, u);
    float surge = lp.Run(Saw(a.Step(hz)) + Saw(b.Step(hz * 1.01f)), Lerp(300, 2200, u)) *
                  std::fmin(1.0f, t / 0.25f) * (u > 0.8f ? (1 - u) / 0.2f : 1);
    int beep = (int)(t / 0.18f);
    float local = t - beep * 0.18f;
    float alarm = beep < 4 && local < 0.15f ? Square(c.Step(beep % 2 ? 660 : 880), 0.5f) * 0.6f +
                                                  Sine(d.Step(beep % 2 ? 1320 : 1760)) * 0.3f
                                            : 0;
    return 0.8f * surge + 0.5f * alarm * Decay(local, 0.12f);
  });
}

std::vector<float> Roar() {  // a boss's roar: detuned saws falling through noise
  Voice a, b, c;
  GenRandom r(15);
  LowPass lp, ln;
  return Make(1.3f, 0.6f, [&](int, float t, float u) {
    float hz = Sweep(160, 45, u);
    float v = Saw(a.Step(hz)) + Saw(b.Step(hz * 1.013f)) + Saw(c.Step(hz * 0.497f));
    float env = std::fmin(1.0f, t / 0.05f) * Decay(t, 0.5f);
    return (lp.Run(v, Lerp(2500, 400, u)) * 0.5f + ln.Run(r.Signed(), 1800) * 0.8f) * env;
  });
}

std::vector<float> Hit() {  // a shot hitting: a dry tick of noise above the tune and a soft knock below it, no tone
  GenRandom r(16);
  LowPass high, low1, low2;
  return Make(0.025f, 0, [&](int, float t, float) {
    float n = r.Signed();
    float tick = (n - high.Run(n, 3500)) * Decay(t, 0.004f);
    float knock = low2.Run(low1.Run(n, 500), 500) * 3.0f * Decay(t, 0.008f);
    return 0.8f * tick + 0.6f * knock;
  });
}

std::vector<float> MenuStep() {
  Voice a;
  return Make(0.05f, 0.35f, [&](int, float t, float) { return Square(a.Step(880), 0.5f) * Decay(t, 0.025f); });
}

std::vector<float> MenuConfirm() {
  Voice a, b;
  return Make(0.18f, 0.4f, [&](int, float t, float) {
    float hz = t < 0.06f ? 660 : 1320;
    float local = t < 0.06f ? t : t - 0.06f;
    return (0.7f * Square(a.Step(hz), 0.5f) + 0.3f * Sine(b.Step(hz * 2))) * Decay(local, 0.06f);
  });
}

std::vector<float> LifeUp() {  // an extra ship: a bright run with an echo
  static const float notes[] = {783.99f, 987.77f, 1174.7f, 1568.0f, 1174.7f, 1568.0f, 2093.0f};
  Voice a, b;
  std::vector<float> dry = Make(0.9f, 0.5f, [&](int, float t, float) {
    int k = (int)(t / 0.06f);
    if (k > 6) k = 6;
    float local = t - k * 0.06f;
    return (0.55f * Square(a.Step(notes[k]), 0.25f) + 0.45f * Tri(b.Step(notes[k] * 2))) *
           (k == 6 ? Decay(local, 0.2f) : Decay(local, 0.12f));
  });
  int delay = GenRate * 12 / 100;
  std::vector<float> out = dry;
  for (size_t i = (size_t)delay; i < out.size(); i++) out[i] += 0.35f * dry[i - (size_t)delay];
  return out;
}

// A peaking filter (the usual biquad): gain dB around hz, q wide.
void Peak(std::vector<float>* s, float hz, float q, float db) {
  const double a = std::pow(10.0, db / 40.0), w = Pi2 * hz / GenRate, alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha / a;
  const double b0 = (1 + alpha * a) / a0, b1 = -2 * std::cos(w) / a0, b2 = (1 - alpha * a) / a0;
  const double a1 = b1, a2 = (1 - alpha / a) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (float& v : *s) {
    double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = v, y2 = y1, y1 = y;
    v = (float)y;
  }
}

// Every effect leaves here the same way: the DC taken out (a high pass at
// 20 Hz), for the sounds of play a pocket cut around 1.4 kHz where the
// music's tune sits, levelled to its loudness in the mix, softly limited
// where that level would pass the ceiling, and faded so that its first and
// last samples are exactly zero.
constexpr float Ceiling = 0.891f;  // -1 dBFS

std::vector<float> Finish(std::vector<float> s, float targetLufs, bool inPlay) {
  const float r = std::exp(-Pi2 * 20.0f / GenRate);
  float x1 = 0, y1 = 0;
  for (float& v : s) {
    float y = v - x1 + r * y1;
    x1 = v, y1 = y;
    v = y;
  }
  if (inPlay) Peak(&s, 1400, 0.7f, -10);
  const size_t n = s.size();
  const size_t fadeIn = std::min<size_t>(GenRate / 1000, n / 4), fadeOut = std::min<size_t>(GenRate / 200, n / 4);
  auto fade = [&](std::vector<float>* v) {
    for (size_t i = 0; i < fadeIn; i++) (*v)[i] *= 0.5f - 0.5f * std::cos(3.14159265f * i / fadeIn);
    for (size_t k = 0; k < fadeOut; k++) (*v)[n - 1 - k] *= 0.5f - 0.5f * std::cos(3.14159265f * k / fadeOut);
  };
  // Gain towards the target; past the ceiling the peaks are rounded off
  // (a tanh knee), which for the explosions is welcome grit.
  std::vector<float> out = s;
  float gain = 1.0f;
  for (int pass = 0; pass < 6; pass++) {
    for (size_t i = 0; i < n; i++) {
      float v = s[i] * gain;
      const float knee = 0.6f * Ceiling;
      float a = std::fabs(v);
      if (a > knee) a = knee + (Ceiling - knee) * std::tanh((a - knee) / (Ceiling - knee));
      out[i] = v < 0 ? -a : a;
    }
    fade(&out);
    // What DC the high pass leaves in a sound this short goes with a
    // half-sine bump, so the ends stay at zero.
    double mean = 0;
    for (float v : out) mean += v;
    mean /= (double)n;
    for (size_t i = 0; i < n; i++) out[i] -= (float)(mean * 2.0 * std::sin(3.14159265 * (i + 0.5) / n) / 1.2732395);
    out[0] = out[n - 1] = 0;
    double now = MeasureLoudness(out.data(), (int64_t)n, 1, GenRate).MomentaryMax;
    if (std::fabs(now - targetLufs) < 0.05) break;
    gain *= std::pow(10.0f, (float)(targetLufs - now) / 20.0f);
  }
  return out;
}

}  // namespace

bool MakeEffects(const std::string& runDir) {
  // Loudness of each effect in the mix (loudest 400 ms, LUFS, as the game
  // plays it). The music sits at -15 LUFS: the ship's death, the biggest
  // explosions, the extend and the boss's arrival reach it, the sounds heard
  // many times a second (the ship's shot, hits, enemy fire) stay far below,
  // so that a busy screen leaves the tune on top.
  static const float target[EffectFileCount] = {
      -31, -25, -24, -19,    // shots: the ship's, enemy fire, enemy fire, a boss attack
      0,   -12, -20, -17,    // -, the ship's death, small, medium explosions
      -15, -12, -17, -19,    // large, boss explosions, start / hatch, clank
      -20, -14, -14, -33,    // warble, boss arrival, boss engine, hit
      -20, -17, -12, 0,      // cursor, confirm, extend, -
  };
  const std::function<std::vector<float>()> makers[EffectFileCount] = {
      Shot1,  Shot2,
      Shot3,  Shot4,
      nullptr, ShipDeath,
      [] { return Blast({0.45f, 1.0f, 320, 6000, 0.08f, 90, 0.14f, 0.35f, 0, 0, 602}); },    // small
      [] { return Blast({0.8f, 1.1f, 260, 4800, 0.14f, 70, 0.26f, 0.6f, 8, 0, 703}); },     // medium
      [] { return Blast({1.3f, 1.2f, 200, 3600, 0.22f, 55, 0.42f, 0.85f, 16, 0, 804}); },   // large
      [] { return Blast({2.4f, 1.3f, 160, 3000, 0.32f, 42, 0.75f, 1.0f, 22, 0.13f, 905}); },  // boss
      Start,  Clank,
      Warble, BossArrives,
      Roar,   Hit,
      MenuStep, MenuConfirm,
      LifeUp, nullptr,
  };
  bool ok = true;
  for (int i = 0; i < EffectFileCount; i++) {
    if (!EffectFileTable[i] || !makers[i]) continue;
    std::string path = runDir + "/" + EffectFileTable[i];
    const bool menu = i == 16 || i == 17;
    if (!WriteWavMono16(path, Finish(makers[i](), target[i], !menu))) {
      fprintf(stderr, "assetgen_sound: cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  return ok;
}
