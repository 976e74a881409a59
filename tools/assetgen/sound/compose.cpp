// Turns a song's sections into notes: drums with their fills, a bass in
// its own register, harmony, the written tunes and a counter-melody, at
// each section's dynamics.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "gen.h"
#include "music.h"

bool ParseTheme(const char* text, Theme* out, std::string* error) {
  out->Notes.clear();
  out->Bars = 0;
  int step = 0, barStart = 0;
  for (const char* p = text; *p;) {
    char c = *p;
    if (c == ' ') {
      p++;
      continue;
    }
    if (c == '|') {
      if (step - barStart != 16) {
        *error = "bar " + std::to_string(out->Bars + 1) + " lasts " + std::to_string(step - barStart) + " sixteenths";
        return false;
      }
      out->Bars++;
      barStart = step;
      p++;
      continue;
    }
    ThemeNote n{step, 1, 0, 0};
    bool rest = c == '.';
    if (!rest && (c < '1' || c > '7')) {
      *error = std::string("unexpected '") + c + "'";
      return false;
    }
    if (!rest) n.Index = c - '1';
    for (p++; *p == '\'' || *p == ','; p++) n.Index += *p == '\'' ? 7 : -7;
    if (*p == '#' || *p == 'b') n.Alter = *p++ == '#' ? 1 : -1;
    for (; *p == '-'; p++) n.Len++;
    step += n.Len;
    if (!rest) out->Notes.push_back(n);
  }
  if (step != barStart) {
    *error = "the last bar is not closed with '|'";
    return false;
  }
  if (!out->Bars) *error = "no bars";
  return out->Bars > 0;
}

namespace {

// Builds a flat list of timed notes, and the channel settings to play them with, from a song plan.
// ComposeSong fills the settings and hands over to Composer, which draws three motifs from a
// generator seeded by the plan and then walks the sections in order, sixteen ticks to a bar.
// Within a section the tune comes before the counter-melody, because Counter reads the mean
// pitches Melody leaves behind. The layers share one generator and one set of dynamics, so a
// random draw added or moved in one layer alters the notes written after it.
struct Chord {
  int Degree;  // 0..6
  int Quality; // 0 as the scale has it, 1 major, -1 minor
};

// A digit starts a chord, and M or m sets the quality of the chord before it; other characters are
// skipped. "1 4m 5M" gives degree 0 as the scale has it, degree 3 minor and degree 4 major. The
// text must not be null.
std::vector<Chord> ParseChords(const char* text) {
  std::vector<Chord> out;
  for (const char* p = text; *p; p++) {
    if (*p >= '1' && *p <= '7') out.push_back({*p - '1', 0});
    else if (*p == 'M' && !out.empty()) out.back().Quality = 1;
    else if (*p == 'm' && !out.empty()) out.back().Quality = -1;
  }
  // The list must not be empty, because the callers pick a chord with bar % chords.size().
  if (out.empty()) out.push_back({0, 0});
  return out;
}

Theme Parsed(const char* text) {
  Theme t;
  std::string error;
  if (text && !ParseTheme(text, &t, &error)) t = Theme{};
  return t;
}

const int K = 36, S = 38, RIM = 37, CH = 42, PH = 44, OH = 46, CR = 49, RD = 51, TL = 45, TM = 47, TH = 50, CL = 39,
          FT = 41, SPL = 55;

struct Composer {
  // Held by reference, so the plan must outlive the composer.
  const SongPlan& Plan;
  SongNotes* Out;
  GenRandom Rand;

  Theme Themes[3];
  Theme RiffBar;
  float Dyn = 1.0f;          // velocity scale of the section being written
  float DynTo = 1.0f;        // at its end (a crescendo)
  int64_t SecStart = 0, SecTicks = 1;
  std::vector<int> LeadBarPitch;  // the tune's mean pitch per bar of the section, 0 where silent
  std::vector<int> TuneAt;   // the tune's pitch at each sixteenth of the section, -1 where silent
  int BassTonic = 40;        // the bass's tonic: between A1 and G#2
  int PrevBass = 40;         // the bass's last root, so the next lies near it

  Composer(const SongPlan& s, SongNotes* o) : Plan(s), Out(o), Rand(s.Seed) {
    for (int i = 0; i < 3; i++) Themes[i] = Parsed(s.Theme[i] ? s.Theme[i] : s.Theme[1]);
    RiffBar = Parsed(s.Riff);
    BassTonic = 33 + ((s.Key - 33) % 12 + 12) % 12;
    PrevBass = BassTonic;
  }

