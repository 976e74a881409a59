// The stage 4 fortress before its break: the entry image rising out of the
// ground and unfolding, then the first form with its centre turret, four
// hatch guns and four hatches. The body runs four attacks in turn (turret
// alone, inner hatches, guns, outer hatches), opening and closing the
// hatches as it goes, and bobs up and down in the middle of the field.
#include "stages/stage4_boss.h"

#include <climits>

#include "base/sound_requests.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "stages/boss_framework.h"

namespace {

enum {
  TURRET_DONE = 99,  // the turret's mode once its series has finished
  FIRST_FORM_PARTS = 9,
};

// Words the body and its parts read: the body's Link[ENTERED] (0 while it
// rises, 1 fighting) and Work[BOSS_MODE] its attack, each attack's
// Work[SHOTS] and Work[ROUNDS] counters; the turret's and the guns'
// Work[BOSS_MODE] as the body commands them; a hatch's Link[HATCH_OPEN].
enum { ENTERED = 0, HATCH_OPEN = 0 };  // Link
enum { SHOTS = 1, ROUNDS = 2 };        // Work

// Part slots: Link 10 the turret, Link 11..14 the guns (upper right, upper left, lower right,
// lower left), Link 15..18 the hatches (inner left, inner right, outer left,
// outer right). The guns keep their own hit picture.
const BossPart kParts[FIRST_FORM_PARTS] = {
    {10, 8, 401, 0, 0, 1, 0},     {11, 8, 402, 44, -44, 0, 0},  {12, 8, 402, -44, -44, 0, 0},
    {13, 8, 402, 44, 44, 0, 0},   {14, 8, 402, -44, 44, 0, 0},  {15, 8, 403, -28, 12, 1, 0},
    {16, 8, 403, 28, 12, 1, 0},   {17, 8, 403, -72, -24, 1, 0}, {18, 8, 403, 72, -24, 1, 0},
};
const BossPart& kTurret = kParts[0];
const BossPart* const kGuns = &kParts[1];
const BossPart* const kInnerHatches = &kParts[5];
const BossPart* const kOuterHatches = &kParts[7];

// Down until below y 170, ease to a stop, up until above y 150, ease again.
const VelocityKey kBobKeys[] = {
    {0, VEL_SET, 50},       {1000, VEL_SET, 0},     {1010, VEL_SET, -50},
    {1020, VEL_SET, -100},  {1030, VEL_SET, -150},  {2010, VEL_SET, -100},
    {2020, VEL_SET, -50},   {2030, VEL_SET, 0},     {2040, VEL_NONE, 0, -1},
};
const SwingAxis kBob = {BOSS_AXIS_Y, SWING_ON_TIMER, 150, 170,
                        {INT_MIN, 999, 999}, {1000, 1999, 2000},
                        kBobKeys, static_cast<int32_t>(sizeof kBobKeys / sizeof kBobKeys[0])};

void SetHatches(int body, const BossPart* hatches, bool open) {
  SetBastionHatch(body, hatches[0], open);
  SetBastionHatch(body, hatches[1], open);
}

// Restarts the turret's current series at `shotTimer` without changing it.
void SetTurretClock(int body, int shotTimer) {
  const int turret = HeldPartSlot(body, kTurret);
  if (turret >= 0) Enemies[turret].ShotTimer = shotTimer;
}

bool TurretFinished(int body) {
  const int turret = HeldPartSlot(body, kTurret);
  return turret >= 0 && Enemies[turret].Work[BOSS_MODE] == TURRET_DONE;
}

// Mode 0: the turret fires alone; the body waits until it reports done.
void AttackTurretAlone(int body) {
  EnemyRecord& e = Enemies[body];
  if (e.ShotTimer == 1) CommandBossPart(body, kTurret, 1, 1);
  if (e.ShotTimer > 10 && TurretFinished(body)) SetAttackMode(e, 1, 0);
}

// Mode 1: five aimed pairs from the inner hatches, seventeen times.
void AttackInnerHatches(int body) {
  enum { LEFT_AIM = 3, RIGHT_AIM = 4 };  // Work
  EnemyRecord& e = Enemies[body];
  switch (e.ShotTimer) {
    case 1: CommandBossPart(body, kTurret, 2, 1); break;
    case 2: SetHatches(body, kInnerHatches, true); break;
    case 54:
      e.Work[LEFT_AIM] = AngleBetween(e.X - 28, e.Y + 12);
      e.Work[RIGHT_AIM] = AngleBetween(e.X + 28, e.Y + 12);
      break;
    case 60:
      FireTwin(body, 28, e.Y + 12,
          {.Angle = e.Work[LEFT_AIM], .Speed = 650, .Type = BULLET_BOLT, .Sound = SOUND_CANNON}, e.Work[RIGHT_AIM]);
      if (!RepeatTrigger(e.Work[SHOTS], 5, e.ShotTimer, 55)) break;
      e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 17;
      if (e.Work[ROUNDS] != 0) {
        e.ShotTimer = 47;
        break;
      }
      SetAttackMode(e, 2, 0);
      CommandBossPart(body, kTurret, TURRET_DONE, -1);
      SetHatches(body, kInnerHatches, false);
      break;
    default: break;
  }
}

// Mode 2: the four guns open and fire while the turret keeps up a stream.
void AttackGuns(int body) {
  EnemyRecord& e = Enemies[body];
  if (e.ShotTimer == 1) {
    CommandBossParts(body, kGuns, 4, 1, 1);
    CommandBossPart(body, kTurret, 3, 1);
  } else if (e.ShotTimer == 460) {
    SetAttackMode(e, 3, 0);
    CommandBossPart(body, kTurret, TURRET_DONE, -1);
    CommandBossParts(body, kGuns, 4, 0, BASTION_CLOSING);
  }
}

// Mode 3: eight aimed pairs of rising speed from the outer hatches, seven
// times, each round restarting the turret's fans.
void AttackOuterHatches(int body) {
  EnemyRecord& e = Enemies[body];
  switch (e.ShotTimer) {
    case 1: CommandBossPart(body, kTurret, 4, 1); break;
    case 2: SetHatches(body, kOuterHatches, true); break;
    case 77:
      FireTwin(body, 72, e.Y - 24,
          {.Speed = (e.Work[SHOTS] + 5) * 100, .Type = BULLET_BOLT, .Sound = SOUND_CANNON}, AIM);
      if (!RepeatTrigger(e.Work[SHOTS], 8, e.ShotTimer, 74)) break;
      e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 7;
      if (e.Work[ROUNDS] != 0) {
        e.ShotTimer = 45;
        SetTurretClock(body, 45);
        break;
      }
      SetAttackMode(e, 0, -60);
      CommandBossPart(body, kTurret, TURRET_DONE, -1);
      SetHatches(body, kOuterHatches, false);
      break;
    default: break;
  }
}

void FirstFormEntry(EnemyRecord& e, int body) {
  switch (e.Timer) {
    case 0: TakePartSlots(body, 10, FIRST_FORM_PARTS); break;
    case 10: case 210: e.VelY100 = 50; break;
    case 100: case 200: e.VelY100 = 0; break;
    case 110:
      SoundRequest[SOUND_ROAR] = 1;
      e.VelY100 = -50;
      break;
    case 140: case 180: e.VelY100 = -100; break;
    case 150: e.VelY100 = -150; break;
    case 190: e.VelY100 = -50; break;
    case 220:
      e.Timer = 30;
      e.Link[ENTERED] = 1;
      break;
    default: break;
  }
}

// The turret's aim: two turning steps of 5 degrees toward the ship.
void TurnTurret(EnemyRecord& e) {
  const int aim = AngleBetween(e.X, e.Y);
  e.Angle = TurnToward(TurnToward(e.Angle, aim, 5), aim, 5);
}

// A volley from the muzzle, recomputed along the turret's heading.
void TurretVolley(int slot, int angle, int speed, int count, int spread, int speedStep) {
  EnemyRecord& e = Enemies[slot];
  ComputeMuzzle(slot);
  FireEnemyBullets(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY,
      {.Angle = angle, .Speed = speed, .Count = count, .Spread = spread, .SpeedStep = speedStep, .Type = BULLET_DART, .Sound = SOUND_GUN});
}

// Turret mode 1: it opens once, then five rounds of four three-way volleys.
void TurretOpeningFans(EnemyRecord& e, int slot) {
  enum { OPENED = 1 };  // Link: the turret has unfolded
  const bool open = e.Link[OPENED] == 1;
  if (e.ShotTimer < 30 && open) TurnTurret(e);
  switch (e.ShotTimer) {
    case 2:
      if (open) e.ShotTimer = 12;
      break;
    case 3: case 6: case 9:
      if (open) break;
      e.AnimCell += 1;
      if (e.ShotTimer == 3) SoundRequest[SOUND_ARPEGGIO] = 1;
      if (e.ShotTimer == 9) e.Link[OPENED] = 1;
      break;
    case 35:
      TurretVolley(slot, e.Angle, (e.Work[ROUNDS] + 6) * 100, 3, e.Work[ROUNDS] % 2 == 0 ? 20 : 5, 0);
      if (!RepeatTrigger(e.Work[SHOTS], 4, e.ShotTimer, 30)) break;
      e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 5;
      if (e.Work[ROUNDS] != 0) {
        e.ShotTimer = -10;
      } else {
        e.ShotTimer = -1;
        e.Work[BOSS_MODE] = TURRET_DONE;
      }
      break;
    default: break;
  }
}

// Turret mode 2: a swept line of three, seven volleys stepping one way,
// then seven stepping back, over and over.
void TurretSweeps(EnemyRecord& e, int slot) {
  enum { SWEEP_VOLLEYS = 11 };  // Work
  const int t = e.ShotTimer;
  if (t < 145 || (161 <= t && t <= 224)) TurnTurret(e);
  if (145 <= t && t <= 150) e.Angle = NormalizeAngle(e.Angle + 10);
  if (225 <= t && t <= 230) e.Angle = NormalizeAngle(e.Angle - 10);
  if (t == 160) {
    TurretVolley(slot, e.Angle, 500, 3, -3, 100);
    e.Angle = NormalizeAngle(e.Angle - 18);
    if (!RepeatTrigger(e.Work[SWEEP_VOLLEYS], 7, e.ShotTimer, 153)) return;
  }
  if (t == 240) {
    TurretVolley(slot, e.Angle, 600, 3, 3, 100);
    e.Angle = NormalizeAngle(e.Angle + 18);
    e.Work[SWEEP_VOLLEYS] = (e.Work[SWEEP_VOLLEYS] + 1) % 7;
    e.ShotTimer = e.Work[SWEEP_VOLLEYS] != 0 ? 233 : 70;
  }
}

}  // namespace

