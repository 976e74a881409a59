#include <gtest/gtest.h>

#include "enemies/draw_enemies.h"
#include "enemies/enemy_pool.h"
#include "field_fixture.h"

namespace {

class ShotDamageTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    // The base setup has no step for enemies, so any left by an earlier test are removed here.
    ClearEnemies();
    PlaceShip(320, 400);
  }
  // A live shootable enemy with a box as the previous enemy update leaves it.
  static EnemyRecord& Enemy(int slot, int x, int y, int half = 20, int hp = 100) {
    // The result refers to the pool's own record, so a test can still change flags before the shot
    // update.
    EnemyRecord& e = Enemies[slot];
    e.Alive = 1;
    e.Shootable = 1;
    e.X = x;
    e.Y = y;
    e.HitPoints = hp;
    e.FlashSign = 1;
    // The order is two half sizes, then top, bottom, left and right: (300, 200) with half 20 gives
    // 180, 220, 280, 320.
    EnemyHitBox[slot] = EnemyHitBoxRecord{half, half, y - half, y + half, x - half, x + half};
    return e;
  }
  // A live shot at (x, y) in slot 0, then one shot update.
  static void ShotAt(int x, int y) {
    PlayerShotRecord& s = PlayerShots[0];
    s = PlayerShotRecord{};
    s.Alive = 1;
    s.X100 = x * 100;
    s.Y100 = y * 100 + 1000;  // it moves up 10 pixels into (x, y)
    s.VelY100 = -1000;
    // With the button up, the update does not start a new burst that would add shots of its own.
    InputState.Shot = 0;
    UpdatePlayerShots();
  }
};

TEST_F(ShotDamageTest, OneShotHitsEveryOverlappingEnemyAndScoresEach) {
  EnemyRecord& a = Enemy(3, 300, 200);
  EnemyRecord& b = Enemy(7, 310, 205);
  Enemy(9, 400, 200);  // elsewhere
  ShotAt(305, 200);
  EXPECT_EQ(a.HitPoints, 90);
  EXPECT_EQ(b.HitPoints, 90);
  EXPECT_EQ(a.HitThisFrame, 1);
  EXPECT_EQ(Enemies[9].HitPoints, 100);
  EXPECT_EQ(Score, 20);
  EXPECT_EQ(PlayerShots[0].Alive, 0);
  // The first spark is at the shot; after its removal the shot reads (-999, 0).
  EXPECT_EQ(Effects[0].Kind, EFFECT_HIT_SPARK);
  EXPECT_EQ(Effects[0].X, 305);
  EXPECT_EQ(Effects[0].Y, 200);
  EXPECT_EQ(Effects[1].X, -999);
  EXPECT_EQ(Effects[1].Y, 0);
  EXPECT_EQ(SoundRequest[SOUND_HIT], 1);
}

TEST_F(ShotDamageTest, InvulnerableEnemyConsumesAndScoresButKeepsItsHitPoints) {
  EnemyRecord& e = Enemy(0, 300, 200);
  e.Invulnerable = 1;
  ShotAt(300, 200);
  EXPECT_EQ(e.HitPoints, 100);
  EXPECT_EQ(e.HitThisFrame, 0);
  EXPECT_EQ(Score, 10);
  EXPECT_EQ(PlayerShots[0].Alive, 0);
  EXPECT_EQ(EffectCursor, 1);
}

// The shot's box is y 190..210, x 290..310; overlaps are strict.
TEST_F(ShotDamageTest, EdgesAndFlagsDecideWhatIsHit) {
  struct Case {
    EnemyHitBoxRecord box;
    int alive, shootable, hit;
    const char* why;
  } cases[] = {
      {{20, 20, 209, 249, 280, 320}, 1, 1, 1, "one pixel of overlap"},
      {{20, 20, 210, 250, 280, 320}, 1, 1, 0, "top edge touches the shot's bottom"},
      {{20, 20, 150, 190, 280, 320}, 1, 1, 0, "bottom edge touches the shot's top"},
      {{20, 20, 180, 220, 310, 350}, 1, 1, 0, "left edge touches the shot's right"},
      {{20, 20, 180, 220, 250, 290}, 1, 1, 0, "right edge touches the shot's left"},
      {{20, 20, 180, 220, 280, 320}, 0, 1, 0, "not alive"},
      {{20, 20, 180, 220, 280, 320}, 2, 1, 0, "only 1 counts as alive"},
      {{20, 20, 180, 220, 280, 320}, 1, 0, 0, "not shootable"},
  };
  for (const Case& c : cases) {
    ClearEnemies();
    ClearEffects();
    Score = 0;
    EnemyRecord& e = Enemy(5, 300, 200);
    // Replaces the box that Enemy() made while the enemy stays at (300, 200), so the box alone
    // decides the overlap.
    EnemyHitBox[5] = c.box;
    e.Alive = c.alive;
    e.Shootable = c.shootable;
    ShotAt(300, 200);
    EXPECT_EQ(Score, 10 * c.hit) << c.why;
    EXPECT_EQ(PlayerShots[0].Alive, 1 - c.hit) << c.why;
    EXPECT_EQ(e.HitPoints, 100 - 10 * c.hit) << c.why;
  }
}

// Firing is allowed for x 113..495 and y 9..335, ends included; each pair of cases straddles one
// edge.
TEST_F(ShotDamageTest, EnemiesFireOnlyInsideTheirWindow) {
  struct Case {
    int x, y, fires;
  } cases[] = {
      {300, 335, 1}, {300, 336, 0}, {300, 9, 1}, {300, 8, 0}, {113, 200, 1}, {112, 200, 0}, {495, 200, 1},
      {496, 200, 0},
  };
  for (const Case& c : cases) {
    ClearEnemyBullets();
    Enemy(4, c.x, c.y);
    // The other arguments are the same in every case, so only the enemy's position decides. One
    // bullet per volley makes the cursor read 1 or 0.
    FireEnemyBullets(4, 0, 320, 100, 90, 500, 1, 0, 0, 0, 1);
    EXPECT_EQ(EnemyBulletCursor, c.fires) << c.x << "," << c.y;
  }
  // The same volley from no enemy slot fires wherever the enemy stands.
  ClearEnemyBullets();
  FireEnemyBullets(BULLET_FROM_NO_ENEMY, 0, 320, 400, 90, 500, 1, 0, 0, 0, 1);
  EXPECT_EQ(EnemyBulletCursor, 1);
}

TEST_F(ShotDamageTest, DrawingReleasesHeldEnemies) {
  Enemy(2, 300, 200).HoldUntilDrawn = 1;
  Enemies[2].Family = 8;
  // Drawing goes through the family lists, and no enemy update runs here to build them, so slot 2
  // is listed by hand.
  FamilyListCount[8] = 1;
  FamilyList[8][0] = 2;
  DrawEnemies();
  EXPECT_EQ(Enemies[2].HoldUntilDrawn, 0);
}

}  // namespace