  int ScaleKey(int scaleIndex, int baseKey) const {
    int octave = scaleIndex >= 0 ? scaleIndex / 7 : -((-scaleIndex + 6) / 7);
    return baseKey + 12 * octave + Plan.Scale[scaleIndex - octave * 7];
  }

  int Pitch(int scaleIndex, int baseKey, const Chord& chord) const {
    int key = ScaleKey(scaleIndex, baseKey);
    int idx = ((scaleIndex % 7) + 7) % 7;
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
    Out->Notes.push_back({tick, len, ch, key, v, Nudge(ch, key)});
  }

  // A band's timing: the kick and the bass on the grid within a couple of
  // milliseconds, the snare laid back, cymbals and the tune loose by a few.
  int Nudge(int ch, int key) {
    int spread = ch == CH_DRUMS ? (key == K ? 1500 : key == S ? 3000 : 4000) : ch == CH_BASS ? 2000 : ch == CH_LEAD ? 5000 : 3000;
    int lean = ch == CH_DRUMS && key == S ? 4000 : 0;
    return lean + (Rand.Below(2 * spread + 1) - spread);
  }

  // The highest tone of the chord at least a minor third under key: the
  // second voice under the tune.
  int ChordToneUnder(int key, const Chord& c, int baseKey) const {
    int best = key - 12;
    for (int octave = -2; octave <= 1; octave++)
      for (int d : {0, 2, 4}) {
        int k = Pitch(c.Degree + d, baseKey + 12 * octave, c);
        if (k <= key - 3 && k > best) best = k;
      }
    return best;
  }

  // A written theme over the section, from its first bar, repeated to fill
  // it. With under, the voice takes the chord tone under each note instead;
  // onlyBars picks bars of each eight by bit.
  void Melody(int64_t start, int bars, const Theme& theme, int ch, int key, int vel, int onlyBars = 0xff,
              bool track = true, const std::vector<Chord>* under = nullptr) {
    if (!theme.Bars) return;
    const int themeTicks = theme.Bars * 16;
    std::vector<int> sum((size_t)bars, 0), count((size_t)bars, 0);
    for (int from = 0; from < bars * 16; from += themeTicks)
      for (const ThemeNote& n : theme.Notes) {
        int at = from + n.Step;
        if (at >= bars * 16) break;
        int bar = at / 16;
        if (!(onlyBars & (1 << (bar % 8)))) continue;
        int k = ScaleKey(n.Index, key) + n.Alter;
        if (under) k = ChordToneUnder(k, (*under)[(size_t)bar % under->size()], key);
        int accent = at % 8 == 0 ? 12 : at % 4 == 0 ? 6 : 0;
        const int len = std::min(n.Len, bars * 16 - at);
        Note(start + at, len, ch, k, vel + accent);
        sum[(size_t)bar] += k, count[(size_t)bar]++;
        if (track)
          for (int t = at; t < at + len; t++) TuneAt[(size_t)t] = std::max(TuneAt[(size_t)t], k);
      }
    if (track)
      for (int bar = 0; bar < bars; bar++)
        if (count[(size_t)bar]) LeadBarPitch[(size_t)bar] = sum[(size_t)bar] / count[(size_t)bar];
  }

  // The song's one-bar riff over each bar's chord, its degrees counted from
  // the chord's root.
  void Riff(int64_t start, int bars, const std::vector<Chord>& chords, int ch, int key, int vel) {
    for (int bar = 0; bar < bars; bar++) {
      const Chord& c = chords[(size_t)bar % chords.size()];
      for (const ThemeNote& n : RiffBar.Notes) {
        if (n.Step >= 16) break;
        Note(start + bar * 16 + n.Step, std::min(n.Len, 16 - n.Step), ch, Pitch(c.Degree + n.Index, key, c) + n.Alter,
             vel + (n.Step % 4 == 0 ? 10 : 0));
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
        for (int d : {0, 2, 4, 7, 9, 11}) {
          int k = Pitch(c.Degree + d, key - 12, c);
          while (k < key - 5) k += 12;
          while (k > key + 9) k -= 12;
          int move = k - prev;
          int cost = std::abs(move) * 2 + (move == 0 ? 3 : 0) + (dir && move * dir < 0 ? 8 : 0) + Rand.Below(3);
          if (cost < bestCost) bestCost = cost, best = k;
        }
        Note(start + bar * 16 + s, len, CH_COUNTER, best, 74);
        prev = best;
      }
    }
  }

