// The stage 2 boss. The fortress drops in from the top, brakes, climbs back
// and fights with its centre turret and two wing turrets: twin bursts
// (mode 1), a side sweep while the turrets fire (mode 2), a sway with
// crossing fans (mode 3). Shot down, it turns into the bare second form,
// which swings on both axes through three volley modes of its own; its death
// pays the boss bonus and leaves a wreck sinking off the bottom.
#include "stages/stage2_boss.h"

#include "base/sound_requests.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "field/player.h"
#include "stages/boss_framework.h"

namespace {

enum {
  TWIN_DX = 44,         // MuzzleDistance of both forms: the twin muzzles' offset
  CENTRE = 0,  // index in kTurrets
};

// The first form's turrets: the centre one carries the bonus and shows the
// body's hits; the wing turrets sit 120 pixels to either side.
const BossPart kTurrets[] = {
    {11, 8, 201, 0, 0, 1, 1},
    {12, 8, 202, -120, 0, 0, 0},
    {13, 8, 202, 120, 0, 0, 0},
};
constexpr int kTurretCount = 3;

// First form: the vertical swing on Timer between y 120 and 150.
const VelocityKey kFirstSwingKeys[] = {
    {60, VEL_SET, 50},    {1000, VEL_HALVE}, {1010, VEL_HALVE}, {1020, VEL_SET, 0},
    {1030, VEL_SET, -50}, {2000, VEL_HALVE}, {2010, VEL_HALVE}, {2020, VEL_SET, 0, 0},
};
const SwingAxis kFirstSwing = {BOSS_AXIS_Y, SWING_ON_TIMER, 120, 150, SwingPastHigh, SwingPastLow,
                               kFirstSwingKeys, 8};

// First form's entry, by Timer: a fast drop, a stop low on the field and the
// climb back up, shootable from 125 on (handled beside the table).
const VelocityKey kEntryKeys[] = {
    {40, VEL_SET, 1000}, {80, VEL_HALVE},  {85, VEL_HALVE},   {90, VEL_HALVE},
    {95, VEL_HALVE},     {100, VEL_SET, 0}, {105, VEL_SET, -50}, {110, VEL_DOUBLE},
    {115, VEL_DOUBLE},   {120, VEL_DOUBLE}, {125, VEL_DOUBLE},  {145, VEL_HALVE},
    {150, VEL_HALVE},    {155, VEL_HALVE},  {160, VEL_HALVE},
};

// Second form: vertical swing on Link[1] (y 120..150), horizontal on Link[2]
// (x 260..380).
const VelocityKey kSecondVerticalKeys[] = {
    {60, VEL_SET, 50},    {1000, VEL_HALVE}, {1010, VEL_HALVE}, {1020, VEL_SET, 0},
    {1030, VEL_SET, -50}, {2000, VEL_HALVE}, {2010, VEL_HALVE}, {2020, VEL_SET, 0, 0},
};
const VelocityKey kSecondHorizontalKeys[] = {
    {60, VEL_SET, 50},    {70, VEL_DOUBLE},   {1000, VEL_HALVE},  {1010, VEL_HALVE},
    {1020, VEL_HALVE},    {1030, VEL_SET, 0}, {1040, VEL_SET, -50}, {1050, VEL_DOUBLE},
    {2000, VEL_HALVE},    {2010, VEL_HALVE},  {2020, VEL_HALVE},  {2030, VEL_SET, 0, 50},
};
const SwingAxis kSecondVertical = {BOSS_AXIS_Y, SWING_ON_LINK1, 120, 150, SwingPastHigh,
                                   SwingPastLow, kSecondVerticalKeys, 8};
const SwingAxis kSecondHorizontal = {BOSS_AXIS_X, SWING_ON_LINK2, 260, 380, SwingPastHigh,
                                     SwingPastLow, kSecondHorizontalKeys, 12};

// The wreck: it starts to sink at Timer 60 and speeds up to 4 pixels a frame.
const VelocityKey kWreckKeys[] = {
    {60, VEL_SET, 50}, {80, VEL_DOUBLE}, {90, VEL_DOUBLE}, {100, VEL_DOUBLE},
};


// A twin shot of the forms: one bullet from each muzzle, the left one heard.
void TwinShot(int body, int angleLeft, int angleRight, int speed, int type) {
  FireTwin(body, TWIN_DX, Enemies[body].Y, angleLeft, angleRight, speed, 1, 0, 0, type, SOUND_CANNON,
           SILENT);
}

// ---------------------------------------------------------------------------
// First form

void FirstFormDestroyed(int s) {
  EnemyRecord& e = Enemies[s];
  SpawnEffect(e.X, e.Y, EFFECT_BLAST_LARGE, 0);
  // The centre turret goes with its decayed bonus; the wing turrets without.
  KillBossPart(s, kTurrets[CENTRE]);
  for (int k = 1; k < kTurretCount; ++k) {
    const int w = HeldPartSlot(s, kTurrets[k]);
    if (w < 0) continue;
    Enemies[w].ScoreValue = 0;
    Enemies[w].HitPoints = 0;
  }
  HandOverToNextForm(s, 7, 202);
}

void FirstFormEntry(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.Timer == 0) {
    TakePartSlots(s, 11, kTurretCount);
    e.Work[19] = 1;
  }
  if (e.Timer == 100) e.Work[19] = 0;
  RunVelocityScript(e, e.Timer, BOSS_AXIS_Y, kEntryKeys, sizeof kEntryKeys / sizeof kEntryKeys[0]);
  if (e.Timer == 125) {
    e.Shootable = 1;
    for (int k = 1; k < kTurretCount; ++k) {
      const int w = HeldPartSlot(s, kTurrets[k]);
      if (w >= 0) Enemies[w].Shootable = 1;
    }
  }
  if (e.Timer == 165) {
    e.Link[0] = 1;
    e.Work[0] = 1;
    e.Timer = -60;
    e.ShotTimer = 0;
    e.VelY100 = 0;
  }
}

