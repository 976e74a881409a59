#include <gtest/gtest.h>

#include "field/angles.h"
#include "field_fixture.h"

namespace {

class BulletsTest : public FieldTest {
 protected:
  // The base set-up runs first, so that it cannot undo the ship's placement. The ship then stands
  // straight below the muzzle that Fire uses, which makes an aimed shot come out at 90.
  void SetUp() override {
    FieldTest::SetUp();
    PlaceShip(320, 400);
  }
  static void Fire(int angle, int count, int spread, int snap = 0, int type = 0, int speed = 500, int sound = 0) {
    FireEnemyBullets(BULLET_FROM_NO_ENEMY, snap, 320, 100, angle, speed, count, spread, 0, type, sound);
  }
};

TEST_F(BulletsTest, FanAnglesAndSnap) {
  struct Case {
    int angle, count, spread, snap;
    int angles[5];
  } cases[] = {
      {90, 3, 10, 0, {80, 90, 100}},
      {90, 2, 5, 0, {87, 92}},
      {90, 1, 10, 0, {90}},
      {0, 4, 10, 0, {345, 355, 5, 15}},  // wraps below 0
      {0, 1, 0, 45, {0}},                // 0 skips the snap
      {94, 1, 0, 10, {90}},
      {95, 1, 0, 10, {100}},
      {44, 1, 0, 30, {30}},
      {AIM, 1, 0, 0, {90}},      // the ship is straight below
      {AIM, 3, 20, 0, {70, 90, 110}},
  };
  for (const Case& c : cases) {
    ClearEnemyBullets();
    Fire(c.angle, c.count, c.spread, c.snap);
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(EnemyBullets[i].Angle, c.angles[i]) << c.angle << " bullet " << i;
      EXPECT_DOUBLE_EQ(EnemyBullets[i].DrawAngle, c.angles[i] * 3.1415 / 180);
    }
    EXPECT_EQ(EnemyBulletCursor, c.count);
  }
}

TEST_F(BulletsTest, SpeedStepVelocitiesAndMuzzleFlash) {
  FireEnemyBullets(BULLET_FROM_NO_ENEMY, 0, 300, 100, 90, 400, 3, 0, 100, 1, 2);
  EXPECT_EQ(EnemyBullets[0].VelY100, 400);
  EXPECT_EQ(EnemyBullets[1].VelY100, 500);
  EXPECT_EQ(EnemyBullets[2].VelY100, 600);
  EXPECT_EQ(EnemyBullets[2].X100, 30000);
  EXPECT_EQ(EnemyBulletHitBox[0].HalfWidth, 4);
  EXPECT_EQ(EffectCursor, 1);  // one flash per volley
  EXPECT_EQ(Effects[0].Kind, 11);
  EXPECT_EQ(Effects[0].Layer, 2);
  EXPECT_EQ(SoundRequest[SOUND_CANNON], 1);
}

TEST_F(BulletsTest, OffsetTypesStartEightPixelsAhead) {
  for (int type : {4, 5}) {
    ClearEnemyBullets();
    FireEnemyBullets(BULLET_FROM_NO_ENEMY, 0, 300, 100, 30, 500, 1, 0, 0, type, 0);
    // The offset is 8 pixels along the heading, in hundredths: 693 across and 400 down at 30
    // degrees. The sine half of the table starts at 360, hence index 390.
    EXPECT_EQ(EnemyBullets[0].X100, 30000 + BulletOffsetTable[30]);
    EXPECT_EQ(EnemyBullets[0].Y100, 10000 + BulletOffsetTable[390]);
    EXPECT_EQ(EnemyBullets[0].X, 306);  // 30693 / 100
    EXPECT_EQ(EnemyBullets[0].Y, 104);  // 10400 / 100
    EXPECT_EQ(EnemyBulletHitBox[0].HalfWidth, 3);
  }
  ClearEnemyBullets();
  // Type 3 serves as the contrast: it starts exactly at the muzzle.
  FireEnemyBullets(BULLET_FROM_NO_ENEMY, 0, 300, 100, 30, 500, 1, 0, 0, 3, 0);
  EXPECT_EQ(EnemyBullets[0].X100, 30000);
}

TEST_F(BulletsTest, CountZeroStillRequestsTheSound) {
  Fire(90, 0, 10, 0, 0, 500, 3);
  EXPECT_EQ(EnemyBulletCursor, 0);
  EXPECT_EQ(EffectCursor, 0);
  EXPECT_EQ(SoundRequest[SOUND_WAIL], 1);
  ClearSounds();
  Fire(90, 1, 0, 0, 0, 500, 4);  // 4 is no firing sound
  for (int r : SoundRequest) EXPECT_EQ(r, 0);
}

TEST_F(BulletsTest, NothingFiresWhileTheShipIsDestroyed) {
  PlayerState.DeathTimer = 50;
  Fire(90, 5, 10, 0, 0, 500, 1);
  EXPECT_EQ(EnemyBulletCursor, 0);
  EXPECT_EQ(EffectCursor, 0);
  EXPECT_EQ(SoundRequest[SOUND_GUN], 0);
}

