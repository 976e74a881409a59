// Turns a song's sections into notes: drums with their fills, bass,
// harmony, the tune and its counter-melody, at each section's dynamics.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "gen.h"
#include "music.h"

namespace {

struct Chord {
  int Degree;  // 0..6
  int Quality; // 0 as the scale has it, 1 major, -1 minor
};

std::vector<Chord> ParseChords(const char* text) {
  std::vector<Chord> out;
  for (const char* p = text; *p; p++) {
    if (*p >= '1' && *p <= '7') out.push_back({*p - '1', 0});
    else if (*p == 'M' && !out.empty()) out.back().Quality = 1;
    else if (*p == 'm' && !out.empty()) out.back().Quality = -1;
  }
  if (out.empty()) out.push_back({0, 0});
  return out;
}

const int K = 36, S = 38, RIM = 37, CH = 42, PH = 44, OH = 46, CR = 49, RD = 51, TL = 45, TM = 47, TH = 50, CL = 39,
          FT = 41, SPL = 55;

struct Composer {
  const SongPlan& Plan;
  SongNotes* Out;
  GenRandom Rand;

  // A motif: per step of two bars, the scale offset from the bar's chord root
  // (or -100 for no new note) and the length in steps.
  struct Motif {
    int Offset[32];
    int Length[32];
  };
  Motif Themes[3];
  int AnswerShift = -1;
  float Dyn = 1.0f;          // velocity scale of the section being written
  float DynTo = 1.0f;        // at its end (a crescendo)
  int64_t SecStart = 0, SecTicks = 1;
  std::vector<int> LeadBarPitch;  // the tune's mean pitch per bar of the section, 0 where silent

  Composer(const SongPlan& s, SongNotes* o) : Plan(s), Out(o), Rand(s.Seed) {}

  int Pitch(int scaleIndex, int baseKey, const Chord& chord) const {
    int octave = scaleIndex >= 0 ? scaleIndex / 7 : -((-scaleIndex + 6) / 7);
    int idx = scaleIndex - octave * 7;
    int key = baseKey + 12 * octave + Plan.Scale[idx];
    if (chord.Quality != 0 && idx == (chord.Degree + 2) % 7) {
      int third = Plan.Scale[(chord.Degree + 2) % 7] - Plan.Scale[chord.Degree];
      if (third < 0) third += 12;
      if (chord.Quality > 0 && third == 3) key += 1;
      if (chord.Quality < 0 && third == 4) key -= 1;
    }
    return key;
  }

  void Note(int64_t tick, int len, int ch, int key, int vel) {
    if (len < 1) len = 1;
    float through = (float)(tick - SecStart) / (float)SecTicks;
    float scale = Dyn + (DynTo - Dyn) * (through < 0 ? 0 : through > 1 ? 1 : through);
    int v = (int)std::lround(vel * scale) + Rand.Below(7) - 3;
    v = v < 8 ? 8 : v > 127 ? 127 : v;
    Out->Notes.push_back({tick, len, ch, key, v});
  }

  static int RootNear(int degree) { return degree > 3 ? degree - 7 : degree; }

  // The song's contour as a target offset across the motif's two bars.
  float Target(int i) const {
    switch (Plan.Contour) {
      case 1: return -1.0f + 7.0f * i / 32.0f;
      case 2: return 7.0f - 7.0f * i / 32.0f;
      case 3: return (i / 4) % 2 ? 6.0f : 0.0f;
      default: return 4.5f * std::sin(3.14159f * i / 32.0f);
    }
  }

