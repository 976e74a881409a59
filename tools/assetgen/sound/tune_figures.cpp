#include "tune_figures.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The pitch sounding on a channel at every sixteenth: the tune is the top
// note of the lead, or of the second voice where the lead rests; the bass
// its lowest note.
std::vector<int> Line(const SongNotes& song, int64_t ticks, bool top, int channel, int fallback) {
  std::vector<int> main((size_t)ticks, -1), second((size_t)ticks, -1);
  for (const NoteEvent& n : song.Notes) {
    std::vector<int>* into = n.Channel == channel ? &main : n.Channel == fallback ? &second : nullptr;
    if (!into) continue;
    for (int64_t t = n.Tick; t < n.Tick + n.Len && t < ticks; t++) {
      int& v = (*into)[(size_t)t];
      if (v < 0 || (top ? n.Key > v : n.Key < v)) v = n.Key;
    }
  }
  for (size_t t = 0; t < main.size(); t++)
    if (main[t] < 0) main[t] = second[t];
  return main;
}

}  // namespace

std::string NoteName(int key) {
  static const char* names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  if (key <= 0) return "-";
  return std::string(names[key % 12]) + std::to_string(key / 12 - 1);
}

TuneFigures MeasureTune(const SongNotes& song) {
  TuneFigures f{};
  const int64_t ticks = song.TotalTicks;
  const std::vector<int> tune = Line(song, ticks, true, CH_LEAD, CH_LEAD2);
  const std::vector<int> bass = Line(song, ticks, false, CH_BASS, -1);

  int strong = 0, onChord = 0;
  for (const BarChord& bar : song.Bars)
    for (int64_t s : {0, 8}) {
      int64_t t = bar.Tick + s;
      if (t >= ticks || tune[(size_t)t] < 0) continue;
      strong++;
      onChord += (bar.Tones >> (tune[(size_t)t] % 12)) & 1;
    }
  f.ChordTones = song.Bars.empty() ? -1 : strong ? 100.0 * onChord / strong : 0;

  std::vector<int> bassKeys;
  int moves = 0, leaps = 0, shadowed = 0, movesUnderTune = 0;
  int64_t prevTick = -1;
  int prevKey = -1;
  for (const NoteEvent& n : song.Notes) {
    if (n.Channel != CH_BASS) continue;
    bassKeys.push_back(n.Key);
  }
  for (int64_t t = 0; t < ticks; t++) {
    int k = bass[(size_t)t];
    if (k < 0 || k == prevKey) continue;
    if (prevKey >= 0) {
      int step = std::abs(k - prevKey);
      moves++;
      leaps += step >= 10 && step != 12 && step != 24;
      int a = tune[(size_t)prevTick], b = tune[(size_t)t];
      if (a >= 0 && b >= 0) {
        movesUnderTune++;
        bool octaves = a % 12 == prevKey % 12 && b % 12 == k % 12 && a != b && (b > a) == (k > prevKey);
        shadowed += octaves;
      }
    }
    prevKey = k, prevTick = t;
  }
  f.ParallelOctaves = movesUnderTune ? 100.0 * shadowed / movesUnderTune : 0;
  f.BassLeaps = moves ? 100.0 * leaps / moves : 0;
  if (!bassKeys.empty()) {
    std::sort(bassKeys.begin(), bassKeys.end());
    f.BassMedian = bassKeys[bassKeys.size() / 2];
    f.BassLowest = bassKeys.front();
    f.BassHighest = bassKeys.back();
  }
  f.TuneLowest = 999;
  for (int k : tune)
    if (k >= 0) f.TuneLowest = std::min(f.TuneLowest, k), f.TuneHighest = std::max(f.TuneHighest, k);
  if (f.TuneLowest == 999) f.TuneLowest = 0;
  return f;
}
