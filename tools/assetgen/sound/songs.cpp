// The twelve tracks: a key, a sound and a form for each stage, the boss, the
// ending and the name entry; the two jingles written note by note.
#include "music.h"

namespace {

const int Minor[7] = {0, 2, 3, 5, 7, 8, 10};
const int Harmonic[7] = {0, 2, 3, 5, 7, 8, 11};
const int Dorian[7] = {0, 2, 3, 5, 7, 9, 10};
const int Major[7] = {0, 2, 4, 5, 7, 9, 11};
const int Phrygian[7] = {0, 1, 3, 5, 7, 8, 10};
const int Hungarian[7] = {0, 2, 3, 6, 7, 8, 11};

// GM programs, 0-based.
enum {
  PIANO = 0, EPIANO = 4, HARPSICHORD = 6, CELESTA = 8, VIBES = 11, BELLS = 14, DRAWBAR = 16, PERC_ORGAN = 17,
  CHURCH = 19, NYLON = 24, OVERDRIVE = 29, DISTORTION = 30, ACOUSTIC_BASS = 32, FINGER_BASS = 33, PICK_BASS = 34,
  SYNTH_BASS1 = 38, SYNTH_BASS2 = 39, VIOLIN = 40, CELLO = 42, TREMOLO = 44, PIZZICATO = 45, TIMPANI = 47,
  STRINGS = 48, SYNTH_STRINGS = 50, CHOIR = 52, OOHS = 53, ORCH_HIT = 55, TRUMPET = 56, TROMBONE = 57, TUBA = 58,
  HORN = 60, BRASS = 61, SYNTH_BRASS = 62, SYNTH_BRASS2 = 63, OBOE = 68, CLARINET = 71, FLUTE = 73, SQUARE = 80,
  SAW = 81, CHARANG = 84, BASS_LEAD = 87, WARM_PAD = 89, CHOIR_PAD = 91, SWEEP_PAD = 95, BRIGHTNESS = 100,
};

// Each plan: slot, key (the tune's tonic), scale; lead, second voice, bass,
// pad, arpeggio, stabs, counter-melody; kit; pickup beats, intro sections;
// the sections (bars, chords, tune, drums, bass, harmony, fill, dynamics,
// counter, lift); themes A, B, C, each written over the chords of the
// sections that play it, and the riff; the counter-melody's rhythm; seed,
// reverb send, General MIDI set, room. A looping track's tempo follows from
// its intro and its loop start. Stage 1's opening cell (a rise from the
// fifth below to the octave) comes back in the boss, ending and name-entry
// themes.
std::vector<SongPlan> MakeSongs() {
  std::vector<SongPlan> s;
  // Stage 1, "Sortie": E minor, 149.6 BPM. The hook climbs from the fifth
  // below to the octave and falls back; the answer starts a step lower; the
  // second half climbs to G. The chorus rides i-VII-VI-V and comes back a
  // tone higher before the bridge leads home.
  const char* s1 = "1 6 7 1 1 6 4 5M";
  const char* s1b = "1 7 6 5M 1 7 6 5M";
  s.push_back({0, 64, Minor, SAW, SQUARE, PICK_BASS, WARM_PAD, SQUARE, BRASS, STRINGS, KIT_PEARL, 0, 1,
               {
                   {8, s1, ML_HOOK, DR_ROCK, BS_EIGHTS, HM_PAD, FL_SNARE, 3, 0},
                   {8, s1, ML_A, DR_ROCK, BS_EIGHTS, HM_PAD | HM_ARP, FL_TOMS, 3, 0},
                   {8, s1, ML_A_DUO, DR_ROCK, BS_OCTAVES, HM_PAD | HM_ARP, FL_SNARE, 4, 1},
                   {4, "4 6 4 5M", ML_C, DR_HALF, BS_WHOLE, HM_PAD, FL_BUILD, 5, 0},
                   {8, s1b, ML_B, DR_DRIVE, BS_GALLOP, HM_PAD | HM_STABS, FL_TOMS, 4, 1},
                   {4, "1 1 7 7", ML_RIFF, DR_BREAK, BS_EIGHTS, HM_POWER, FL_STOP, 3, 0},
                   {8, s1b, ML_B_DUO, DR_DRIVE, BS_OCTAVES, HM_PAD | HM_STABS | HM_ARP, FL_UNISON, 4, 1, 2},
                   {4, "4 6 4 5M", ML_C, DR_ROCK, BS_EIGHTS, HM_PAD | HM_ARP, FL_SNARE, 3, 0},
               },
               {"5,-- 1-- 3- 1'----- 7- | 6----- 5- 3--- 1--- | 4,-- 7,-- 2- 7----- 6- | 5--- 4- 3----- 2- 1- |"
                "5,-- 1-- 3- 1'----- 7- | 3'----- 2'- 1'--- 6--- | 4--- 6--- 1'--- 6- 4- | 2'--- 7#--- 5------- |",
                "5------- 1'------- | 2'----- 1'- 7--- 4--- | 3'------- 1'--- 6--- | 7#------- 2'------- |"
                "5------- 1'--- 3'--- | 4'----- 3'- 2'--- 1'--- | 3'--- 1'--- 6--- 1'--- | 7#------- 5------- |",
                "1'------------- 7- | 1'------- 3'------- | 4'------- 1'------- | 7#--------------- |"},
               "1- 1- 5- 1- 7,- 1- 3- 2- |", "x-------x---x---", 101, 24, 0, 0.4f, {{{3150, 0.8f, -4}, {8000, 0.7f, 5}}}});
  // Stage 2, "Iron Valley": D dorian, 127 BPM. A guitar riff the bass
  // doubles; a tune that leaps up a fourth off its repeated note; a
  // half-time choir section; the last two sections a tone higher.
  const char* s2 = "1 4 1 7 3 4 7 1";
  const char* s2b = "3 7 4 1 3 7 4 5M";
  s.push_back({1, 62, Dorian, OVERDRIVE, DISTORTION, PICK_BASS, SYNTH_STRINGS, SAW, DISTORTION, BRASS, KIT_ZEPPELIN, 0, 2,
               {
                   {4, "1 1 4 7", ML_RIFF, DR_ROCK, BS_RIFF, HM_POWER, FL_NONE, 4, 0},
                   {4, "1 4 1 7", ML_HOOK, DR_DRIVE, BS_EIGHTS, HM_POWER, FL_UNISON, 4, 0},
                   {8, s2, ML_A, DR_DRIVE, BS_EIGHTS, HM_POWER, FL_TOMS, 4, 0},
                   {8, s2, ML_CALL, DR_BREAK, BS_SYNCO, HM_POWER | HM_PAD, FL_SNARE, 3, 0},
                   {4, "1 1 4 7", ML_RIFF, DR_DRIVE, BS_RIFF, 0, FL_STOP, 4, 0},
                   {8, s2b, ML_B, DR_HALF, BS_WHOLE, HM_PAD, FL_TOMS, 5, 1},
                   {8, s2, ML_A_DUO, DR_DOUBLE, BS_OCTAVES, HM_POWER, FL_UNISON, 4, 0, 2},
                   {8, s2b, ML_B_DUO, DR_DRIVE, BS_GALLOP, HM_POWER | HM_PAD, FL_TOMS, 4, 1, 2},
               },
               {"5--- 5- 1'--- 7- 5- 3- | 4----- 6- 1'------- | 5--- 5- 3'--- 2'- 1'- 7- | 7------- 2'--- 1'--- |"
                "3'--- 3'- 5'--- 4'- 3'- 1'- | 1'----- 7- 6------- | 7--- 1'- 2'- 4'------- | 3'------- 1'------- |",
                "5'------- 3'------- | 4'------- 2'------- | 1'------- 6------- | 5--------------- |"
                "5'------- 7'------- | 4'------- 2'------- | 1'------- 6------- | 5------- 7#------- |",
                nullptr},
               "1-- 1- 7,- 1-- 3- 1- 4- 3- |", "x---------------", 202, 20, 1, 0.3f, {{{500, 0.8f, -4}, {50, 0.8f, 4}}}});
  // Stage 3, "Neon Drift": C minor, 135 BPM. Four-on-the-floor electro over
  // octave bass: a long note, then a syncopated fall down the scale; a
  // breakdown without drums; the drop again a tone higher.
  const char* s3 = "1 4 6 7 1 4 6 5M";
  const char* s3b = "6 7 1 1 6 7 5M 5M";
  s.push_back({2, 60, Minor, BASS_LEAD, BRIGHTNESS, SYNTH_BASS1, SWEEP_PAD, SQUARE, SYNTH_BRASS2, OOHS, KIT_808, 0, 2,
               {
                   {4, "1 4 6 7", ML_HOOK, DR_FOUR, BS_OCTAVES, HM_ARP, FL_NONE, 3, 0},
                   {3, "1 4 6", ML_HOOK, DR_FOUR, BS_PULSE, HM_ARP | HM_PAD, FL_BUILD, 5, 0},
                   {8, s3, ML_A, DR_FOUR, BS_OCTAVES, HM_ARP | HM_PAD, FL_SNARE, 4, 0},
                   {8, s3, ML_A_DUO, DR_FOUR, BS_SYNCO, HM_ARP | HM_STABS, FL_TOMS, 4, 1},
                   {8, s3b, ML_B, DR_NONE, BS_WHOLE, HM_PAD | HM_ARP, FL_BUILD, 5, 0},
                   {8, s3, ML_A_HIGH, DR_FOUR, BS_OCTAVES, HM_ARP | HM_STABS | HM_PAD, FL_UNISON, 4, 1, 2},
                   {8, s3b, ML_B_DUO, DR_BREAK, BS_SYNCO, HM_PAD | HM_ARP, FL_SNARE, 3, 0},
               },
               {"5------- 3'-- 2'-- 1'- | 1'------- 6-- 5-- 4- | 3'------- 1'-- 7-- 6- | 2'------- 4'------- |"
                "5------- 3'-- 2'-- 1'- | 4'------- 1'-- 6-- 4- | 6'------- 3'-- 1'-- 6- | 7#------- 2'------- |",
                "1'--------------- | 2'------- 4'------- | 3'--------------- | 5'------- 3'------- |"
                "6'--------------- | 4'------- 2'------- | 2'------- 7#------- | 5--------------- |",
                nullptr},
               nullptr, "x-------x-------", 303, 40, 0, 0.7f, {{{50, 0.8f, 4}, {1000, 0.6f, -4}}}});
  // Stage 4, "Clockwork Spire": F# harmonic minor, 166.5 BPM. Sixteenth
  // runs that turn on the octave leap; harpsichord broken chords; a
  // stop-time section of hits; blast beats under the tune a semitone up.
  const char* s4 = "1 4 5 1 6 4 5 1";
  const char* s4b = "6 2 5 1 6 4 5 5";
  s.push_back({3, 66, Harmonic, SQUARE, DISTORTION, SYNTH_BASS2, DRAWBAR, HARPSICHORD, PERC_ORGAN, VIOLIN, KIT_STANDARD, 0, 1,
               {
                   {8, s4, ML_HOOK, DR_DRIVE, BS_GALLOP, HM_BROKEN | HM_PAD, FL_UNISON, 3, 0},
                   {8, s4, ML_A, DR_DRIVE, BS_GALLOP, HM_BROKEN | HM_STABS, FL_TOMS, 4, 0},
                   {8, s4b, ML_B, DR_DOUBLE, BS_EIGHTS, HM_PAD | HM_BROKEN, FL_SNARE, 4, 0},
                   {8, s4, ML_A_DUO, DR_DRIVE, BS_GALLOP, HM_BROKEN | HM_PAD, FL_STOP, 4, 1},
                   {8, s4b, ML_B_DUO, DR_STOP, BS_WHOLE, HM_HITS, FL_BUILD, 5, 0},
                   {8, s4, ML_A_HIGH, DR_BLAST, BS_OCTAVES, HM_PAD | HM_BROKEN, FL_TOMS, 4, 1, 1},
                   {8, s4, ML_CALL, DR_DRIVE, BS_GALLOP, HM_STABS | HM_PAD, FL_UNISON, 4, 0},
               },
               {"5,- 1 2 3- 1- 5--- 3- 1'- | 1'- 7 6 4- 6- 1'--- 6- 4- | 7,- 2 3 5- 7- 2'--- 7- 5- | 1'--- 5--- 1------- |"
                "6,- 1 2 3- 1- 6--- 3- 6- | 4'- 3' 2' 1'- 6- 4'--- 1'- 6- | 2'- 1' 7 5- 7- 2'--- 7- 5- | 1'------- 1------- |",
                "3'------- 1'------- | 4'------- 2'------- | 2'--- 1'- 7- 5------- | 1'--------------- |"
                "6'------- 3'------- | 4'--- 3'- 2'- 1'------- | 7------- 2'------- | 5--------------- |",
                nullptr},
               nullptr, "x---x---x---x---", 404, 18, 0, 0.35f, {{{315, 0.8f, 4}, {3150, 0.8f, -4}}}});
  // Stage 5, "Dreadnought": G minor, 98 BPM. A march: the tune's dotted
  // repeated notes leap a fifth; brass and horn over pizzicato strings and
  // tuba; a quiet horn solo before the last statement a semitone up.
  const char* s5 = "1 6 4 5M 1 6 7 1";
  const char* s5b = "3 7 1 4 3 7 5M 1";
  s.push_back({4, 67, Minor, TRUMPET, HORN, TUBA, CHOIR, PIZZICATO, ORCH_HIT, STRINGS, KIT_ORCHESTRA, 0, 1,
               {
                   {4, "1 6 4 5M", ML_HOOK, DR_MARCH, BS_EIGHTS, HM_PAD | HM_BROKEN, FL_SNARE, 3, 0},
                   {8, s5, ML_A, DR_MARCH, BS_EIGHTS, HM_PAD | HM_BROKEN, FL_SNARE, 3, 0},
                   {8, s5, ML_A_DUO, DR_MARCH, BS_OCTAVES, HM_PAD | HM_BROKEN, FL_TOMS, 4, 1},
                   {8, s5b, ML_B_DUO, DR_HALF, BS_SYNCO, HM_PAD | HM_HITS, FL_UNISON, 5, 0},
                   {4, "1 7 1 7", ML_NONE, DR_TOMS, BS_PULSE, HM_PAD, FL_TOMS, 4, 0},
                   {8, s5b, ML_C, DR_SPARSE, BS_WHOLE, HM_PAD | HM_BROKEN, FL_BUILD, 2, 1},
                   {8, s5b, ML_B_DUO, DR_MARCH, BS_EIGHTS, HM_PAD | HM_HITS | HM_BROKEN, FL_UNISON, 4, 1, 1},
               },
               {"1--- 1-- 1 5------- | 6--- 5-- 4 3------- | 4--- 4-- 4 1'------- | 7#--- 5-- 7# 5------- |"
                "1--- 1-- 1 5--- 1'--- | 3'--- 2'-- 1' 6------- | 7--- 6-- 5 4--- 2--- | 5------- 1------- |",
                "3------- 5--- 7--- | 7------- 4--- 2--- | 1------- 3--- 5--- | 6------- 4--- 1'--- |"
                "3'------- 7--- 5--- | 4'------- 2'--- 7--- | 2'------- 7#--- 5--- | 1'--------------- |",
                nullptr},
               nullptr, "x-----x-x-------", 505, 50, 0, 0.8f, {{{500, 0.8f, -4}, {8000, 0.8f, 4}}}});
  // Stage 6, "Last Light": B harmonic minor, 146 BPM. Fourteen bars of
  // string ostinato over which the strings already state the hook (a
  // repeated tonic that leaps a fifth); the guitar takes it; a breakdown of
  // strings alone; the tune again a semitone up over double-time drums.
  const char* s6 = "1 4 6 5 1 4 5 1";
  const char* s6b = "6 4 5 1 6 4 5 5";
  s.push_back({5, 71, Harmonic, DISTORTION, STRINGS, FINGER_BASS, CHOIR, STRINGS, DISTORTION, HORN, KIT_ROOM, 0, 4,
               {
                   {4, "1 4 6 5", ML_HOOK, DR_ROLL, BS_WHOLE, HM_OSTINATO, FL_NONE, 3, 0},
                   {4, "1 4 6 5", ML_HOOK, DR_HALF, BS_EIGHTS, HM_OSTINATO | HM_PAD, FL_NONE, 3, 0},
                   {4, "6 4 5 5", ML_NONE, DR_HALF, BS_EIGHTS, HM_OSTINATO | HM_PAD | HM_POWER, FL_NONE, 5, 0},
                   {2, "5 5", ML_NONE, DR_NONE, BS_EIGHTS, HM_POWER, FL_BUILD, 4, 0},
                   {8, s6, ML_A, DR_DRIVE, BS_GALLOP, HM_OSTINATO | HM_PAD, FL_TOMS, 4, 0},
                   {8, s6, ML_A_DUO, DR_DRIVE, BS_GALLOP, HM_OSTINATO | HM_POWER, FL_SNARE, 4, 1},
                   {8, s6b, ML_B_DUO, DR_HALF, BS_SYNCO, HM_PAD | HM_POWER, FL_UNISON, 4, 0},
                   {8, s6b, ML_C, DR_NONE, BS_WHOLE, HM_OSTINATO | HM_PAD, FL_BUILD, 5, 1},
                   {8, s6, ML_A_DUO, DR_DOUBLE, BS_GALLOP, HM_OSTINATO | HM_POWER | HM_PAD, FL_UNISON, 4, 1, 1},
               },
               {"1----- 1- 5------- | 4----- 3- 1------- | 3----- 4- 6------- | 5--- 4- 3- 2- 1- 7,--- |"
                "1----- 1- 5------- | 1'----- 7- 6------- | 5----- 7,- 2------- | 1--------------- |",
                "6------- 3------- | 4------- 1'------- | 7------- 5------- | 5--------------- |"
                "3'------- 1'------- | 1'------- 6------- | 7------- 2'------- | 5--------------- |",
                nullptr},
               nullptr, "x-----x---x-----", 606, 30, 0, 0.6f, {{{8000, 0.8f, 4}, {50, 0.8f, 4}}}});
  // Boss: F phrygian, 142.5 BPM after a one-beat snare pickup. A tonic
  // pedal leaning on the flat second under stage 1's hook turned dark; a
  // riff over toms; a choir section; the hook a semitone up to finish.
  const char* bs = "1 6 2 1 1 6 7 1";
  s.push_back({6, 65, Phrygian, SYNTH_BRASS, CHARANG, SYNTH_BASS1, CHOIR_PAD, TREMOLO, ORCH_HIT, TROMBONE, KIT_POWER, 1, 0,
               {
                   {8, bs, ML_A, DR_DOUBLE, BS_PEDAL, HM_HITS | HM_OSTINATO, FL_UNISON, 4, 0},
                   {8, bs, ML_A_DUO, DR_DOUBLE, BS_PEDAL, HM_OSTINATO | HM_PAD, FL_TOMS, 4, 0},
                   {4, "1 1 2 1", ML_RIFF, DR_TOMS, BS_PEDAL, HM_HITS, FL_STOP, 4, 0},
                   {8, "4 2 4 2 7 6 2 2", ML_B_DUO, DR_HALF, BS_WHOLE, HM_PAD | HM_HITS, FL_BUILD, 5, 1},
                   {8, bs, ML_CALL, DR_BLAST, BS_PEDAL, HM_OSTINATO | HM_POWER, FL_UNISON, 4, 0, 1},
                   {8, bs, ML_A_DUO, DR_DOUBLE, BS_PEDAL, HM_OSTINATO | HM_HITS, FL_TOMS, 4, 1, 1},
               },
               {"5,-- 1-- 3- 1'----- 7- | 6----- 5- 3--- 1--- | 2--- 2- 4- 6--- 4- 2- | 1--- 1- 1- 5--- 3- 1- |"
                "5,-- 1-- 3- 1'----- 7- | 3'----- 2'- 1'--- 6--- | 7--- 4--- 2'--- 7--- | 1'------- 1------- |",
                "4------- 6------- | 4------- 2------- | 1'------- 6------- | 6------- 4------- |"
                "2'------- 7------- | 3'------- 1'------- | 6------- 4------- | 2--------------- |",
                nullptr},
               "1 1 2 1 1 1 3 2 1 1 2 1 5- 4- |", "x---x---x---x---", 707, 18, 0, 0.5f, {{{8000, 0.8f, 4}, {50, 0.8f, 4}}}});
  // Last boss, second part: A# Hungarian minor, 179 BPM. An organ and choir
  // chorale with the tune's first phrase, then the storm: blast beats,
  // guitar and organ, a chorale over a timpani roll, a last climb a
  // semitone up.
  const char* lb = "1 6 5 1 6 6 5 1";
  const char* lbb = "6 5 1 1 6 5 5 1";
  s.push_back({7, 70, Hungarian, CHURCH, DISTORTION, SYNTH_BASS2, CHOIR, CHURCH, BRASS, CELLO, KIT_ZEPPELIN, 0, 2,
               {
                   {4, "1 6 5 1", ML_HOOK, DR_NONE, BS_WHOLE, HM_PAD | HM_BROKEN, FL_NONE, 3, 0},
                   {1, "5", ML_NONE, DR_NONE, BS_NONE, 0, FL_BUILD, 4, 0},
                   {8, lb, ML_A, DR_BLAST, BS_OCTAVES, HM_POWER | HM_PAD, FL_TOMS, 4, 0},
                   {8, lbb, ML_B, DR_HALF, BS_SYNCO, HM_PAD | HM_ARP, FL_SNARE, 4, 1},
                   {8, lb, ML_A_DUO, DR_DOUBLE, BS_GALLOP, HM_POWER | HM_ARP, FL_UNISON, 4, 1},
                   {8, lbb, ML_C, DR_ROLL, BS_WHOLE, HM_PAD | HM_BROKEN, FL_BUILD, 5, 0},
                   {8, lb, ML_A_HIGH, DR_BLAST, BS_PEDAL, HM_POWER | HM_ARP | HM_PAD, FL_UNISON, 4, 1, 1},
                   {8, lbb, ML_B_DUO, DR_DOUBLE, BS_GALLOP, HM_PAD | HM_HITS, FL_TOMS, 4, 0, 1},
               },
               {"5,--- 5,- 1- 5------- | 6----- 5- 3--- 1--- | 7,--- 7,- 2- 5------- | 3--- 2- 7,- 1------- |"
                "6,--- 6,- 3- 6------- | 1'----- 7- 6--- 3--- | 5--- 4- 2- 7,------- | 1--------------- |",
                "3------- 6------- | 5------- 2------- | 3------- 1------- | 5--------------- |"
                "1'------- 6------- | 7------- 5------- | 2------- 7,------- | 1--------------- |",
                nullptr},
               nullptr, "x-------x-------", 808, 40, 1, 0.85f, {{{50, 0.8f, 4}, {500, 0.8f, -4}}}});
  // Ending: G major, 100 BPM. Stage 1's hook in major on the horn over
  // piano and strings, answered by the oboe; a fuller chorus; the tune a
  // tone higher; a quiet coda.
  const char* en = "1 6 4 5 1 2 5 1";
  const char* enb = "4 5 3 6 4 5 1 1";
  s.push_back({10, 67, Major, HORN, FLUTE, FINGER_BASS, STRINGS, PIANO, BRASS, OBOE, KIT_ROOM, 0, 1,
               {
                   {6, "1 6 4 5 1 2", ML_HOOK, DR_NONE, BS_WHOLE, HM_BROKEN | HM_PAD, FL_NONE, 3, 0},
                   {8, en, ML_A, DR_BALLAD, BS_PULSE, HM_BROKEN | HM_PAD, FL_SNARE, 3, 0},
                   {8, en, ML_A_DUO, DR_BALLAD, BS_PULSE, HM_BROKEN | HM_PAD, FL_TOMS, 3, 1},
                   {8, enb, ML_B_DUO, DR_ROCK, BS_EIGHTS, HM_PAD | HM_STABS, FL_UNISON, 5, 1},
                   {8, en, ML_A, DR_ROCK, BS_EIGHTS, HM_BROKEN | HM_PAD, FL_SNARE, 4, 1, 2},
                   {4, "4 5 3 6", ML_C, DR_BALLAD, BS_WHOLE, HM_PAD | HM_BROKEN, FL_NONE, 2, 0},
               },
               {"5,-- 1-- 3- 1'----- 7- | 6----- 5- 3--- 1--- | 4,-- 6,-- 1- 6----- 5- | 5--- 4- 3- 2------- |"
                "5,-- 1-- 3- 1'----- 7- | 2'----- 1'- 6--- 4--- | 7--- 6- 5- 2------- | 3------- 1------- |",
                "1'------- 6------- | 7------- 5------- | 5------- 3------- | 6--------------- |"
                "6------- 1'------- | 2'------- 7------- | 5------- 3------- | 1--------------- |",
                nullptr},
               nullptr, "x-----x-x-------", 1010, 55, 0, 0.75f, {{{3150, 0.8f, -4}, {8000, 0.7f, 6}}}});
  // Name entry: F major, 108 BPM. A bossa: stage 1's hook on the
  // vibraphone over brushes, nylon guitar and electric piano; the flute
  // answers; a walking bass under the second theme.
  const char* ne = "1 6 2 5 1 6 4 5";
  const char* neb = "4 4 3 6 2 2 5 5";
  s.push_back({11, 65, Major, VIBES, FLUTE, ACOUSTIC_BASS, WARM_PAD, NYLON, EPIANO, CLARINET, KIT_BRUSH, 0, 1,
               {
                   {8, ne, ML_HOOK, DR_BOSSA, BS_BOSSA, HM_COMP | HM_BROKEN, FL_NONE, 3, 0},
                   {8, ne, ML_A, DR_BOSSA, BS_BOSSA, HM_COMP | HM_PAD, FL_SNARE, 3, 0},
                   {8, neb, ML_B, DR_BOSSA, BS_WALK, HM_COMP, FL_NONE, 3, 1},
                   {8, ne, ML_CALL, DR_BOSSA, BS_BOSSA, HM_COMP | HM_BROKEN, FL_SNARE, 3, 1},
                   {8, neb, ML_C, DR_BOSSA, BS_WALK, HM_PAD | HM_COMP, FL_NONE, 2, 1},
               },
               {"5,-- 1-- 3- 1'----- 7- | 6----- 5- 3--- 1--- | 2--- 4- 6------- 5- | 5------- 7,--- 2--- |"
                "5,-- 1-- 3- 1'----- 7- | 3'----- 2'- 1'--- 6--- | 4--- 6--- 1'--- 6- 4- | 2'--- 7--- 5------- |",
                "4------- 6------- | 1'------- 6--- 4--- | 5------- 3------- | 6--------------- |"
                "2'------- 6------- | 4'------- 2'------- | 2'------- 7------- | 5--------------- |",
                nullptr},
               nullptr, "x-------x--x----", 1111, 45, 1, 0.6f, {{{200, 0.8f, -4}, {125, 0.8f, -4}}}});
  return s;
}

const std::vector<SongPlan>& Songs() {
  static const std::vector<SongPlan> songs = MakeSongs();
  return songs;
}

void Add(SongNotes* out, int64_t tick, int len, int ch, int key, int vel) {
  out->Notes.push_back({tick, len, ch, key, vel});
}

void ClearSong(SongNotes* out) {
  out->Notes.clear();
  out->Bars.clear();
  for (int ch = 0; ch < 16; ch++) out->Programs[ch] = 0, out->Volumes[ch] = 100, out->Pans[ch] = 64, out->Reverb[ch] = 60;
  out->Kit = KIT_ORCHESTRA;
  out->Font = 0;
  out->Room = 0.6f;
  out->Colour = {};
  out->IntroTicks = 0;
}

// Stage clear: a C major fanfare, 140 BPM, about six seconds: the trumpet
// runs up the triad to the octave over brass chords (I, IV, V, I), a snare
// roll and timpani drive into the last chord with a crash.
void ClearJingle(SongNotes* out) {
  ClearSong(out);
  out->Colour = {{{3150, 0.8f, -4}, {315, 0.8f, 4}}};
  out->Programs[CH_LEAD] = TRUMPET;
  out->Programs[CH_LEAD2] = HORN;
  out->Programs[CH_PAD] = BRASS;
  out->Programs[CH_BASS] = TUBA;
  out->Programs[CH_ARP] = TIMPANI;
  out->Programs[CH_STAB] = STRINGS;
  out->Volumes[CH_LEAD2] = 84;
  const int run[][3] = {{0, 2, 67}, {2, 2, 72}, {4, 2, 76}, {6, 2, 79}, {8, 6, 84}, {14, 2, 81},
                        {16, 2, 83}, {18, 2, 84}, {20, 2, 86}, {22, 2, 83}, {24, 16, 84}};
  for (const auto& n : run) {
    Add(out, n[0], n[1], CH_LEAD, n[2], 108);
    Add(out, n[0], n[1], CH_LEAD2, n[2] - 12, 84);
  }
  const int chords[][3] = {{0, 8, 60}, {8, 8, 65}, {16, 8, 67}, {24, 16, 60}};
  for (const auto& c : chords) {
    for (int k : {c[2], c[2] + 4, c[2] + 7}) Add(out, c[0], c[1], CH_PAD, k, 92);
    for (int k : {c[2] + 12, c[2] + 16, c[2] + 19}) Add(out, c[0], c[1], CH_STAB, k, 70);
    Add(out, c[0], c[1], CH_BASS, c[2] - 24, 105);
    Add(out, c[0], 2, CH_ARP, c[2] - 24 + (c[2] == 67 ? -5 : 0), 110);
  }
  for (int t = 0; t < 24; t++) Add(out, t, 1, CH_DRUMS, 38, 50 + t * 3);
  for (int t = 20; t < 24; t++) Add(out, t, 1, CH_ARP, 43, 70 + (t - 20) * 12);
  Add(out, 24, 4, CH_DRUMS, 49, 124);
  Add(out, 24, 4, CH_DRUMS, 57, 112);
  Add(out, 24, 4, CH_DRUMS, 36, 120);
  out->TotalTicks = 40;
}

// Game over: 80 BPM, about eight seconds. A bell tolls, the strings fall
// from E to A over a bass that sinks by semitones, the choir settles on a
// bare A minor chord and the bell tolls once more, low.
void GameOverJingle(SongNotes* out) {
  ClearSong(out);
  out->Programs[CH_LEAD] = STRINGS;
  out->Programs[CH_PAD] = CHOIR;
  out->Programs[CH_BASS] = CELLO;
  out->Programs[CH_ARP] = BELLS;
  out->Volumes[CH_ARP] = 96;
  const int line[][3] = {{0, 4, 76}, {4, 4, 72}, {8, 4, 71}, {12, 4, 68}, {16, 14, 69}};
  for (const auto& n : line) Add(out, n[0], n[1], CH_LEAD, n[2], 96);
  for (int k : {57, 60, 64}) Add(out, 0, 8, CH_PAD, k, 78);
  for (int k : {53, 57, 60}) Add(out, 8, 4, CH_PAD, k, 76);
  for (int k : {52, 56, 59}) Add(out, 12, 4, CH_PAD, k, 76);
  for (int k : {45, 52, 57, 60}) Add(out, 16, 14, CH_PAD, k, 70);
  const int bass[][3] = {{0, 4, 45}, {4, 4, 44}, {8, 4, 43}, {12, 4, 40}, {16, 14, 33}};
  for (const auto& b : bass) Add(out, b[0], b[1], CH_BASS, b[2], 96);
  Add(out, 0, 8, CH_ARP, 69, 100);
  Add(out, 8, 8, CH_ARP, 64, 86);
  Add(out, 16, 14, CH_ARP, 57, 92);
  Add(out, 16, 8, CH_DRUMS, 35, 100);
  Add(out, 16, 8, CH_DRUMS, 52, 70);
  out->TotalTicks = 30;
}

}  // namespace

