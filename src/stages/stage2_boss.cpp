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

// Words both forms read alike: Link[PHASE] 0 while entering (or waiting),
// 1 fighting; Work[BOSS_MODE] the attack mode.
enum { PHASE = 0 };
// The first form's: the entry picture's flag, and the sway of its mode 3,
// which mode 2 sets up.
enum { ENTERING = 19 };                                     // Work
enum { FANS_DONE = 1, SWEEP_START_X = 2, SWAY_ANGLE = 3 };  // Link
// The second form's: its death has begun.
enum { DYING = 19 };  // Link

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

// Second form: vertical swing on Link[SWING_COUNTER_1] (y 120..150), horizontal on Link[SWING_COUNTER_2]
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
  FireTwin(body, TWIN_DX, Enemies[body].Y,
      {.Angle = angleLeft, .Speed = speed, .Type = type, .Sound = SOUND_CANNON}, angleRight);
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
    e.Work[ENTERING] = 1;
  }
  if (e.Timer == 100) e.Work[ENTERING] = 0;
  RunVelocityScript(e, e.Timer, BOSS_AXIS_Y, kEntryKeys, sizeof kEntryKeys / sizeof kEntryKeys[0]);
  if (e.Timer == 125) {
    e.Shootable = 1;
    for (int k = 1; k < kTurretCount; ++k) {
      const int w = HeldPartSlot(s, kTurrets[k]);
      if (w >= 0) Enemies[w].Shootable = 1;
    }
  }
  if (e.Timer == 165) {
    e.Link[PHASE] = 1;
    e.Work[BOSS_MODE] = 1;
    e.Timer = -60;
    e.ShotTimer = 0;
    e.VelY100 = 0;
  }
}

// Mode 1: three rounds of three bursts of five aimed twin shots; the
// turrets restart their mode-1 fire after each round and go over to mode 2
// with the body after the third.
void FirstFormBursts(int s) {
  enum { SHOTS = 1, BURSTS = 2, ROUNDS = 3 };  // Work
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer == 60) {
    TwinShot(s, AIM, AIM, 550, BULLET_BOLT);
    if (RepeatTrigger(e.Work[SHOTS], 5, e.ShotTimer, 56)) {
      e.Work[BURSTS] = (e.Work[BURSTS] + 1) % 3;
      if (e.Work[BURSTS] != 0) e.ShotTimer = 40;
    }
  }
  if (e.ShotTimer == 65) {
    e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 3;
    if (e.Work[ROUNDS] == 0) {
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
      e.Link[SWEEP_START_X] = e.X;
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
    e.Link[FANS_DONE] = 0;
    e.Link[SWEEP_START_X] = 0;
    e.Link[SWAY_ANGLE] = e.X < PlayerState.X ? 0 : 180;
  }
}