void StepBastionBob(int body) {
  EnemyRecord& e = Enemies[body];
  if (e.Timer == 1010) SoundRequest[SOUND_ROAR] = 1;
  StepSwingAxis(e, kBob);
}

void SetBastionHatch(int body, const BossPart& hatch, bool open) {
  const int slot = HeldPartSlot(body, hatch);
  if (slot < 0) return;
  Enemies[slot].Timer = open ? 0 : BASTION_CLOSING;
  Enemies[slot].Link[HATCH_OPEN] = open ? 1 : 0;
}

void RunBastionEntry(int slot) {  // 7/401
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    RemoveEnemy(slot);
    return;
  }
  switch (e.Timer) {
    case 0: case 200:
      SoundRequest[SOUND_ROAR] = 1;
      e.VelY100 = -50;
      break;
    case 30: case 230: e.VelY100 = -100; break;
    case 40: case 240: e.VelY100 = -150; break;
    case 70: case 270: e.VelY100 = -100; break;
    case 80: case 280: e.VelY100 = -50; break;
    case 90: case 190: e.VelY100 = 0; break;
    case 100: e.VelY100 = 50; break;
    default: break;
  }
  // It idles on its first pictures until Timer 200, then unfolds; the last
  // eight pictures loop until the first form takes its place.
  int& c = e.AnimCell;
  if (c < 24) {
    if (e.ShotTimer % 6 == 0) c += 1;
    if (e.Timer < 200 && c > 7) c = 6;
  } else {
    if (e.ShotTimer % 3 == 0) c += 1;
    if (c > 31) {
      if (e.Timer < 291) {
        c = 24;
      } else {
        HandOverToNextForm(slot, 7, 402);
        return;
      }
    }
  }
}

