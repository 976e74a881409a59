// Effects: explosions, smoke, muzzle flashes, hit sparks and captions in a
// ring of 100 slots, each drawn in one of three layers.
#pragma once

enum {
  EFFECT_POOL_SIZE = 100,
  EFFECT_KINDS = 28,
  EFFECT_CELLS = 55,
  EFFECT_LAYERS = 3,
};

// Effect kinds that other modules start by number.
enum {
  EFFECT_BLAST_TINY = 0,
  EFFECT_BLAST_SMALL = 1,
  EFFECT_BLAST_MEDIUM = 2,
  EFFECT_BLAST_LARGE = 3,
  EFFECT_BLAST_WIDE = 4,
  EFFECT_SHIP_BLAST = 5,
  EFFECT_BOSS_BLAST = 6,
  EFFECT_BLAST_SMALL_SILENT = 7,  // kind 1 without its sound
  EFFECT_SMOKE = 9,
  EFFECT_HIT_SPARK = 20,
  EFFECT_STAGE_CAPTION = 20,      // + stage number 1..6
  EFFECT_ENDING_CAPTION = 27,
};

struct EffectRecord {
  int Layer;      // 0 free; 1..3 live, drawn in that layer
  int X, Y;       // centre, pixels
  int Y100;       // y in hundredths, for the ground drift
  int Scrolls;    // 1 drifts down with the ground
  int AnimTick;
  int Kind;
  int AnimCell;
  int LastCell;   // freed when AnimCell passes it
  int Delay;      // updates per cell
  int GraphHandle;
};

struct EffectListsRecord {
  int Count[EFFECT_LAYERS];
  int Slots[EFFECT_LAYERS][EFFECT_POOL_SIZE];
};

extern EffectRecord Effects[EFFECT_POOL_SIZE];
extern int EffectCursor;
extern EffectListsRecord EffectLists;
extern int EffectGraphs[EFFECT_KINDS][EFFECT_CELLS];

void ResetEffects();
void ClearEffects();
// The boss's last blast shows only as a boss dies (and in the ending), and
// its sheet is among the largest: 1 decodes it ahead, off the game's
// thread, and keeps it; 0 lets it go. Pictures only: what any draw shows is
// the same either way.
void WantBossBlast(int wanted);
// Fills the slot at the cursor and advances it. A caller that fills a slot
// field by field instead advances EffectCursor itself (modulo 100).
void SpawnEffect(int x, int y, int kind, int scrolls);
void UpdateEffects();
void DrawEffectLayer(int layer);
