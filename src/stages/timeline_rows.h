// Shorthands for writing timeline rows, used by the timeline files only.
#pragma once

#include "stages/stage_script.h"

// Turns readable rows into the StageEvent tables that RunStageScript walks. A row macro expands to
// one braced StageEvent whose arguments sit in the order RunEvent reads them from Args, and slots
// a row leaves out become zero.
constexpr int kTop32 = EdgeRect32.Top, kLeft32 = EdgeRect32.Left, kRight32 = EdgeRect32.Right;
constexpr int kTop42 = EdgeRect42.Top, kLeft42 = EdgeRect42.Left, kRight42 = EdgeRect42.Right;
constexpr int kTop62 = EdgeRect62.Top, kLeft62 = EdgeRect62.Left, kRight62 = EdgeRect62.Right;
constexpr int kTop82 = EdgeRect82.Top, kLeft82 = EdgeRect82.Left, kRight82 = EdgeRect82.Right;

// SPAWN(frame, x, y, angle, family, variant, hold, p1, p2, p3, p4)
#define SPAWN(f, x, y, angle, family, variant, hold, p1, p2, p3, p4) \
  {f, OP_SPAWN, {x, y, angle, family, variant, hold, p1, p2, p3, p4}}
// PrefetchStageSheets reads sheetA and sheetB as Args[2] and Args[3], so their places must not
// move.
#define START_STAGE(f, speedA, speedB, sheetA, sheetB, lastA, lastB, groundIsA) \
  {f, OP_START_STAGE, {speedA, speedB, sheetA, sheetB, lastA, lastB, groundIsA}}
#define PLAY_BGM(f, track) {f, OP_PLAY_BGM, {track}}
#define SET_SCROLL(f, layer, value) {f, OP_SET_SCROLL, {layer, value}}
#define ADD_SCROLL(f, layer, delta) {f, OP_ADD_SCROLL, {layer, delta}}
#define SET_TILE_LIMITS(f, a, b) {f, OP_SET_TILE_LIMITS, {a, b}}
#define SET_BOSS_PRESENT(f) {f, OP_SET_BOSS_PRESENT, {}}
#define HOLD_WHILE_BOSS(f) {f, OP_HOLD_WHILE_BOSS, {}}
#define SPAWN_EFFECT(f, x, y, type, extra) {f, OP_SPAWN_EFFECT, {x, y, type, extra}}
#define SET_STAGE_FRAME(f, value) {f, OP_SET_STAGE_FRAME, {value}}
#define SET_GAME_SCENE(f, value) {f, OP_SET_GAME_SCENE, {value}}

// events must be a real array, since sizeof on a pointer gives a wrong Count, with rows in
// ascending frame order for the binary search in RunStageScript.
#define TIMELINE(name, events, clearFrame) \
  const StageTimeline name = {events, static_cast<int32_t>(sizeof events / sizeof events[0]), clearFrame}
