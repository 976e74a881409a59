// assetgen_sound RUN_DIR: writes every effect (data/sound) and music track
// (data/bgm) of the game's table under RUN_DIR. Two threads share the tracks.
// assetgen_sound --check-notes: checks the written music (check_notes.cpp).
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "frontend/sound_table.h"
#include "gen.h"

// MuseScore's General MIDI set (musescore-general-soundfont) for most
// instruments, FluidR3 (fluid-soundfont-gm) for the tracks that take their
// colour from it and in place of the first if that is missing, the sampled
// kits of avldrums.lv2-soundfont for the rock stages' drums.
static const char* SoundFonts[] = {"/usr/share/sounds/sf3/MuseScore_General.sf3",
                                   "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
static const char* const DrumFonts[] = {"/usr/share/sounds/sf2/Black_Pearl_4_LV2.sf2",
                                        "/usr/share/sounds/sf2/Red_Zeppelin_4_LV2.sf2", nullptr};

int CheckNotes();

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: assetgen_sound RUN_DIR | --check-notes\n");
    return 2;
  }
  if (std::string(argv[1]) == "--check-notes") return CheckNotes() ? 1 : 0;
  const std::string run = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(run + "/data/sound", ec);
  std::filesystem::create_directories(run + "/data/bgm", ec);
  auto start = std::chrono::steady_clock::now();
  if (!MakeEffects(run)) return 1;

  std::atomic<int> next{0};
  std::atomic<int> failed{0};
  const char* soundFont = SoundFonts[0];
  if (!std::filesystem::exists(soundFont)) {
    fprintf(stderr, "assetgen_sound: %s missing, using %s\n", soundFont, SoundFonts[1]);
    soundFont = SoundFonts[1];
  }
  auto worker = [&] {
    MusicSynth* synth = OpenMusicSynth(soundFont, SoundFonts[1], DrumFonts);
    if (!synth) {
      fprintf(stderr, "assetgen_sound: cannot load %s\n", soundFont);
      failed++;
      return;
    }
    for (int slot; (slot = next++) < MusicFileCount;) {
      RenderedTrack track;
      std::string path = run + "/" + MusicSlotTable[slot].Path;
      if (!RenderMusicTrack(synth, slot, &track) || !WriteOggStereo(path, track.Samples, 0.45f)) {
        fprintf(stderr, "assetgen_sound: cannot make %s\n", path.c_str());
        failed++;
      }
    }
    CloseMusicSynth(synth);
  };
  std::thread second(worker);
  worker();
  second.join();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  printf("assetgen_sound: %d effects and %d tracks in %.1f s\n", 18, MusicFileCount, seconds);
  return failed ? 1 : 0;
}