  // Writes into the bar whose first tick is b. The kinds start at step 8 or later, except
  // FL_BUILD, which takes the whole bar; Drums stops its groove at the matching step, so the two
  // must change together.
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

  void HalfFill(int64_t b) {
    static const int run[4] = {S, TH, TM, TL};
    for (int s = 12; s < 16; s++) Note(b + s, 1, CH_DRUMS, run[s - 12], 70 + (s - 12) * 10);
    Note(b + 12, 1, CH_DRUMS, K, 96);
  }

  void Drums(int64_t start, int bars, int style, int fill) {
    for (int bar = 0; bar < bars; bar++) {
      int64_t b = start + bar * 16;
      bool last = fill != FL_NONE && bar == bars - 1;
      // Halfway through an eight-bar section a short run marks the phrase.
      bool halfway = bars == 8 && bar == 3 && fill != FL_NONE && style != DR_NONE && style != DR_SPARSE &&
                     style != DR_ROLL && style != DR_STOP;
      int stopAt = last ? (fill == FL_BUILD ? 0 : 8) : halfway ? 12 : 16;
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
      if (halfway) HalfFill(b);
    }
    if (style != DR_NONE && style != DR_SPARSE && style != DR_ROLL) {
      Note(start, 4, CH_DRUMS, style == DR_BOSSA || style == DR_BALLAD ? SPL : CR, 108);
      if (style != DR_BLAST) Note(start, 1, CH_DRUMS, K, 112);
    }
  }

  // The chord's root in the bass register, the octave nearest the last
  // root (from a fourth below the bass's tonic to a sixth above it).
  int BassRoot(const Chord& c, int tonic) {
    int k = Pitch(c.Degree, tonic, c);
    while (k > tonic + 9) k -= 12;
    while (k < tonic - 5) k += 12;
    if (k + 12 <= tonic + 9 && std::abs(k + 12 - PrevBass) < std::abs(k - PrevBass)) k += 12;
    if (k - 12 >= tonic - 5 && std::abs(k - 12 - PrevBass) < std::abs(k - PrevBass)) k -= 12;
    return k;
  }

  int TunePc(int64_t atInSection) const {
    return atInSection >= 0 && atInSection < (int64_t)TuneAt.size() && TuneAt[(size_t)atInSection] >= 0
               ? TuneAt[(size_t)atInSection] % 12
               : -1;
  }

  // A scale step into the next root, from the side the bass comes from
  // unless the tune takes the same two notes (parallel octaves), or the
  // fifth below where the chord stays. at: the step's sixteenth in the
  // section, arrive: the next downbeat's.
  int Approach(int root, int nextRoot, const Chord& next, int tonic, int64_t at, int64_t arrive) {
    if (nextRoot == root) return root - 5;
    auto side = [&](int below) {
      int k = Pitch(next.Degree - below, tonic, next);
      while (k > nextRoot + 2) k -= 12;
      while (k < nextRoot - 2) k += 12;
      return k;
    };
    const bool shadowed = TunePc(arrive) == nextRoot % 12;
    int first = side(nextRoot > root ? 1 : -1), second = side(nextRoot > root ? -1 : 1);
    if (first == root) std::swap(first, second);
    if (!shadowed || TunePc(at) != first % 12) return first;
    if (TunePc(at) != second % 12) return second;
    return root - 5;
  }

