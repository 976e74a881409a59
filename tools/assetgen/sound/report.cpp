// assetgen_sound_report RUN_DIR [SEAM_DIR]
// Plays every track and effect of the game's table through the game's own
// sound layer (nothing reaches a device) and prints per file: length, loop
// start, loudness (integrated and loudest 400 ms, LUFS), peak and RMS
// level, DC offset, first and last sample, clipped samples; for looping
// tracks also how the end joins the loop start. Then, per pair of tracks,
// how alike they are: shared chord rows, pitch-class profile, spectrum.
// From the note data: the tune's strong beats on the chord, parallel
// octaves of tune and bass, the bass's leaps and register; from the audio
// the energy below 100 Hz and the loudness of the first six seconds.
// With SEAM_DIR, writes the ten seconds around each loop point. With --wav
// FILE, prints the level figures of one recorded mix. With --mix MUSIC
// EFFECTS NAME:FROM-TO..., compares the two stems of one recorded game
// (play_mix.sh makes them) over each stretch, in seconds.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/sound_table.h"
#include "loudness.h"
#include "mix_figures.h"
#include "music.h"
#include "platform/platform_hooks.h"
#include "similarity.h"
#include "tune_figures.h"
#include "platform/platform.h"

// Writes v low byte first, the order RIFF fields use, whatever the host's own order: 44100 in 4
// bytes becomes 44 AC 00 00.
static void Put(FILE* f, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) fputc((int)((v >> (8 * i)) & 0xff), f);
}

// Returns silently when the file can't be opened, so a missing seam file neither stops the report
// nor counts as a problem.
static void WriteStereoWav(const std::string& path, const int16_t* pcm, int frames) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return;
  uint32_t data = (uint32_t)frames * 4;
  fwrite("RIFF", 1, 4, f);
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data header make the 36.
  Put(f, 36 + data, 4);
  fwrite("WAVEfmt ", 1, 8, f);
  // A 16-byte PCM format block: tag 1, two channels, 44100 Hz, 176400 bytes a second, 4 bytes a
  // frame, 16 bits a sample.
  Put(f, 16, 4);
  Put(f, 1, 2);
  Put(f, 2, 2);
  Put(f, 44100, 4);
  Put(f, 44100 * 4, 4);
  Put(f, 4, 2);
  Put(f, 16, 2);
  fwrite("data", 1, 4, f);
  Put(f, data, 4);
  fwrite(pcm, 4, (size_t)frames, f);
  fclose(f);
}


struct Level {
  int Peak = 0;
  int Clipped = 0;
};

// from and to index single samples of the interleaved stereo, not frames, and to is exclusive;
// callers pass frames * 2. A frame at full scale in both channels therefore counts as two clipped
// samples.
static Level Measure(const std::vector<int16_t>& pcm, size_t from, size_t to) {
  Level l;
  for (size_t i = from; i < to; i++) {
    // Widened to int before abs, because -32768 has no positive counterpart in 16 bits.
    int v = std::abs((int)pcm[i]);
    if (v > l.Peak) l.Peak = v;
    if (v >= 32767) l.Clipped++;
  }
  return l;
}

// The level columns both tables share; pcm is what the mixer gave.
static std::string Levels(const std::vector<int16_t>& pcm, size_t frames, LoudnessFigures* figures) {
  std::vector<float> f(frames * 2);
  for (size_t i = 0; i < frames * 2; i++) f[i] = pcm[i] / 32768.0f;
  LoudnessFigures l = MeasureLoudness(f.data(), (int64_t)frames, 2, 44100);
  if (figures) *figures = l;
  char text[160];
  // The order and widths here belong to LevelHeader; change both together. The last two columns
  // take the louder channel of the first and of the last frame.
  snprintf(text, sizeof(text), "%7.1f %7.1f %7.2f %7.1f %8.5f %6d %6d", l.Integrated, l.MomentaryMax, l.PeakDb,
           l.RmsDb, l.Dc, std::max(std::abs((int)pcm[0]), std::abs((int)pcm[1])),
           frames ? std::max(std::abs((int)pcm[frames * 2 - 2]), std::abs((int)pcm[frames * 2 - 1])) : 0);
  return text;
}

static const char* LevelHeader = "   LUFS  M max  peak dB  RMS dB       DC  first   last";

