// Invisible spawners that release squadrons and vehicles, the layer of
// bursting ground tiles, the explosion emitters and the ground animations.
#include "enemies/enemy_behaviours.h"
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
  EnemyRecord& e = Enemies[slot];
  if (e.Timer % e.Param1 != 0) return;
  release(e);
  e.Work[0] += 1;
  if (e.Work[0] > e.Param2) RemoveEnemy(slot);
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
  if (e.HitPoints > 0) {
    if (Enemies[e.Param1].Alive != 1) RemoveEnemy(slot);
    return;
  }
  ExplodeEnemy(slot, 2);
  RemoveLeavingRemains(slot, 1);
}

void RunSquadronSpawner(int slot) {
  if (RemovedWhenDestroyed(slot)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Link[0] == 0) {
    if (e.Param3 < 100) {
      e.Link[1] = 11, e.Link[2] = e.Param3, e.Link[3] = 0;
    } else {
      e.Link[1] = 5, e.Link[2] = e.Param3 - 100, e.Link[3] = 1;
    }
    e.Link[0] = 1;
  }
  RunIntervalRelease(slot, [](const EnemyRecord& s) {
    SpawnEnemy(s.X, s.Y, s.Angle, s.Link[1], s.Link[2], 1, s.Link[3], s.Param4, 0, 0);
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
    SpawnEnemy(s.X, s.Y, s.Angle, 5, s.Work[1], 1, 2, s.Param3, s.Param4, s.Work[2]);
  });
}

void RunRowLayer(int slot) {
  if (RemovedWhenDestroyed(slot)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Link[11] == 0) {
    e.Link[11] = 1;
    e.Work[0] = 7;
  }
  if (e.Timer <= 450) {
    if (e.Timer % 64 == 0) {
      e.Link[e.Link[10]] = SpawnRingIndex;
      static const int kTileX[4] = {224, 288, 352, 416};
      for (int x : kTileX) SpawnEnemy(x, -26, 0, Kind::GroundTile, 1, e.Param1, 0, 0, 0);
      e.Link[10] += 1;
    }
    return;
  }
  if (e.Timer % 8 != 0) return;
  const int r = e.Work[0];
  for (int k = 0; k < 4; ++k) Enemies[(e.Link[r] + k) % EnemyPoolSize].HitPoints = 0;
  e.Work[0] -= 1;
  if (e.Work[0] < 0) RemoveEnemy(slot);
}

void RunExplosionEmitter(int slot) {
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
  e.Link[0] = GetRand(320) + e.Param1 - 160;
  e.Link[1] = GetRand(192) + e.Param2 - 96;
  SpawnEffect(e.Link[0], e.Link[1], e.Timer % 6 == 0 ? EFFECT_BLAST_WIDE : EFFECT_BLAST_SMALL_SILENT,
              0);
}

void RunDelayedGroundEmitter(int slot) {
  if (RemovedWhenDestroyed(slot)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Timer >= 250) {
    RemoveEnemy(slot);
    return;
  }
  if (e.Timer == 180) SpawnEnemy(e.Param1, e.Param2, 0, Kind::LargeGroundBlast, 1, 0, 0, 0, 0);
  if (e.Timer > 180 && e.Timer % 6 == 0) {
    e.Link[0] = GetRand(160) + e.Param1 - 80;
    e.Link[1] = GetRand(160) + e.Param2 - 80;
    SpawnEnemy(e.Link[0], e.Link[1], 0, Kind::LargeGroundBlast, 1, 0, 0, 0, 0);
  }
}

void RunTimedWreck(int slot) {
  const EnemyRecord& e = Enemies[slot];
  if (e.HitPoints <= 0 || e.Timer > 100) RemoveEnemy(slot);
}
