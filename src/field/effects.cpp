#include "field/effects.h"

#include "base/game_constants.h"
#include "base/game_state.h"
#include "base/rumble_requests.h"
#include "base/sound_requests.h"
#include "field/background.h"
#include "platform/platform.h"

EffectRecord Effects[EFFECT_POOL_SIZE];
int EffectCursor = 0;
EffectListsRecord EffectLists;
int EffectGraphs[EFFECT_KINDS][EFFECT_CELLS];

namespace {

struct EffectKindRow {
  const char* Sheet;  // nullptr: no sheet of its own
  int Cells, Columns, Rows, Size;
  int StoredKind;     // the kind written into the slot
  int LastCell, Delay, Layer;
  int Sound;          // an EffectSlot, or -1: none
};

// Kinds 8 and 14..19 have no sheet and are never started.
const EffectKindRow kKinds[EFFECT_KINDS] = {
    {"data/graph/bomb_001.png", 8, 4, 2, 32, 0, 12, 2, 1, -1},
    {"data/graph/bomb_002.png", 16, 4, 4, 64, 1, 16, 2, 1, SOUND_SMALL_BLAST},
    {"data/graph/bomb_003.png", 20, 4, 5, 160, 2, 20, 2, 1, SOUND_MEDIUM_BLAST},
    {"data/graph/bomb_004.png", 28, 4, 7, 224, 3, 26, 2, 1, SOUND_LARGE_BLAST},
    {"data/graph/bomb_005.png", 16, 4, 4, 128, 4, 16, 2, 1, -1},
    {"data/graph/bomb_006.png", 4, 2, 2, 128, 5, 4, 2, 1, SOUND_SHIP_BLAST},
    {"data/graph/bomb_007.png", 4, 2, 2, 384, 6, 4, 2, 1, SOUND_BOSS_BLAST},
    {nullptr, 0, 0, 0, 0, 1, 16, 2, 1, -1},
    {nullptr, 0, 0, 0, 0, 8, 0, 0, 0, -1},
    {"data/graph/ef_smo_001.png", 8, 4, 2, 64, 9, 8, 2, 1, -1},
    {"data/graph/ef_maz_001.png", 2, 2, 1, 24, 10, 2, 1, 2, -1},
    {"data/graph/ef_maz_002.png", 2, 2, 1, 32, 11, 2, 1, 2, -1},
    {"data/graph/ef_maz_003.png", 2, 2, 1, 40, 12, 2, 1, 2, -1},
    {"data/graph/ef_maz_004.png", 2, 2, 1, 32, 13, 2, 1, 2, -1},
    {nullptr, 0, 0, 0, 0, 14, 0, 0, 0, -1},
    {nullptr, 0, 0, 0, 0, 15, 0, 0, 0, -1},
    {nullptr, 0, 0, 0, 0, 16, 0, 0, 0, -1},
    {nullptr, 0, 0, 0, 0, 17, 0, 0, 0, -1},
    {nullptr, 0, 0, 0, 0, 18, 0, 0, 0, -1},
    {nullptr, 0, 0, 0, 0, 19, 0, 0, 0, -1},
    {"data/graph/ef_hit_001.png", 6, 6, 1, 36, 20, 6, 1, 3, SOUND_HIT},
    {"data/graph/ef_stage_001.png", 30, 1, 30, 0, 21, 30, 3, 3, -1},
    {"data/graph/ef_stage_002.png", 30, 1, 30, 0, 22, 30, 3, 3, -1},
    {"data/graph/ef_stage_003.png", 30, 1, 30, 0, 23, 30, 3, 3, -1},
    {"data/graph/ef_stage_004.png", 30, 1, 30, 0, 24, 30, 3, 3, -1},
    {"data/graph/ef_stage_005.png", 30, 1, 30, 0, 25, 30, 3, 3, -1},
    {"data/graph/ef_stage_006.png", 30, 1, 30, 0, 26, 30, 3, 3, -1},
    {"data/graph/ed_comp.png", 52, 1, 52, 0, 27, 52, 3, 3, -1},
};

void LoadEffectSheets() {
  for (int k = 0; k < EFFECT_KINDS; ++k) {
    const EffectKindRow& row = kKinds[k];
    if (row.Sheet == nullptr) continue;
    int w = row.Size, h = row.Size;
    // Captions are not square, so the Size of 0 in their rows is replaced by a width and height
    // here.
    if (k >= 21 && k <= 26) w = 84, h = 12;  // stage captions
    if (k == 27) w = 216, h = 12;            // ending caption
    LoadDivGraph(row.Sheet, row.Cells, row.Columns, row.Rows, w, h, EffectGraphs[k]);
    // Explosions, smoke and sparks come back all game long: they are
    // decoded once, in the background from the start, and kept, since
    // decoding one at its first draw or again after a quiet spell would cost
    // that frame several milliseconds. The boss's last blast, a large
    // sheet that shows only as a boss dies, waits for the boss
    // (WantBossBlast).
    if (k < 21 && k != EFFECT_BOSS_BLAST) {
      KeepGraphDecoded(EffectGraphs[k][0]);
      PrefetchGraph(EffectGraphs[k][0]);
    }
  }
}

void FreeSlot(EffectRecord& e) {
  e.X = NOWHERE;
  e.Y = 0;
  e.Y100 = 0;
  e.Layer = 0;
}

}  // namespace

