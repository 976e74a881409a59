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

// Words the body and its parts read: the body's Link[ENTERED] (0 while it
// settles, 1 fighting), Link[DEATH_BEGUN], Work[BOSS_MODE] its attack,
// Work[ANGLE] the heading of its star or fans, Work[DAMAGED] and
// Work[BASE_CELL] its pictures; the cannon's Link[CANNON_STATE] (1 opening,
// 2 firing, 3 finishing, 4 closing) and Link[CANNON_PATTERN] as the body
// starts it; the core's Link[UNFOLD]; a wing's Link[UNFOLDED].
enum { ENTERED = 0, DEATH_BEGUN = 19, CANNON_STATE = 0, CANNON_PATTERN = 1, UNFOLD = 0, UNFOLDED = 0 };  // Link
enum { ANGLE = 3, DAMAGED = 18, BASE_CELL = 19 };  // Work

// Part slots: Link 10 and 11 the wings, 12 the cannon, 13 and 14 the drop
// guns, 15 the top hatch, 16 the core; all show the body's damage.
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
  Enemies[cannon].Link[CANNON_STATE] = 1;
  Enemies[cannon].Link[CANNON_PATTERN] = pattern;
}

void OpenDropGuns(int body) {
  SetBastionDropGun(body, kDropGuns[0], true);
  SetBastionDropGun(body, kDropGuns[1], true);
}

// Mode 2: a five-armed star from the top hatch, turning 14 degrees a volley,
// with bursts of four aimed shots from under the wings.
void AttackStar(int body) {
  enum { VOLLEYS = 1, ROUNDS = 2, BURST_CLOCK = 10, BURSTS = 11 };  // Work
  EnemyRecord& e = Enemies[body];
  switch (e.ShotTimer) {
    case 0: e.Work[ANGLE] = 90; break;
    case 1: SetBastionHatch(body, kTopHatch, true); break;
    case 60:
      FireEnemyBullets(body, e.X, e.Y - 88,
          {.Angle = (e.Work[ANGLE] + 14 * e.Work[VOLLEYS]) % 360, .Speed = 500, .Count = 5, .Spread = 72, .Type = BULLET_SPARK, .Sound = SOUND_GUN});
      if (!RepeatTrigger(e.Work[VOLLEYS], 47, e.ShotTimer, 55)) break;
      e.Work[ROUNDS] = 0;
      SetAttackMode(e, 3, -30);
      e.Work[ANGLE] = e.Work[BURST_CLOCK] = e.Work[BURSTS] = 0;
      OpenDropGuns(body);
      SetBastionHatch(body, kTopHatch, false);
      break;
    default: break;
  }
  if (e.Work[BOSS_MODE] != 2) return;  // the star's last volley ended the mode
  if (e.Work[BURST_CLOCK] == 60) {
    static const int kFrom[4] = {-128, 128, -80, 80};
    for (int dx : kFrom)
      FireEnemyBullets(body, e.X + dx, e.Y - 16, {.Speed = 600, .Type = BULLET_BOLT});
    e.Work[BURSTS] = (e.Work[BURSTS] + 1) % 4;
    e.Work[BURST_CLOCK] = e.Work[BURSTS] != 0 ? 54 : 20;
  }
  e.Work[BURST_CLOCK] += 1;
}

void SecondFormAttacks(int body) {
  EnemyRecord& e = Enemies[body];
  switch (e.Work[BOSS_MODE]) {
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
      if (e.ShotTimer == 60) e.Work[ANGLE] = 90;
      if (e.ShotTimer == 90) {
        FireEnemyBullets(body, e.X, e.Y,
            {.Angle = e.Work[ANGLE], .Speed = 600, .Count = 4, .Spread = 10, .SpeedStep = 100, .Type = BULLET_DART, .Sound = SOUND_GUN});
        FireEnemyBullets(body, e.X, e.Y,
            {.Angle = e.Work[ANGLE] + 180, .Speed = 600, .Count = 4, .Spread = 10, .SpeedStep = 100, .Type = BULLET_DART, .Sound = SOUND_GUN});
        e.ShotTimer = 84;
        e.Work[ANGLE] = (e.Work[ANGLE] + 22) % 360;
      }
      break;
    default: break;
  }
}

