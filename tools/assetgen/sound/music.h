// The music's note data. A song is a list of sections; each section names
// its chords (one per bar), the part each instrument plays, its drum groove
// and fill, its dynamics and whether a counter-melody runs under the tune.
// The tunes are written out note by note (see ParseTheme); the composer
// voices, doubles and accompanies them. Ticks are sixteenths.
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
  ML_HOOK,  // theme A stated by the second voice, softer (an intro)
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
  int Lift = 0; // semitones the whole band is raised by (a last chorus)
};

// A track's tone, set at its master stage: up to two broad peaks or dips.
struct TrackColour {
  struct Band {
    float Hz, Q, Db;
  };
  Band Bands[2];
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
  const char* Theme[3];  // themes A, B, C (C may be null: B serves), in ParseTheme's notation
  const char* Riff;      // one bar, its degrees counted from each bar's chord root
  const char* CounterRhythm;  // 16 steps
  uint32_t Seed;
  int Reverb;           // the tune's and the pad's reverb send 0..127 (drums and bass stay nearly dry)
  int Font;             // 0: the main General MIDI set, 1: the second one (a stage's own colour)
  float Room;           // reverb room size 0..1
  TrackColour Colour;
};

// A theme: notes by scale degree of the song's key, each followed by a '-'
// per further sixteenth it lasts: "5,-- 1-- 3- 1'----- 7- |". A degree 1..7
// takes ' for each octave up and , for each octave down, then # or b; '.'
// is a rest; '|' closes a bar of 16 sixteenths (checked).
struct ThemeNote {
  int Step;   // sixteenths from the theme's start
  int Len;
  int Index;  // scale index from the tonic: 0 the tonic, 7 the octave above, -1 the 7th below
  int Alter;  // semitones
};
struct Theme {
  std::vector<ThemeNote> Notes;
  int Bars = 0;
};
// False with a reason for a malformed theme or a bar not 16 sixteenths long.
bool ParseTheme(const char* text, Theme* out, std::string* error);

// Drum kits: the General MIDI set's kits by program, or a sampled kit.
enum DrumKit { KIT_STANDARD = 0, KIT_ROOM = 8, KIT_POWER = 16, KIT_ELECTRONIC = 24, KIT_808 = 25, KIT_BRUSH = 40,
               KIT_ORCHESTRA = 48, KIT_PEARL = 200, KIT_ZEPPELIN = 201 };

struct NoteEvent {
  int64_t Tick;
  int Len;
  int Channel;
  int Key;
  int Velocity;
  int NudgeUs = 0;  // played this many microseconds off the grid (a player's timing)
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
  int Font;            // as SongPlan::Font
  float Room;
  TrackColour Colour;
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
