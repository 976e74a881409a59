// A WAV sound effect from arbitrary bytes through the game's sound loader
// and mixer.
#include "fuzz_sound.h"

namespace {
// Builds a plain PCM WAV for a seed. The RIFF size leaves out its own 8-byte chunk head, hence 36
// plus the data: Wav(1, 8000, 16, 64) has 2-byte blocks, 128 data bytes and a RIFF size of 164.
std::string Wav(int channels, int rate, int bits, int frames) {
  const int block = channels * bits / 8;
  std::string s = "RIFF" + FuzzWords({36 + frames * block}) + "WAVEfmt " + FuzzWords({16});
  // The explicit length keeps the zero byte, which would otherwise end the literal.
  s += std::string("\x01\x00", 2) + std::string(1, static_cast<char>(channels)) + std::string(1, '\0');
  s += FuzzWords({rate, rate * block});
  s += std::string(1, static_cast<char>(block)) + std::string(1, '\0') + std::string(1, static_cast<char>(bits)) +
       std::string(1, '\0');
  s += "data" + FuzzWords({frames * block});
  for (int i = 0; i < frames * block; ++i) s.push_back(static_cast<char>(i * 37));
  return s;
}
}  // namespace

KORVANE_FUZZ_INITIALIZE((std::vector<std::string>{Wav(1, 8000, 16, 64), Wav(2, 44100, 8, 32), Wav(2, 22050, 16, 16)}))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInRunDir inRunDir;
  FuzzLoadAndPlaySound(data, size);
  return 0;
}
