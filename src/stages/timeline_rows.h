// Shorthands for writing timeline rows, used by the timeline files only.
#pragma once

#include "base/kind_names.h"
#include "stages/stage_script.h"

constexpr int kTop32 = EdgeRect32.Top, kLeft32 = EdgeRect32.Left, kRight32 = EdgeRect32.Right;
constexpr int kTop42 = EdgeRect42.Top, kLeft42 = EdgeRect42.Left, kRight42 = EdgeRect42.Right;
constexpr int kTop62 = EdgeRect62.Top, kLeft62 = EdgeRect62.Left, kRight62 = EdgeRect62.Right;
constexpr int kTop82 = EdgeRect82.Top, kLeft82 = EdgeRect82.Left, kRight82 = EdgeRect82.Right;

// What a spawn hands the new enemy besides its place and kind: the hold
// flag (drawn before its first update) and its Param1..Param4. Only the
// fields a row sets are written: Spawn(..., Kind::Tank, {.P1 = 1, .P2 = 150}).
struct SpawnFields {
  int32_t Hold = 0, P1 = 0, P2 = 0, P3 = 0, P4 = 0;
};

// One enemy of `kind` at (x, y) heading `angle`, at timeline frame `frame`.
constexpr StageEvent Spawn(int32_t frame, int32_t x, int32_t y, int32_t angle, EnemyKind kind, SpawnFields f = {}) {
  return {frame, OP_SPAWN, {x, y, angle, kind.Family, kind.Variant, f.Hold, f.P1, f.P2, f.P3, f.P4}};
}

// A squadron: `count` enemies of `kind`, one every `every` frames, from an
// invisible spawner at (x, y) heading `angle`. The kind is a small flier or
// a family-5 vehicle; a vehicle drives straight at `speed`.
constexpr StageEvent Squadron(int32_t frame, int32_t x, int32_t y, int32_t angle, EnemyKind kind, int32_t count,
                              int32_t every, int32_t speed = 0) {
  const bool flier = kind.Family == Kind::Weaver.Family && kind.Variant < 100;
  const bool vehicle = kind.Family == Kind::Tank.Family;
  if (!flier && !vehicle) throw "a squadron releases small fliers or family-5 vehicles";
  if (count < 1 || every < 1) throw "a squadron releases at least one enemy, every frame at most";
  const int32_t released = flier ? kind.Variant : 100 + kind.Variant;
  return Spawn(frame, x, y, angle, Kind::SquadronSpawner, {.P1 = every, .P2 = count - 1, .P3 = released, .P4 = speed});
}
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

#define TIMELINE(name, events, clearFrame) \
  const StageTimeline name = {events, static_cast<int32_t>(sizeof events / sizeof events[0]), clearFrame}
