// The play field of field_fixture.h with an empty enemy pool, no ground
// scroll, no boss, and the ship parked low in the middle.
#pragma once
#include "enemies/enemy_kinds.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field_fixture.h"
#include "stages/kind_dispatch.h"
#include "stages/stage_script.h"

#include <algorithm>
#include <ostream>
#include <vector>

// One enemy update, as the play frame runs it with the game's dispatch.
inline void UpdateEnemies() { UpdateEnemies(BehaviourOf); }

// Update indexes (0 = first) at which `watch` changed over n updates.
template <typename Watch>
std::vector<int> ChangesOver(int n, Watch watch) {
  std::vector<int> at;
  for (int u = 0; u < n; ++u) {
    const int before = watch();
    UpdateEnemies();
    if (watch() != before) at.push_back(u);
  }
  return at;
}

// Update indexes at which at least one enemy bullet was fired.
inline std::vector<int> VolleysOver(int n) {
  return ChangesOver(n, [] { return EnemyBulletCursor; });
}

inline EnemyKind KindOf(const EnemyRecord& e) { return {e.Family, e.Variant}; }
inline void PrintTo(EnemyKind k, std::ostream* os) { *os << k.Family << "/" << k.Variant; }

class EnemyTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    ClearEnemies();
    BossPresent = 0;
    Background.ScrollSpeedA = 0;
    Background.ScrollSpeedB = 0;
    Background.GroundIsA = 1;
    PlaceShip(320, 440);
  }
  static void SetGroundSpeed(int speed) {
    Background.GroundIsA = 1;
    Background.ScrollSpeedA = speed;
  }
  // Spawns at the ring cursor and returns the slot it took.
  static int Spawn(int x, int y, int angle, int family, int variant, int hold = 0, int p1 = 0,
                   int p2 = 0, int p3 = 0, int p4 = 0) {
    const int slot = SpawnRingIndex;
    SpawnEnemy(x, y, angle, family, variant, hold, p1, p2, p3, p4);
    return slot;
  }
  static int Spawn(int x, int y, int angle, EnemyKind kind, int hold = 0, int p1 = 0, int p2 = 0, int p3 = 0,
                   int p4 = 0) {
    return Spawn(x, y, angle, kind.Family, kind.Variant, hold, p1, p2, p3, p4);
  }
  // The first live enemy of the kind, or -1.
  static int FindLive(EnemyKind kind) {
    for (int i = 0; i < EnemyPoolSize; ++i)
      if (Enemies[i].Alive == 1 && IsKind(Enemies[i], kind)) return i;
    return -1;
  }
  // Headings of the live bullets of `type`, sorted; the pool is then emptied.
  static std::vector<int> TakeBullets(int type) {
    std::vector<int> angles;
    for (const EnemyBulletRecord& b : EnemyBullets)
      if (b.Alive == 1 && b.BulletType == type) angles.push_back(b.Angle);
    std::sort(angles.begin(), angles.end());
    ClearEnemyBullets();
    return angles;
  }
  // One play frame of the pool, with the drawing's release of held enemies.
  static void Step() {
    UpdateEnemies();
    MarkAllDrawn();
  }
  // What the enemy drawing does to held enemies: they move from the next update.
  static void MarkAllDrawn() {
    for (EnemyRecord& e : Enemies) e.HoldUntilDrawn = 0;
  }
  static int LiveBullets() {
    int n = 0;
    for (const EnemyBulletRecord& b : EnemyBullets) n += b.Alive == 1;
    return n;
  }
  static int LiveEnemies(int family, int variant) {
    int n = 0;
    for (const EnemyRecord& e : Enemies) n += e.Alive == 1 && e.Family == family && e.Variant == variant;
    return n;
  }
};
