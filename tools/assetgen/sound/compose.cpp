// Turns a song's sections into notes: drums, bass, harmony and melody from
// the chords and the styles of each section.
#include <cstdlib>
#include <cstring>

#include "gen.h"
#include "music.h"

namespace {

struct Chord {
  int Degree;  // 0..6
  int Major;
};

std::vector<Chord> ParseChords(const char* text) {
  std::vector<Chord> out;
  for (const char* p = text; *p; p++) {
    if (*p >= '1' && *p <= '7') out.push_back({*p - '1', 0});
    else if (*p == 'M' && !out.empty()) out.back().Major = 1;
  }
  if (out.empty()) out.push_back({0, 0});
  return out;
}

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

  Composer(const SongPlan& s, SongNotes* o) : Plan(s), Out(o), Rand(s.Seed) {}

  int Pitch(int scaleIndex, int baseKey, const Chord& chord) const {
    int octave = scaleIndex >= 0 ? scaleIndex / 7 : -((-scaleIndex + 6) / 7);
    int idx = scaleIndex - octave * 7;
    int key = baseKey + 12 * octave + Plan.Scale[idx];
    if (chord.Major) {  // raise the chord's third where the scale has it minor
      int third = Plan.Scale[(chord.Degree + 2) % 7] - Plan.Scale[chord.Degree];
      if (third < 0) third += 12;
      int thirdIdx = (chord.Degree + 2) % 7;
      if (third == 3 && idx == thirdIdx) key += 1;
    }
    return key;
  }

  void Note(int64_t tick, int len, int ch, int key, int vel) {
    if (len < 1) len = 1;
    if (vel > 127) vel = 127;
    Out->Notes.push_back({tick, len, ch, key, vel});
  }

  // Chord roots are taken in the octave closest to the melody's centre.
  static int RootNear(int degree) { return degree > 3 ? degree - 7 : degree; }

  void MakeMotif(int which) {
    Motif& m = Themes[which];
    const char* r = Plan.Rhythm[which] ? Plan.Rhythm[which] : "x-x-x-x-x---x-x-x-x-x-x-x-------";
    int n = (int)strlen(r);
    int prev = 2;
    for (int i = 0; i < 32; i++) {
      m.Offset[i] = -100;
      m.Length[i] = 0;
      char c = r[i % n];
      if (c != 'x') continue;
      int len = 1;
      while (i + len < 32 && r[(i + len) % n] == '-') len++;
      int off;
      if (i % 8 == 0) {  // strong beats: a chord tone near the previous note
        static const int tones[] = {0, 2, 4, 7, -3, 9};
        int best = 0, bestCost = 1000;
        for (int k = 0; k < 6; k++) {
          int cost = std::abs(tones[k] - prev) * 4 + Rand.Below(9);
          if (cost < bestCost) bestCost = cost, best = tones[k];
        }
        off = best;
      } else {
        int step = Rand.Below(5) - 2;
        if (step == 0) step = Rand.Below(2) ? 1 : -1;
        off = prev + step;
        if (off > 9) off -= 3;
        if (off < -3) off += 3;
      }
      m.Offset[i] = off;
      m.Length[i] = len;
      prev = off;
    }
  }

  // Eight bars of a theme: the motif over bars 1-2, 3-4 and 5-6 following the
  // chords, and bars 7-8 closing long on a chord tone.
  void Melody(int64_t start, int bars, const std::vector<Chord>& chords, int theme, int ch, int key, int vel,
              int shift) {
    const Motif& m = Themes[theme];
    for (int bar = 0; bar < bars; bar++) {
      const Chord& c = chords[(size_t)bar % chords.size()];
      int root = RootNear(c.Degree);
      bool closing = bar % 8 == 7;
      bool before = bar % 8 == 6;
      int half = (bar % 2) * 16;
      for (int s = 0; s < 16; s++) {
        int i = half + s;
        if (m.Offset[i] == -100) continue;
        int len = m.Length[i];
        int off = m.Offset[i];
        if (closing) {
          if (s > 0) break;
          off = 0;
          len = 12;
        } else if (before && s >= 12) {
          continue;
        }
        if (s + len > 16 && !closing) len = 16 - s;
        int64_t t = start + bar * 16 + s;
        int accent = s % 4 == 0 ? 12 : 0;
        Note(t, len, ch, Pitch(root + off + shift, key, c), vel + accent);
      }
    }
  }