  void MakeMotif(int which) {
    Motif& m = Themes[which];
    const char* r = Plan.Rhythm[which] ? Plan.Rhythm[which] : "x-x-x-x-x---x-x-x-x-x-x-x-------";
    int n = (int)strlen(r);
    int prev = Plan.Contour == 2 ? 7 : Plan.Contour == 1 ? 0 : 2;
    for (int i = 0; i < 32; i++) {
      m.Offset[i] = -100;
      m.Length[i] = 0;
      char c = r[i % n];
      if (c != 'x') continue;
      int len = 1;
      while (i + len < 32 && r[(i + len) % n] == '-') len++;
      float want = Target(i);
      int off;
      if (i % 8 == 0) {  // strong beats: a chord tone between the last note and the contour
        static const int tones[] = {0, 2, 4, 7, -3, 9, -1};
        int best = 0, bestCost = 1 << 20;
        for (int t : tones) {
          int cost = (int)(std::abs(t - prev) * 3 + std::fabs(t - want) * 4) + Rand.Below(7);
          if (cost < bestCost) bestCost = cost, best = t;
        }
        off = best;
      } else {
        int dir = want > prev ? 1 : want < prev ? -1 : (Rand.Below(2) ? 1 : -1);
        int step = Plan.Contour == 3 && Rand.Below(3) == 0 ? 3 + Rand.Below(2) : 1 + (Rand.Below(4) == 0);
        if (Rand.Below(5) == 0) dir = -dir;  // a turn now and then
        off = prev + dir * step;
        if (off > 9) off -= 2;
        if (off < -3) off += 2;
      }
      m.Offset[i] = off;
      m.Length[i] = len;
      prev = off;
    }
  }

  // Eight bars of a theme: bars 1-2 state the motif, 3-4 answer it (its
  // last notes turned), 5-6 lift it a third, 7 starts it again and 8 closes
  // long on a chord tone. Four-bar sections state and close.
  void Melody(int64_t start, int bars, const std::vector<Chord>& chords, int theme, int ch, int key, int vel,
              int shift, int onlyBars = 0xff, bool track = true) {
    const Motif& m = Themes[theme];
    const bool shortForm = bars % 8 != 0;
    for (int bar = 0; bar < bars; bar++) {
      const int inPhrase = shortForm ? (bar % 4 < 2 ? bar % 4 : bar % 4 + 4) : bar % 8;
      if (!(onlyBars & (1 << inPhrase))) continue;
      const Chord& c = chords[(size_t)bar % chords.size()];
      int root = RootNear(c.Degree);
      const bool closing = inPhrase == 7;
      const bool before = inPhrase == 6;
      int lift = (inPhrase == 4 || inPhrase == 5) ? (Plan.Contour == 2 ? -2 : 2) : 0;
      int half = (bar % 2) * 16;
      int sum = 0, count = 0;
      for (int s = 0; s < 16; s++) {
        int i = half + s;
        if (m.Offset[i] == -100) continue;
        int len = m.Length[i];
        int off = m.Offset[i] + lift;
        if (inPhrase == 3 && s >= 8) off += AnswerShift;
        if (closing) {
          if (s > 0) break;
          off = (bar / 8) % 2 ? 2 : 0;
          len = 12;
        } else if (before && s >= 12) {
          continue;
        }
        if (s + len > 16 && !closing) len = 16 - s;
        int64_t t = start + bar * 16 + s;
        int accent = s % 4 == 0 ? 12 : 0;
        int k = Pitch(root + off + shift, key, c);
        Note(t, len, ch, k, vel + accent);
        sum += k, count++;
      }
      if (track && count) LeadBarPitch[(size_t)bar] = sum / count;
    }
  }

  // A one-bar riff from theme C's first bar, played every bar over the chord.
  void Riff(int64_t start, int bars, const std::vector<Chord>& chords, int ch, int key, int vel) {
    const Motif& m = Themes[2];
    for (int bar = 0; bar < bars; bar++) {
      const Chord& c = chords[(size_t)bar % chords.size()];
      for (int s = 0; s < 16; s++) {
        if (m.Offset[s] == -100) continue;
        int len = std::min(m.Length[s], 16 - s);
        int off = m.Offset[s] % 5;  // riffs stay close to the root
        Note(start + bar * 16 + s, len, ch, Pitch(c.Degree + off, key, c), vel + (s % 4 == 0 ? 10 : 0));
      }
    }
  }

