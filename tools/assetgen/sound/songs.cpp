// The twelve tracks: a key, a sound and a form for each stage, the boss, the
// ending and the name entry; the two jingles written note by note.
#include "music.h"

namespace {

const int Minor[7] = {0, 2, 3, 5, 7, 8, 10};
const int Harmonic[7] = {0, 2, 3, 5, 7, 8, 11};
const int Dorian[7] = {0, 2, 3, 5, 7, 9, 10};
const int Major[7] = {0, 2, 4, 5, 7, 9, 11};
const int Phrygian[7] = {0, 1, 3, 5, 7, 8, 10};

// GM programs, 0-based.
enum {
  EPIANO = 4, CELESTA = 8, VIBES = 11, ORGAN = 16, CHURCH = 19, OVERDRIVE = 29, DISTORTION = 30,
  FINGER_BASS = 33, PICK_BASS = 34, SLAP_BASS = 36, SYNTH_BASS1 = 38, SYNTH_BASS2 = 39, STRINGS = 48,
  SYNTH_STRINGS = 50, CHOIR = 52, ORCH_HIT = 55, TRUMPET = 56, HORN = 60, BRASS = 61, SYNTH_BRASS = 62,
  FLUTE = 73, SQUARE = 80, SAW = 81, CHARANG = 84, BASS_LEAD = 87, NEW_AGE = 88, WARM_PAD = 89, POLY = 90,
  HALO = 94,
};

std::vector<SongPlan> MakeSongs() {
  std::vector<SongPlan> s;
  // Stage 1: E minor, 149.6 BPM, bright saw lead over a rock beat.
  s.push_back({0, 76, Minor, SAW, SQUARE, SYNTH_BASS2, WARM_PAD, POLY, OVERDRIVE, 0, 2,
               {
                   {4, "1 1 6 7", ML_NONE, DR_SPARSE, BS_EIGHTS, HM_ARP, 0},
                   {4, "1 1 6 7", ML_NONE, DR_ROCK, BS_EIGHTS, HM_ARP | HM_PAD, 1},
                   {8, "1 6 7 1 1 6 7 5M", ML_A, DR_ROCK, BS_EIGHTS, HM_PAD | HM_ARP, 1},
                   {8, "4 5M 1 6 4 5M 6 5M", ML_B, DR_DRIVE, BS_GALLOP, HM_PAD | HM_STABS, 1},
                   {8, "1 6 7 1 1 6 7 5M", ML_A_DUO, DR_ROCK, BS_OCTAVES, HM_PAD | HM_ARP, 1},
                   {8, "6 7 1 1 6 7 3 5M", ML_C, DR_HALF, BS_WHOLE, HM_PAD, 1},
                   {8, "4 5M 1 6 4 5M 6 5M", ML_B_DUO, DR_DRIVE, BS_GALLOP, HM_PAD | HM_STABS | HM_ARP, 1},
                   {8, "1 6 7 1", ML_NONE, DR_DRIVE, BS_OCTAVES, HM_ARP | HM_POWER, 1},
                   {8, "1 6 7 1 1 6 7 5M", ML_A_HIGH, DR_ROCK, BS_EIGHTS, HM_PAD | HM_ARP, 0},
                   {8, "1 6 7 1 1 6 7 5M", ML_A_DUO, DR_ROCK, BS_EIGHTS, HM_PAD | HM_ARP, 1},
               },
               {"x-x-x-x-x---x-x-x-x-x-x-x-------", "x--x--x-x-x-x---x--x--x-x---x---", "x-------x---x---x-------x-x-x---"},
               101, 0});
  // Stage 2: D dorian, 158.8 BPM, a ten-bar intro, distorted guitar and galloping bass.
  s.push_back({1, 74, Dorian, DISTORTION, SQUARE, PICK_BASS, SYNTH_STRINGS, SAW, OVERDRIVE, 0, 2,
               {
                   {6, "1 7 4 1 7 4", ML_NONE, DR_SPARSE, BS_GALLOP, HM_POWER, 0},
                   {4, "1 7 4 5", ML_C, DR_DRIVE, BS_GALLOP, HM_POWER | HM_PAD, 1},
                   {8, "1 7 4 1 1 7 4 5", ML_A, DR_DRIVE, BS_GALLOP, HM_POWER, 1},
                   {8, "3 4 1 7 3 4 5 5", ML_B, DR_ROCK, BS_EIGHTS, HM_PAD | HM_ARP, 1},
                   {8, "1 7 4 1 1 7 4 5", ML_A_DUO, DR_DRIVE, BS_GALLOP, HM_POWER | HM_PAD, 1},
                   {8, "6 4 1 5 6 4 2 5", ML_C, DR_HALF, BS_SYNCO, HM_PAD | HM_ARP, 1},
                   {8, "1 7 4 5", ML_NONE, DR_DOUBLE, BS_GALLOP, HM_POWER, 1},
                   {8, "3 4 1 7 3 4 5 5", ML_B_DUO, DR_ROCK, BS_EIGHTS, HM_PAD | HM_ARP | HM_POWER, 1},
                   {8, "1 7 4 1 1 7 4 5", ML_A_HIGH, DR_DRIVE, BS_GALLOP, HM_POWER | HM_PAD, 1},
               },
               {"x-xx-x-xx-x-x---x-xx-x-xx---x-x-", "x---x---x-x-x---x---x---x-x-x---", "x-x-x-x-x-x-x-x-x-------x-------"},
               202, 0});
  // Stage 3: C minor, 154.3 BPM, synth brass over four-on-the-floor and slap bass.
  s.push_back({2, 72, Minor, SYNTH_BRASS, SAW, SLAP_BASS, STRINGS, CELESTA, SYNTH_BRASS, 0, 2,
               {
                   {4, "1 4 1 4", ML_NONE, DR_NONE, BS_OCTAVES, HM_ARP, 0},
                   {4, "6 7 1 5M", ML_NONE, DR_FOUR, BS_OCTAVES, HM_ARP | HM_PAD, 1},
                   {8, "1 4 7 3 6 4 5M 5M", ML_A, DR_FOUR, BS_OCTAVES, HM_PAD | HM_ARP, 1},
                   {8, "6 7 3 1 6 7 5M 5M", ML_B, DR_FOUR, BS_SYNCO, HM_STABS | HM_ARP, 1},
                   {8, "1 4 7 3 6 4 5M 5M", ML_A_DUO, DR_DRIVE, BS_OCTAVES, HM_PAD | HM_ARP, 1},
                   {8, "4 4 1 1 6 6 5M 5M", ML_C, DR_HALF, BS_WHOLE, HM_PAD | HM_ARP, 1},
                   {8, "6 7 3 1 6 7 5M 5M", ML_B_DUO, DR_FOUR, BS_SYNCO, HM_STABS | HM_PAD, 1},
                   {8, "1 4 1 4", ML_NONE, DR_FOUR, BS_OCTAVES, HM_ARP | HM_STABS, 1},
                   {8, "1 4 7 3 6 4 5M 5M", ML_A_HIGH, DR_FOUR, BS_OCTAVES, HM_PAD | HM_ARP, 1},
               },
               {"x-x-x---x-x-x---x-x-x-x-x-------", "x---x-x---x-x---x-x-x-x-x---x---", "x-------x-------x-------x-------"},
               303, 0});
  // Stage 4: F# harmonic minor, 166.5 BPM, square lead, organ stabs, fast.
  s.push_back({3, 78, Harmonic, SQUARE, SAW, SYNTH_BASS1, POLY, SQUARE, ORGAN, 0, 2,
               {
                   {4, "1 1 6 5M", ML_NONE, DR_SPARSE, BS_GALLOP, HM_STABS, 0},
                   {4, "1 1 6 5M", ML_NONE, DR_DRIVE, BS_GALLOP, HM_STABS | HM_ARP, 1},
                   {8, "1 6 4 5M 1 6 2 5M", ML_A, DR_DRIVE, BS_GALLOP, HM_STABS | HM_ARP, 1},
                   {8, "4 1 6 5M 4 1 6 5M", ML_B, DR_DOUBLE, BS_EIGHTS, HM_PAD | HM_STABS, 1},
                   {8, "1 6 4 5M 1 6 2 5M", ML_A_DUO, DR_DRIVE, BS_GALLOP, HM_STABS | HM_ARP, 1},
                   {8, "6 6 4 4 2 2 5M 5M", ML_C, DR_HALF, BS_SYNCO, HM_PAD | HM_ARP, 1},
                   {8, "4 1 6 5M 4 1 6 5M", ML_B_DUO, DR_DOUBLE, BS_EIGHTS, HM_PAD | HM_STABS | HM_ARP, 1},
                   {8, "1 6 4 5M", ML_NONE, DR_DRIVE, BS_GALLOP, HM_POWER | HM_ARP, 1},
                   {8, "1 6 4 5M 1 6 2 5M", ML_A_HIGH, DR_DRIVE, BS_GALLOP, HM_STABS | HM_ARP, 1},
               },
               {"x-xxx-x-x-xxx---x-xxx-x-x-x-x---", "x-x-x-x-xx-x-x--x-x-x-x-x-------", "x---x---xx--x---x---x---x-------"},
               404, 0});
  // Stage 5: G minor, 147.3 BPM, a six-bar intro, brass over a half-time groove and choir.
  s.push_back({4, 79, Minor, BRASS, TRUMPET, FINGER_BASS, CHOIR, HALO, STRINGS, 0, 2,
               {
                   {2, "1 6", ML_NONE, DR_NONE, BS_WHOLE, HM_PAD, 0},
                   {4, "1 6 3 7", ML_NONE, DR_HALF, BS_SYNCO, HM_PAD | HM_ARP, 1},
                   {8, "1 6 3 7 1 6 4 5M", ML_A, DR_HALF, BS_SYNCO, HM_PAD | HM_ARP, 1},
                   {8, "4 7 3 6 2 5M 1 1", ML_B, DR_ROCK, BS_EIGHTS, HM_PAD | HM_STABS, 1},
                   {8, "1 6 3 7 1 6 4 5M", ML_A_DUO, DR_ROCK, BS_SYNCO, HM_PAD | HM_ARP, 1},
                   {8, "6 7 1 1 6 7 5M 5M", ML_C, DR_MARCH, BS_WHOLE, HM_PAD, 1},
                   {8, "4 7 3 6 2 5M 1 1", ML_B_DUO, DR_DRIVE, BS_EIGHTS, HM_PAD | HM_STABS | HM_ARP, 1},
                   {8, "1 6 3 7", ML_NONE, DR_DRIVE, BS_OCTAVES, HM_POWER | HM_PAD, 1},
                   {8, "1 6 3 7 1 6 4 5M", ML_A_HIGH, DR_ROCK, BS_SYNCO, HM_PAD | HM_ARP, 1},
               },
               {"x-----x-x---x---x-----x-x-x-x---", "x-x-x-----x-x---x-x-x-----x-----", "x-------x---x---x---------------"},
               505, 0});
  // Stage 6: B harmonic minor, 166.7 BPM, a sixteen-bar intro building up, guitar and strings.
  s.push_back({5, 71, Harmonic, DISTORTION, STRINGS, SYNTH_BASS2, STRINGS, SAW, DISTORTION, 0, 4,
               {
                   {4, "1 1 6 6", ML_NONE, DR_NONE, BS_WHOLE, HM_PAD, 0},
                   {4, "1 1 6 5M", ML_C, DR_SPARSE, BS_WHOLE, HM_PAD | HM_ARP, 0},
                   {4, "1 1 6 5M", ML_C, DR_HALF, BS_EIGHTS, HM_PAD | HM_ARP, 1},
                   {4, "4 4 5M 5M", ML_NONE, DR_DOUBLE, BS_GALLOP, HM_POWER, 1},
                   {8, "1 6 4 5M 1 6 7 5M", ML_A, DR_DRIVE, BS_GALLOP, HM_POWER | HM_PAD, 1},
                   {8, "6 4 1 5M 6 4 2 5M", ML_B, DR_DOUBLE, BS_EIGHTS, HM_PAD | HM_ARP, 1},
                   {8, "1 6 4 5M 1 6 7 5M", ML_A_DUO, DR_DRIVE, BS_GALLOP, HM_POWER | HM_PAD, 1},
                   {8, "4 5M 3 6 2 5M 1 1", ML_C, DR_HALF, BS_SYNCO, HM_PAD | HM_ARP, 1},
                   {8, "6 4 1 5M 6 4 2 5M", ML_B_DUO, DR_DOUBLE, BS_GALLOP, HM_PAD | HM_POWER, 1},
                   {8, "1 6 4 5M 1 6 7 5M", ML_A_HIGH, DR_DRIVE, BS_GALLOP, HM_POWER | HM_PAD | HM_ARP, 1},
               },
               {"x-x-x-x-x-x-x---x-x-x-x-x-------", "x---x---x-x-x-x-x---x---x-------", "x---------------x-------x-------"},
               606, 0});
  // Boss: D phrygian, 142.5 BPM after a one-beat snare pickup; relentless.
  s.push_back({6, 74, Phrygian, DISTORTION, SYNTH_BRASS, SYNTH_BASS1, CHOIR, SAW, ORCH_HIT, 1, 0,
               {
                   {8, "1 2 1 2 1 2 7 2", ML_NONE, DR_DOUBLE, BS_GALLOP, HM_POWER, 1},
                   {8, "1 2 1 7 6 2 7 2", ML_A, DR_DOUBLE, BS_GALLOP, HM_POWER | HM_PAD, 1},
                   {8, "4 3 2 1 4 3 2 2", ML_B, DR_DRIVE, BS_EIGHTS, HM_PAD | HM_ARP, 1},
                   {8, "1 2 1 7 6 2 7 2", ML_A_DUO, DR_DOUBLE, BS_GALLOP, HM_POWER | HM_PAD, 1},
                   {8, "6 6 2 2 4 4 2 2", ML_C, DR_HALF, BS_SYNCO, HM_PAD | HM_STABS, 1},
                   {8, "4 3 2 1 4 3 2 2", ML_B_DUO, DR_DOUBLE, BS_GALLOP, HM_POWER | HM_ARP, 1},
               },
               {"x-xx-x-xx-x-x---x-xx-x-x-x-xx---", "x---x---x-x-x---x---x---x---x---", "x-------x-------x---x---x-------"},
               707, 0});
  // Last boss, second part: E harmonic minor, 143.4 BPM, four bars of organ and choir, then the storm.
  s.push_back({7, 76, Harmonic, SAW, CHURCH, SYNTH_BASS2, CHOIR, CHURCH, DISTORTION, 0, 1,
               {
                   {4, "1 6 4 5M", ML_NONE, DR_NONE, BS_WHOLE, HM_PAD | HM_ARP, 1},
                   {8, "1 6 4 5M 1 6 2 5M", ML_A, DR_DOUBLE, BS_GALLOP, HM_POWER | HM_PAD, 1},
                   {8, "4 5M 1 6 4 5M 6 5M", ML_B, DR_DRIVE, BS_EIGHTS, HM_PAD | HM_ARP, 1},
                   {8, "1 6 4 5M 1 6 2 5M", ML_A_DUO, DR_DOUBLE, BS_GALLOP, HM_POWER | HM_PAD | HM_ARP, 1},
                   {8, "6 6 4 4 2 2 5M 5M", ML_C, DR_MARCH, BS_WHOLE, HM_PAD | HM_ARP, 1},
                   {8, "4 5M 1 6 4 5M 6 5M", ML_B_DUO, DR_DOUBLE, BS_GALLOP, HM_POWER | HM_PAD, 1},
                   {8, "1 6 4 5M 1 6 2 5M", ML_A_HIGH, DR_DOUBLE, BS_GALLOP, HM_POWER | HM_PAD, 1},
               },
               {"x-x-xx-xx-x-x---x-x-xx-xx-x-x---", "x-----x-x-----x-x-----x-x-x-x---", "x---x---x---x---x---x---x-------"},
               808, 0});
  // Ending: G major, 133 BPM, strings and horn, warm.
  s.push_back({10, 79, Major, HORN, FLUTE, FINGER_BASS, STRINGS, VIBES, BRASS, 0, 2,
               {
                   {4, "1 5 6 4", ML_NONE, DR_NONE, BS_WHOLE, HM_PAD | HM_ARP, 0},
                   {4, "1 5 6 4", ML_C, DR_SPARSE, BS_WHOLE, HM_PAD | HM_ARP, 1},
                   {8, "1 5 6 4 1 5 4 5", ML_A, DR_ROCK, BS_EIGHTS, HM_PAD | HM_ARP, 1},
                   {8, "6 3 4 1 6 3 2 5", ML_B, DR_ROCK, BS_SYNCO, HM_PAD | HM_STABS, 1},
                   {8, "1 5 6 4 1 5 4 5", ML_A_DUO, DR_ROCK, BS_EIGHTS, HM_PAD | HM_ARP, 1},
                   {8, "4 5 3 6 2 5 1 1", ML_C, DR_HALF, BS_WHOLE, HM_PAD | HM_ARP, 1},
                   {8, "6 3 4 1 6 3 2 5", ML_B_DUO, DR_ROCK, BS_SYNCO, HM_PAD | HM_ARP, 1},
                   {8, "1 5 6 4 1 5 4 5", ML_A_HIGH, DR_ROCK, BS_EIGHTS, HM_PAD | HM_ARP, 1},
               },
               {"x---x-x-x-----x-x---x-x-x-------", "x-x-x---x-x-x---x-x-x---x-------", "x-------x-------x---x---x-------"},
               1010, 0});
  // Name entry: F major, 108.2 BPM, electric piano and vibraphone, relaxed.
  s.push_back({11, 77, Major, EPIANO, VIBES, FINGER_BASS, WARM_PAD, CELESTA, EPIANO, 0, 2,
               {
                   {4, "1 6 2 5", ML_NONE, DR_NONE, BS_WHOLE, HM_PAD | HM_ARP, 0},
                   {4, "1 6 2 5", ML_NONE, DR_SPARSE, BS_SYNCO, HM_PAD | HM_ARP, 1},
                   {8, "1 6 2 5 3 6 2 5", ML_A, DR_HALF, BS_SYNCO, HM_PAD | HM_ARP, 1},
                   {8, "4 5 3 6 4 5 1 1", ML_B, DR_HALF, BS_SYNCO, HM_PAD | HM_STABS, 1},
                   {8, "1 6 2 5 3 6 2 5", ML_A_DUO, DR_HALF, BS_SYNCO, HM_PAD | HM_ARP, 1},
                   {8, "4 5 3 6 4 5 2 5", ML_C, DR_SPARSE, BS_WHOLE, HM_PAD | HM_ARP, 1},
               },
               {"x---x-x---x-x---x-x-x---x-------", "x-x---x-x-x---x-x-------x-------", "x-------x-------x-------x-------"},
               1111, 0});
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
  for (int ch = 0; ch < 16; ch++) out->Programs[ch] = 0, out->Volumes[ch] = 100, out->Pans[ch] = 64;
  out->IntroTicks = 0;
}

// Stage clear: a C major fanfare, 140 BPM, about six seconds.
void ClearJingle(SongNotes* out) {
  ClearSong(out);
  out->Programs[CH_LEAD] = TRUMPET;
  out->Programs[CH_LEAD2] = SQUARE;
  out->Programs[CH_PAD] = BRASS;
  out->Programs[CH_BASS] = SYNTH_BASS1;
  out->Volumes[CH_LEAD2] = 70;
  const int run[][3] = {{0, 2, 67}, {2, 2, 72}, {4, 2, 76}, {6, 2, 79}, {8, 6, 84}, {14, 2, 81},
                        {16, 2, 83}, {18, 2, 84}, {20, 2, 86}, {22, 2, 83}, {24, 16, 84}};
  for (const auto& n : run) {
    Add(out, n[0], n[1], CH_LEAD, n[2], 105);
    Add(out, n[0], n[1], CH_LEAD2, n[2] - 12, 80);
  }
  const int chords[][4] = {{0, 8, 60, 0}, {8, 8, 65, 1}, {16, 8, 67, 2}, {24, 16, 60, 0}};
  for (const auto& c : chords) {
    int third = c[3] == 1 ? 4 : 4;
    for (int k : {c[2], c[2] + third, c[2] + 7}) Add(out, c[0], c[1], CH_PAD, k, 90);
    Add(out, c[0], c[1], CH_BASS, c[2] - 24, 105);
  }
  for (int t = 0; t < 24; t += 2) Add(out, t, 1, CH_DRUMS, 38, 60 + t * 2);
  Add(out, 24, 4, CH_DRUMS, 49, 120);
  Add(out, 24, 4, CH_DRUMS, 36, 120);
  Add(out, 24, 4, CH_DRUMS, 57, 110);
  out->TotalTicks = 40;
}

// Game over: a falling A minor line, 90 BPM, about seven seconds.
void GameOverJingle(SongNotes* out) {
  ClearSong(out);
  out->Programs[CH_LEAD] = SYNTH_STRINGS;
  out->Programs[CH_PAD] = CHOIR;
  out->Programs[CH_BASS] = FINGER_BASS;
  out->Programs[CH_ARP] = CELESTA;
  const int line[][3] = {{0, 4, 76}, {4, 4, 72}, {8, 4, 69}, {12, 4, 68}, {16, 12, 69}};
  for (const auto& n : line) Add(out, n[0], n[1], CH_LEAD, n[2], 100);
  for (int k : {57, 60, 64}) Add(out, 0, 8, CH_PAD, k, 80);
  for (int k : {53, 57, 60}) Add(out, 8, 8, CH_PAD, k, 80);
  for (int k : {56, 59, 64}) Add(out, 12, 4, CH_PAD, k, 80);
  for (int k : {57, 60, 64}) Add(out, 16, 12, CH_PAD, k, 80);
  const int bass[][3] = {{0, 8, 45}, {8, 4, 41}, {12, 4, 40}, {16, 12, 33}};
  for (const auto& b : bass) Add(out, b[0], b[1], CH_BASS, b[2], 100);
  for (int i = 0; i < 4; i++) Add(out, 16 + i, 1, CH_ARP, 81 + (i % 2 ? -3 : 0) - i * 2, 60);
  Add(out, 16, 8, CH_DRUMS, 52, 90);
  Add(out, 16, 8, CH_DRUMS, 35, 110);
  out->TotalTicks = 28;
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
    *bpm = 90;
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
