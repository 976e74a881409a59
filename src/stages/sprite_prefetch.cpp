#include "stages/sprite_prefetch.h"

#include <iterator>

#include "enemies/enemy_kinds.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_sprites.h"
#include "field/effects.h"
#include "platform/platform.h"

namespace {

// Each stage's boss sets, first to last, and how many frames before the
// boss arrives they are asked for.
constexpr int kBossSets[][2] = {{90, 95}, {96, 100}, {101, 105}, {106, 116}, {117, 122}, {123, 133}};
static_assert(std::size(kBossSets) == STAGE_COUNT, "one row of boss sets per stage");
constexpr int kBossPrefetchFrames = 300;

// Kinds whose set-up places parts in code rather than from their row
// (the vehicles that turn their guns with their facing).
struct CodePart {
  EnemyKind Kind, Part;
};
constexpr CodePart kCodeParts[] = {{Kind::HatchVehicle, Kind::VehicleHatchGun},
                                   {Kind::LongTurretVehicle, Kind::BurstTurret}};

// What the spawners release, by the spawner's kind and parameters.
enum { NO_RELEASE = -1 };
EnemyKind ReleaseOf(EnemyKind spawner, int p3) {
  const int family = spawner.Family, variant = spawner.Variant;
  if ((family == 0 || family == 11) && variant >= EncodedSpawnerVariant) return {5, variant / 1000 - 1};
  if (spawner == Kind::GroundVehicleSpawner) return {5, p3};                              // ground vehicles
  if (spawner == Kind::SquadronSpawner) return p3 < 100 ? EnemyKind{11, p3} : EnemyKind{5, p3 - 100};  // squadrons
  if (spawner == Kind::RowLayer) return Kind::GroundTile;                                 // a row of tiles
  if (spawner == Kind::DelayedGroundEmitter) return Kind::LargeGroundBlast;               // ground blasts
  return {NO_RELEASE, 0};
}

struct SetList {
  int32_t* Sets;
  int Max, Count;
  void Add(int set) {
    if (set < 0 || set >= EnemySpriteSets) return;
    for (int i = 0; i < Count; ++i)
      if (Sets[i] == set) return;
    if (Count < Max) Sets[Count++] = set;
  }
};

// depth bounds the walk, should a release ever lead back to its spawner.
void AddKind(SetList& out, EnemyKind kind, int p3, int depth) {
  if (depth > 4) return;
  const KindRow* row = FindKind(kind.Family, kind.Variant);
  if (!row) return;
  out.Add(row->SpriteSet);
  for (int k = 0; k < row->PartCount; ++k) AddKind(out, row->Parts[k].Kind, row->Parts[k].P3, depth + 1);
  for (const CodePart& c : kCodeParts)
    if (c.Kind == kind) AddKind(out, c.Part, 0, depth + 1);
  const EnemyKind r = ReleaseOf(kind, p3);
  if (r.Family != NO_RELEASE) AddKind(out, r, 0, depth + 1);
}

void Prefetch(int set) {
  if (set >= 0 && set < EnemySpriteSets && EnemySpriteTable[set][0] > 0) PrefetchGraph(EnemySpriteTable[set][0]);
}

const StageTimeline* LastTimeline = nullptr;
int LastFrame = 0;

// Each stage's boss-fight sets, worked out once (a walk over the kind table).
constexpr int kMaxBossFightSets = 48;
int32_t BossFight[STAGE_COUNT][kMaxBossFightSets];
int BossFightCount[STAGE_COUNT];
bool BossFightKnown = false;

void PrefetchBossFight(int stageNumber) {
  if (!IsStageNumber(stageNumber)) return;
  PrepareSpritePrefetch();
  for (int k = 0; k < BossFightCount[stageNumber - 1]; ++k) Prefetch(BossFight[stageNumber - 1][k]);
}

}  // namespace

int SpawnSpriteSets(const int32_t* a, int32_t* sets, int max) {
  SetList out{sets, max, 0};
  AddKind(out, {a[3], a[4]}, a[8], 0);
  return out.Count;
}

int RemainsSpriteSet(int remains) {
  const KindRow* row = FindKind(0, remains);
  return row ? row->SpriteSet : -1;
}

void BossSpriteSets(int stageNumber, int* first, int* last) {
  *first = 0;
  *last = -1;
  if (!IsStageNumber(stageNumber)) return;
  *first = kBossSets[stageNumber - 1][0];
  *last = kBossSets[stageNumber - 1][1];
}

int BossFightSpriteSets(int stageNumber, int32_t* sets, int max) {
  SetList out{sets, max, 0};
  int first, last;
  BossSpriteSets(stageNumber, &first, &last);
  for (int set = first; set <= last; ++set) out.Add(set);
  for (int family = 0; family < EnemyFamilyCount; ++family)
    for (int variant = 0; variant < EncodedSpawnerVariant; ++variant) {
      const KindRow* row = FindKind(family, variant);
      if (row && row->Kind.Variant == variant && row->SpriteSet >= first && row->SpriteSet <= last)
        AddKind(out, {family, variant}, 0, 0);
    }
  return out.Count;
}

void PrepareSpritePrefetch() {
  if (BossFightKnown) return;
  for (int s = 1; s <= STAGE_COUNT; ++s) BossFightCount[s - 1] = BossFightSpriteSets(s, BossFight[s - 1], kMaxBossFightSets);
  BossFightKnown = true;
}

void PrefetchSpawnSprites(const StageTimeline& tl, int first, int last) {
  int32_t sets[32];
  for (int i = 0; i < tl.Count; ++i) {
    const StageEvent& ev = tl.Events[i];
    if (ev.Frame < first) continue;
    if (ev.Frame > last) break;
    if (ev.Op != OP_SPAWN) continue;
    const int n = SpawnSpriteSets(ev.Args, sets, 32);
    for (int k = 0; k < n; ++k) Prefetch(sets[k]);
  }
}

int BossHintFrame(const StageTimeline& tl) {
  for (int i = 0; i < tl.Count; ++i)
    if (tl.Events[i].Op == OP_SET_BOSS_PRESENT) return tl.Events[i].Frame - kBossPrefetchFrames;
  return -1;
}

void HintUpcomingSprites(const StageTimeline& tl, int stageNumber, int frame) {
  if (&tl == LastTimeline && frame == LastFrame) return;  // held while the boss fights: asked already
  const bool steady = &tl == LastTimeline && frame == LastFrame + 1;
  LastTimeline = &tl;
  LastFrame = frame;
  const int bossHint = BossHintFrame(tl);
  // The boss's last blast: from the boss hint to the next stage, and all
  // through the ending; let go as a stage starts.
  const bool stage = IsStageNumber(stageNumber);
  if (!steady) WantBossBlast(!stage || (bossHint >= 0 && frame >= bossHint) ? 1 : 0);
  if (!steady)
    for (int r = 0; r < kRemainsSetCount; ++r) {
      const int set = RemainsSpriteSet(r);
      if (set < 0 || EnemySpriteTable[set][0] <= 0) continue;
      KeepGraphDecoded(EnemySpriteTable[set][0]);
      PrefetchGraph(EnemySpriteTable[set][0]);
    }
  PrefetchSpawnSprites(tl, steady ? frame + kSpawnSpriteLead : frame, frame + kSpawnSpriteLead);
  if (frame == bossHint) {
    PrefetchBossFight(stageNumber);
    WantBossBlast(1);
  }
}
