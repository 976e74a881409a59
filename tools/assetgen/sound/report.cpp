// assetgen_sound_report RUN_DIR [SEAM_DIR]
// Plays every track and effect of the game's table through the game's own
// sound layer (nothing reaches a device) and prints length, loop start, peak
// level and clipped samples; for looping tracks also how the end joins the
// loop start. With SEAM_DIR, writes the ten seconds around each loop point.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/sound_table.h"
#include "platform/platform.h"

static void Put(FILE* f, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) fputc((int)((v >> (8 * i)) & 0xff), f);
}

static void WriteStereoWav(const std::string& path, const int16_t* pcm, int frames) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return;
  uint32_t data = (uint32_t)frames * 4;
  fwrite("RIFF", 1, 4, f);
  Put(f, 36 + data, 4);
  fwrite("WAVEfmt ", 1, 8, f);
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

static double Db(int peak) { return peak > 0 ? 20.0 * std::log10(peak / 32768.0) : -999.0; }

struct Level {
  int Peak = 0;
  int Clipped = 0;
};

static Level Measure(const std::vector<int16_t>& pcm, size_t from, size_t to) {
  Level l;
  for (size_t i = from; i < to; i++) {
    int v = std::abs((int)pcm[i]);
    if (v > l.Peak) l.Peak = v;
    if (v >= 32767) l.Clipped++;
  }
  return l;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: assetgen_sound_report RUN_DIR [SEAM_DIR]\n");
    return 2;
  }
  const std::string run = argv[1];
  const std::string seams = argc > 2 ? argv[2] : "";
  HoldSoundOutput(1);
  int problems = 0;
  const int after = 5 * 44100;

  printf("%-22s %9s %11s %9s %8s %s\n", "music", "length s", "loop s", "peak dB", "clipped", "seam");
  SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMPRESS);
  for (int t = 0; t < MusicFileCount; t++) {
    const MusicSlotEntry& e = MusicSlotTable[t];
    int h = LoadSoundMem((run + "/" + e.Path).c_str(), 1, -1);
    if (h <= 0) {
      printf("%-22s missing or broken\n", e.Path + 9);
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
      snprintf(seam, sizeof(seam), "%s; step at seam %d (largest within 2048 frames %d), into the loop on first play %d",
               mismatches ? "NOT the loop start" : "exact", seamStep, nearStep, firstStep);
      if (!seams.empty()) {
        std::string name = seams + "/seam_" + std::string(e.Path + 9);
        name.replace(name.size() - 4, 4, ".wav");
        WriteStereoWav(name, pcm.data() + (E - (size_t)after) * 2, after * 2);
      }
    }
    printf("%-22s %9.3f %11s %9.2f %8d %s\n", e.Path + 9, frames / 44100.0,
           loop ? std::to_string(info.LoopFrame / 44100.0).substr(0, 8).c_str() : "-", Db(level.Peak), level.Clipped,
           seam);
    StopSoundMem(h);
  }

  printf("\n%-22s %9s %9s %8s\n", "effect", "length s", "peak dB", "clipped");
  SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMNOPRESS);
  for (int i = 0; i < EffectFileCount; i++) {
    if (!EffectFileTable[i]) continue;
    int h = LoadSoundMem((run + "/" + EffectFileTable[i]).c_str(), 1, -1);
    if (h <= 0) {
      printf("%-22s missing or broken\n", EffectFileTable[i] + 11);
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
    printf("%-22s %9.3f %9.2f %8d\n", EffectFileTable[i] + 11, info.Frames / 44100.0, Db(level.Peak), level.Clipped);
  }
  printf("\n%d problem(s)\n", problems);
  return problems ? 1 : 0;
}