  void Bass(int64_t start, int bars, const std::vector<Chord>& chords, int style, int tonic) {
    for (int bar = 0; bar < bars; bar++) {
      const Chord& c = chords[(size_t)bar % chords.size()];
      const Chord& next = chords[(size_t)(bar + 1) % chords.size()];
      const int root = BassRoot(c, tonic);
      PrevBass = root;
      const int nextRoot = BassRoot(next, tonic);
      PrevBass = root;
      const int fifth = root + Plan.Scale[(c.Degree + 4) % 7] - Plan.Scale[c.Degree] + (c.Degree + 4 >= 7 ? 12 : 0);
      const int third = Pitch(c.Degree + 2, tonic, c) + (root - Pitch(c.Degree, tonic, c));
      const int64_t inSection = (int64_t)bar * 16;
      const int stepAt = style == BS_WHOLE || style == BS_GALLOP || style == BS_WALK ? 12 : 14;
      const int step = Approach(root, nextRoot, next, tonic, inSection + stepAt, inSection + 16);
      const bool moves = nextRoot != root;
      // The root's other octave: above, or below where above would pass G3.
      const int other = root + 12 <= 55 ? root + 12 : root - 12 >= 28 ? root - 12 : root;
      int64_t b = start + bar * 16;
      switch (style) {
        case BS_EIGHTS:
          for (int s = 0; s < 16; s += 2)
            Note(b + s, 2, CH_BASS, s == 14 && moves ? step : root, s % 4 == 0 ? 105 : 88);
          break;
        case BS_OCTAVES:  // octave eighths
          for (int s = 0; s < 16; s += 2)
            Note(b + s, 2, CH_BASS, s == 14 && moves ? step : (s / 2) % 2 ? other : root, s % 4 == 0 ? 106 : 92);
          break;
        case BS_GALLOP:
          for (int s = 0; s < 16; s += 4) {
            int k = s == 12 && moves ? step : root;
            Note(b + s, 2, CH_BASS, k, 108);
            Note(b + s + 2, 1, CH_BASS, k, 86);
            Note(b + s + 3, 1, CH_BASS, k, 90);
          }
          break;
        case BS_WHOLE:
          Note(b, moves ? 12 : 16, CH_BASS, root, 98);
          if (moves) Note(b + 12, 4, CH_BASS, step, 84);
          break;
        case BS_SYNCO: {
          static const int steps[] = {0, 3, 6, 8, 11, 14};
          static const int lens[] = {3, 3, 2, 3, 3, 2};
          for (int i = 0; i < 6; i++)
            Note(b + steps[i], lens[i], CH_BASS, i == 4 ? other : i == 5 ? (moves ? step : fifth) : root, 104);
          break;
        }
        case BS_WALK: {  // quarters: root, third, fifth, a step into the next chord
          const int walk[4] = {root, third, fifth, moves ? step : third};
          for (int q = 0; q < 4; q++) Note(b + q * 4, 4, CH_BASS, walk[q], q == 0 ? 100 : 88);
          break;
        }
        case BS_BOSSA:
          Note(b, 6, CH_BASS, root, 96);
          Note(b + 6, 2, CH_BASS, fifth - 12 >= tonic - 7 ? fifth - 12 : fifth, 84);
          Note(b + 8, 6, CH_BASS, fifth - 12 >= tonic - 7 ? fifth - 12 : fifth, 92);
          Note(b + 14, 2, CH_BASS, moves ? step : root, 84);
          break;
        case BS_PEDAL:  // the tonic under every chord, leaning on the semitone above
          for (int s = 0; s < 16; s++) Note(b + s, 1, CH_BASS, s % 8 == 7 ? tonic + 1 : s % 8 == 4 ? tonic + 12 : tonic,
                                            s % 4 == 0 ? 112 : 86);
          break;
        case BS_RIFF:
          Riff(b, 1, {c}, CH_BASS, root - (Pitch(c.Degree, tonic, c) - tonic), 100);
          break;
        case BS_PULSE:
          for (int s = 0; s < 16; s += 2) Note(b + s, 2, CH_BASS, s == 14 && moves ? step : root, s % 8 == 0 ? 100 : 80);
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
          Note(b + s, 1, CH_ARP, tones[o % 3] + 12 * (o / 3), s % 4 == 0 ? 74 : 56);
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
        int r = Pitch(c.Degree, key, c);
        for (int s = 0; s < 16; s += 2)
          for (int k : {r, r + 7, r + 12}) Note(b + s, 2, CH_STAB, k, s % 4 == 0 ? 92 : 74);
      }
    }
  }

  static float DynScale(int d) {
    // Level 0 and anything out of range play at full strength.
    static const float scale[6] = {1.0f, 0.62f, 0.76f, 0.88f, 1.0f, 1.0f};
    return scale[d < 0 || d > 5 ? 0 : d];
  }

