// The sound effects any part of the game may ask for. Set
// SoundRequest[slot] = 1 during the frame: the effect plays once after the
// frame is drawn, however many asked for it. Each slot has one name, after
// the sound it holds, whoever asks for it.
#pragma once

enum { EFFECT_SLOTS = 20 };

enum EffectSlot {
  SOUND_SHOT = 0,           // the ship's shot
  SOUND_GUN = 1,            // enemy fire
  SOUND_CANNON = 2,         // heavier enemy fire
  SOUND_WAIL = 3,           // a boss attack: a falling wail with a hiss
  SOUND_SHIP_BLAST = 5,     // the ship's death
  SOUND_SMALL_BLAST = 6,
  SOUND_MEDIUM_BLAST = 7,
  SOUND_LARGE_BLAST = 8,
  SOUND_BOSS_BLAST = 9,     // also an enemy removed by its owner
  SOUND_ARPEGGIO = 10,      // a game starts; hatches and doors open
  SOUND_CLANK = 11,         // metal struck
  SOUND_WARBLE = 12,
  SOUND_SURGE = 13,         // a boss arrives, something heavy lands
  SOUND_ROAR = 14,          // a boss's engine
  SOUND_HIT = 15,           // a shot or a bullet hits
  SOUND_CURSOR = 16,        // a menu cursor or slider step
  SOUND_CONFIRM = 17,
  SOUND_EXTEND = 18,        // an extra ship
};

extern int SoundRequest[EFFECT_SLOTS];