// Mode 3: a sway with two seven-shot fans crossing from either muzzle, the
// centre turret's burst after each pair; after two rounds back to the
// centre and mode 1.
void FirstFormFans(int s) {
  enum { FAN_SHOTS = 1, LEFT_ANGLE = 2, RIGHT_ANGLE = 3, FAN_ROUNDS = 4 };  // Work
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer >= 0 && (e.Link[FANS_DONE] == 0 || e.ShotTimer < 100)) {
    e.Link[SWAY_ANGLE] = (e.Link[SWAY_ANGLE] + 2) % 360;
    e.VelX100 = 2 * TrigTable[e.Link[SWAY_ANGLE]];
  }
  if (e.Link[FANS_DONE] == 1 && e.ShotTimer > 99 && ApproachAxis(e, BOSS_AXIS_X, 320)) {
    CommandBossParts(s, kTurrets, kTurretCount, 1, -180);
    e.ShotTimer = 30;
    e.Work[BOSS_MODE] = 1;
    for (int k = 1; k <= 4; ++k) e.Link[k] = 0, e.Work[k] = 0;  // the words of modes 1 to 3
  }
  if (e.Link[FANS_DONE] != 0) return;
  const int leftX = e.X - TWIN_DX, rightX = e.X + TWIN_DX;
  if (e.ShotTimer == 120) {  // fan A
    int right;
    if (e.Work[FAN_SHOTS] == 0) {
      e.Work[LEFT_ANGLE] = AngleBetween(leftX, e.Y) + 120;
      right = AngleBetween(rightX, e.Y) - 120;
    } else {
      e.Work[LEFT_ANGLE] -= 30;
      right = e.Work[RIGHT_ANGLE] + 30;
    }
    e.Work[LEFT_ANGLE] = NormalizeAngle(e.Work[LEFT_ANGLE]);
    e.Work[RIGHT_ANGLE] = NormalizeAngle(right);
    TwinShot(s, e.Work[LEFT_ANGLE], e.Work[RIGHT_ANGLE], 800, BULLET_BOLT);
    RepeatTrigger(e.Work[FAN_SHOTS], 7, e.ShotTimer, 118);
  }
  if (e.ShotTimer == 150) {  // fan B, the mirror of fan A
    int right;
    if (e.Work[FAN_SHOTS] == 0) {
      e.Work[LEFT_ANGLE] = AngleBetween(leftX, e.Y) - 120;
      right = AngleBetween(rightX, e.Y) + 120;
    } else {
      e.Work[LEFT_ANGLE] += 30;
      right = e.Work[RIGHT_ANGLE] - 30;
    }
    e.Work[LEFT_ANGLE] = NormalizeAngle(e.Work[LEFT_ANGLE]);
    e.Work[RIGHT_ANGLE] = NormalizeAngle(right);
    TwinShot(s, e.Work[LEFT_ANGLE], e.Work[RIGHT_ANGLE], 800, BULLET_BOLT);
    if (RepeatTrigger(e.Work[FAN_SHOTS], 7, e.ShotTimer, 148)) {
      e.ShotTimer = 0;
      const int centre = HeldPartSlot(s, kTurrets[CENTRE]);
      if (centre >= 0) Enemies[centre].ShotTimer = 1000;
      e.Work[FAN_ROUNDS] = (e.Work[FAN_ROUNDS] + 1) % 2;
      if (e.Work[FAN_ROUNDS] == 0) e.Link[FANS_DONE] = 1;
    }
  }
}

// While the entry flag is up the picture runs backwards over its first
// three cells.
void FirstFormAnimation(EnemyRecord& e) {
  e.AnimTick += 1;
  if (e.AnimTick < e.AnimDelay) return;
  e.AnimTick = 0;
  e.AnimCell = e.Work[ENTERING] == 1 ? (e.AnimCell + 2) % 3 : (e.AnimCell + 1) % e.AnimCellCount;
}

// ---------------------------------------------------------------------------
// Turrets

void TurretVolley(int slot, int shooter, int speed, int count, int spread, int sound) {
  EnemyRecord& e = Enemies[slot];
  PolarToVector(e.MuzzleDistance, e.Angle, e.MuzzleX, e.MuzzleY);
  FireEnemyBullets(shooter, e.X + e.MuzzleX, e.Y + e.MuzzleY,
      {.Angle = e.Angle, .Speed = speed, .Count = count, .Spread = spread, .Type = BULLET_DART, .Sound = sound});
}

// ---------------------------------------------------------------------------
// Second form

void SecondFormDestroyed(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.Link[DYING] == 0) {
    e.Link[DYING] = 1;
    BeginFinalDestruction(s, nullptr, 0);
  }
  if (e.Timer > 179) SpawnEnemy(e.X, e.Y, 0, Kind::StageTwoWreck, 1, 0, 0, 0, 0);
  StepAnimation(s);
  BossDeathSequence(e.X, e.Y, s, e.Timer);
}

