// The stage script: one timeline of events per stage and one for the
// ending, keyed on StageFrame.
#pragma once

#include <cstdint>

// 1 while a boss fight (or the ending's show) runs; the timeline holds at
// its HoldWhileBoss events while it is 1.
extern int32_t BossPresent;

// Spawn positions just outside the play field, a fixed margin around it.
struct EdgeRect {
  int32_t Top, Bottom, Left, Right;
};
constexpr EdgeRect EdgeRect32 = {-16, 496, 96, 544};
constexpr EdgeRect EdgeRect42 = {-26, 506, 86, 554};
constexpr EdgeRect EdgeRect62 = {-46, 526, 66, 574};
constexpr EdgeRect EdgeRect82 = {-66, 546, 46, 594};

enum StageOp {
  OP_SPAWN,            // x, y, angle, family, variant, hold, p1, p2, p3, p4
  OP_START_STAGE,      // the seven StartStage arguments
  OP_PLAY_BGM,         // track (99 stops the music)
  OP_SET_SCROLL,       // layer (0 = A, 1 = B), value
  OP_ADD_SCROLL,       // layer, delta
  OP_SET_TILE_LIMITS,  // a, b
  OP_SET_BOSS_PRESENT,
  OP_HOLD_WHILE_BOSS,
  OP_SPAWN_EFFECT,     // x, y, type, extra
  OP_SET_STAGE_FRAME,  // value
  OP_SET_GAME_SCENE,   // value
};
enum { SCROLL_A = 0, SCROLL_B = 1 };

struct StageEvent {
  int32_t Frame;
  StageOp Op;
  int32_t Args[10];
};

struct StageTimeline {
  const StageEvent* Events;  // sorted by Frame
  int32_t Count;
  int32_t ClearFrame;        // StepStageClear runs from this frame on; -1: none
};

// The timelines, one file each.
extern const StageTimeline Stage1Timeline;
extern const StageTimeline Stage2Timeline;
extern const StageTimeline Stage3Timeline;
extern const StageTimeline Stage4Timeline;
extern const StageTimeline Stage5Timeline;
extern const StageTimeline Stage6Timeline;
extern const StageTimeline EndingTimeline;

// Has the picture layer decode the background sheets stage stageNumber
// starts with (7: the ending), and its caption, ahead of their first draw;
// with dropOthers every other background sheet is dropped. Pictures only:
// no game state.
void PrefetchStageSheets(int stageNumber, int dropOthers);

// The timeline RunStageScript runs for a stage number: 1..6 their stage,
// anything else (the ending's 99) the ending.
const StageTimeline& TimelineOfStage(int stageNumber);

void RunStageScript();
void ResetStageScript(int unlockedStages);