void RunBastionFirstForm(int slot) {  // 7/402
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    // RemoveEnemy pays this form's decayed score as it hands over.
    ChangeBossForm(slot, kParts, FIRST_FORM_PARTS, 9, 401);
    return;
  }
  if (e.Link[ENTERED] == 0) FirstFormEntry(e, slot);
  else StepBastionBob(slot);
  switch (e.Work[BOSS_MODE]) {
    case 0: AttackTurretAlone(slot); break;
    case 1: AttackInnerHatches(slot); break;
    case 2: AttackGuns(slot); break;
    case 3: AttackOuterHatches(slot); break;
    default: break;
  }
  StepAnimation(slot);
  PlaceBossParts(slot, kParts, FIRST_FORM_PARTS);
}

void RunBastionTurret(int slot) {  // 8/401
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    RemoveEnemy(slot);
    return;
  }
  switch (e.Work[BOSS_MODE]) {
    case 1: TurretOpeningFans(e, slot); break;
    case 2: TurretSweeps(e, slot); break;
    case 3:
      TurnTurret(e);
      if (e.ShotTimer == 120) {
        TurretVolley(slot, AIM, 500, 4, 0, 100);
        e.ShotTimer = 80;
      }
      break;
    case 4:
      TurnTurret(e);
      if (e.ShotTimer == 60 || e.ShotTimer == 65 || e.ShotTimer == 70) {
        TurretVolley(slot, AIM, 700, 3, 40, 0);
        TurretVolley(slot, AIM, 550, 4, 40, 0);
      }
      break;
    case TURRET_DONE:
      TurnTurret(e);
      if (e.ShotTimer == 0)
        for (int k = BOSS_MODE + 1; k < EnemyWorkSlots; ++k) e.Work[k] = 0;
      break;
    default: break;
  }
  e.DrawAngle = DegreesToDrawAngle(e.Angle);
}

