// The enemy sheets asked for ahead of each spawn: what a timeline spawn
// derives from the kind table must cover every sheet the spawn really
// shows once the game runs it (its parts, what it releases, the wrecks
// it leaves), or that sheet is decoded at its first draw in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "enemies_fixture.h"
#include "field/effects.h"
#include "stages/sprite_prefetch.h"

namespace {

using SpritePrefetchTest = EnemyTest;

std::set<int> Derived(const int32_t* args) {
  int32_t sets[64];
  const int n = SpawnSpriteSets(args, sets, 64);
  return std::set<int>(sets, sets + n);
}

std::string KindText(const int32_t* a) {
  return std::to_string(a[3]) + "/" + std::to_string(a[4]) + " p1..p4 " + std::to_string(a[6]) + " " +
         std::to_string(a[7]) + " " + std::to_string(a[8]) + " " + std::to_string(a[9]);
}

// The sheets of every live enemy, added to seen.
void NoteShown(std::set<int>& seen) {
  for (const EnemyRecord& e : Enemies)
    if (e.Alive == 1) seen.insert(e.SpriteSet);
}

TEST(SpawnSpriteSets, FollowsPartsReleasesAndCodePlacedGuns) {
  struct Case {
    const char* what;
    int32_t args[10];
    std::set<int> sets;
  } cases[] = {
      {"a lone flier", {0, 0, 90, 11, 1, 0, 0, 0, 0, 0}, {75}},
      {"a squadron of fliers", {0, 0, 90, 11, 101, 0, 15, 7, 0, 0}, {0, 74}},
      {"a squadron of tanks (p3 over 100) and their turrets", {0, 0, 90, 11, 101, 0, 30, 3, 101, 0}, {0, 36, 136}},
      {"a ground spawner's tanks", {0, 0, 180, 0, 10, 0, 60, 3, 0, 100}, {0, 35, 136}},
      {"an encoded spawner: variant 2000 releases 5/1", {0, 0, 90, 0, 2000, 0, 60, 3, 0, 0}, {0, 36, 136}},
      {"the row of tiles", {0, 0, 90, 11, 106, 0, 0, 0, 0, 0}, {0, 5}},
      {"a vehicle whose guns are placed by its facing", {0, 0, 0, 3, 5, 0, 0, 0, 0, 0}, {25, 142}},
      {"the stage-1 boss and its parts", {0, 0, 90, 7, 102, 0, 0, 0, 0, 0}, {92, 142, 139, 137}},
      {"no such kind", {0, 0, 90, 11, 77, 0, 0, 0, 0, 0}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Derived(c.args), c.sets) << c.what;
}

TEST(SpawnSpriteSets, WritesEachSetOnceAndStopsAtTheBuffer) {
  const int32_t boss[10] = {0, 0, 90, 9, 501, 0, 0, 0, 0, 0};
  int32_t sets[64];
  const int n = SpawnSpriteSets(boss, sets, 64);
  ASSERT_GT(n, 2);
  EXPECT_EQ(std::set<int>(sets, sets + n).size(), static_cast<size_t>(n));
  int32_t two[3] = {-1, -1, -7};
  EXPECT_EQ(SpawnSpriteSets(boss, two, 2), 2);
  EXPECT_EQ(two[2], -7);
}

// 1 while the boss's last blast is on screen.
bool BossBlastShown() {
  for (const EffectRecord& e : Effects)
    if (e.X != -999 && e.Kind == EFFECT_BOSS_BLAST) return true;
  return false;
}

// Every spawn of each stage's timeline, run alone for a while and then
// destroyed: whatever it shows must be in its derived sets, the kept
// wrecks, or (for the boss and what its code spawns) the stage's
// boss-fight sets. And the boss's last blast, decoded only from the boss
// hint on, must come from nothing spawned before it.
TEST_F(SpritePrefetchTest, EachStageShowsOnlyDerivedSheets) {
  std::set<int> remains;
  for (int r = 0; r < kRemainsSetCount; ++r) remains.insert(RemainsSpriteSet(r));
  EXPECT_EQ(remains, (std::set<int>{0, 1, 2, 3, 4}));
  for (int stage = 1; stage <= 6; ++stage) {
    StageNumber = stage;
    int32_t boss[64];
    const int bossCount = BossFightSpriteSets(stage, boss, 64);
    ASSERT_LT(bossCount, 64) << stage;
    std::set<int> allowedAlways(remains);
    allowedAlways.insert(boss, boss + bossCount);
    const StageTimeline& tl = TimelineOfStage(stage);
    const int bossHint = BossHintFrame(tl);
    ASSERT_GT(bossHint, 0) << stage;
    std::set<std::vector<int32_t>> done;
    int spawns = 0;
    bool bossBlast = false;  // seen from the boss's own spawn
    for (int i = 0; i < tl.Count; ++i) {
      const StageEvent& ev = tl.Events[i];
      if (ev.Op != OP_SPAWN) continue;
      std::vector<int32_t> key(ev.Args + 2, ev.Args + 10);  // all but the place
      if (!done.insert(key).second) continue;
      ++spawns;
      ClearEnemies();
      ClearEffects();
      ResetEnemyBullets();
      BossPresent = 0;
      const int32_t* a = ev.Args;
      SpawnEnemy(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
      std::set<int> seen;
      bool blast = false;
      for (int f = 0; f < 1500; ++f) {
        MarkAllDrawn();
        UpdateEnemies();
        NoteShown(seen);
        blast = blast || BossBlastShown();
      }
      for (int round = 0; round < 3; ++round) {
        for (EnemyRecord& e : Enemies)
          if (e.Alive == 1) e.HitPoints = 0;
        for (int f = 0; f < 400; ++f) {
          MarkAllDrawn();
          UpdateEnemies();
          NoteShown(seen);
          blast = blast || BossBlastShown();
        }
      }
      EXPECT_TRUE(!blast || ev.Frame >= bossHint)
          << "stage " << stage << " frame " << ev.Frame << " spawn " << KindText(a) << " shows the boss's last blast";
      bossBlast = bossBlast || blast;
      const std::set<int> derived = Derived(a);
      for (int set : seen)
        EXPECT_TRUE(derived.count(set) || allowedAlways.count(set))
            << "stage " << stage << " frame " << ev.Frame << " spawn " << KindText(a) << " shows set " << set;
    }
    EXPECT_GT(spawns, 0) << stage;
    EXPECT_TRUE(bossBlast) << "stage " << stage << ": the boss never died here";
  }
}

}  // namespace