TEST_F(BulletsTest, RingOverwritesTheOldestSlot) {
  for (int i = 0; i < ENEMY_BULLET_POOL_SIZE; ++i) Fire(90, 1, 0);
  EXPECT_EQ(EnemyBulletCursor, 0);
  for (int i = 0; i < ENEMY_BULLET_POOL_SIZE; ++i) EXPECT_EQ(EnemyBullets[i].Alive, 1);
  // Slot 0 still holds a live bullet, and the new one replaces it without looking for a free slot.
  FireEnemyBullets(BULLET_FROM_NO_ENEMY, 0, 200, 150, 0, 500, 1, 0, 0, 0, 0);
  EXPECT_EQ(EnemyBullets[0].X, 200);
  EXPECT_EQ(EnemyBullets[0].Angle, 0);
  EXPECT_EQ(EnemyBulletCursor, 1);
}

// 5.5 pixels a frame: Y steps of 5 and 6 alternate as Y100 / 100 truncates.
TEST_F(BulletsTest, MovesInHundredthsAndAnimates) {
  PlaceShip(150, 400);  // out of the way
  Fire(90, 1, 0, 0, 0, 550);
  int lastY = 100;
  // Y100 goes from 10000 to 10550 and 11100, which shows as 105 and then 111.
  const int steps[] = {5, 6, 5, 6, 5, 6};
  for (int f = 0; f < 6; ++f) {
    UpdateEnemyBullets();
    EXPECT_EQ(EnemyBullets[0].Y - lastY, steps[f]) << f;
    lastY = EnemyBullets[0].Y;
    // The cell moves on with every third update, so these six updates show cells 0, 0, 1, 1, 1 and
    // 2.
    EXPECT_EQ(EnemyBullets[0].AnimCell, ((f + 1) / 3) % 4) << f;  // type 0: 3 frames per cell
  }
  EXPECT_DOUBLE_EQ(EnemyBullets[0].DrawAngle, 0.0);  // type 0 is drawn unrotated
  EXPECT_EQ(EnemyBulletList.Count, 1);
}

TEST_F(BulletsTest, HitsTheShipRemovesAndCounts) {
  PlaceShip(320, 110);
  Fire(90, 1, 0, 0, 0, 500);  // from y 100, at y 105 after one move
  UpdateEnemyBullets();
  EXPECT_EQ(PlayerHitCount, 1);
  EXPECT_EQ(EnemyBullets[0].Alive, 0);
  EXPECT_EQ(Effects[1].Kind, EFFECT_HIT_SPARK);
  EXPECT_EQ(Effects[1].Y, 105);
  EXPECT_EQ(SoundRequest[SOUND_HIT], 1);
}

TEST_F(BulletsTest, TypeSixStaysAndHitsEveryFrameOfContact) {
  PlaceShip(320, 100);
  // Speed 0 keeps the bullet on the ship, so contact lasts through every update.
  FireEnemyBullets(BULLET_FROM_NO_ENEMY, 0, 320, 100, 90, 0, 1, 0, 0, 6, 0);
  PlayerState.InvincibleTimer = 100;  // not consulted by the bullet update
  for (int f = 1; f <= 3; ++f) {
    UpdateEnemyBullets();
    EXPECT_EQ(PlayerHitCount, f);
    EXPECT_EQ(EnemyBullets[0].Alive, 1);
  }
  // Set only now, because a running death timer would have kept the bullet from being fired at
  // all.
  PlayerState.DeathTimer = 10;  // destroyed: no collision
  UpdateEnemyBullets();
  EXPECT_EQ(PlayerHitCount, 3);
}

TEST_F(BulletsTest, TouchingEdgesDoNotHit) {
  PlaceShip(320, 200);  // ship box y 195..205
  FireEnemyBullets(BULLET_FROM_NO_ENEMY, 0, 320, 191, 90, 0, 1, 0, 0, 0, 0);  // box 187..195
  UpdateEnemyBullets();
  EXPECT_EQ(PlayerHitCount, 0);
  // The first bullet has no speed and still rests against the ship's edge, so the single hit must
  // come from this one, which overlaps by a pixel.
  FireEnemyBullets(BULLET_FROM_NO_ENEMY, 0, 320, 192, 90, 0, 1, 0, 0, 0, 0);  // box 188..196
  UpdateEnemyBullets();
  EXPECT_EQ(PlayerHitCount, 1);
}

TEST_F(BulletsTest, LeavesTheKeepArea) {
  // Moved out of the bullets' paths, so that leaving the area is the only way they can end.
  PlaceShip(150, 400);
  struct Case {
    int x, y, angle, framesInside;
  } cases[] = {{320, 470, 90, 3}, {110, 200, 180, 1}, {530, 200, 0, 1}, {320, 3, 270, 2}};
  for (const Case& c : cases) {
    ClearEnemyBullets();
    FireEnemyBullets(BULLET_FROM_NO_ENEMY, 0, c.x, c.y, c.angle, 500, 1, 0, 0, 0, 0);
    int f = 0;
    while (EnemyBullets[0].Alive == 1 && f < 10) UpdateEnemyBullets(), ++f;
    // The count includes the update that removes the bullet, hence the 1. From y 470 it is inside
    // at 475, 480 and 485 and goes at 490, so f is 4.
    EXPECT_EQ(f, c.framesInside + 1) << c.x << "," << c.y;
    EXPECT_EQ(EnemyBullets[0].X, -999);
  }
}

}  // namespace