  void Compose() {
    int64_t tick = 0;
    if (Plan.PickupBeats > 0) {  // a pickup: a snare run into the first bar
      for (int s = 0; s < Plan.PickupBeats * 4; s++) Note(s, 1, CH_DRUMS, 38, 80 + s * 8);
      tick = Plan.PickupBeats * 4;
    }
    Out->IntroTicks = tick;
    for (size_t si = 0; si < Plan.Sections.size(); si++) {
      const SectionSpec& sec = Plan.Sections[si];
      std::vector<Chord> chords = ParseChords(sec.Chords);
      const int melodyKey = Plan.Key + sec.Lift, harmKey = Plan.Key - 12 + sec.Lift;
      const int bassTonic = BassTonic + sec.Lift;
      SecStart = tick;
      SecTicks = sec.Bars * 16;
      Dyn = DynScale(sec.Dyn == 5 ? 1 : sec.Dyn);
      DynTo = sec.Dyn == 5 ? 1.0f : Dyn;
      LeadBarPitch.assign((size_t)sec.Bars, 0);
      TuneAt.assign((size_t)sec.Bars * 16, -1);
      for (int bar = 0; bar < sec.Bars; bar++) {
        const Chord& c = chords[(size_t)bar % chords.size()];
        uint16_t tones = 0;
        for (int d : {0, 2, 4}) tones |= (uint16_t)(1u << (Pitch(c.Degree + d, melodyKey, c) % 12));
        Out->Bars.push_back({tick + bar * 16, tones});
      }
      Drums(tick, sec.Bars, sec.Drums, sec.Fill);
      Harmony(tick, sec.Bars, chords, sec.Harmony, harmKey);
      const Theme &a = Themes[0], &b = Themes[1], &c = Themes[2];
      switch (sec.Melody) {
        case ML_A: Melody(tick, sec.Bars, a, CH_LEAD, melodyKey, 92); break;
        case ML_B: Melody(tick, sec.Bars, b, CH_LEAD, melodyKey, 92); break;
        case ML_C: Melody(tick, sec.Bars, c, CH_LEAD2, melodyKey, 90); break;
        case ML_C_HIGH: Melody(tick, sec.Bars, c, CH_LEAD, melodyKey + 12, 86); break;
        case ML_HOOK: Melody(tick, sec.Bars, a, CH_LEAD2, melodyKey, 84); break;
        case ML_A_DUO:  // the tune over chord tones a third or so under it
          Melody(tick, sec.Bars, a, CH_LEAD, melodyKey, 92);
          Melody(tick, sec.Bars, a, CH_LEAD2, melodyKey, 72, 0xff, false, &chords);
          break;
        case ML_B_DUO:  // the tune in octaves
          Melody(tick, sec.Bars, b, CH_LEAD, melodyKey, 92);
          Melody(tick, sec.Bars, b, CH_LEAD2, melodyKey - 12, 76, 0xff, false);
          break;
        case ML_A_HIGH:
          Melody(tick, sec.Bars, a, CH_LEAD, melodyKey + 12, 88);
          Melody(tick, sec.Bars, a, CH_LEAD2, melodyKey, 76, 0xff, false);
          break;
        case ML_CALL:  // call and answer: the lead states, the second voice replies
          Melody(tick, sec.Bars, a, CH_LEAD, melodyKey, 94, 0x33);
          Melody(tick, sec.Bars, a, CH_LEAD2, melodyKey, 90, 0xcc);
          break;
        case ML_RIFF:
          Riff(tick, sec.Bars, chords, CH_LEAD2, harmKey, 96);
          break;
        default: break;
      }
      Bass(tick, sec.Bars, chords, sec.Bass, bassTonic);  // after the tune, which it moves against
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
  // Reverb on the tune and the pad, a little on the accompaniment, drums
  // and bass all but dry.
  for (int ch = 0; ch < 16; ch++)
    out->Programs[ch] = 0, out->Volumes[ch] = 100, out->Pans[ch] = 64, out->Reverb[ch] = plan.Reverb * 2 / 3;
  out->Programs[CH_LEAD] = plan.Lead;
  out->Programs[CH_LEAD2] = plan.Lead2;
  out->Programs[CH_BASS] = plan.Bass;
  out->Programs[CH_PAD] = plan.Pad;
  out->Programs[CH_ARP] = plan.Arp;
  out->Programs[CH_STAB] = plan.Stab;
  out->Programs[CH_COUNTER] = plan.Counter;
  out->Kit = plan.Kit;
  out->Font = plan.Font;
  out->Room = plan.Room;
  out->Colour = plan.Colour;
  // Channel volume and pan: the tune in front and in the middle, the
  // accompaniment behind it, spread to the sides.
  static const int mix[][3] = {{CH_LEAD, 116, 64}, {CH_LEAD2, 88, 44}, {CH_BASS, 110, 64}, {CH_PAD, 62, 52},
                               {CH_ARP, 64, 86},   {CH_STAB, 74, 78},  {CH_COUNTER, 74, 84}, {CH_DRUMS, 108, 64}};
  for (const auto& m : mix) out->Volumes[m[0]] = m[1], out->Pans[m[0]] = m[2];
  out->Reverb[CH_LEAD] = plan.Reverb;
  out->Reverb[CH_PAD] = plan.Reverb;
  out->Reverb[CH_BASS] = 0;
  out->Reverb[CH_DRUMS] = plan.Reverb / 5;
  Composer c(plan, out);
  c.Compose();
}