  // The counter-melody: chord tones in the middle register, moving against
  // the tune (down where it climbs, up where it falls), in the song's own
  // slower rhythm.
  void Counter(int64_t start, int bars, const std::vector<Chord>& chords, int key) {
    const char* r = Plan.CounterRhythm ? Plan.CounterRhythm : "x-------x-------";
    int prev = key + 7;
    for (int bar = 0; bar < bars; bar++) {
      const Chord& c = chords[(size_t)bar % chords.size()];
      int dir = 0;
      if (bar > 0 && LeadBarPitch[(size_t)bar] && LeadBarPitch[(size_t)bar - 1])
        dir = LeadBarPitch[(size_t)bar] > LeadBarPitch[(size_t)bar - 1] ? -1 : 1;
      for (int s = 0; s < 16; s++) {
        if (r[s] != 'x') continue;
        int len = 1;
        while (s + len < 16 && r[s + len] == '-') len++;
        int best = prev, bestCost = 1 << 20;
        for (int d : {0, 2, 4, 6, 7, 9, 11}) {
          int k = Pitch(c.Degree + d, key - 12, c);
          while (k < key - 5) k += 12;
          while (k > key + 14) k -= 12;
          int move = k - prev;
          int cost = std::abs(move) * 2 + (move == 0 ? 3 : 0) + (dir && move * dir < 0 ? 8 : 0) + Rand.Below(3);
          if (cost < bestCost) bestCost = cost, best = k;
        }
        Note(start + bar * 16 + s, len, CH_COUNTER, best, 78);
        prev = best;
      }
    }
  }

  void Fill(int64_t b, int kind) {
    switch (kind) {
      case FL_TOMS: {
        static const int tom[8] = {S, S, TH, TH, TM, TM, TL, FT};
        for (int s = 8; s < 16; s++) Note(b + s, 1, CH_DRUMS, tom[s - 8], 72 + (s - 8) * 6);
        Note(b + 8, 1, CH_DRUMS, K, 100);
        Note(b + 12, 1, CH_DRUMS, K, 100);
        break;
      }
      case FL_SNARE:
        for (int s = 8; s < 16; s++) Note(b + s, 1, CH_DRUMS, S, 60 + (s - 8) * 8);
        for (int s = 12; s < 16; s++) Note(b + s, 1, CH_DRUMS, S, 66 + (s - 12) * 12);
        Note(b + 8, 1, CH_DRUMS, K, 100);
        break;
      case FL_UNISON:  // kick and snare together with the band's stabs
        for (int s : {8, 11, 14}) {
          Note(b + s, 1, CH_DRUMS, K, 115);
          Note(b + s, 1, CH_DRUMS, S, 110);
          Note(b + s, 1, CH_DRUMS, CR, 90);
        }
        break;
      case FL_STOP:  // the band stops for two beats; one snare pickup
        Note(b + 15, 1, CH_DRUMS, S, 105);
        break;
      case FL_BUILD:  // a roll that doubles its speed
        for (int s = 0; s < 16; s += 2) Note(b + s, 1, CH_DRUMS, S, 60 + s * 3);
        for (int s = 8; s < 16; s++) Note(b + s, 1, CH_DRUMS, S, 70 + s * 3);
        break;
      default: break;
    }
  }

