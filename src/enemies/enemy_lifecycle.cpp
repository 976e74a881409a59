#include "enemies/enemy_pool.h"

#include "base/game_state.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "enemies/enemy_routines.h"
#include "enemies/enemy_sprites.h"
#include "field/background.h"
#include "field/hud.h"

namespace {

bool OutsideKeepArea(const EnemyRecord& e) {
  return e.X < e.KeepMinX || e.X > e.KeepMaxX || e.Y < e.KeepMinY || e.Y > e.KeepMaxY;
}

}  // namespace

void SpawnEnemy(int x, int y, int angle, int family, int variant, int hold, int p1, int p2, int p3,
                int p4) {
  // Lets the set-up report that it has moved the ring itself. A nested SpawnEnemy clears this too,
  // so such a set-up must raise it after its last spawn.
  SpawnIndexAdvanced = 0;
  const int s = SpawnRingIndex;
  EnemyRecord& e = Enemies[s];
  // A protected slot is not overwritten: the spawn is dropped and the ring moves one on. An
  // unprotected live enemy is replaced.
  if (e.Protected != 0) {
    SpawnRingIndex = (s + 1) % EnemyPoolSize;
    return;
  }
  e.X = x;
  e.Y = y;
  e.X100 = x * 100;
  e.Y100 = y * 100;
  e.VelX100 = 0;
  e.VelY100 = 0;
  e.Angle = angle;
  e.HoldUntilDrawn = hold;
  e.Param1 = p1;
  e.Param2 = p2;
  e.Param3 = p3;
  e.Param4 = p4;
  e.Alive = 1;
  e.Invulnerable = 0;
  e.Protected = 0;
  e.KeepOffscreen = 0;
  e.Timer = 0;
  e.ShotTimer = 0;
  e.AnimTick = 0;
  e.FlashTick = 0;
  e.FlashSign = 1;
  e.Family = family;
  e.Variant = variant;
  for (int k = 0; k < EnemyWorkSlots; ++k) {
    e.Link[k] = 0;
    e.Work[k] = 0;
  }
  RunEnemySetup(s);
  if (SpawnIndexAdvanced == 0) SpawnRingIndex = (s + 1) % EnemyPoolSize;
}

void RemoveEnemy(int slot) {
  EnemyRecord& e = Enemies[slot];
  // Only a kill pays; an enemy removed with hit points left scores nothing. The sum is cut to
  // tens, 1239 to 1230.
  if (e.HitPoints < 1 && e.ScoreValue > 0) {
    e.ScoreValue = (e.ScoreValue / 10) * 10;
    Score += e.ScoreValue;
  }
  e.Alive = 0;
  e.X = EnemyNowhere;
  e.Y = 0;
  e.VelX100 = 0;
  e.VelY100 = 0;
  e.HitThisFrame = 0;
  e.Protected = 0;
  e.ScoreValue = 0;
  e.GraphHandle = 0;
  EnemyHitBox[slot].Top = 0;
  EnemyHitBox[slot].Bottom = 0;
  EnemyHitBox[slot].Left = 0;
  EnemyHitBox[slot].Right = 0;
}

void UpdateEnemies(EnemyBehaviourOf behaviourOf) {
  EnemyShipBox = ReadShipBox();
  const ShipBox& ship = EnemyShipBox;
  for (int f = 0; f < EnemyFamilyCount; ++f) FamilyListCount[f] = 0;

  for (int i = 0; i < EnemyPoolSize; ++i) {
    EnemyRecord& e = Enemies[i];
    if (e.Alive != 1) continue;
    FamilyList[e.Family][FamilyListCount[e.Family]++] = i;
    if (e.HoldUntilDrawn != 0) continue;

    e.X100 += e.VelX100;
    e.Y100 += e.VelY100;
    if (e.Family < 7) e.Y100 += GroundScrollSpeed();
    e.X = e.X100 / 100;
    e.Y = e.Y100 / 100;

    e.HitPointPercent = e.HitPoints > 0 ? e.HitPoints * 100 / e.MaxHitPoints : 0;
    if (e.HitPointPercent < 25) {
      e.FlashTick += 1;
      if (e.FlashTick == 6) {
        e.FlashTick = 0;
        e.FlashSign = -e.FlashSign;
      }
    }

    const EnemyBehaviour run = behaviourOf(e.Family, e.Variant);
    if (run != nullptr) run(i);
    if (e.Alive != 1) continue;

    EnemyHitBoxRecord& box = EnemyHitBox[i];
    box.Top = e.Y - box.HalfHeight;
    box.Bottom = e.Y + box.HalfHeight;
    box.Left = e.X - box.HalfWidth;
    box.Right = e.X + box.HalfWidth;

    if (e.TouchesPlayer == 1 && ship.Left < box.Right && ship.Right > box.Left &&
        ship.Top < box.Bottom && ship.Bottom > box.Top) {
      PlayerHitCount += 1;
    }

    e.GraphHandle = EnemySpriteTable[e.SpriteSet][e.AnimCell + e.HitCellOffset * e.HitThisFrame];

    if (e.ScoreValue > e.ScoreFloor) e.ScoreValue -= e.ScoreDecay;
    else e.ScoreValue = e.ScoreFloor;

    e.Timer += 1;
    e.ShotTimer += 1;
    e.HitThisFrame = 0;

    if (e.KeepOffscreen == 0 && OutsideKeepArea(e)) RemoveEnemy(i);
  }
}