// Mode 1: three rounds of three bursts of five aimed twin shots; the
// turrets restart their mode-1 fire after each round and go over to mode 2
// with the body after the third.
void FirstFormBursts(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer == 60) {
    TwinShot(s, AIM, AIM, 550, BULLET_BOLT);
    if (RepeatTrigger(e.Work[1], 5, e.ShotTimer, 56)) {
      e.Work[2] = (e.Work[2] + 1) % 3;
      if (e.Work[2] != 0) e.ShotTimer = 40;
    }
  }
  if (e.ShotTimer == 65) {
    e.Work[3] = (e.Work[3] + 1) % 3;
    if (e.Work[3] == 0) {
      CommandBossParts(s, kTurrets, kTurretCount, 2, 0);
      SetAttackMode(e, 2, -60);
    } else {
      CommandBossParts(s, kTurrets, kTurretCount, 1, 0);
      e.ShotTimer = 25;
    }
  }
}

// Mode 2: the body sweeps sideways at 5 pixels a frame, bouncing off the
// field's sides, while the turrets fire; then it returns to the centre.
void FirstFormSweep(int s) {
  EnemyRecord& e = Enemies[s];
  switch (e.ShotTimer) {
    case 0:
      e.Link[2] = e.X;
      e.VelX100 = PlayerState.X <= e.X ? -50 : 50;
      break;
    case 10: case 20: case 30: e.VelX100 *= 2; break;
    case 40: e.VelX100 = e.VelX100 * 5 / 4; break;
    default: break;
  }
  if (e.ShotTimer < 200) {
    if (e.X < 128 || e.X > 512) e.VelX100 = -e.VelX100;
  } else if (ApproachAxis(e, BOSS_AXIS_X, 320)) {
    CommandBossParts(s, kTurrets, kTurretCount, 3, 0);
    SetAttackMode(e, 3, 60);
    e.Link[1] = 0;
    e.Link[2] = 0;
    e.Link[3] = e.X < PlayerState.X ? 0 : 180;
  }
}