  void Drums(int64_t start, int bars, int style, int fill) {
    for (int bar = 0; bar < bars; bar++) {
      int64_t b = start + bar * 16;
      bool last = fill != FL_NONE && bar == bars - 1;
      int stopAt = last ? (fill == FL_BUILD ? 0 : 8) : 16;
      bool odd = bar % 2 == 1;
      for (int s = 0; s < stopAt; s++) {
        int64_t t = b + s;
        switch (style) {
          case DR_ROCK:
            if (s == 0 || s == 8 || s == 10 || (odd && s == 7)) Note(t, 1, CH_DRUMS, K, 108);
            if (s == 4 || s == 12) Note(t, 1, CH_DRUMS, S, 112);
            if (s == 15 && odd) Note(t, 1, CH_DRUMS, S, 40);  // a ghost note
            if (s % 2 == 0) Note(t, 1, CH_DRUMS, CH, s % 4 == 0 ? 82 : 62);
            break;
          case DR_FOUR:
            if (s % 4 == 0) Note(t, 1, CH_DRUMS, K, 115);
            if (s == 4 || s == 12) Note(t, 1, CH_DRUMS, CL, 96), Note(t, 1, CH_DRUMS, S, 84);
            if (s % 4 == 2) Note(t, 1, CH_DRUMS, OH, 78);
            else Note(t, 1, CH_DRUMS, CH, s % 2 ? 40 : 55);
            break;
          case DR_DRIVE:
            if (s == 0 || s == 3 || s == 8 || s == 11 || (odd && s == 14)) Note(t, 1, CH_DRUMS, K, 108);
            if (s == 4 || s == 12) Note(t, 1, CH_DRUMS, S, 115);
            Note(t, 1, CH_DRUMS, CH, s % 4 == 0 ? 85 : s % 2 == 0 ? 65 : 42);
            break;
          case DR_HALF:
            if (s == 0 || s == 6 || s == 10) Note(t, 1, CH_DRUMS, K, 110);
            if (s == 8) Note(t, 1, CH_DRUMS, S, 118);
            if (s % 2 == 0) Note(t, 1, CH_DRUMS, RD, s % 4 == 0 ? 80 : 60);
            break;
          case DR_DOUBLE:
            Note(t, 1, CH_DRUMS, K, s % 2 == 0 ? 105 : 86);
            if (s == 4 || s == 12) Note(t, 1, CH_DRUMS, S, 118);
            if (s % 4 == 0) Note(t, 1, CH_DRUMS, odd ? CR : RD, odd && s == 0 ? 80 : 78);
            break;
          case DR_SPARSE:
            if (s == 0 || (odd && s == 10)) Note(t, 1, CH_DRUMS, K, 95);
            if (s % 4 == 2) Note(t, 1, CH_DRUMS, PH, 60);
            break;
          case DR_MARCH:
            if (s == 0 || s == 8) Note(t, 1, CH_DRUMS, K, 105);
            if (s == 4 || s == 12 || s == 14 || s == 15 || (odd && s == 6)) Note(t, 1, CH_DRUMS, S, s >= 14 || s == 6 ? 76 : 110);
            if (s % 4 == 0) Note(t, 1, CH_DRUMS, RD, 70);
            break;
          case DR_BREAK:  // a broken beat: the kick off the grid, ghosted snares
            if (s == 0 || s == 6 || s == 10 || (odd && s == 11)) Note(t, 1, CH_DRUMS, K, 110);
            if (s == 4 || s == 12) Note(t, 1, CH_DRUMS, S, 112);
            if (s == 7 || s == 9 || s == 15) Note(t, 1, CH_DRUMS, S, 38);
            if (s % 2 == 0) Note(t, 1, CH_DRUMS, s == 14 ? OH : CH, s % 4 == 0 ? 78 : 58);
            break;
          case DR_BLAST:
            Note(t, 1, CH_DRUMS, K, s % 2 ? 92 : 108);
            if (s % 4 == 2) Note(t, 1, CH_DRUMS, S, 100);
            if (s % 4 == 0) Note(t, 1, CH_DRUMS, CR, s == 0 ? 90 : 64);
            break;
          case DR_BOSSA:
            if (s == 0 || s == 3 || s == 8 || s == 11) Note(t, 1, CH_DRUMS, K, s % 8 == 0 ? 80 : 62);
            if ((odd ? 0x1224 : 0x0924) & (1 << s)) Note(t, 1, CH_DRUMS, RIM, 70);
            Note(t, 1, CH_DRUMS, CH, s % 2 ? 30 : 48);
            break;
          case DR_BALLAD:
            if (s == 0 || (odd && s == 10) || (!odd && s == 8)) Note(t, 1, CH_DRUMS, K, 92);
            if (s == 4 || s == 12) Note(t, 1, CH_DRUMS, odd || s == 12 ? S : RIM, 88);
            if (s % 2 == 0) Note(t, 1, CH_DRUMS, CH, s % 4 == 0 ? 66 : 48);
            break;
          case DR_TOMS:  // a tom groove under the tune
            if (s == 0 || s == 6 || s == 8) Note(t, 1, CH_DRUMS, K, 100);
            if (s == 0 || s == 3 || s == 6 || s == 10 || s == 12) Note(t, 1, CH_DRUMS, s < 6 ? FT : TL, 96);
            if (s == 4 || s == 14) Note(t, 1, CH_DRUMS, TM, 84);
            break;
          case DR_STOP:  // stop-time: the band's hits only
            if (s == 0 || s == 3 || (odd && s == 10)) Note(t, 1, CH_DRUMS, K, 115), Note(t, 1, CH_DRUMS, CR, 96);
            if (s == 6 || s == 14) Note(t, 1, CH_DRUMS, CH, 60);
            break;
          case DR_ROLL:  // a timpani-like roll on the low tom with a swelling snare
            if (s % 2 == 0) Note(t, 1, CH_DRUMS, FT, 50 + s * 3);
            if (bar == bars - 1 && s >= 8) Note(t, 1, CH_DRUMS, S, 50 + s * 4);
            break;
          default:
            break;
        }
      }
      if (last) Fill(b, fill);
    }
    if (style != DR_NONE && style != DR_SPARSE && style != DR_ROLL) {
      Note(start, 4, CH_DRUMS, style == DR_BOSSA || style == DR_BALLAD ? SPL : CR, 108);
      if (style != DR_BLAST) Note(start, 1, CH_DRUMS, K, 112);
    }
  }