void RunBastionGun(int slot) {  // 8/402
  enum { SET_UP = 0 };  // Link: the upper guns' step is in degrees
  enum { BURSTS = 1 };  // Work
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_SMALL, 0);
    RemoveEnemy(slot);  // pays its own score when shot down
    return;
  }
  if (e.Link[SET_UP] == 0) {  // upper guns: 26 degrees per shot, one each way
    e.Param3 *= 26;
    e.Link[SET_UP] = 1;
  }
  const bool upper = e.Param2 == 0;
  const int t = e.ShotTimer;
  if (e.Work[BOSS_MODE] == 0) {  // closed, or closing back to its rest heading
    if (BASTION_CLOSING < t && t < BASTION_CLOSING + 20) {
      const int rest = upper ? 270 : 90;
      e.Angle = TurnToward(TurnToward(e.Angle, rest, 5), rest, 5);
    }
    if (t == BASTION_CLOSING + 20) {
      SoundRequest[SOUND_ARPEGGIO] = 1;
      e.AnimCell -= 1;
      e.Shootable = 0;
    }
    if (t == BASTION_CLOSING + 23 || t == BASTION_CLOSING + 26) e.AnimCell -= 1;
  } else if (e.Work[BOSS_MODE] == 1) {
    if (t == 10) {
      SoundRequest[SOUND_ARPEGGIO] = 1;
      e.AnimCell += 1;
      e.Shootable = 1;
    }
    if (t == 13 || t == 16) e.AnimCell += 1;
    if (upper) {
      if (t == 60) {
        ComputeMuzzle(slot);
        FireEnemyBullets(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY,
            {.Angle = e.Angle, .Speed = 450, .Type = BULLET_SPARK});
        e.Angle = NormalizeAngle(e.Angle + e.Param3);
        e.ShotTimer = 57;
      }
    } else {
      if (t > 20) TurnTurret(e);
      if (t == 20) e.Work[BURSTS] = 0;
      if (t == 90) {
        ComputeMuzzle(slot);
        FireEnemyBullets(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY,
            {.Speed = 600, .Count = 2, .Spread = 40, .Type = BULLET_BOLT});
        e.Work[BURSTS] = (e.Work[BURSTS] + 1) % 4;
        e.ShotTimer = e.Work[BURSTS] != 0 ? 87 : 30;
      }
    }
  }
  e.DrawAngle = DegreesToDrawAngle(e.Angle);
}

namespace {

void StepHatch(EnemyRecord& e) {
  const int t = e.Timer;
  if (e.Link[HATCH_OPEN] == 1) {
    if (t == 10) SoundRequest[SOUND_ARPEGGIO] = 1;
    if (t == 10 || t == 13 || t == 16) e.AnimCell += 1;
  } else {
    if (t == BASTION_CLOSING + 10) SoundRequest[SOUND_ARPEGGIO] = 1;
    if (t == BASTION_CLOSING + 10 || t == BASTION_CLOSING + 13 || t == BASTION_CLOSING + 16)
      e.AnimCell -= 1;
  }
}

}  // namespace

void RunBastionHatch(int slot) {  // 8/403
  if (Enemies[slot].HitPoints < 1) {
    RemoveEnemy(slot);
    return;
  }
  StepHatch(Enemies[slot]);
}

void RunBastionTopHatch(int slot) {  // 10/403
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_SMALL, 0);
    RemoveEnemy(slot);
    return;
  }
  StepHatch(e);
}
