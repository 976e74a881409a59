// The music's note data: songs are sections of chords with a style for each
// part; melodies grow from a two-bar motif per theme, repeated over the
// chords. Ticks are sixteenth notes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum MusicChannel { CH_LEAD = 0, CH_LEAD2 = 1, CH_BASS = 2, CH_PAD = 3, CH_ARP = 4, CH_STAB = 5, CH_DRUMS = 9 };

enum DrumStyle { DR_NONE, DR_ROCK, DR_FOUR, DR_DRIVE, DR_HALF, DR_DOUBLE, DR_SPARSE, DR_MARCH };
enum BassStyle { BS_NONE, BS_EIGHTS, BS_OCTAVES, BS_GALLOP, BS_WHOLE, BS_SYNCO };
enum HarmonyFlags { HM_PAD = 1, HM_ARP = 2, HM_STABS = 4, HM_POWER = 8 };
enum MelodyKind { ML_NONE, ML_A, ML_B, ML_A_DUO, ML_C, ML_B_DUO, ML_A_HIGH };

struct SectionSpec {
  int Bars;
  const char* Chords;  // one per bar, cycled: degree 1..7, 'M' makes the chord major
  int Melody;
  int Drums;
  int Bass;
  int Harmony;
  int Fill;  // drum fill in the last bar
};

struct SongPlan {
  int Slot;
  int Key;              // MIDI note of the tonic, melody octave
  const int* Scale;     // seven semitone offsets
  int Lead, Lead2, Bass, Pad, Arp, Stab;  // General MIDI programs (0-based)
  int PickupBeats;      // a short intro of beats before the first bar (loops start after it)
  int IntroSections;    // how many of the sections make the intro
  std::vector<SectionSpec> Sections;
  const char* Rhythm[3];  // themes A, B, C: 32 steps (two bars), 'x' note, '-' hold, '.' rest
  uint32_t Seed;
  float Bpm;              // for tracks played once; looping tracks take their tempo from the loop start
};

struct NoteEvent {
  int64_t Tick;
  int Len;
  int Channel;
  int Key;
  int Velocity;
};

struct SongNotes {
  std::vector<NoteEvent> Notes;
  int Programs[16];
  int Volumes[16];
  int Pans[16];
  int64_t IntroTicks;  // the loop start
  int64_t TotalTicks;  // the end
};

void ComposeSong(const SongPlan& plan, SongNotes* out);
const SongPlan* FindSongPlan(int slot);
// The hand-written jingles (played once).
bool ComposeJingle(int slot, SongNotes* out, float* bpm);
// The song's harmony as rows of four bars' chords ("1 6 4 5M"), section by
// section; empty for the jingles. The report compares them between tracks.
std::vector<std::string> SongChordRows(int slot);