void BreakUp(int body) {
  EnemyRecord& e = Enemies[body];
  e.Work[BOSS_MODE] = LAST_MODE;
  for (int k = BOSS_MODE + 1; k < EnemyWorkSlots; ++k) e.Work[k] = 0;
  KillBossParts(body, kParts, kThrownOff);
  e.ShotTimer = 0;
  const int core = HeldPartSlot(body, kCore);
  if (core >= 0) {
    Enemies[core].Timer = 0;
    Enemies[core].Link[UNFOLD] = 1;
  }
  e.Work[DAMAGED] = 1;  // the damaged pictures
  SpawnEffect(e.X - 104, e.Y - 16, EFFECT_BLAST_MEDIUM, 1);
  SpawnEffect(e.X + 104, e.Y - 16, EFFECT_BLAST_MEDIUM, 1);
  SpawnEffect(e.X, e.Y - 64, EFFECT_BLAST_MEDIUM, 0);
  SpawnEffect(e.X, e.Y + 64, EFFECT_BLAST_MEDIUM, 0);
  SpawnEnemy(e.X - 104, e.Y - 16, 0, Kind::LargeGroundBlast, 1, 0, 0, 0, 0);  // the wings' wrecks
  SpawnEnemy(e.X + 104, e.Y - 16, 0, Kind::LargeGroundBlast, 1, 0, 0, 0, 0);
}

void AnimateSecondForm(EnemyRecord& e) { StepBaseCellAnimation(e, e.Work[BASE_CELL], 2 * e.Work[DAMAGED]); }

}  // namespace

void SetBastionDropGun(int body, const BossPart& gun, bool open) {
  const int slot = HeldPartSlot(body, gun);
  if (slot < 0) return;
  Enemies[slot].ShotTimer = open ? 0 : BASTION_CLOSING;
  Enemies[slot].Work[BOSS_MODE] = open ? 1 : 0;
}

void RunBastionSecondForm(int slot) {  // 9/401
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    if (e.Link[DEATH_BEGUN] == 0) {
      e.Link[DEATH_BEGUN] = 1;
      SpawnEnemy(96, -16, 0, Kind::DelayedGroundEmitter, 1, e.X, e.Y, 0, 0);  // bursts over the wreck
      // Normally only the core is left; a kill that skipped the break-up
      // takes the other parts down with the body as well.
      BeginFinalDestruction(slot, kParts, SECOND_FORM_PARTS);
    }
    AnimateSecondForm(e);
    BossDeathSequence(e.X, e.Y, slot, e.Timer);
    return;
  }
  if (e.Link[ENTERED] == 0) {
    if (e.Timer == 1) TakePartSlots(slot, 10, SECOND_FORM_PARTS);
    if (e.Timer == 60) {
      e.Timer = -1;
      e.ShotTimer = 0;
      e.Link[ENTERED] = 1;
      e.Work[BOSS_MODE] = 1;
    }
  } else {
    StepBastionBob(slot);
  }
  SecondFormAttacks(slot);
  if (e.HitPoints <= BREAK_UP_HIT_POINTS && e.Work[BOSS_MODE] <= 3) BreakUp(slot);
  AnimateSecondForm(e);
  if (e.Link[ENTERED] != 0 || e.Timer >= 1) PlaceBossParts(slot, kParts, SECOND_FORM_PARTS);
}

void RunBastionWing(int slot) {  // 8/404
  enum { WING_CELL = 10 };  // Work: the base of its pictures
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_MEDIUM, 0);
    RemoveEnemy(slot);
    return;
  }
  // They unfold from pointing down: the left wing to 180, the right to 0.
  if (e.Link[UNFOLDED] == 0 && e.Timer > 30 && e.Timer % 2 == 0) {
    e.Angle = TurnToward(e.Angle, e.Param2 == 0 ? 180 : 0, 3);
    e.DrawAngle = DegreesToDrawAngle(e.Angle);
    if (e.Angle == 0) {
      SoundRequest[SOUND_CLANK] = 1;
      e.Link[UNFOLDED] = 1;
    }
  }
  StepBaseCellAnimation(e, e.Work[WING_CELL], 2 * e.Param2);
}