// m is square and indexed like names, which must not be empty. format prints one double and should
// fill seven characters, as the headings do.
static void PrintMatrix(const char* title, const std::vector<std::string>& names,
                        const std::vector<std::vector<double>>& m, const char* format) {
  printf("\n%s\n%-10s", title, "");
  for (const std::string& n : names) printf(" %6.6s", n.c_str());
  printf("\n");
  for (size_t a = 0; a < names.size(); a++) {
    printf("%-10.10s", names[a].c_str());
    for (size_t b = 0; b < names.size(); b++) {
      if (b == a) printf(" %6s", "-");
      else printf(format, m[a][b]);
    }
    printf("\n");
  }
  double best = -1e9;
  size_t ba = 0, bb = 0;
  // Searching above the diagonal is enough, since each measure gives the same value both ways
  // round. A tie keeps the earlier pair.
  for (size_t a = 0; a < names.size(); a++)
    for (size_t b = a + 1; b < names.size(); b++)
      if (m[a][b] > best) best = m[a][b], ba = a, bb = b;
  printf("closest pair: %s and %s\n", names[ba].c_str(), names[bb].c_str());
}

// A recorded mix (e.g. the runner's --audio-out) as the mixer plays it.
static bool ReadMix(const char* path, std::vector<int16_t>* pcm) {
  int h = LoadSoundMem(path, 1, -1);
  if (h <= 0) return false;
  SoundInfo info;
  GetSoundInfo(h, &info);
  pcm->assign((size_t)info.Frames * 2, 0);
  PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
  RenderSoundMem(h, pcm->data(), (int)info.Frames);
  StopSoundMem(h);
  return true;
}

