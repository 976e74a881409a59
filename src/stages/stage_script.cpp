#include "stages/stage_script.h"

#include <algorithm>
#include <iterator>

#include "base/game_state.h"
#include "base/music_requests.h"
#include "enemies/enemy_pool.h"
#include "field/background.h"
#include "field/effects.h"
#include "field/stage_flow.h"
#include "platform/platform.h"
#include "stages/sprite_prefetch.h"

int32_t BossPresent;

namespace {

constexpr int kPrefetchClearFrame = 180;

const StageTimeline* const kStageTimelines[] = {
    &Stage1Timeline, &Stage2Timeline, &Stage3Timeline,
    &Stage4Timeline, &Stage5Timeline, &Stage6Timeline,
};
static_assert(std::size(kStageTimelines) == STAGE_COUNT, "one timeline per stage");

// The clear's window is asked for once the boss has gone (the last hold
// let go), or a couple of seconds before the clear if that is later.
int ClearWindowHintFrame(const StageTimeline& tl) {
  int frame = tl.ClearFrame - kSpawnSpriteLead;
  for (int i = 0; i < tl.Count; ++i)
    if (tl.Events[i].Op == OP_HOLD_WHILE_BOSS && tl.Events[i].Frame + 1 > frame) frame = tl.Events[i].Frame + 1;
  return frame;
}

int& ScrollSpeedOf(int layer) {
  return layer == SCROLL_A ? Background.ScrollSpeedA : Background.ScrollSpeedB;
}

void RunEvent(const StageEvent& ev) {
  const int32_t* a = ev.Args;
  switch (ev.Op) {
    case OP_SPAWN: SpawnEnemy(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]); break;
    case OP_START_STAGE:
      ClearEnemies();  // the enemy pool; StartStage empties the field's own
      StartStage(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
      break;
    case OP_PLAY_BGM: PlayBgm(a[0]); break;
    case OP_SET_SCROLL: ScrollSpeedOf(a[0]) = a[1]; break;
    case OP_ADD_SCROLL: ScrollSpeedOf(a[0]) += a[1]; break;
    case OP_SET_TILE_LIMITS: SetBackgroundTileLimits(a[0], a[1]); break;
    case OP_SET_BOSS_PRESENT: BossPresent = 1; break;
    case OP_HOLD_WHILE_BOSS:
      if (BossPresent == 1) StageFrame = ev.Frame - 1;
      break;
    case OP_SPAWN_EFFECT: SpawnEffect(a[0], a[1], a[2], a[3]); break;
    case OP_SET_STAGE_FRAME: StageFrame = a[0]; break;
    case OP_SET_GAME_SCENE: GameScene = a[0]; break;
  }
}

}  // namespace

const StageTimeline& TimelineOfStage(int stageNumber) {
  if (IsStageNumber(stageNumber)) return *kStageTimelines[stageNumber - 1];
  return EndingTimeline;
}

void PrefetchStageSheets(int stageNumber, int dropOthers) {
  const StageTimeline& tl = TimelineOfStage(stageNumber);
  for (int i = 0; i < tl.Count; ++i)
    if (tl.Events[i].Op == OP_START_STAGE) {
      HintBackgroundSheets(tl.Events[i].Args[2], tl.Events[i].Args[3], 1, dropOthers);
      break;
    }
  // And its caption, drawn on its second frame. Its first enemies come a
  // second in at the earliest: their sheets are asked for as it starts.
  if (IsStageNumber(stageNumber)) PrefetchGraph(EffectGraphs[EFFECT_STAGE_CAPTION + stageNumber][0]);
  PrepareSpritePrefetch();
}

void RunStageScript() {
  const StageTimeline& tl = TimelineOfStage(StageNumber);
  const int frame = StageFrame;
  const StageEvent* end = tl.Events + tl.Count;
  const StageEvent* ev = std::lower_bound(
      tl.Events, end, frame, [](const StageEvent& e, int f) { return e.Frame < f; });
  for (; ev != end && ev->Frame == frame; ++ev) RunEvent(*ev);
  // Pictures only: the sheets of the enemies about to come, and the boss's,
  // are decoded in the background so their first frames draw without it.
  HintUpcomingSprites(tl, StageNumber, frame);
  if (IsStageNumber(StageNumber) && frame == ClearWindowHintFrame(tl)) PrefetchGraph(StageClear.WindowGraph);
  if (IsStageNumber(StageNumber) && StageFrame >= tl.ClearFrame) {
    StepStageClear();
    // Well before the clear ends, and once the boss's pictures have had
    // time to go: the next stage's sheets are decoded in the background.
    if (StageClear.StageClearTimer == kPrefetchClearFrame && ClearLeadsToNextStage())
      PrefetchStageSheets(StageNumber + 1, 0);
  }
}

void ResetStageScript(int unlockedStages) {
  StageClear.StageClearTimer = 0;
  UnlockedStages = unlockedStages;
  BossPresent = 0;
}
