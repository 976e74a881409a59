// The music's note data. A song is a list of sections; each section names
// its chords (one per bar), the part each instrument plays, its drum groove
// and fill, its dynamics and whether a counter-melody runs under the tune.
// Melodies grow from two-bar motifs of the song's own rhythm and contour,
// stated, answered, lifted and closed over eight bars. Ticks are sixteenths.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum MusicChannel {
  CH_LEAD = 0, CH_LEAD2 = 1, CH_BASS = 2, CH_PAD = 3, CH_ARP = 4, CH_STAB = 5, CH_COUNTER = 6, CH_DRUMS = 9,
};

enum DrumStyle {
  DR_NONE, DR_ROCK, DR_FOUR, DR_DRIVE, DR_HALF, DR_DOUBLE, DR_SPARSE, DR_MARCH, DR_BREAK, DR_BLAST, DR_BOSSA,
  DR_BALLAD, DR_TOMS, DR_STOP, DR_ROLL,
};
enum FillKind { FL_NONE, FL_TOMS, FL_SNARE, FL_UNISON, FL_STOP, FL_BUILD };
enum BassStyle {
  BS_NONE, BS_EIGHTS, BS_OCTAVES, BS_GALLOP, BS_WHOLE, BS_SYNCO, BS_WALK, BS_BOSSA, BS_PEDAL, BS_RIFF, BS_PULSE,
};
enum HarmonyFlags {
  HM_PAD = 1, HM_ARP = 2, HM_STABS = 4, HM_POWER = 8, HM_COMP = 16, HM_OSTINATO = 32, HM_HITS = 64, HM_BROKEN = 128,
};
enum MelodyKind {
  ML_NONE, ML_A, ML_B, ML_C, ML_A_DUO, ML_B_DUO, ML_A_HIGH, ML_CALL, ML_RIFF, ML_C_HIGH,
};

struct SectionSpec {
  int Bars;
  const char* Chords;  // one per bar, cycled: degree 1..7, 'M' major chord, 'm' minor chord
  int Melody;
  int Drums;
  int Bass;
  int Harmony;
  int Fill;     // FillKind in the last bar
  int Dyn;      // 1 soft .. 4 full; 5: a crescendo from soft to full across the section
  int Counter;  // 1: the counter-melody plays
};

struct SongPlan {
  int Slot;
  int Key;              // MIDI note of the tonic, melody octave
  const int* Scale;     // seven semitone offsets
  int Lead, Lead2, Bass, Pad, Arp, Stab, Counter;  // General MIDI programs (0-based)
  int Kit;              // drum kit: DrumKit
  int PickupBeats;      // a short snare run before the first bar (the loop starts after it)
  int IntroSections;    // how many of the sections make the intro
  std::vector<SectionSpec> Sections;
  const char* Rhythm[3];  // themes A, B, C: 32 steps (two bars), 'x' note, '-' hold, '.' rest
  const char* CounterRhythm;  // 16 steps
  int Contour;          // melody shape: 0 arch, 1 rising, 2 falling, 3 wide leaps
  uint32_t Seed;
  int Reverb;           // reverb send 0..127
};

// Drum kits: the General MIDI set's kits by program, or a sampled kit.
enum DrumKit { KIT_STANDARD = 0, KIT_ROOM = 8, KIT_POWER = 16, KIT_ELECTRONIC = 24, KIT_808 = 25, KIT_BRUSH = 40,
               KIT_ORCHESTRA = 48, KIT_PEARL = 200, KIT_ZEPPELIN = 201 };

struct NoteEvent {
  int64_t Tick;
  int Len;
  int Channel;
  int Key;
  int Velocity;
};

// A bar of the song and the pitch classes of its triad (bit per class, C = 1).
struct BarChord {
  int64_t Tick;
  uint16_t Tones;
};

struct SongNotes {
  std::vector<NoteEvent> Notes;
  int Programs[16];
  int Volumes[16];
  int Pans[16];
  int Reverb[16];
  int Kit;
  int64_t IntroTicks;  // the loop start
  int64_t TotalTicks;  // the end
  std::vector<BarChord> Bars;  // every bar with a chord; empty for the jingles
};

void ComposeSong(const SongPlan& plan, SongNotes* out);
const SongPlan* FindSongPlan(int slot);
// The hand-written jingles (played once).
bool ComposeJingle(int slot, SongNotes* out, float* bpm);
// The song's harmony as rows of four bars' chords ("1 6 4 5M"), section by
// section; empty for the jingles. The report compares them between tracks.
std::vector<std::string> SongChordRows(int slot);