  void Drums(int64_t start, int bars, int style, int fill, bool crash) {
    const int K = 36, S = 38, CH = 42, OH = 46, CR = 49, RD = 51, TL = 45, TM = 47, TH = 50, CL = 39;
    for (int bar = 0; bar < bars; bar++) {
      int64_t b = start + bar * 16;
      bool last = fill && bar == bars - 1;
      for (int s = 0; s < 16; s++) {
        int64_t t = b + s;
        if (last && s >= 8) {  // a fill: snare and toms running into the next section
          static const int tom[8] = {S, S, TH, TH, TM, TM, TL, TL};
          Note(t, 1, CH_DRUMS, tom[s - 8], 70 + (s - 8) * 6);
          if (s % 4 == 0) Note(t, 1, CH_DRUMS, K, 100);
          continue;
        }
        switch (style) {
          case DR_ROCK:
            if (s == 0 || s == 8 || s == 10) Note(t, 1, CH_DRUMS, K, 110);
            if (s == 4 || s == 12) Note(t, 1, CH_DRUMS, S, 112);
            if (s % 2 == 0) Note(t, 1, CH_DRUMS, CH, s % 4 == 0 ? 80 : 60);
            break;
          case DR_FOUR:
            if (s % 4 == 0) Note(t, 1, CH_DRUMS, K, 112);
            if (s == 4 || s == 12) Note(t, 1, CH_DRUMS, CL, 100), Note(t, 1, CH_DRUMS, S, 90);
            if (s % 4 == 2) Note(t, 1, CH_DRUMS, OH, 75);
            else Note(t, 1, CH_DRUMS, CH, 50);
            break;
          case DR_DRIVE:
            if (s == 0 || s == 3 || s == 8 || s == 11 || s == 14) Note(t, 1, CH_DRUMS, K, 108);
            if (s == 4 || s == 12) Note(t, 1, CH_DRUMS, S, 115);
            Note(t, 1, CH_DRUMS, CH, s % 4 == 0 ? 85 : s % 2 == 0 ? 65 : 45);
            break;
          case DR_HALF:
            if (s == 0 || s == 6 || s == 10) Note(t, 1, CH_DRUMS, K, 110);
            if (s == 8) Note(t, 1, CH_DRUMS, S, 118);
            if (s % 2 == 0) Note(t, 1, CH_DRUMS, RD, s % 4 == 0 ? 80 : 62);
            break;
          case DR_DOUBLE:
            Note(t, 1, CH_DRUMS, K, s % 2 == 0 ? 105 : 88);
            if (s == 4 || s == 12) Note(t, 1, CH_DRUMS, S, 118);
            if (s % 4 == 0) Note(t, 1, CH_DRUMS, RD, 85);
            break;
          case DR_SPARSE:
            if (s == 0) Note(t, 1, CH_DRUMS, K, 95);
            if (s % 2 == 0) Note(t, 1, CH_DRUMS, CH, s % 4 == 0 ? 62 : 45);
            break;
          case DR_MARCH:
            if (s == 0 || s == 8) Note(t, 1, CH_DRUMS, K, 105);
            if (s == 4 || s == 12 || s == 14 || s == 15) Note(t, 1, CH_DRUMS, S, s >= 14 ? 80 : 110);
            if (s % 4 == 0) Note(t, 1, CH_DRUMS, RD, 70);
            break;
          default:
            break;
        }
      }
    }
    if (crash && style != DR_NONE) Note(start, 4, CH_DRUMS, CR, 110);
  }