  void Bass(int64_t start, int bars, const std::vector<Chord>& chords, int style, int key) {
    for (int bar = 0; bar < bars; bar++) {
      const Chord& c = chords[(size_t)bar % chords.size()];
      const Chord& next = chords[(size_t)(bar + 1) % chords.size()];
      int root = Pitch(c.Degree, key, c);
      int third = Pitch(c.Degree + 2, key, c);
      int fifth = Pitch(c.Degree + 4, key, c);
      int nextRoot = Pitch(next.Degree, key, next);
      int64_t b = start + bar * 16;
      switch (style) {
        case BS_EIGHTS:
          for (int s = 0; s < 16; s += 2) Note(b + s, 2, CH_BASS, s == 14 ? fifth : root, s % 4 == 0 ? 105 : 90);
          break;
        case BS_OCTAVES:
          for (int s = 0; s < 16; s += 2) Note(b + s, 2, CH_BASS, (s / 2) % 2 ? root + 12 : root, 100);
          break;
        case BS_GALLOP:
          for (int s = 0; s < 16; s += 4) {
            int k = s == 12 ? fifth : root;
            Note(b + s, 2, CH_BASS, k, 108);
            Note(b + s + 2, 1, CH_BASS, k, 88);
            Note(b + s + 3, 1, CH_BASS, k, 92);
          }
          break;
        case BS_WHOLE:
          Note(b, 16, CH_BASS, root, 95);
          break;
        case BS_SYNCO: {
          static const int steps[] = {0, 3, 6, 8, 11, 14};
          static const int lens[] = {3, 3, 2, 3, 3, 2};
          for (int i = 0; i < 6; i++) Note(b + steps[i], lens[i], CH_BASS, i == 4 ? root + 12 : i == 5 ? fifth : root, 104);
          break;
        }
        case BS_WALK: {  // quarters: root, third, fifth, a step into the next chord
          int approach = nextRoot > root ? nextRoot - 1 : nextRoot + 1;
          const int walk[4] = {root, third, fifth, approach};
          for (int q = 0; q < 4; q++) Note(b + q * 4, 4, CH_BASS, walk[q], q == 0 ? 100 : 88);
          break;
        }
        case BS_BOSSA:
          Note(b, 6, CH_BASS, root, 96);
          Note(b + 6, 2, CH_BASS, fifth - 12 < key - 7 ? fifth : fifth - 12, 84);
          Note(b + 8, 6, CH_BASS, fifth - 12 < key - 7 ? fifth : fifth - 12, 92);
          Note(b + 14, 2, CH_BASS, root, 84);
          break;
        case BS_PEDAL:  // sixteenths on the root, leaning on the semitone above
          for (int s = 0; s < 16; s++)
            Note(b + s, 1, CH_BASS, s % 8 == 7 ? root + 1 : root, s % 4 == 0 ? 110 : 84);
          break;
        case BS_RIFF:
          Riff(b, 1, {c}, CH_BASS, key, 100);
          break;
        case BS_PULSE:
          for (int s = 0; s < 16; s += 2) Note(b + s, 2, CH_BASS, root, s % 8 == 0 ? 100 : 80);
          break;
        default:
          break;
      }
    }
  }