const SongPlan* FindSongPlan(int slot) {
  for (const SongPlan& s : Songs())
    if (s.Slot == slot) return &s;
  return nullptr;
}

bool ComposeJingle(int slot, SongNotes* out, float* bpm) {
  if (slot == 8) {
    ClearJingle(out);
    *bpm = 140;
    return true;
  }
  if (slot == 9) {
    GameOverJingle(out);
    *bpm = 80;
    return true;
  }
  return false;
}

// Each section's chords bar by bar, cut into rows of four bars: two songs
// that share a row share a stretch of harmony.
std::vector<std::string> SongChordRows(int slot) {
  std::vector<std::string> rows;
  const SongPlan* plan = FindSongPlan(slot);
  if (!plan) return rows;
  for (const SectionSpec& sec : plan->Sections) {
    std::vector<std::string> chords;
    for (const char* p = sec.Chords; *p; p++) {
      if (*p >= '1' && *p <= '7') chords.push_back(std::string(1, *p));
      else if (*p != ' ' && !chords.empty()) chords.back() += *p;
    }
    if (chords.empty()) continue;
    for (int bar = 0; bar + 4 <= sec.Bars; bar += 4) {
      std::string row;
      for (int k = 0; k < 4; k++) row += (k ? " " : "") + chords[(size_t)(bar + k) % chords.size()];
      rows.push_back(row);
    }
  }
  return rows;
}