// Mode 1: aimed twin shots in fours, then (from the second round on) a
// five-way volley snapped to 30 degrees.
void SecondFormTwins(int s) {
  enum { TWINS = 1, VOLLEYS = 2, ROUNDS = 3 };  // Work
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer == 60) {
    TwinShot(s, AIM, AIM, 550, BULLET_BOLT);
    RepeatTrigger(e.Work[TWINS], 4, e.ShotTimer, 57);
  }
  if (e.ShotTimer == 65) {
    if (e.Work[ROUNDS] > 0)
      FireEnemyBullets(s, e.X, e.Y, {.Speed = 550, .Count = 5, .Spread = 30, .Sound = SOUND_GUN, .Snap = 30});
    if (RepeatTrigger(e.Work[VOLLEYS], 3, e.ShotTimer, 50)) {
      e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 3;
      if (e.Work[ROUNDS] != 0) SetAttackMode(e, 1, 30);
      else SetAttackMode(e, 2, 0);
    }
  }
}

// Mode 2: three-way aimed volleys, then twin shots opening or closing 20
// degrees off the aim.
void SecondFormSplitTwins(int s) {
  enum { VOLLEYS = 1, TWINS = 2, ROUNDS = 3, LEFT_ANGLE = 4, RIGHT_ANGLE = 5 };  // Work
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer == 60) {
    FireEnemyBullets(s, e.X, e.Y, {.Speed = 600, .Count = 3, .Spread = 30, .Sound = SOUND_GUN});
    RepeatTrigger(e.Work[VOLLEYS], 3, e.ShotTimer, 55);
  }
  if (e.ShotTimer == 65) {
    const int off = e.Work[ROUNDS] % 2 == 0 ? 20 : -20;
    e.Work[LEFT_ANGLE] = AngleBetween(e.X - TWIN_DX, e.Y) - off;
    e.Work[RIGHT_ANGLE] = AngleBetween(e.X + TWIN_DX, e.Y) + off;
    TwinShot(s, e.Work[LEFT_ANGLE], e.Work[RIGHT_ANGLE], 650, BULLET_BOLT);
    if (RepeatTrigger(e.Work[TWINS], 5, e.ShotTimer, 63)) {
      e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 6;
      if (e.Work[ROUNDS] != 0) SetAttackMode(e, 2, 55);
      else SetAttackMode(e, 3, 0);
    }
  }
}

