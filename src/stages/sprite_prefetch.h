// Enemy sheets decoded ahead of their first draw. The stage timelines say
// which kinds come and when; from the kind table follow the sprite sets
// each spawn shows (its own, its parts', and those of what it releases), so
// the picture layer can decode those sheets a couple of seconds before the
// spawn instead of at its first draw. Pictures only: nothing here touches
// the game's state.
#pragma once

#include <cstdint>

#include "stages/stage_script.h"

// How many frames before a spawn its sheets are asked for.
constexpr int kSpawnSpriteLead = 120;

// The sprite sets a timeline spawn shows (args as OP_SPAWN's: x, y, angle,
// family, variant, hold, p1..p4): its kind's, its parts' and theirs, and
// those of the enemies it releases. Writes up to max sets, each once;
// returns how many.
int SpawnSpriteSets(const int32_t* spawnArgs, int32_t* sets, int max);

// The sets of the wrecks and ground blasts a destroyed enemy leaves behind
// (kind 0/0 to 0/4). Any stage can show them at any time, so they are kept
// decoded all game, like the explosions.
constexpr int kRemainsSetCount = 5;
int RemainsSpriteSet(int remains);

// The boss's own sprite sets of stage 1..6, first and last: its later forms
// and what they spawn come from its code, not from the timeline.
void BossSpriteSets(int stageNumber, int* first, int* last);
// Every set a stage's boss fight can show: the boss's own, and those of
// every kind drawn with them (its forms) with their parts and releases.
// Writes up to max sets; returns how many.
int BossFightSpriteSets(int stageNumber, int32_t* sets, int max);

// Works out each stage's boss-fight sets, once: a walk over the whole kind
// table, so it is called where a frame's time does not matter (the title,
// a stage's clear); the first boss hint does it otherwise.
void PrepareSpritePrefetch();

// Asks for the sheets of the spawns of timeline events first..last (frames,
// inclusive).
void PrefetchSpawnSprites(const StageTimeline& tl, int first, int last);

// The timeline frame at which the boss fight's pictures are asked for, some
// seconds before the boss arrives; -1 for a timeline without a boss.
int BossHintFrame(const StageTimeline& tl);

// Called by the stage script each frame: the sheets of the spawns due
// kSpawnSpriteLead frames from now (all of them up to then at a stage's
// start or after a jump of the stage frame), the wrecks' sheets kept, and
// the boss's sets and its last blast some seconds before it arrives (the
// blast kept until the next stage starts, and all through the ending).
void HintUpcomingSprites(const StageTimeline& tl, int stageNumber, int frame);