  void Bass(int64_t start, int bars, const std::vector<Chord>& chords, int style, int key) {
    for (int bar = 0; bar < bars; bar++) {
      const Chord& c = chords[(size_t)bar % chords.size()];
      int root = Pitch(c.Degree, key, c);
      int fifth = Pitch(c.Degree + 4, key, c);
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
        for (int k : tones) Note(b, 16, CH_PAD, k, 62);
      if (flags & HM_ARP) {
        static const int order[8] = {0, 1, 2, 3, 4, 5, 4, 3};
        for (int s = 0; s < 16; s++) {
          int o = order[s % 8];
          Note(b + s, 1, CH_ARP, tones[o % 3] + 12 * (o / 3) + 12, s % 4 == 0 ? 72 : 56);
        }
      }
      if (flags & HM_STABS)
        for (int s = 2; s < 16; s += 4)
          for (int k : tones) Note(b + s, 1, CH_STAB, k + 12, 78);
      if (flags & HM_POWER) {
        int r = Pitch(c.Degree, key - 12, c);
        for (int s = 0; s < 16; s += 2)
          for (int k : {r, r + 7, r + 12}) Note(b + s, 2, CH_STAB, k, s % 4 == 0 ? 92 : 74);
      }
    }
  }

  void Compose() {
    for (int i = 0; i < 3; i++) MakeMotif(i);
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
      Drums(tick, sec.Bars, sec.Drums, sec.Fill, true);
      Bass(tick, sec.Bars, chords, sec.Bass, bassKey);
      Harmony(tick, sec.Bars, chords, sec.Harmony, harmKey);
      switch (sec.Melody) {
        case ML_A: Melody(tick, sec.Bars, chords, 0, CH_LEAD, melodyKey, 92, 0); break;
        case ML_B: Melody(tick, sec.Bars, chords, 1, CH_LEAD, melodyKey, 92, 0); break;
        case ML_C: Melody(tick, sec.Bars, chords, 2, CH_LEAD2, melodyKey, 86, 0); break;
        case ML_A_DUO:
          Melody(tick, sec.Bars, chords, 0, CH_LEAD, melodyKey, 92, 0);
          Melody(tick, sec.Bars, chords, 0, CH_LEAD2, melodyKey, 78, -2);
          break;
        case ML_B_DUO:
          Melody(tick, sec.Bars, chords, 1, CH_LEAD, melodyKey, 92, 0);
          Melody(tick, sec.Bars, chords, 1, CH_LEAD2, melodyKey - 12, 80, 0);
          break;
        case ML_A_HIGH:
          Melody(tick, sec.Bars, chords, 0, CH_LEAD, melodyKey + 12, 88, 0);
          Melody(tick, sec.Bars, chords, 0, CH_LEAD2, melodyKey, 80, 0);
          break;
        default: break;
      }
      tick += sec.Bars * 16;
      if ((int)si + 1 == Plan.IntroSections) Out->IntroTicks = tick;
    }
    Out->TotalTicks = tick;
  }
};

}  // namespace

void ComposeSong(const SongPlan& plan, SongNotes* out) {
  out->Notes.clear();
  for (int ch = 0; ch < 16; ch++) out->Programs[ch] = 0, out->Volumes[ch] = 100, out->Pans[ch] = 64;
  out->Programs[CH_LEAD] = plan.Lead;
  out->Programs[CH_LEAD2] = plan.Lead2;
  out->Programs[CH_BASS] = plan.Bass;
  out->Programs[CH_PAD] = plan.Pad;
  out->Programs[CH_ARP] = plan.Arp;
  out->Programs[CH_STAB] = plan.Stab;
  out->Volumes[CH_LEAD] = 110;
  out->Volumes[CH_LEAD2] = 88;
  out->Volumes[CH_BASS] = 108;
  out->Volumes[CH_PAD] = 72;
  out->Volumes[CH_ARP] = 70;
  out->Volumes[CH_STAB] = 80;
  out->Volumes[CH_DRUMS] = 112;
  out->Pans[CH_LEAD2] = 40;
  out->Pans[CH_ARP] = 90;
  out->Pans[CH_STAB] = 84;
  out->Pans[CH_PAD] = 52;
  Composer c(plan, out);
  c.Compose();
}