// Mode 3: a sway with two seven-shot fans crossing from either muzzle, the
// centre turret's burst after each pair; after two rounds back to the
// centre and mode 1.
void FirstFormFans(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer >= 0 && (e.Link[1] == 0 || e.ShotTimer < 100)) {
    e.Link[3] = (e.Link[3] + 2) % 360;
    e.VelX100 = 2 * TrigTable[e.Link[3]];
  }
  if (e.Link[1] == 1 && e.ShotTimer > 99 && ApproachAxis(e, BOSS_AXIS_X, 320)) {
    CommandBossParts(s, kTurrets, kTurretCount, 1, -180);
    e.ShotTimer = 30;
    e.Work[0] = 1;
    for (int k = 1; k <= 4; ++k) e.Link[k] = 0, e.Work[k] = 0;
  }
  if (e.Link[1] != 0) return;
  const int leftX = e.X - TWIN_DX, rightX = e.X + TWIN_DX;
  if (e.ShotTimer == 120) {  // fan A
    int right;
    if (e.Work[1] == 0) {
      e.Work[2] = AngleBetween(leftX, e.Y) + 120;
      right = AngleBetween(rightX, e.Y) - 120;
    } else {
      e.Work[2] -= 30;
      right = e.Work[3] + 30;
    }
    e.Work[2] = NormalizeAngle(e.Work[2]);
    e.Work[3] = NormalizeAngle(right);
    TwinShot(s, e.Work[2], e.Work[3], 800, BULLET_BOLT);
    RepeatTrigger(e.Work[1], 7, e.ShotTimer, 118);
  }
  if (e.ShotTimer == 150) {  // fan B, the mirror of fan A
    int right;
    if (e.Work[1] == 0) {
      e.Work[2] = AngleBetween(leftX, e.Y) - 120;
      right = AngleBetween(rightX, e.Y) + 120;
    } else {
      e.Work[2] += 30;
      right = e.Work[3] - 30;
    }
    e.Work[2] = NormalizeAngle(e.Work[2]);
    e.Work[3] = NormalizeAngle(right);
    TwinShot(s, e.Work[2], e.Work[3], 800, BULLET_BOLT);
    if (RepeatTrigger(e.Work[1], 7, e.ShotTimer, 148)) {
      e.ShotTimer = 0;
      const int centre = HeldPartSlot(s, kTurrets[CENTRE]);
      if (centre >= 0) Enemies[centre].ShotTimer = 1000;
      e.Work[4] = (e.Work[4] + 1) % 2;
      if (e.Work[4] == 0) e.Link[1] = 1;
    }
  }
}

// While the entry flag is up the picture runs backwards over its first
// three cells.
void FirstFormAnimation(EnemyRecord& e) {
  e.AnimTick += 1;
  if (e.AnimTick < e.AnimDelay) return;
  e.AnimTick = 0;
  e.AnimCell = e.Work[19] == 1 ? (e.AnimCell + 2) % 3 : (e.AnimCell + 1) % e.AnimCellCount;
}

// ---------------------------------------------------------------------------
// Turrets

void TurretVolley(int slot, int shooter, int speed, int count, int spread, int sound) {
  EnemyRecord& e = Enemies[slot];
  PolarToVector(e.MuzzleDistance, e.Angle, e.MuzzleX, e.MuzzleY);
  FireEnemyBullets(shooter, 0, e.X + e.MuzzleX, e.Y + e.MuzzleY, e.Angle, speed, count, spread, 0,
                   BULLET_DART, sound);
}

// ---------------------------------------------------------------------------
// Second form

void SecondFormDestroyed(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.Link[19] == 0) {
    e.Link[19] = 1;
    BeginFinalDestruction(s, nullptr, 0);
  }
  if (e.Timer > 179) SpawnEnemy(e.X, e.Y, 0, Kind::StageTwoWreck, 1, 0, 0, 0, 0);
  StepAnimation(s);
  BossDeathSequence(e.X, e.Y, s, e.Timer);
}

