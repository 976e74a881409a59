// The stage 4 fortress after its first form falls: a second form with two
// unfolding wings, a cannon, two drop guns, a top hatch and a core. It
// cycles the cannon's two patterns around a turning star from the top
// hatch; badly damaged it throws off everything but its core, drops two
// wrecks to the ground and fights on with a spinning double stream.
#include "stages/stage4_boss.h"

#include "base/sound_requests.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "stages/boss_framework.h"

namespace {

enum {
  SECOND_FORM_PARTS = 7,
  BREAK_UP_HIT_POINTS = 799,  // at or below this the parts are thrown off
  LAST_MODE = 4,
};

// Link[10], Link[11] wings, Link[12] cannon, Link[13], Link[14] drop guns,
// Link[15] top hatch, Link[16] core; all show the body's damage.
const BossPart kParts[SECOND_FORM_PARTS] = {
    {10, 8, 404, -48, -16, 1, 0}, {11, 8, 404, 48, -16, 1, 0}, {12, 10, 401, 0, -48, 1, 0},
    {13, 10, 402, -40, 24, 1, 0}, {14, 10, 402, 40, 24, 1, 0}, {15, 10, 403, 0, -88, 1, 0},
    {16, 10, 404, 0, 0, 1, 0},
};
const BossPart& kCannon = kParts[2];
const BossPart* const kDropGuns = &kParts[3];
const BossPart& kTopHatch = kParts[5];
const BossPart& kCore = kParts[6];
constexpr int kThrownOff = 6;  // every part but the core

// The cannon opens, fires `pattern` and closes by itself.
void StartCannon(int body, int pattern) {
  const int cannon = HeldPartSlot(body, kCannon);
  if (cannon < 0) return;
  Enemies[cannon].Timer = 0;
  Enemies[cannon].Link[0] = 1;
  Enemies[cannon].Link[1] = pattern;
}

void OpenDropGuns(int body) {
  SetBastionDropGun(body, kDropGuns[0], true);
  SetBastionDropGun(body, kDropGuns[1], true);
}

// Mode 2: a five-armed star from the top hatch, turning 14 degrees a volley,
// with bursts of four aimed shots from under the wings.
void AttackStar(int body) {
  EnemyRecord& e = Enemies[body];
  switch (e.ShotTimer) {
    case 0: e.Work[3] = 90; break;
    case 1: SetBastionHatch(body, kTopHatch, true); break;
    case 60:
      FireEnemyBullets(body, e.X, e.Y - 88,
          {.Angle = (e.Work[3] + 14 * e.Work[1]) % 360, .Speed = 500, .Count = 5, .Spread = 72, .Type = BULLET_SPARK, .Sound = SOUND_GUN});
      if (!RepeatTrigger(e.Work[1], 47, e.ShotTimer, 55)) break;
      e.Work[2] = 0;
      SetAttackMode(e, 3, -30);
      e.Work[3] = e.Work[10] = e.Work[11] = 0;
      OpenDropGuns(body);
      SetBastionHatch(body, kTopHatch, false);
      break;
    default: break;
  }
  if (e.Work[0] != 2) return;  // the star's last volley ended the mode
  if (e.Work[10] == 60) {
    static const int kFrom[4] = {-128, 128, -80, 80};
    for (int dx : kFrom)
      FireEnemyBullets(body, e.X + dx, e.Y - 16, {.Speed = 600, .Type = BULLET_BOLT});
    e.Work[11] = (e.Work[11] + 1) % 4;
    e.Work[10] = e.Work[11] != 0 ? 54 : 20;
  }
  e.Work[10] += 1;
}

void SecondFormAttacks(int body) {
  EnemyRecord& e = Enemies[body];
  switch (e.Work[0]) {
    case 1:
      if (e.ShotTimer == 50) StartCannon(body, 1);
      if (e.ShotTimer == 204) {
        SetAttackMode(e, 2, -30);
        OpenDropGuns(body);
      }
      break;
    case 2: AttackStar(body); break;
    case 3:
      if (e.ShotTimer == 50) StartCannon(body, 2);
      if (e.ShotTimer == 240) {
        SetAttackMode(e, 1, -30);
        OpenDropGuns(body);
      }
      break;
    case LAST_MODE:  // alone: two opposite fans of four, turning 22 degrees
      if (e.ShotTimer == 60) e.Work[3] = 90;
      if (e.ShotTimer == 90) {
        FireEnemyBullets(body, e.X, e.Y,
            {.Angle = e.Work[3], .Speed = 600, .Count = 4, .Spread = 10, .SpeedStep = 100, .Type = BULLET_DART, .Sound = SOUND_GUN});
        FireEnemyBullets(body, e.X, e.Y,
            {.Angle = e.Work[3] + 180, .Speed = 600, .Count = 4, .Spread = 10, .SpeedStep = 100, .Type = BULLET_DART, .Sound = SOUND_GUN});
        e.ShotTimer = 84;
        e.Work[3] = (e.Work[3] + 22) % 360;
      }
      break;
    default: break;
  }
}

void BreakUp(int body) {
  EnemyRecord& e = Enemies[body];
  e.Work[0] = LAST_MODE;
  for (int k = 1; k < EnemyWorkSlots; ++k) e.Work[k] = 0;
  KillBossParts(body, kParts, kThrownOff);
  e.ShotTimer = 0;
  const int core = HeldPartSlot(body, kCore);
  if (core >= 0) {
    Enemies[core].Timer = 0;
    Enemies[core].Link[0] = 1;
  }
  e.Work[18] = 1;  // the damaged pictures
  SpawnEffect(e.X - 104, e.Y - 16, EFFECT_BLAST_MEDIUM, 1);
  SpawnEffect(e.X + 104, e.Y - 16, EFFECT_BLAST_MEDIUM, 1);
  SpawnEffect(e.X, e.Y - 64, EFFECT_BLAST_MEDIUM, 0);
  SpawnEffect(e.X, e.Y + 64, EFFECT_BLAST_MEDIUM, 0);
  SpawnEnemy(e.X - 104, e.Y - 16, 0, Kind::LargeGroundBlast, 1, 0, 0, 0, 0);  // the wings' wrecks
  SpawnEnemy(e.X + 104, e.Y - 16, 0, Kind::LargeGroundBlast, 1, 0, 0, 0, 0);
}

void AnimateSecondForm(EnemyRecord& e) { StepBaseCellAnimation(e, e.Work[19], 2 * e.Work[18]); }

}  // namespace