namespace {

// Pattern 1: six pairs that close in (or open out) three updates apart,
// eight times, faster every second time.
void CannonPairs(EnemyRecord& e, int slot) {
  enum { SHOTS = 1, ROUNDS = 2, WIDEST = 3, STEP = 4, SPEED = 5 };  // Work
  if (e.ShotTimer == 5) {
    e.Work[WIDEST] = 90;
    e.Work[STEP] = 18;
    e.Work[SPEED] = 600;
  }
  if (e.ShotTimer != 10) return;
  const int spread = e.Work[ROUNDS] % 2 == 0 ? e.Work[WIDEST] - e.Work[STEP] * e.Work[SHOTS]
                                        : (e.Work[SHOTS] + 1) * e.Work[STEP];
  FireEnemyBullets(slot, e.X, e.Y,
      {.Speed = e.Work[SPEED], .Count = 2, .Spread = spread, .Type = BULLET_SPARK, .Sound = SOUND_CANNON});
  e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 6;
  if (e.Work[SHOTS] == 0) {
    e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 8;
    if (e.Work[ROUNDS] % 2 == 0) e.Work[SPEED] += 150;
    if (e.Work[ROUNDS] == 0) {
      e.Timer = 0;
      e.Link[CANNON_STATE] = 3;
      e.Work[BOSS_MODE] = e.Work[WIDEST] = e.Work[STEP] = 0;
      return;
    }
  }
  e.ShotTimer = 7;
}

// Pattern 2: fifteen aimed triples of three fans that split wider each time.
void CannonSplits(EnemyRecord& e, int slot) {
  enum { TRIPLES = 1, AIM_ANGLE = 3 };  // Work
  const int sign = e.Work[TRIPLES] % 2 == 0 ? -1 : 1;
  switch (e.ShotTimer) {
    case 9: e.Work[AIM_ANGLE] = AngleBetween(e.X, e.Y); break;
    case 10: FireEnemyBullets(slot, e.X, e.Y,
        {.Angle = e.Work[AIM_ANGLE], .Speed = 500, .Count = 3, .Spread = 30, .Type = BULLET_SPARK, .Sound = SOUND_CANNON}); break;
    case 12:
      FireEnemyBullets(slot, e.X, e.Y,
          {.Angle = e.Work[AIM_ANGLE] + sign * e.Work[TRIPLES], .Speed = 500, .Count = 3, .Spread = 30, .Type = BULLET_SPARK, .Sound = SOUND_CANNON});
      break;
    case 14:
      FireEnemyBullets(slot, e.X, e.Y,
          {.Angle = e.Work[AIM_ANGLE] + sign * 2 * e.Work[TRIPLES], .Speed = 500, .Count = 3, .Spread = 30, .Type = BULLET_SPARK, .Sound = SOUND_CANNON});
      e.Work[TRIPLES] = (e.Work[TRIPLES] + 1) % 15;
      if (e.Work[TRIPLES] != 0) {
        e.ShotTimer = 2;
      } else {
        e.Timer = 0;
        e.Link[CANNON_STATE] = 3;
        e.Work[BOSS_MODE] = e.Work[AIM_ANGLE] = 0;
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
  switch (e.Link[CANNON_STATE]) {
    case 1:  // opening
      if (t == 2) SoundRequest[SOUND_ARPEGGIO] = 1;
      if (t == 2 || t == 4 || t == 6) e.AnimCell += 1;
      if (t == 10) {
        e.Link[CANNON_STATE] = 2;
        e.Work[BOSS_MODE] = e.Link[CANNON_PATTERN];
        e.Timer = 0;
        e.ShotTimer = 0;
      }
      break;
    case 2: CycleCannon(e); break;
    case 3:  // finishing: closes once the loop is back on its first picture
      if (e.AnimCell == 3) {
        e.Link[CANNON_STATE] = 4;
        e.Timer = 0;
      } else {
        CycleCannon(e);
      }
      break;
    case 4:  // closing
      if (t == 2) SoundRequest[SOUND_ARPEGGIO] = 1;
      if (t == 2 || t == 4 || t == 6) e.AnimCell -= 1;
      if (t == 10) e.Link[CANNON_STATE] = 0;
      break;
    default: break;
  }
  if (e.Work[BOSS_MODE] == 1) CannonPairs(e, slot);
  else if (e.Work[BOSS_MODE] == 2) CannonSplits(e, slot);
}

void RunBastionDropGun(int slot) {  // 10/402
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_SMALL, 0);
    RemoveEnemy(slot);
    return;
  }
  enum { SHOTS = 1 };  // Work
  const int t = e.ShotTimer;
  if (e.Work[BOSS_MODE] == 1) {  // opens, drops seven shots, closes itself
    if (t == 15) SoundRequest[SOUND_CLANK] = 1;
    if (t == 15 || t == 18 || t == 21) e.AnimCell += 1;
    if (t == 30) {
      FireEnemyBullets(slot, e.X, e.Y + e.MuzzleY,
          {.Angle = 90, .Speed = 750, .Type = BULLET_DART, .Sound = SOUND_GUN});
      e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 7;
      if (e.Work[SHOTS] == 0) {
        e.ShotTimer = BASTION_CLOSING;
        e.Work[BOSS_MODE] = 0;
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
  if (e.Link[UNFOLD] != 1) return;
  const int t = e.Timer;
  if (t == 42) SoundRequest[SOUND_ARPEGGIO] = 1;
  if (t >= 42 && t <= 54 && t % 2 == 0) e.AnimCell += 1;
  if (t == 54) e.Link[UNFOLD] = 0;
}
