#include "shell/state_hash.h"

#include <cstring>

#include "frontend/pause.h"
#include "frontend/sound.h"
#include "records/input.h"
#include "records/replay_record.h"
#include "records/save_files.h"
#include "shell/game_state.h"

#define BLOCK(x) {#x, &(x), sizeof(x)}

namespace {
const StateBlock kBlocks[] = {
    BLOCK(GameScene), BLOCK(MenuPage), BLOCK(StageNumber), BLOCK(InputFrame), BLOCK(StageFrame),
    BLOCK(ReplayPlayback), BLOCK(StageSelectGame), BLOCK(StageClearActive), BLOCK(Paused),
    BLOCK(GameOver), BLOCK(PlayerHitCount), BLOCK(NoMissFlag), BLOCK(RandomSeed),
    BLOCK(UnlockedStages), BLOCK(GameOverTimer),
    BLOCK(InputState), BLOCK(Replay), BLOCK(ScoreFile), BLOCK(ConfigFile),
    BLOCK(PauseState), BLOCK(SoundRequest), BLOCK(MusicVolume), BLOCK(EffectVolume), BLOCK(CurrentTrack),
};
}  // namespace

int GetStateBlocks(const StateBlock** blocks) {
  *blocks = kBlocks;
  return static_cast<int>(sizeof kBlocks / sizeof kBlocks[0]);
}

// FNV-1a over 64-bit words, then the tail bytes.
uint64_t HashBytes(uint64_t h, const void* data, size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0x100000001b3ULL;
  }
  for (; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ULL;
  return h;
}

uint64_t HashGameState() {
  uint64_t h = 0xcbf29ce484222325ULL;
  const StateBlock* blocks = nullptr;
  const int n = GetStateBlocks(&blocks);
  for (int i = 0; i < n; ++i) h = HashBytes(h, blocks[i].Data, blocks[i].Size);
  return h;
}