void SetBastionDropGun(int body, const BossPart& gun, bool open) {
  const int slot = HeldPartSlot(body, gun);
  if (slot < 0) return;
  Enemies[slot].ShotTimer = open ? 0 : BASTION_CLOSING;
  Enemies[slot].Work[0] = open ? 1 : 0;
}

void RunBastionSecondForm(int slot) {  // 9/401
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    if (e.Link[19] == 0) {
      e.Link[19] = 1;
      SpawnEnemy(96, -16, 0, Kind::DelayedGroundEmitter, 1, e.X, e.Y, 0, 0);  // bursts over the wreck
      // Normally only the core is left; a kill that skipped the break-up
      // takes the other parts down with the body as well.
      BeginFinalDestruction(slot, kParts, SECOND_FORM_PARTS);
    }
    AnimateSecondForm(e);
    BossDeathSequence(e.X, e.Y, slot, e.Timer);
    return;
  }
  if (e.Link[0] == 0) {
    if (e.Timer == 1) TakePartSlots(slot, 10, SECOND_FORM_PARTS);
    if (e.Timer == 60) {
      e.Timer = -1;
      e.ShotTimer = 0;
      e.Link[0] = 1;
      e.Work[0] = 1;
    }
  } else {
    StepBastionBob(slot);
  }
  SecondFormAttacks(slot);
  if (e.HitPoints <= BREAK_UP_HIT_POINTS && e.Work[0] <= 3) BreakUp(slot);
  AnimateSecondForm(e);
  if (e.Link[0] != 0 || e.Timer >= 1) PlaceBossParts(slot, kParts, SECOND_FORM_PARTS);
}

void RunBastionWing(int slot) {  // 8/404
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_MEDIUM, 0);
    RemoveEnemy(slot);
    return;
  }
  // They unfold from pointing down: the left wing to 180, the right to 0.
  if (e.Link[0] == 0 && e.Timer > 30 && e.Timer % 2 == 0) {
    e.Angle = TurnToward(e.Angle, e.Param2 == 0 ? 180 : 0, 3);
    e.DrawAngle = DegreesToDrawAngle(e.Angle);
    if (e.Angle == 0) {
      SoundRequest[SOUND_CLANK] = 1;
      e.Link[0] = 1;
    }
  }
  StepBaseCellAnimation(e, e.Work[10], 2 * e.Param2);
}