  void Harmony(int64_t start, int bars, const std::vector<Chord>& chords, int flags, int key) {
    for (int bar = 0; bar < bars; bar++) {
      const Chord& c = chords[(size_t)bar % chords.size()];
      int64_t b = start + bar * 16;
      int tones[3] = {Pitch(c.Degree, key, c), Pitch(c.Degree + 2, key, c), Pitch(c.Degree + 4, key, c)};
      if (flags & HM_PAD)
        for (int k : tones) Note(b, 16, CH_PAD, k, 64);
      if (flags & HM_ARP) {
        static const int order[8] = {0, 1, 2, 3, 4, 5, 4, 3};
        for (int s = 0; s < 16; s++) {
          int o = order[s % 8];
          Note(b + s, 1, CH_ARP, tones[o % 3] + 12 * (o / 3) + 12, s % 4 == 0 ? 74 : 56);
        }
      }
      if (flags & HM_BROKEN) {  // a broken chord in eighths, low to high and back
        static const int order[8] = {0, 2, 4, 5, 3, 5, 4, 2};
        for (int s = 0; s < 16; s += 2) {
          int o = order[s / 2];
          Note(b + s, 3, CH_ARP, tones[o % 3] + 12 * (o / 3), s == 0 ? 76 : 60);
        }
      }
      if (flags & HM_OSTINATO)  // strings: root and fifth in driving sixteenths
        for (int s = 0; s < 16; s++) Note(b + s, 1, CH_ARP, s % 4 == 2 ? tones[2] : tones[0], s % 4 == 0 ? 84 : 62);
      if (flags & HM_STABS)
        for (int s = 2; s < 16; s += 4)
          for (int k : tones) Note(b + s, 1, CH_STAB, k + 12, 78);
      if (flags & HM_COMP) {  // syncopated comping
        static const int steps[] = {0, 3, 6, 10, 12};
        for (int s : steps)
          for (int k : tones) Note(b + s, s == 0 ? 3 : 2, CH_STAB, k + 12, s == 0 ? 78 : 64);
      }
      if (flags & HM_HITS)
        for (int s : {0, 6})
          if (s == 0 || bar % 2)
            for (int k : {tones[0], tones[1], tones[2], tones[0] + 12}) Note(b + s, 2, CH_STAB, k, 100);
      if (flags & HM_POWER) {
        int r = Pitch(c.Degree, key - 12, c);
        for (int s = 0; s < 16; s += 2)
          for (int k : {r, r + 7, r + 12}) Note(b + s, 2, CH_STAB, k, s % 4 == 0 ? 92 : 74);
      }
    }
  }

  static float DynScale(int d) {
    static const float scale[6] = {1.0f, 0.62f, 0.76f, 0.88f, 1.0f, 1.0f};
    return scale[d < 0 || d > 5 ? 0 : d];
  }