// Mode 1: aimed twin shots in fours, then (from the second round on) a
// five-way volley snapped to 30 degrees.
void SecondFormTwins(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer == 60) {
    TwinShot(s, AIM, AIM, 550, BULLET_BOLT);
    RepeatTrigger(e.Work[1], 4, e.ShotTimer, 57);
  }
  if (e.ShotTimer == 65) {
    if (e.Work[3] > 0)
      FireEnemyBullets(s, 30, e.X, e.Y, AIM, 550, 5, 30, 0, BULLET_ORB, SOUND_GUN);
    if (RepeatTrigger(e.Work[2], 3, e.ShotTimer, 50)) {
      e.Work[3] = (e.Work[3] + 1) % 3;
      if (e.Work[3] != 0) SetAttackMode(e, 1, 30);
      else SetAttackMode(e, 2, 0);
    }
  }
}

// Mode 2: three-way aimed volleys, then twin shots opening or closing 20
// degrees off the aim.
void SecondFormSplitTwins(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer == 60) {
    FireEnemyBullets(s, 0, e.X, e.Y, AIM, 600, 3, 30, 0, BULLET_ORB, SOUND_GUN);
    RepeatTrigger(e.Work[1], 3, e.ShotTimer, 55);
  }
  if (e.ShotTimer == 65) {
    const int off = e.Work[3] % 2 == 0 ? 20 : -20;
    e.Work[4] = AngleBetween(e.X - TWIN_DX, e.Y) - off;
    e.Work[5] = AngleBetween(e.X + TWIN_DX, e.Y) + off;
    TwinShot(s, e.Work[4], e.Work[5], 650, BULLET_BOLT);
    if (RepeatTrigger(e.Work[2], 5, e.ShotTimer, 63)) {
      e.Work[3] = (e.Work[3] + 1) % 6;
      if (e.Work[3] != 0) SetAttackMode(e, 2, 55);
      else SetAttackMode(e, 3, 0);
    }
  }
}

// Mode 3: a stream from each muzzle sweeping 15 degrees a frame, then
// thirteen-way aimed volleys.
void SecondFormStreams(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer == 60) {
    const int x = e.X - TWIN_DX;
    e.Work[2] = e.Work[1] == 0 ? AngleBetween(x, e.Y) + 200 : e.Work[2] - 15;
    FireEnemyBullets(s, 0, x, e.Y, e.Work[2], 800, 1, 0, 0, BULLET_BOLT, SOUND_CANNON);
    RepeatTrigger(e.Work[1], 15, e.ShotTimer, 59);
  }
  if (e.ShotTimer == 70) {
    const int x = e.X + TWIN_DX;
    e.Work[2] = e.Work[1] == 0 ? AngleBetween(x, e.Y) - 200 : e.Work[2] + 15;
    FireEnemyBullets(s, 0, x, e.Y, e.Work[2], 800, 1, 0, 0, BULLET_BOLT, SILENT);
    RepeatTrigger(e.Work[1], 15, e.ShotTimer, 69);
  }
  if (e.ShotTimer == 85) {
    FireEnemyBullets(s, 0, e.X, e.Y, AIM, 600, 13, 27, 0, BULLET_ORB, SOUND_GUN);
    if (RepeatTrigger(e.Work[1], 3, e.ShotTimer, 75)) {
      e.Work[2] = 0;
      SetAttackMode(e, 1, 0);
    }
  }
}

}  // namespace

void RunStageTwoFirstForm(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.HitPoints < 1) {
    FirstFormDestroyed(s);
    return;
  }
  if (e.Link[0] == 0) FirstFormEntry(s);
  if (e.Link[0] == 1) StepSwingAxis(e, kFirstSwing);
  if (e.Work[0] == 1) FirstFormBursts(s);
  if (e.Work[0] == 2) FirstFormSweep(s);
  if (e.Work[0] == 3) FirstFormFans(s);
  FirstFormAnimation(e);
  PlaceBossParts(s, kTurrets, kTurretCount);
}