namespace {

// Pattern 1: six pairs that close in (or open out) three updates apart,
// eight times, faster every second time.
void CannonPairs(EnemyRecord& e, int slot) {
  if (e.ShotTimer == 5) {
    e.Work[3] = 90;
    e.Work[4] = 18;
    e.Work[5] = 600;
  }
  if (e.ShotTimer != 10) return;
  const int spread = e.Work[2] % 2 == 0 ? e.Work[3] - e.Work[4] * e.Work[1]
                                        : (e.Work[1] + 1) * e.Work[4];
  FireEnemyBullets(slot, e.X, e.Y,
      {.Speed = e.Work[5], .Count = 2, .Spread = spread, .Type = BULLET_SPARK, .Sound = SOUND_CANNON});
  e.Work[1] = (e.Work[1] + 1) % 6;
  if (e.Work[1] == 0) {
    e.Work[2] = (e.Work[2] + 1) % 8;
    if (e.Work[2] % 2 == 0) e.Work[5] += 150;
    if (e.Work[2] == 0) {
      e.Timer = 0;
      e.Link[0] = 3;
      e.Work[0] = e.Work[3] = e.Work[4] = 0;
      return;
    }
  }
  e.ShotTimer = 7;
}

// Pattern 2: fifteen aimed triples of three fans that split wider each time.
void CannonSplits(EnemyRecord& e, int slot) {
  const int sign = e.Work[1] % 2 == 0 ? -1 : 1;
  switch (e.ShotTimer) {
    case 9: e.Work[3] = AngleBetween(e.X, e.Y); break;
    case 10: FireEnemyBullets(slot, e.X, e.Y,
        {.Angle = e.Work[3], .Speed = 500, .Count = 3, .Spread = 30, .Type = BULLET_SPARK, .Sound = SOUND_CANNON}); break;
    case 12:
      FireEnemyBullets(slot, e.X, e.Y,
          {.Angle = e.Work[3] + sign * e.Work[1], .Speed = 500, .Count = 3, .Spread = 30, .Type = BULLET_SPARK, .Sound = SOUND_CANNON});
      break;
    case 14:
      FireEnemyBullets(slot, e.X, e.Y,
          {.Angle = e.Work[3] + sign * 2 * e.Work[1], .Speed = 500, .Count = 3, .Spread = 30, .Type = BULLET_SPARK, .Sound = SOUND_CANNON});
      e.Work[1] = (e.Work[1] + 1) % 15;
      if (e.Work[1] != 0) {
        e.ShotTimer = 2;
      } else {
        e.Timer = 0;
        e.Link[0] = 3;
        e.Work[0] = e.Work[3] = 0;
      }
      break;
    default: break;
  }
}

// The firing pictures 3..6 in a loop, one step every second update.
void CycleCannon(EnemyRecord& e) {
  if (e.Timer % 2 != 0) return;
  e.AnimCell += 1;
  if (e.AnimCell > 6) e.AnimCell = 3;
}

}  // namespace

void RunBastionCannon(int slot) {  // 10/401
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_SMALL, 0);
    RemoveEnemy(slot);
    return;
  }
  const int t = e.Timer;
  switch (e.Link[0]) {
    case 1:  // opening
      if (t == 2) SoundRequest[SOUND_ARPEGGIO] = 1;
      if (t == 2 || t == 4 || t == 6) e.AnimCell += 1;
      if (t == 10) {
        e.Link[0] = 2;
        e.Work[0] = e.Link[1];
        e.Timer = 0;
        e.ShotTimer = 0;
      }
      break;
    case 2: CycleCannon(e); break;
    case 3:  // finishing: closes once the loop is back on its first picture
      if (e.AnimCell == 3) {
        e.Link[0] = 4;
        e.Timer = 0;
      } else {
        CycleCannon(e);
      }
      break;
    case 4:  // closing
      if (t == 2) SoundRequest[SOUND_ARPEGGIO] = 1;
      if (t == 2 || t == 4 || t == 6) e.AnimCell -= 1;
      if (t == 10) e.Link[0] = 0;
      break;
    default: break;
  }
  if (e.Work[0] == 1) CannonPairs(e, slot);
  else if (e.Work[0] == 2) CannonSplits(e, slot);
}

void RunBastionDropGun(int slot) {  // 10/402
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_SMALL, 0);
    RemoveEnemy(slot);
    return;
  }
  const int t = e.ShotTimer;
  if (e.Work[0] == 1) {  // opens, drops seven shots, closes itself
    if (t == 15) SoundRequest[SOUND_CLANK] = 1;
    if (t == 15 || t == 18 || t == 21) e.AnimCell += 1;
    if (t == 30) {
      FireEnemyBullets(slot, e.X, e.Y + e.MuzzleY,
          {.Angle = 90, .Speed = 750, .Type = BULLET_DART, .Sound = SOUND_GUN});
      e.Work[1] = (e.Work[1] + 1) % 7;
      if (e.Work[1] == 0) {
        e.ShotTimer = BASTION_CLOSING;
        e.Work[0] = 0;
      } else {
        e.ShotTimer = 26;
      }
    }
  } else {
    if (t == BASTION_CLOSING + 15) SoundRequest[SOUND_CLANK] = 1;
    if (t == BASTION_CLOSING + 15 || t == BASTION_CLOSING + 18 || t == BASTION_CLOSING + 21)
      e.AnimCell -= 1;
  }
}

void RunBastionCore(int slot) {  // 10/404
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    RemoveEnemy(slot);
    return;
  }
  if (e.Link[0] != 1) return;
  const int t = e.Timer;
  if (t == 42) SoundRequest[SOUND_ARPEGGIO] = 1;
  if (t >= 42 && t <= 54 && t % 2 == 0) e.AnimCell += 1;
  if (t == 54) e.Link[0] = 0;
}
