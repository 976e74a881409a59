#include "shell/state_hash.h"

#include <cstring>

#include "base/game_state.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/background.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "field/hud.h"
#include "field/player.h"
#include "field/player_shots.h"
#include "field/stage_flow.h"
#include "frontend/front_end.h"
#include "frontend/grid_cursor.h"
#include "frontend/pause.h"
#include "frontend/replay_list.h"
#include "frontend/results.h"
#include "frontend/sound.h"
#include "records/input.h"
#include "records/replay_record.h"
#include "records/save_files.h"
#include "stages/stage_script.h"

// The argument must be the object itself: sizeof takes in a whole array, but of a pointer only the
// pointer's own bytes.
#define BLOCK(x) {#x, &(x), sizeof(x)}

namespace {
const StateBlock kBlocks[] = {
    BLOCK(GameScene), BLOCK(MenuPage), BLOCK(StageNumber), BLOCK(InputFrame), BLOCK(StageFrame),
    BLOCK(ReplayPlayback), BLOCK(StageSelectGame), BLOCK(StageClearActive), BLOCK(Paused),
    BLOCK(GameOver), BLOCK(PlayerHitCount), BLOCK(NoMissFlag), BLOCK(RandomSeed),
    BLOCK(UnlockedStages), BLOCK(GameOverTimer),
    BLOCK(InputState), BLOCK(Replay), BLOCK(ScoreFile), BLOCK(ConfigFile),
    BLOCK(PauseState), BLOCK(SoundRequest), BLOCK(MusicVolume), BLOCK(EffectVolume), BLOCK(CurrentTrack),
    BLOCK(PlayerState), BLOCK(PlayerShots), BLOCK(PlayerShotHitBox), BLOCK(ShotControl),
    BLOCK(EnemyBullets), BLOCK(EnemyBulletHitBox), BLOCK(EnemyBulletCursor), BLOCK(EnemyBulletList),
    BLOCK(Effects), BLOCK(EffectCursor), BLOCK(EffectLists), BLOCK(Background),
    BLOCK(Score), BLOCK(HighScore), BLOCK(ShipsInStock), BLOCK(ExtendsGiven), BLOCK(StageSnapshotSaved),
    BLOCK(ShipsAtStage), BLOCK(ScoreAtStage), BLOCK(ExtendsAtStage), BLOCK(Hud), BLOCK(StageClear),
    BLOCK(FrontEnd), BLOCK(Grid), BLOCK(Results), BLOCK(ReplayList),
    BLOCK(Enemies), BLOCK(EnemyHitBox), BLOCK(SpawnRingIndex), BLOCK(SpawnIndexAdvanced),
    BLOCK(FamilyListCount), BLOCK(FamilyList), BLOCK(EnemyShipBox), BLOCK(BossPresent),
    BLOCK(GameFirstStage),
};
}  // namespace

int GetStateBlocks(const StateBlock** blocks) {
  *blocks = kBlocks;
  // The count follows the table, so a new row needs no other change. The caller receives a pointer
  // to static storage and must not free it.
  return static_cast<int>(sizeof kBlocks / sizeof kBlocks[0]);
}

// FNV-1a over 64-bit words, then the tail bytes.
uint64_t HashBytes(uint64_t h, const void* data, size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  size_t i = 0;
  // A block of 20 bytes gives two words, at 0 and 8, and leaves bytes 16 to 19 to the tail loop.
  for (; i + 8 <= size; i += 8) {
    uint64_t w;
    // Copying lets a word start at any address. It is read in the machine's own byte order.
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