  void Compose() {
    for (int i = 0; i < 3; i++) MakeMotif(i);
    AnswerShift = Rand.Below(2) ? 1 : -2;
    int64_t tick = 0;
    if (Plan.PickupBeats > 0) {  // a pickup: a snare run into the first bar
      for (int s = 0; s < Plan.PickupBeats * 4; s++) Note(s, 1, CH_DRUMS, 38, 80 + s * 8);
      tick = Plan.PickupBeats * 4;
    }
    Out->IntroTicks = tick;
    for (size_t si = 0; si < Plan.Sections.size(); si++) {
      const SectionSpec& sec = Plan.Sections[si];
      std::vector<Chord> chords = ParseChords(sec.Chords);
      const int melodyKey = Plan.Key, bassKey = Plan.Key - 24, harmKey = Plan.Key - 12;
      SecStart = tick;
      SecTicks = sec.Bars * 16;
      Dyn = DynScale(sec.Dyn == 5 ? 1 : sec.Dyn);
      DynTo = sec.Dyn == 5 ? 1.0f : Dyn;
      LeadBarPitch.assign((size_t)sec.Bars, 0);
      for (int bar = 0; bar < sec.Bars; bar++) {
        const Chord& c = chords[(size_t)bar % chords.size()];
        uint16_t tones = 0;
        for (int d : {0, 2, 4}) tones |= (uint16_t)(1u << (Pitch(c.Degree + d, melodyKey, c) % 12));
        Out->Bars.push_back({tick + bar * 16, tones});
      }
      Drums(tick, sec.Bars, sec.Drums, sec.Fill);
      Bass(tick, sec.Bars, chords, sec.Bass, bassKey);
      Harmony(tick, sec.Bars, chords, sec.Harmony, harmKey);
      switch (sec.Melody) {
        case ML_A: Melody(tick, sec.Bars, chords, 0, CH_LEAD, melodyKey, 92, 0); break;
        case ML_B: Melody(tick, sec.Bars, chords, 1, CH_LEAD, melodyKey, 92, 0); break;
        case ML_C: Melody(tick, sec.Bars, chords, 2, CH_LEAD2, melodyKey, 88, 0); break;
        case ML_C_HIGH: Melody(tick, sec.Bars, chords, 2, CH_LEAD, melodyKey + 12, 86, 0); break;
        case ML_A_DUO:  // the tune in thirds
          Melody(tick, sec.Bars, chords, 0, CH_LEAD, melodyKey, 92, 0);
          Melody(tick, sec.Bars, chords, 0, CH_LEAD2, melodyKey, 76, -2, 0xff, false);
          break;
        case ML_B_DUO:  // the tune in octaves
          Melody(tick, sec.Bars, chords, 1, CH_LEAD, melodyKey, 92, 0);
          Melody(tick, sec.Bars, chords, 1, CH_LEAD2, melodyKey - 12, 80, 0, 0xff, false);
          break;
        case ML_A_HIGH:
          Melody(tick, sec.Bars, chords, 0, CH_LEAD, melodyKey + 12, 88, 0);
          Melody(tick, sec.Bars, chords, 0, CH_LEAD2, melodyKey, 78, 0, 0xff, false);
          break;
        case ML_CALL:  // call and answer: the lead states, the second voice replies
          Melody(tick, sec.Bars, chords, 0, CH_LEAD, melodyKey, 94, 0, 0x33);
          Melody(tick, sec.Bars, chords, 1, CH_LEAD2, melodyKey - 12, 90, 0, 0xcc);
          break;
        case ML_RIFF:
          Riff(tick, sec.Bars, chords, CH_LEAD2, melodyKey - 12, 96);
          break;
        default: break;
      }
      if (sec.Counter) Counter(tick, sec.Bars, chords, harmKey + 12);
      tick += sec.Bars * 16;
      if ((int)si + 1 == Plan.IntroSections) Out->IntroTicks = tick;
    }
    Out->TotalTicks = tick;
  }
};

}  // namespace

void ComposeSong(const SongPlan& plan, SongNotes* out) {
  out->Notes.clear();
  out->Bars.clear();
  for (int ch = 0; ch < 16; ch++)
    out->Programs[ch] = 0, out->Volumes[ch] = 100, out->Pans[ch] = 64, out->Reverb[ch] = plan.Reverb;
  out->Programs[CH_LEAD] = plan.Lead;
  out->Programs[CH_LEAD2] = plan.Lead2;
  out->Programs[CH_BASS] = plan.Bass;
  out->Programs[CH_PAD] = plan.Pad;
  out->Programs[CH_ARP] = plan.Arp;
  out->Programs[CH_STAB] = plan.Stab;
  out->Programs[CH_COUNTER] = plan.Counter;
  out->Kit = plan.Kit;
  out->Volumes[CH_LEAD] = 110;
  out->Volumes[CH_LEAD2] = 92;
  out->Volumes[CH_BASS] = 108;
  out->Volumes[CH_PAD] = 70;
  out->Volumes[CH_ARP] = 72;
  out->Volumes[CH_STAB] = 80;
  out->Volumes[CH_COUNTER] = 80;
  out->Volumes[CH_DRUMS] = 112;
  out->Pans[CH_LEAD2] = 40;
  out->Pans[CH_ARP] = 90;
  out->Pans[CH_STAB] = 80;
  out->Pans[CH_PAD] = 50;
  out->Pans[CH_COUNTER] = 88;
  out->Reverb[CH_BASS] = plan.Reverb / 4;
  out->Reverb[CH_DRUMS] = plan.Reverb / 2;
  Composer c(plan, out);
  c.Compose();
}
