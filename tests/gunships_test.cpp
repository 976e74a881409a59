#include <set>
#include <vector>

#include "enemies_fixture.h"
#include "field/angles.h"

namespace {

using GunshipTest = EnemyTest;

// Updates the pool n times and returns the bullets that appeared in each
// update (index 0 is the first update).
std::vector<int> BulletsPerUpdate(int n) {
  std::vector<int> made(n);
  // Counting starts from zero, not from the bullets already live, so on a pool that isn't empty
  // entry 0 also includes the older ones. Later entries are net changes: a bullet that vanished
  // would hide one that was fired.
  int before = 0;
  for (int u = 0; u < n; ++u) {
    UpdateEnemies();
    int now = 0;
    for (const EnemyBulletRecord& b : EnemyBullets) now += b.Alive == 1;
    made[u] = now - before;
    before = now;
  }
  return made;
}

// A multiset keeps duplicate headings, so two bullets on one angle don't pass for one, and slot
// order doesn't matter.
std::multiset<int> BulletAngles() {
  std::multiset<int> angles;
  for (const EnemyBulletRecord& b : EnemyBullets)
    if (b.Alive == 1) angles.insert(b.Angle);
  return angles;
}

TEST_F(GunshipTest, FourTurretGunshipFiresTwoRingsThirtyUpdatesApart) {
  const int hull = Spawn(320, 100, 90, Kind::FourTurretGunship);
  for (int k = 1; k <= 4; ++k) RemoveEnemy(hull + k);  // only the hull's own rings
  const std::vector<int> made = BulletsPerUpdate(231);
  for (int u = 0; u < 231; ++u) {
    const int expected = (u + 1 == 201 || u + 1 == 231) ? 8 : 0;
    EXPECT_EQ(made[u], expected) << "update " << u + 1;
  }
  std::multiset<int> expected;
  for (int k = 0; k < 8; ++k) {
    expected.insert(22 + 45 * k);
    expected.insert(45 * k);
  }
  EXPECT_EQ(BulletAngles(), expected);
  // The next pair of rings 130 updates later, at updates 331 and 361.
  const std::vector<int> later = BulletsPerUpdate(130);
  EXPECT_EQ(later[331 - 232], 8);
  EXPECT_EQ(later[361 - 232], 8);
}

TEST_F(GunshipTest, DestroyedHullTakesItsGunsWithoutCreditingThem) {
  const int hull = Spawn(320, 150, 90, Kind::FourGunGunship);
  MarkAllDrawn();
  UpdateEnemies();
  EXPECT_EQ(Enemies[hull + 1].X, 320);  // burst gun ahead of the centre
  EXPECT_EQ(Enemies[hull + 1].Y, Enemies[hull].Y + 48);
  EXPECT_EQ(Enemies[hull + 3].X, 320 - 49);
  const int score0 = Score;
  Enemies[hull + 2].HitPoints = 0;  // one burst gun shot down first
  UpdateEnemies();
  EXPECT_EQ(Enemies[hull + 2].Alive, 0);
  EXPECT_EQ(Score, score0 + 200);
  Enemies[hull].HitPoints = 0;
  const int hullValue = Enemies[hull].ScoreValue / 10 * 10;
  UpdateEnemies();
  EXPECT_EQ(Score, score0 + 200 + hullValue);
  EXPECT_EQ(LiveEnemies(7, 0), 0);
  EXPECT_EQ(LiveEnemies(8, 3) + LiveEnemies(8, 10), 0);
}

TEST_F(GunshipTest, SpiralGunshipStreamsThenFansAndNeverFiresAgain) {
  const int ship = Spawn(320, 30, 90, Kind::SpiralGunship);
  const std::vector<int> made = BulletsPerUpdate(400);
  std::vector<int> expected(400, 0);
  for (int u = 91; u <= 115; ++u) expected[u - 1] = 2;
  for (int k = 0; k < 5; ++k) expected[125 + 6 * k - 1] = k + 1;
  for (int u = 0; u < 400; ++u) EXPECT_EQ(made[u], expected[u]) << "update " << u + 1;
  // The first pair at 95 and 85 degrees, the 25th at 95 + 480 and 85 - 480.
  EXPECT_EQ(EnemyBullets[0].Angle, 95);
  EXPECT_EQ(EnemyBullets[1].Angle, 85);
  EXPECT_EQ(EnemyBullets[48].Angle, 215);
  EXPECT_EQ(EnemyBullets[49].Angle, 325);
  EXPECT_EQ(Enemies[ship].Alive, 0);  // climbed out of its keep area
}

TEST_F(GunshipTest, FourBarrelEmplacementRunsA168UpdateCycle) {
  const int gun = Spawn(320, 150, 90, Kind::FourBarrelEmplacement);
  const std::vector<int> made = BulletsPerUpdate(61 + 168);
  std::vector<int> fired;
  for (int u = 0; u < 61 + 168; ++u)
    if (made[u] != 0) fired.push_back(u + 1);
  const std::vector<int> expected = {61, 67, 73, 79, 85, 145, 151, 157, 163, 169, 229};
  EXPECT_EQ(fired, expected);
  EXPECT_EQ(Enemies[gun].KeepMaxY, 526 + 20);
}

TEST_F(GunshipTest, AimingTankBrakesAfterItsDriveAndFiresItsVee) {
  struct Case {
    int drive;  // Param2
    int speedAt[4];  // VelY100 after updates 102, 103, 108, 113
  } cases[] = {
      {0, {100, 100, 100, 100}},
      {100, {100, 50, 25, 0}},
  };
  for (const Case& c : cases) {
    ClearEnemies();
    ResetEnemyBullets();
    const int tank = Spawn(320, 100, 90, Kind::AimingTank, 0, 100, c.drive);
    int speeds[113] = {};
    for (int u = 1; u <= 113; ++u) {
      UpdateEnemies();
      speeds[u - 1] = Enemies[tank].VelY100;
    }
    const int at[4] = {102, 103, 108, 113};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(speeds[at[k] - 1], c.speedAt[k]) << "drive " << c.drive;
  }
  // Standing straight above the ship: six parallel pairs, then the V.
  ClearEnemies();
  ResetEnemyBullets();
  Spawn(320, 100, 90, Kind::AimingTank);
  const std::vector<int> made = BulletsPerUpdate(115);
  EXPECT_EQ(made[70], 2);
  EXPECT_EQ(made[100], 2);
  ResetEnemyBullets();
  UpdateEnemies();  // the 116th update
  std::multiset<int> vee = BulletAngles();
  EXPECT_EQ(vee, (std::multiset<int>{55, 65, 75, 105, 115, 125}));
  for (const EnemyBulletRecord& b : EnemyBullets) {
    if (b.Alive != 1) continue;
    const int off = b.Angle < 90 ? 90 - b.Angle : b.Angle - 90;
    const int expectedSpeed = 400 + (off - 15) * 10;  // the outer bullets fastest
    EXPECT_EQ(b.VelY100, expectedSpeed * TrigTable[360 + b.Angle] / 100) << "angle " << b.Angle;
  }
}

TEST_F(GunshipTest, HatchBatterySweepsTowardTheShipsSide) {
  for (int shipX : {420, 200}) {
    ClearEnemies();
    ResetEnemyBullets();
    PlaceShip(shipX, 440);
    const int battery = Spawn(300, 100, 90, Kind::HatchBattery);
    const int aim = AngleBetween(300, 100);
    const std::vector<int> made = BulletsPerUpdate(113);
    std::vector<int> fired;
    for (int u = 0; u < 113; ++u)
      if (made[u] != 0) fired.push_back(u + 1);
    EXPECT_EQ(fired, (std::vector<int>{101, 104, 107, 110, 113}));
    const int step = shipX > 300 ? 15 : -15;
    for (int k = 0; k < 5; ++k) {
      const int heading = NormalizeAngle(aim - 2 * step + k * step);
      EXPECT_EQ(EnemyBullets[2 * k].Angle, heading) << "ship at " << shipX << " shot " << k;
      EXPECT_EQ(EnemyBullets[2 * k + 1].Angle, heading);
    }
    EXPECT_EQ(Enemies[battery].AnimCell, 3);  // the hatch is open
  }
}

TEST_F(GunshipTest, HatchBatteryHeldAtItsFirstShotAimsAfreshNextCycle) {
  const int battery = Spawn(300, 100, 90, Kind::HatchBattery);
  PlaceShip(300, 100);  // overhead
  std::vector<int> made = BulletsPerUpdate(176);
  for (int u = 0; u < 176; ++u) EXPECT_EQ(made[u], 0) << "update " << u + 1;
  EXPECT_EQ(Enemies[battery].Work[3], 0);
  PlaceShip(420, 440);
  made = BulletsPerUpdate(1);  // the next cycle's first shot, 76 updates on
  EXPECT_EQ(made[0], 2);
  EXPECT_EQ(EnemyBullets[0].Angle, NormalizeAngle(AngleBetween(300, 100) - 30));
}

TEST_F(GunshipTest, HeavyGroundKindsLeaveTheirRemainsAndScore) {
  struct Case {
    int variant, remains;
  } cases[] = {{7, 4}, {8, 1}, {9, 1}, {12, 1}};
  for (const Case& c : cases) {
    for (bool ringOnOwnSlot : {false, true}) {
      ClearEnemies();
      const int score0 = Score;
      const int slot = Spawn(300, 100, 90, 3, c.variant);
      // Points the next spawn at the dying enemy's own slot, so its remains may take the place it
      // is leaving. Score and remains must come out the same either way.
      if (ringOnOwnSlot) SpawnRingIndex = slot;
      Enemies[slot].HitPoints = 0;
      const int value = Enemies[slot].ScoreValue / 10 * 10;
      UpdateEnemies();
      EXPECT_EQ(Score - score0, value) << "3/" << c.variant << " ring " << ringOnOwnSlot;
      EXPECT_EQ(LiveEnemies(3, c.variant), 0);
      EXPECT_EQ(LiveEnemies(0, c.remains), 1) << "3/" << c.variant << " ring " << ringOnOwnSlot;
    }
  }
}

}  // namespace