void RunStageTwoCentreTurret(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_SMALL, 0);
    RemoveEnemy(slot);
    return;
  }
  if (!(e.Work[0] == 3 && e.ShotTimer >= 1028)) {  // it holds its aim during a mode-3 burst
    e.Angle = TurnToward(e.Angle, AngleBetween(e.X, e.Y), 5);
    e.DrawAngle = DegreesToDrawAngle(e.Angle);
  }
  switch (e.Work[0]) {
    case 1:
      if (e.ShotTimer == 60) {
        TurretVolley(slot, slot, 500, 3, 5, SOUND_GUN);
        e.ShotTimer = 35;
      }
      break;
    case 2:
      if (e.ShotTimer == 0) e.Work[1] = 0;
      if (e.ShotTimer == 85) {
        TurretVolley(slot, BULLET_FROM_NO_ENEMY, 700, 1, 0, SOUND_GUN);
        TurretVolley(slot, BULLET_FROM_NO_ENEMY, 600, 2, 5, SILENT);
        e.Work[1] = (e.Work[1] + 1) % 2;
        e.ShotTimer = e.Work[1] != 0 ? 75 : 50;
      }
      break;
    case 3:
      if (e.ShotTimer == 0) {
        e.Work[1] = 0;
        e.Work[2] = 0;
      }
      if (e.ShotTimer == 1030) {
        TurretVolley(slot, slot, 700, e.Work[2] % 2 == 0 ? 2 : 3, 35, SOUND_GUN);
        RepeatTrigger(e.Work[1], 3, e.ShotTimer, 1028);
      }
      if (e.ShotTimer == 1040) {
        e.Work[2] = (e.Work[2] + 1) % 4;
        e.ShotTimer = e.Work[2] != 0 ? 1020 : -1;
      }
      break;
    default: break;
  }
}

void RunStageTwoWingTurret(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_MEDIUM, 0);
    RemoveEnemy(slot);
    return;
  }
  const int mx = e.X, my = e.Y + e.MuzzleDistance;
  switch (e.Work[0]) {
    case 1:
      if (e.ShotTimer == 0) e.Work[1] = 0;
      if (e.ShotTimer == 60) {
        FireEnemyBullets(slot, 0, mx, my, 90, 600, 1, 0, 0, BULLET_SPARK, SILENT);
        e.Work[1] = (e.Work[1] + 1) % 4;
        e.ShotTimer = e.Work[1] != 0 ? 45 : 0;
      }
      break;
    case 2:
      if (e.ShotTimer == 60) {
        FireEnemyBullets(slot, 0, mx, my, 90, 700, 1, 0, 0, BULLET_SPARK, SILENT);
        e.ShotTimer = 55;
      }
      break;
    case 3:
      if (e.ShotTimer == 60) {
        FireEnemyBullets(slot, 0, mx, my, 90, 600, 2, 10, 0, BULLET_SPARK, SILENT);
        e.ShotTimer = 20;
      }
      break;
    default: break;
  }
}

void RunStageTwoSecondForm(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.HitPoints < 1) {
    SecondFormDestroyed(s);
    return;
  }
  if (e.Link[0] == 0 && e.ShotTimer > 59) {  // the damage taken while it waited is undone
    e.Timer = 0;
    e.ShotTimer = 0;
    e.Link[0] = 1;
    e.Work[0] = 1;
    e.HitPoints = e.MaxHitPoints;
  }
  if (e.Link[0] == 1) {
    StepSwingAxis(e, kSecondVertical);
    StepSwingAxis(e, kSecondHorizontal);
  }
  if (e.Work[0] == 1) SecondFormTwins(s);
  if (e.Work[0] == 2) SecondFormSplitTwins(s);
  if (e.Work[0] == 3) SecondFormStreams(s);
  StepAnimation(s);
}

void RunStageTwoWreck(int slot) {
  EnemyRecord& e = Enemies[slot];
  RunVelocityScript(e, e.Timer, BOSS_AXIS_Y, kWreckKeys, sizeof kWreckKeys / sizeof kWreckKeys[0]);
  if (e.Timer == 200) {
    if (e.Y < 601) e.Timer -= 1;
    else e.KeepOffscreen = 0;  // below the field: the keep area takes it
  }
}