static int MixReport(int argc, char** argv) {
  std::vector<int16_t> music, effects;
  if (!ReadMix(argv[2], &music) || !ReadMix(argv[3], &effects)) {
    fprintf(stderr, "cannot read %s or %s\n", argv[2], argv[3]);
    return 1;
  }
  const size_t frames = std::min(music.size(), effects.size()) / 2;
  printf("Play mix (stems of one game): LUFS integrated; masked: %% of 93 ms windows where the effects'\n"
         "1-2 kHz band is 6 dB or more over the music's\n\n%-12s %9s %8s %8s %8s %7s\n", "stretch", "seconds",
         "music", "effects", "fx-mus", "masked");
  for (int i = 4; i < argc; i++) {
    char name[64];
    double from = 0, to = 0;
    if (sscanf(argv[i], "%63[^:]:%lf-%lf", name, &from, &to) != 3) continue;
    size_t a = std::min((size_t)(from * 44100), frames), b = std::min((size_t)(to * 44100), frames);
    if (b <= a + 4096) continue;
    MixFigures m = MeasureMix(music.data(), effects.data(), a, b);
    printf("%-12s %4.0f-%-4.0f %8.1f %8.1f %8.1f %6.0f%%\n", name, from, to, m.MusicLufs, m.EffectsLufs,
           m.EffectsLufs - m.MusicLufs, m.Masked);
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: assetgen_sound_report RUN_DIR [SEAM_DIR] | --wav FILE | --mix MUSIC EFFECTS NAME:FROM-TO...\n");
    return 2;
  }
  HoldSoundOutput(1);
  if (std::string(argv[1]) == "--mix" && argc > 4) return MixReport(argc, argv);
  if (std::string(argv[1]) == "--wav" && argc > 2) {  // one recorded mix, e.g. the runner's --audio-out
    std::vector<int16_t> pcm;
    if (!ReadMix(argv[2], &pcm)) return 1;
    const size_t frames = pcm.size() / 2;
    printf("%-14s %8s %s\n%-14.14s %8.3f %s\n", "file", "length s", LevelHeader, argv[2], frames / 44100.0,
           Levels(pcm, frames, nullptr).c_str());
    return 0;
  }
  const std::string run = argv[1];
  const std::string seams = argc > 2 ? argv[2] : "";
  int problems = 0;
  const int after = 5 * 44100;
  std::vector<std::string> names;
  std::vector<TrackProfile> profiles;
  std::vector<double> intros, sides;

  printf("Levels as the game's mixer plays the files at full volume. LUFS: integrated (gated) loudness;\n"
         "M max: loudest 400 ms; DC: mean sample (full scale 1); first, last: largest |sample| of the first and\n"
         "last frame.\n\n");
  printf("%-14s %8s %8s %s %4s %s\n", "music", "length s", "loop s", LevelHeader, "clip", "seam");
  SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMPRESS);
  for (int t = 0; t < MusicFileCount; t++) {
    const MusicSlotEntry& e = MusicSlotTable[t];
    int h = LoadSoundMem((run + "/" + e.Path).c_str(), 1, -1);
    if (h <= 0) {
      printf("%-14s missing or broken\n", e.Path + 9);
      problems++;
      continue;
    }
    if (e.LoopStartMs >= 0 && SetLoopPosSoundMem(e.LoopStartMs, h) < 0) problems++;
    SoundInfo info;
    GetSoundInfo(h, &info);
    const int frames = (int)info.Frames;
    bool loop = e.LoopStartMs >= 0;
    std::vector<int16_t> pcm((size_t)(frames + after) * 2);
    PlaySoundMem(h, loop ? DX_PLAYTYPE_LOOP : DX_PLAYTYPE_BACK, TRUE);
    RenderSoundMem(h, pcm.data(), frames + after);
    Level level = Measure(pcm, 0, (size_t)frames * 2);
    if (level.Clipped) problems++;
    char seam[160] = "plays once";
    if (loop) {
      const size_t L = (size_t)info.LoopFrame, E = (size_t)frames;
      int mismatches = 0;
      for (size_t k = 0; k < (size_t)after * 2; k++) mismatches += pcm[E * 2 + k] != pcm[L * 2 + k];
      // The step across the seam against the steps just before and after it.
      int seamStep = 0, nearStep = 0, firstStep = 0;
      for (int ch = 0; ch < 2; ch++) {
        if (L > 0) firstStep = std::max(firstStep, std::abs(pcm[L * 2 + ch] - pcm[(L - 1) * 2 + ch]));
        seamStep = std::max(seamStep, std::abs(pcm[E * 2 + ch] - pcm[(E - 1) * 2 + ch]));
        for (size_t i = E - 2048; i < E + 2048; i++)
          if (i != E) nearStep = std::max(nearStep, std::abs(pcm[i * 2 + ch] - pcm[(i - 1) * 2 + ch]));
      }
      if (mismatches) problems++;
      snprintf(seam, sizeof(seam), "%s; step %d (near %d), first play %d", mismatches ? "NOT the loop start" : "exact",
               seamStep, nearStep, firstStep);
      if (!seams.empty()) {
        std::string name = seams + "/seam_" + std::string(e.Path + 9);
        name.replace(name.size() - 4, 4, ".wav");
        WriteStereoWav(name, pcm.data() + (E - (size_t)after) * 2, after * 2);
      }
    }
    std::string levels = Levels(pcm, (size_t)frames, nullptr);
    printf("%-14s %8.3f %8s %s %4d %s\n", e.Path + 9, frames / 44100.0,
           loop ? std::to_string(info.LoopFrame / 44100.0).substr(0, 7).c_str() : "-", levels.c_str(), level.Clipped,
           seam);
    std::string name = e.Path + 9;
    names.push_back(name.substr(0, name.size() - 4));
    profiles.push_back(ProfileTrack(pcm.data(), (size_t)frames, 44100));
    LoudnessFigures intro;
    Levels(pcm, std::min<size_t>((size_t)frames, 6 * 44100), &intro);
    intros.push_back(intro.Integrated);
    double lr = 0, ll = 0, rr = 0;  // how alike the two channels are: 1 mono, 0 unrelated
    for (size_t i = 0; i < (size_t)frames; i++) {
      double l = pcm[i * 2], r = pcm[i * 2 + 1];
      lr += l * r, ll += l * l, rr += r * r;
    }
    sides.push_back(ll > 0 && rr > 0 ? lr / std::sqrt(ll * rr) : 0);
    StopSoundMem(h);
  }

  printf("\n%-14s %8s %s %4s\n", "effect", "length s", LevelHeader, "clip");
  std::string streams;
  SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMNOPRESS);
  for (int i = 0; i < EffectFileCount; i++) {
    if (!EffectFileTable[i]) continue;
    int h = LoadSoundMem((run + "/" + EffectFileTable[i]).c_str(), 1, -1);
    if (h <= 0) {
      printf("%-14s missing or broken\n", EffectFileTable[i] + 11);
      problems++;
      continue;
    }
    SoundInfo info;
    GetSoundInfo(h, &info);
    std::vector<int16_t> pcm((size_t)info.Frames * 2);
    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    RenderSoundMem(h, pcm.data(), (int)info.Frames);
    Level level = Measure(pcm, 0, pcm.size());
    if (level.Clipped) problems++;
    LoudnessFigures l;
    std::string levels = Levels(pcm, (size_t)info.Frames, &l);
    printf("%-14s %8.3f %s %4d\n", EffectFileTable[i] + 11, info.Frames / 44100.0, levels.c_str(), level.Clipped);
    // Every effect starts and ends at zero and carries no DC.
    if (pcm[0] || pcm[1] || pcm[pcm.size() - 1] || pcm[pcm.size() - 2] || std::fabs(l.Dc) > 0.002) problems++;
    // The sounds a busy screen repeats: ten seconds of them, one every
    // few frames, as loud as they add up (the music's files sit at -15).
    const int every = i == 15 ? 3 : i == 0 ? 4 : 0;
    if (every) {
      std::vector<int> sum((size_t)10 * 44100 * 2, 0);
      for (size_t at = 0; at + pcm.size() / 2 <= sum.size() / 2; at += (size_t)every * 735)
        for (size_t k = 0; k < pcm.size(); k++) sum[at * 2 + k] += pcm[k];
      std::vector<int16_t> stream(sum.size());
      for (size_t k = 0; k < sum.size(); k++) stream[k] = (int16_t)std::max(-32768, std::min(32767, sum[k]));
      LoudnessFigures st;
      Levels(stream, stream.size() / 2, &st);
      streams += std::string(EffectFileTable[i] + 11) + " every " + std::to_string(every) + " frames: " +
                 std::to_string(st.Integrated).substr(0, 5) + " LUFS; ";
    }
  }
  if (!streams.empty()) printf("streams: %s\n", streams.c_str());

  if (names.size() == (size_t)MusicFileCount) {
    const size_t n = names.size();
    std::vector<std::vector<double>> rows(n, std::vector<double>(n)), pitch = rows, spectrum = rows;
    for (size_t a = 0; a < n; a++)
      for (size_t b = 0; b < n; b++) {
        rows[a][b] = SharedChordRows(SongChordRows((int)a), SongChordRows((int)b));
        pitch[a][b] = PitchSimilarity(profiles[a], profiles[b]);
        spectrum[a][b] = SpectrumSimilarity(profiles[a], profiles[b]);
      }
    PrintMatrix("Chord rows shared (four-bar rows of the song plans, % of the smaller set; jingles have none)", names, rows,
                " %6.0f");
    PrintMatrix("Pitch-class profile (cosine of the 12 pitch-class energies of the audio, 1 = same)", names, pitch,
                " %6.3f");
    PrintMatrix("Spectrum (correlation of the third-octave band levels 40 Hz-10 kHz, tilt removed, 1 = same)", names, spectrum, " %6.3f");
    double sum = 0;
    for (size_t a = 0; a < n; a++)
      for (size_t b = a + 1; b < n; b++) sum += spectrum[a][b];
    printf("mean spectrum correlation of the %zu tracks: %.3f\n", n, sum / (double)(n * (n - 1) / 2));

    printf("\nTune and bass. chord: %% of the tune's strong beats on the bar's triad; par8: %% of bass moves the\n"
           "tune shadows in octaves; leap: %% of bass moves of a 7th or more (octaves aside); <100: %% of the\n"
           "energy below 100 Hz; intro: LUFS of the first 6 s; L/R: correlation of the two channels\n\n"
           "%-10s %6s %6s %6s %7s %7s %7s %9s %6s %6s %5s\n",
           "track", "chord", "par8", "leap", "bass md", "lowest", "highest", "tune", "<100", "intro", "L/R");
    for (size_t t = 0; t < n; t++) {
      SongNotes song;
      float bpm = 0;
      const SongPlan* plan = FindSongPlan((int)t);
      if (plan) ComposeSong(*plan, &song);
      else if (!ComposeJingle((int)t, &song, &bpm)) continue;
      TuneFigures f = MeasureTune(song);
      char chord[16] = "-", par[16] = "-";
      if (f.ChordTones >= 0) snprintf(chord, sizeof(chord), "%.0f", f.ChordTones), snprintf(par, sizeof(par), "%.0f", f.ParallelOctaves);
      printf("%-10.10s %6s %6s %6.0f %7s %7s %7s %4s-%-4s %6.1f %6.1f %5.2f\n", names[t].c_str(), chord, par, f.BassLeaps,
             NoteName(f.BassMedian).c_str(), NoteName(f.BassLowest).c_str(), NoteName(f.BassHighest).c_str(),
             NoteName(f.TuneLowest).c_str(), NoteName(f.TuneHighest).c_str(), profiles[t].Below100, intros[t], sides[t]);
      if (intros[t] < -24) problems++;
    }
  }
  printf("\n%d problem(s)\n", problems);
  return problems ? 1 : 0;
}
