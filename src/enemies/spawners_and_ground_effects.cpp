// Invisible spawners that release squadrons and vehicles, the layer of
// bursting ground tiles, the explosion emitters and the ground animations.
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/effects.h"
#include "platform/platform.h"

namespace {

// The shared opening of these routines: an object whose hit points were
// taken away by its owner just goes.
bool RemovedWhenDestroyed(int slot) {
  if (Enemies[slot].HitPoints < 1) {
    RemoveEnemy(slot);
    return true;
  }
  return false;
}

// Releases one enemy every Param1 updates; Param2 + 1 in all.
template <typename Release>
void RunIntervalRelease(int slot, Release release) {
  enum { RELEASED = 0 };  // Work: enemies released so far
  EnemyRecord& e = Enemies[slot];
  if (e.Timer % e.Param1 != 0) return;
  release(e);
  e.Work[RELEASED] += 1;
  if (e.Work[RELEASED] > e.Param2) RemoveEnemy(slot);
}

}  // namespace

void RunLoopingGroundAnimation(int slot) {
  if (RemovedWhenDestroyed(slot)) return;
  StepAnimation(slot);
}

// Plays its cells once: removed when the cell has wrapped back to 0 (11
// cells of 6 updates make 66 updates), not while the first cell still shows.
void RunOneShotGroundAnimation(int slot) {
  if (RemovedWhenDestroyed(slot)) return;
  const int cellBefore = Enemies[slot].AnimCell;
  StepAnimation(slot);
  if (cellBefore != 0 && Enemies[slot].AnimCell == 0) RemoveEnemy(slot);
}

void RunGroundTile(int slot) {
  EnemyRecord& e = Enemies[slot];
  // Hit points are tested before the owner in Param1: a tile set to 0 still bursts when
  // RunRowLayer has already removed itself, while a tile with hit points left goes quietly with
  // its owner.
  if (e.HitPoints > 0) {
    if (Enemies[e.Param1].Alive != 1) RemoveEnemy(slot);
    return;
  }
  ExplodeEnemy(slot, 2);
  RemoveLeavingRemains(slot, 1);
}

void RunSquadronSpawner(int slot) {
  enum { SET_UP = 0, SQUAD_FAMILY = 1, SQUAD_VARIANT = 2, SQUAD_PARAM1 = 3 };  // Link: what it releases
  if (RemovedWhenDestroyed(slot)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    if (e.Param3 < 100) {
      e.Link[SQUAD_FAMILY] = 11, e.Link[SQUAD_VARIANT] = e.Param3, e.Link[SQUAD_PARAM1] = 0;
    } else {
      e.Link[SQUAD_FAMILY] = 5, e.Link[SQUAD_VARIANT] = e.Param3 - 100, e.Link[SQUAD_PARAM1] = 1;
    }
    e.Link[SET_UP] = 1;
  }
  RunIntervalRelease(slot, [](const EnemyRecord& s) {
    SpawnEnemy(s.X, s.Y, s.Angle, s.Link[SQUAD_FAMILY], s.Link[SQUAD_VARIANT], 1, s.Link[SQUAD_PARAM1], s.Param4, 0, 0);
  });
}

void RunGroundIntervalSpawner(int slot) {
  if (RemovedWhenDestroyed(slot)) return;
  RunIntervalRelease(slot, [](const EnemyRecord& s) {
    SpawnEnemy(s.X, s.Y, s.Angle, 5, s.Param3, 1, 1, s.Param4, 0, 0);
  });
}

void RunEncodedIntervalSpawner(int slot) {
  if (RemovedWhenDestroyed(slot)) return;
  RunIntervalRelease(slot, [](const EnemyRecord& s) {
    SpawnEnemy(s.X, s.Y, s.Angle, 5, s.Work[RELEASE_VARIANT], 1, 2, s.Param3, s.Param4, s.Work[RELEASE_HOLD]);
  });
}

void RunRowLayer(int slot) {
  // Link[0..7]: the slot of each row's first tile; rows break last laid first.
  enum { ROWS_LAID = 10, SET_UP = 11 };  // Link
  enum { NEXT_ROW = 0 };                 // Work: the row to break next
  if (RemovedWhenDestroyed(slot)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Link[SET_UP] = 1;
    e.Work[NEXT_ROW] = 7;
  }
  if (e.Timer <= 450) {
    if (e.Timer % 64 == 0) {
      e.Link[e.Link[ROWS_LAID]] = SpawnRingIndex;
      static const int kTileX[4] = {224, 288, 352, 416};
      for (int x : kTileX) SpawnEnemy(x, -26, 0, Kind::GroundTile, 1, e.Param1, 0, 0, 0);
      e.Link[ROWS_LAID] += 1;
    }
    return;
  }
  if (e.Timer % 8 != 0) return;
  const int r = e.Work[NEXT_ROW];
  for (int k = 0; k < 4; ++k) Enemies[(e.Link[r] + k) % EnemyPoolSize].HitPoints = 0;
  e.Work[NEXT_ROW] -= 1;
  if (e.Work[NEXT_ROW] < 0) RemoveEnemy(slot);
}

void RunExplosionEmitter(int slot) {
  enum { BLAST_X = 0, BLAST_Y = 1 };  // Link
  if (RemovedWhenDestroyed(slot)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Timer >= 45) {
    RemoveEnemy(slot);
    return;
  }
  if (e.Timer == 0) {
    SpawnEffect(e.Param1, e.Param2, EFFECT_BLAST_WIDE, 0);
    return;
  }
  e.Link[BLAST_X] = GetRand(320) + e.Param1 - 160;
  e.Link[BLAST_Y] = GetRand(192) + e.Param2 - 96;
  SpawnEffect(e.Link[BLAST_X], e.Link[BLAST_Y], e.Timer % 6 == 0 ? EFFECT_BLAST_WIDE : EFFECT_BLAST_SMALL_SILENT,
              0);
}

void RunDelayedGroundEmitter(int slot) {
  enum { BLAST_X = 0, BLAST_Y = 1 };  // Link
  if (RemovedWhenDestroyed(slot)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Timer >= 250) {
    RemoveEnemy(slot);
    return;
  }
  if (e.Timer == 180) SpawnEnemy(e.Param1, e.Param2, 0, Kind::LargeGroundBlast, 1, 0, 0, 0, 0);
  if (e.Timer > 180 && e.Timer % 6 == 0) {
    e.Link[BLAST_X] = GetRand(160) + e.Param1 - 80;
    e.Link[BLAST_Y] = GetRand(160) + e.Param2 - 80;
    SpawnEnemy(e.Link[BLAST_X], e.Link[BLAST_Y], 0, Kind::LargeGroundBlast, 1, 0, 0, 0, 0);
  }
}

void RunTimedWreck(int slot) {
  const EnemyRecord& e = Enemies[slot];
  if (e.HitPoints <= 0 || e.Timer > 100) RemoveEnemy(slot);
}