void ClearEffects() {
  EffectCursor = 0;
  EffectLists = EffectListsRecord{};
  for (EffectRecord& e : Effects) {
    e = EffectRecord{};
    e.X = NOWHERE;
  }
}

void ResetEffects() {
  // Sheets are loaded only while ResourcesLoaded is 0; later resets just empty the pool.
  if (!ResourcesLoaded) LoadEffectSheets();
  ClearEffects();
}

void WantBossBlast(int wanted) {
  const int sheet = EffectGraphs[EFFECT_BOSS_BLAST][0];
  // There is nothing to hint while the sheet has no valid handle, as before LoadEffectSheets has
  // run.
  if (sheet <= 0) return;
  if (wanted) {
    KeepGraphDecoded(sheet);
    PrefetchGraph(sheet);
  } else {
    ReleaseGraphPixels(sheet);
  }
}

void SpawnEffect(int x, int y, int kind, int scrolls) {
  EffectRecord& e = Effects[EffectCursor];
  e.X = x;
  e.Y = y;
  e.Y100 = y * 100;
  e.Scrolls = scrolls;
  e.AnimTick = 0;
  e.AnimCell = 0;
  if (kind >= 0 && kind < EFFECT_KINDS) {
    const EffectKindRow& row = kKinds[kind];
    e.Kind = row.StoredKind;
    e.LastCell = row.LastCell;
    e.Delay = row.Delay;
    e.Layer = row.Layer;
    if (row.Sound >= 0) SoundRequest[row.Sound] = 1;
    // The two blasts the player should feel: the ship's and a boss's last.
    if (kind == EFFECT_SHIP_BLAST) RequestRumble(RUMBLE_SHIP_HIT);
    if (kind == EFFECT_BOSS_BLAST) RequestRumble(RUMBLE_BOSS_DOWN);
  } else {  // no such kind: the slot is taken but shows nothing
    e.Kind = 0;
    e.LastCell = 0;
    e.Delay = 0;
    e.Layer = 0;
  }
  EffectCursor = (EffectCursor + 1) % EFFECT_POOL_SIZE;
}

void UpdateEffects() {
  for (int& c : EffectLists.Count) c = 0;
  const int ground = GroundScrollSpeed();
  for (int i = 0; i < EFFECT_POOL_SIZE; ++i) {
    EffectRecord& e = Effects[i];
    if (e.Layer < 1) continue;
    if (e.Layer <= EFFECT_LAYERS) {
      const int l = e.Layer - 1;
      EffectLists.Slots[l][EffectLists.Count[l]++] = i;
    }
    if (e.Scrolls == 1) {
      // Adding in hundredths keeps the fraction: from y 100 at speed 150 the pixel goes to 101,
      // then 103.
      e.Y100 += ground;
      e.Y = e.Y100 / 100;
    }
    e.AnimTick += 1;
    // Callers may fill slots field by field, so both indexes are checked before the table is read.
    const bool known = e.Kind >= 0 && e.Kind < EFFECT_KINDS && e.AnimCell >= 0 && e.AnimCell < EFFECT_CELLS;
    // Taken before the cell advances, so cell 0 also gets its full Delay.
    e.GraphHandle = known ? EffectGraphs[e.Kind][e.AnimCell] : 0;
    if (e.AnimTick >= e.Delay) {
      e.AnimCell += 1;
      e.AnimTick = 0;
      if (e.AnimCell > e.LastCell) FreeSlot(e);
    }
  }
}

void DrawEffectLayer(int layer) {
  if (layer < 1 || layer > EFFECT_LAYERS) return;
  const int l = layer - 1;
  for (int n = 0; n < EffectLists.Count[l]; ++n) {
    const EffectRecord& e = Effects[EffectLists.Slots[l][n]];
    DrawRotaGraph(e.X, e.Y, 1.0, 0.0, e.GraphHandle, TRUE, FALSE);
  }
}