// Mode 3: a stream from each muzzle sweeping 15 degrees a frame, then
// thirteen-way aimed volleys.
void SecondFormStreams(int s) {
  enum { SHOTS = 1, STREAM_ANGLE = 2 };  // Work
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer == 60) {
    const int x = e.X - TWIN_DX;
    e.Work[STREAM_ANGLE] = e.Work[SHOTS] == 0 ? AngleBetween(x, e.Y) + 200 : e.Work[STREAM_ANGLE] - 15;
    FireEnemyBullets(s, x, e.Y,
        {.Angle = e.Work[STREAM_ANGLE], .Speed = 800, .Type = BULLET_BOLT, .Sound = SOUND_CANNON});
    RepeatTrigger(e.Work[SHOTS], 15, e.ShotTimer, 59);
  }
  if (e.ShotTimer == 70) {
    const int x = e.X + TWIN_DX;
    e.Work[STREAM_ANGLE] = e.Work[SHOTS] == 0 ? AngleBetween(x, e.Y) - 200 : e.Work[STREAM_ANGLE] + 15;
    FireEnemyBullets(s, x, e.Y, {.Angle = e.Work[STREAM_ANGLE], .Speed = 800, .Type = BULLET_BOLT});
    RepeatTrigger(e.Work[SHOTS], 15, e.ShotTimer, 69);
  }
  if (e.ShotTimer == 85) {
    FireEnemyBullets(s, e.X, e.Y, {.Speed = 600, .Count = 13, .Spread = 27, .Sound = SOUND_GUN});
    if (RepeatTrigger(e.Work[SHOTS], 3, e.ShotTimer, 75)) {
      e.Work[STREAM_ANGLE] = 0;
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
  if (e.Link[PHASE] == 0) FirstFormEntry(s);
  if (e.Link[PHASE] == 1) StepSwingAxis(e, kFirstSwing);
  if (e.Work[BOSS_MODE] == 1) FirstFormBursts(s);
  if (e.Work[BOSS_MODE] == 2) FirstFormSweep(s);
  if (e.Work[BOSS_MODE] == 3) FirstFormFans(s);
  FirstFormAnimation(e);
  PlaceBossParts(s, kTurrets, kTurretCount);
}

void RunStageTwoCentreTurret(int slot) {
  enum { VOLLEYS = 1, BURSTS = 2 };  // Work, after its mode
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_SMALL, 0);
    RemoveEnemy(slot);
    return;
  }
  if (!(e.Work[BOSS_MODE] == 3 && e.ShotTimer >= 1028)) {  // it holds its aim during a mode-3 burst
    e.Angle = TurnToward(e.Angle, AngleBetween(e.X, e.Y), 5);
    e.DrawAngle = DegreesToDrawAngle(e.Angle);
  }
  switch (e.Work[BOSS_MODE]) {
    case 1:
      if (e.ShotTimer == 60) {
        TurretVolley(slot, slot, 500, 3, 5, SOUND_GUN);
        e.ShotTimer = 35;
      }
      break;
    case 2:
      if (e.ShotTimer == 0) e.Work[VOLLEYS] = 0;
      if (e.ShotTimer == 85) {
        TurretVolley(slot, BULLET_FROM_NO_ENEMY, 700, 1, 0, SOUND_GUN);
        TurretVolley(slot, BULLET_FROM_NO_ENEMY, 600, 2, 5, SILENT);
        e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 2;
        e.ShotTimer = e.Work[VOLLEYS] != 0 ? 75 : 50;
      }
      break;
    case 3:
      if (e.ShotTimer == 0) {
        e.Work[VOLLEYS] = 0;
        e.Work[BURSTS] = 0;
      }
      if (e.ShotTimer == 1030) {
        TurretVolley(slot, slot, 700, e.Work[BURSTS] % 2 == 0 ? 2 : 3, 35, SOUND_GUN);
        RepeatTrigger(e.Work[VOLLEYS], 3, e.ShotTimer, 1028);
      }
      if (e.ShotTimer == 1040) {
        e.Work[BURSTS] = (e.Work[BURSTS] + 1) % 4;
        e.ShotTimer = e.Work[BURSTS] != 0 ? 1020 : -1;
      }
      break;
    default: break;
  }
}

void RunStageTwoWingTurret(int slot) {
  enum { SHOTS = 1 };  // Work, after its mode
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_MEDIUM, 0);
    RemoveEnemy(slot);
    return;
  }
  const int mx = e.X, my = e.Y + e.MuzzleDistance;
  switch (e.Work[BOSS_MODE]) {
    case 1:
      if (e.ShotTimer == 0) e.Work[SHOTS] = 0;
      if (e.ShotTimer == 60) {
        FireEnemyBullets(slot, mx, my, {.Angle = 90, .Speed = 600, .Type = BULLET_SPARK});
        e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 4;
        e.ShotTimer = e.Work[SHOTS] != 0 ? 45 : 0;
      }
      break;
    case 2:
      if (e.ShotTimer == 60) {
        FireEnemyBullets(slot, mx, my, {.Angle = 90, .Speed = 700, .Type = BULLET_SPARK});
        e.ShotTimer = 55;
      }
      break;
    case 3:
      if (e.ShotTimer == 60) {
        FireEnemyBullets(slot, mx, my,
            {.Angle = 90, .Speed = 600, .Count = 2, .Spread = 10, .Type = BULLET_SPARK});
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
  if (e.Link[PHASE] == 0 && e.ShotTimer > 59) {  // the damage taken while it waited is undone
    e.Timer = 0;
    e.ShotTimer = 0;
    e.Link[PHASE] = 1;
    e.Work[BOSS_MODE] = 1;
    e.HitPoints = e.MaxHitPoints;
  }
  if (e.Link[PHASE] == 1) {
    StepSwingAxis(e, kSecondVertical);
    StepSwingAxis(e, kSecondHorizontal);
  }
  if (e.Work[BOSS_MODE] == 1) SecondFormTwins(s);
  if (e.Work[BOSS_MODE] == 2) SecondFormSplitTwins(s);
  if (e.Work[BOSS_MODE] == 3) SecondFormStreams(s);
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
