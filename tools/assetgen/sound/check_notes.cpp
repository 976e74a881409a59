// assetgen_sound --check-notes: the written music holds together. Every
// theme parses into whole bars; every looping track's tune sits on its
// chords at the strong beats and moves against the bass; the bass keeps to
// its register; stage 1's opening cell opens the boss, ending and
// name-entry themes; no two stages open alike. Prints each fault, returns
// the number found.
#include <cstdio>
#include <string>

#include "frontend/sound_table.h"
#include "music.h"
#include "tune_figures.h"

namespace {

constexpr int StageOne = 0, Boss = 6, Ending = 10, NameEntry = 11;

// The degrees and lengths of a theme's first bar: its opening cell.
std::string OpeningCell(const Theme& t) {
  std::string cell;
  for (const ThemeNote& n : t.Notes)
    if (n.Step < 16) cell += std::to_string(n.Index) + ":" + std::to_string(n.Len) + " ";
  return cell;
}

int CheckParser() {
  struct Case {
    const char* Text;
    bool Good;
  };
  const Case cases[] = {
      {"1--- 3--- 5------- |", true},
      {"5,-- 1-- 3- 1'----- 7#- | . 2b-------------- |", true},
      {"1--- 3--- 5------ |", false},   // a bar one sixteenth short
      {"1--- 3--- 5-------- |", false}, // one too long
      {"1--- 3--- 5-------", false},    // not closed
      {"1--- 9--- 5------- |", false},  // no such degree
      {"", false},
  };
  int faults = 0;
  for (const Case& c : cases) {
    Theme t;
    std::string why;
    if (ParseTheme(c.Text, &t, &why) != c.Good) {
      printf("theme \"%s\" %s\n", c.Text, c.Good ? ("refused: " + why).c_str() : "accepted");
      faults++;
    }
  }
  Theme t;
  std::string why;
  ParseTheme("5,-- 1'- .-- 7#------- |", &t, &why);
  const ThemeNote want[] = {{0, 3, -3, 0}, {3, 2, 7, 0}, {8, 8, 6, 1}};
  bool same = t.Notes.size() == 3;
  for (int i = 0; same && i < 3; i++)
    same = t.Notes[(size_t)i].Step == want[i].Step && t.Notes[(size_t)i].Len == want[i].Len &&
           t.Notes[(size_t)i].Index == want[i].Index && t.Notes[(size_t)i].Alter == want[i].Alter;
  if (!same) printf("theme notes read wrongly\n"), faults++;
  return faults;
}

}  // namespace

int CheckNotes() {
  int faults = CheckParser();
  std::string cells[MusicFileCount];
  for (int slot = 0; slot < MusicFileCount; slot++) {
    const SongPlan* plan = FindSongPlan(slot);
    if (!plan) continue;
    const char* name = MusicSlotTable[slot].Path;
    for (int i = 0; i < 3; i++) {
      Theme t;
      std::string why;
      if (plan->Theme[i] && !ParseTheme(plan->Theme[i], &t, &why)) printf("%s theme %c: %s\n", name, 'A' + i, why.c_str()), faults++;
      if (i == 0) cells[slot] = OpeningCell(t);
    }
    SongNotes song;
    ComposeSong(*plan, &song);
    TuneFigures f = MeasureTune(song);
    if (f.ChordTones < 90) printf("%s: %.0f%% of strong beats on the chord\n", name, f.ChordTones), faults++;
    if (f.ParallelOctaves > 10) printf("%s: %.0f%% parallel octaves with the bass\n", name, f.ParallelOctaves), faults++;
    if (f.BassLeaps > 10) printf("%s: %.0f%% of bass moves leap a seventh or more\n", name, f.BassLeaps), faults++;
    // The bass from E1; its median no higher than E3.
    if (f.BassLowest < 28 || f.BassMedian > 52)
      printf("%s: bass %s..%s, median %s\n", name, NoteName(f.BassLowest).c_str(), NoteName(f.BassHighest).c_str(),
             NoteName(f.BassMedian).c_str()), faults++;
    if (f.TuneHighest > 96) printf("%s: the tune reaches %s\n", name, NoteName(f.TuneHighest).c_str()), faults++;
  }
  for (int quote : {Boss, Ending, NameEntry})
    if (cells[quote] != cells[StageOne]) printf("%s does not open with stage 1's cell\n", MusicSlotTable[quote].Path), faults++;
  for (int a = 0; a < 6; a++)
    for (int b = a + 1; b < 6; b++)
      if (cells[a] == cells[b]) printf("stages %d and %d open alike\n", a + 1, b + 1), faults++;
  printf("%d fault(s) in the written music\n", faults);
  return faults;
}
