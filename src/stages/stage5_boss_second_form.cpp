// The battleship's second form: its new arms take off and fly on their own
// while its side guns slide out; it alternates aimed fans from the nose
// with sweeps from either side, and below 700 hit points it enrages into a
// slow sway with plunging side-gun sprays and a turning three-way stream.
#include "stages/stage5_boss.h"

#include "base/sound_requests.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "stages/boss_framework.h"

namespace {

enum {
  SECOND_FORM_PARTS = 5,
  ENRAGE_BELOW = 700,
  ENRAGED = 3,
  SIDE_GUN_INNER = 38,  // where the side guns start, from the centre
  SIDE_GUN_OUTER = 70,  // where they stand once slid out
};

// Part slots: Link 10 and 11 the arms (flying on their own), 12 the chin
// gun, 13 and 14 the side guns.

// Words the body and its parts read: the body's Link[MOVE] (0 the entry,
// 1 the bob, 2 the rise, ENRAGED the sway) and that sway's two angles
// Link[SWAY_X] and Link[SWAY_Y], Link[DEATH_BEGUN], Work[BOSS_MODE] its
// attack; an arm's Link[FLIGHT] and Work[BOSS_MODE] and the chin gun's
// Work[BOSS_MODE], as the body sets them.
enum { MOVE = 0, SWAY_X = 1, SWAY_Y = 2, DEATH_BEGUN = 19, FLIGHT = 0 };  // Link
const BossPart kParts[SECOND_FORM_PARTS] = {
    {10, 11, 501, -120, -68, 0, 0}, {11, 11, 501, 120, -68, 0, 0}, {12, 8, 501, 0, 24, 1, 0},
    {13, 10, 501, -SIDE_GUN_OUTER, 0, 1, 0}, {14, 10, 501, SIDE_GUN_OUTER, 0, 1, 0},
};
const BossPart* const kArms = &kParts[0];
const BossPart& kChinGun = kParts[2];
const BossPart* const kSideGuns = &kParts[3];

EnemyRecord* Held(int body, const BossPart& part) {
  const int slot = HeldPartSlot(body, part);
  return slot >= 0 ? &Enemies[slot] : nullptr;
}

void PlaceGuns(int body, int sideOffset) {
  const EnemyRecord& e = Enemies[body];
  PlaceBossPart(body, kChinGun);
  PlaceBossPartAt(body, kSideGuns[0], e.X - sideOffset, e.Y);
  PlaceBossPartAt(body, kSideGuns[1], e.X + sideOffset, e.Y);
}

void Destroyed(EnemyRecord& e, int body) {
  if (e.Link[DEATH_BEGUN] == 0) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_LARGE, 0);
    e.Link[DEATH_BEGUN] = 1;
    e.Timer = 0;
    e.TouchesPlayer = 0;
    KillBossParts(body, kArms, 2);
    PayBossScore(body);
  }
  // The chin gun and side guns stay on the wreck until its big blast.
  if (e.Timer < 180) PlaceGuns(body, SIDE_GUN_OUTER);
  else KillBossParts(body, &kParts[2], 3);
  BossDeathSequence(e.X, e.Y, body, e.Timer);
}

void Entry(EnemyRecord& e, int body) {
  if (30 < e.Timer && e.Timer < 100) {
    e.VelX100 = ApproachSpeed(e.X, 320);
    e.VelY100 = ApproachSpeed(e.Y, 100);
  }
  switch (e.Timer) {
    case 1:
      TakePartSlots(body, 10, SECOND_FORM_PARTS);
      for (int k = 0; k < 2; ++k) {
        if (EnemyRecord* arm = Held(body, kArms[k])) {
          arm->TouchesPlayer = 1;
          arm->Shootable = 1;
          arm->Link[FLIGHT] = 1;
          arm->Work[BOSS_MODE] = 1;
        }
      }
      if (EnemyRecord* chin = Held(body, kChinGun)) chin->Work[BOSS_MODE] = 1;
      break;
    case 90:
      SoundRequest[SOUND_ARPEGGIO] = 1;
      if (EnemyRecord* gun = Held(body, kSideGuns[0])) gun->VelX100 = -200;
      if (EnemyRecord* gun = Held(body, kSideGuns[1])) gun->VelX100 = 200;
      break;
    case 95: case 113: case 116: e.AnimCell += 1; break;
    case 106:
      for (int k = 0; k < 2; ++k)
        if (EnemyRecord* gun = Held(body, kSideGuns[k])) gun->VelX100 = 0;
      break;
    case 110:
      SoundRequest[SOUND_ARPEGGIO] = 1;
      e.AnimCell += 1;
      break;
    case 130:
      SoundRequest[SOUND_ARPEGGIO] = 1;
      e.VelY100 = 100;
      e.Link[MOVE] = 1;
      e.Work[BOSS_MODE] = 1;
      e.Timer = e.ShotTimer = 0;
      if (EnemyRecord* chin = Held(body, kChinGun)) chin->AnimCell += 1;  // it starts to open
      break;
    default: break;
  }
}

void Move(EnemyRecord& e) {
  switch (e.Link[MOVE]) {
    case 1:  // a bob between y 100 and 120
      if (e.Y < 100) e.VelY100 = 50;
      if (e.Y > 120) e.VelY100 = -50;
      break;
    case 2:  // a rise for the sweeps
      switch (e.Timer) {
        case 5: e.VelY100 = -100; break;
        case 10: e.VelY100 = -200; break;
        case 15: e.VelY100 = -300; break;
        case 20: case 25: e.VelY100 /= 2; break;
        case 30: e.VelY100 = 0; break;
        default: break;
      }
      break;
    case ENRAGED:  // to (320, 80), then a slow figure of swaying
      if (e.Timer < 30) {
        e.VelX100 = ApproachSpeed(e.X, 320);
        e.VelY100 = ApproachSpeed(e.Y, 80);
      }
      if (e.Timer >= 31) {
        e.Link[SWAY_X] = (e.Link[SWAY_X] + 2) % 360;
        e.VelX100 = TrigTable[e.Link[SWAY_X]] * 5 / 2;
        e.Link[SWAY_Y] = (e.Link[SWAY_Y] + 1) % 360;
        if (e.Link[SWAY_Y] != 0) e.VelY100 = TrigTable[e.Link[SWAY_Y]] / 2;
      }
      break;
    default: break;
  }
}

// Mode 1: pairs of aimed five-way fans, then a six-way fan, three times.
void AttackFans(EnemyRecord& e, int body) {
  enum { PAIRS = 1, ROUNDS = 2 };  // Work
  const int y = e.Y + e.MuzzleDistance;
  if (e.ShotTimer == 60) {
    FireEnemyBullets(body, e.X, y,
        {.Speed = 500, .Count = 5, .Spread = 30, .Type = BULLET_BOLT, .Sound = SOUND_GUN, .Snap = 5});
    FireEnemyBullets(body, e.X, y, {.Speed = 700, .Count = 5, .Spread = 30, .Type = BULLET_BOLT, .Snap = 5});
    RepeatTrigger(e.Work[PAIRS], 3, e.ShotTimer, 45);
  } else if (e.ShotTimer == 70) {
    FireEnemyBullets(body, e.X, y,
        {.Speed = 900, .Count = 6, .Spread = 30, .Type = BULLET_BOLT, .Sound = SOUND_GUN, .Snap = 5});
    e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 3;
    if (e.Work[ROUNDS] == 0) {
      e.Timer = e.ShotTimer = 0;
      e.Link[MOVE] = 2;
      e.Work[BOSS_MODE] = 2;
    } else {
      e.ShotTimer = 30;
    }
  }
}

// Mode 2: from one side a turning fan of pairs and a fast aimed line, then
// the same from the other side.
void AttackSweeps(EnemyRecord& e, int body) {
  // The shots of a side, the sides, the held aim, and the side's muzzle
  // offset, fan offset and turning step (negated for the other side).
  enum { SHOTS = 1, SIDES = 2, AIM_ANGLE = 3, MUZZLE_DX = 4, FAN_OFFSET = 5, TURN_STEP = 6 };  // Work
  switch (e.ShotTimer) {
    case 10:
      e.Work[MUZZLE_DX] = 44;
      e.Work[FAN_OFFSET] = 50;
      e.Work[TURN_STEP] = 25;
      break;
    case 57: e.Work[AIM_ANGLE] = AngleBetween(e.X - e.Work[MUZZLE_DX], e.Y) - e.Work[FAN_OFFSET]; break;
    case 60:
      FireEnemyBullets(body, e.X - e.Work[MUZZLE_DX], e.Y + 4,
          {.Angle = e.Work[TURN_STEP] * e.Work[SHOTS] + e.Work[AIM_ANGLE], .Speed = 650, .Count = 2, .Spread = 18, .Type = BULLET_SPARK, .Sound = SOUND_CANNON});
      e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 8;
      if (e.Work[SHOTS] == 0) e.Work[AIM_ANGLE] = AngleBetween(e.X - e.Work[MUZZLE_DX], e.Y);
      else e.ShotTimer = 58;
      break;
    case 62:
      FireEnemyBullets(body, e.X - e.Work[MUZZLE_DX], e.Y - 8,
          {.Angle = e.Work[AIM_ANGLE], .Speed = 1100, .Type = BULLET_SPARK, .Sound = SOUND_CANNON});
      if (!RepeatTrigger(e.Work[SHOTS], 16, e.ShotTimer, 60)) break;
      e.Work[SIDES] = (e.Work[SIDES] + 1) % 2;
      if (e.Work[SIDES] != 0) {
        e.ShotTimer = 30;
        e.Work[MUZZLE_DX] = -e.Work[MUZZLE_DX];
        e.Work[FAN_OFFSET] = -e.Work[FAN_OFFSET];
        e.Work[TURN_STEP] = -e.Work[TURN_STEP];
      } else {
        e.Timer = e.ShotTimer = 0;
        e.Link[MOVE] = 1;
        e.Work[BOSS_MODE] = 1;
        e.Work[MUZZLE_DX] = e.Work[FAN_OFFSET] = e.Work[TURN_STEP] = 0;
      }
      break;
    default: break;
  }
}

// Straight-down sprays from one slid-out side gun.
void PlungingSpray(int body, const BossPart& gun, int x, int y) {
  if (EnemyRecord* g = Held(body, gun)) g->Timer = DOOR_CLOSE_WIDE;
  FireEnemyBullets(body, x, y, {.Angle = 90, .Speed = 1100, .Type = BULLET_MINE, .Sound = SOUND_WAIL});
  FireEnemyBullets(body, x, y, {.Angle = 90, .Speed = 950, .Count = 2, .Spread = 10, .Type = BULLET_MINE});
  FireEnemyBullets(body, x, y, {.Angle = 90, .Speed = 800, .Count = 2, .Spread = 20, .Type = BULLET_MINE});
  FireEnemyBullets(body, x, y, {.Angle = 90, .Speed = 650, .Count = 2, .Spread = 30, .Type = BULLET_MINE});
}

// Mode 3, enraged: the side guns' sprays in turn and a three-way stream
// turning 15 degrees every third update.
void AttackEnraged(EnemyRecord& e, int body) {
  enum { STREAM_ANGLE = 1, STREAM_CLOCK = 2 };  // Work
  const int dx = e.MuzzleX + 32, y = e.Y + e.MuzzleY;
  switch (e.ShotTimer) {
    case 10: e.Work[STREAM_ANGLE] = 90; break;
    case 60: PlungingSpray(body, kSideGuns[0], e.X - dx, y); break;
    case 90:
      PlungingSpray(body, kSideGuns[1], e.X + dx, y);
      e.ShotTimer = 30;
      break;
    default: break;
  }
  e.Work[STREAM_CLOCK] += 1;
  if (e.Work[STREAM_CLOCK] > 59) {
    FireEnemyBullets(body, e.X, e.Y + e.MuzzleDistance,
        {.Angle = e.Work[STREAM_ANGLE], .Speed = 750, .Count = 3, .Spread = 120, .Type = BULLET_BOLT});
    e.Work[STREAM_CLOCK] = 57;
    e.Work[STREAM_ANGLE] = (e.Work[STREAM_ANGLE] + 15) % 360;
  }
}

void Enrage(EnemyRecord& e, int body) {
  e.Link[MOVE] = ENRAGED;
  e.Work[BOSS_MODE] = ENRAGED;
  for (int k = BOSS_MODE + 1; k < EnemyWorkSlots; ++k) e.Work[k] = 0;
  for (int k = 0; k < 2; ++k) {
    if (EnemyRecord* arm = Held(body, kArms[k])) {
      arm->Link[FLIGHT] = 4;
      arm->Work[BOSS_MODE] = 4;
      arm->Timer = arm->ShotTimer = 0;
    }
  }
  if (EnemyRecord* chin = Held(body, kChinGun)) {
    chin->Work[BOSS_MODE] = 0;
    chin->AnimCell = 7;
  }
  e.AnimCell += 1;
  e.Timer = e.ShotTimer = 0;
  SpawnEffect(e.X - 32, e.Y, EFFECT_BLAST_MEDIUM, 0);
  SpawnEffect(e.X + 32, e.Y, EFFECT_BLAST_MEDIUM, 0);
}

}  // namespace

void RunBattleshipSecondForm(int slot) {  // 9/502
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    Destroyed(e, slot);
    return;
  }
  if (e.Link[MOVE] == 0) Entry(e, slot);
  else Move(e);
  switch (e.Work[BOSS_MODE]) {
    case 1: AttackFans(e, slot); break;
    case 2: AttackSweeps(e, slot); break;
    case ENRAGED: AttackEnraged(e, slot); break;
    default: break;
  }
  if (e.HitPoints < ENRAGE_BELOW && e.Work[BOSS_MODE] < ENRAGED) Enrage(e, slot);
  // The side guns start on the hull, slide out on their own from Timer 90
  // of the entry and are held out from its end; the arms fly free.
  if (e.Link[MOVE] > 0) {
    PlaceGuns(slot, SIDE_GUN_OUTER);
  } else if (e.Timer >= 1 && e.Timer < 90) {
    PlaceGuns(slot, SIDE_GUN_INNER);
  } else if (e.Timer >= 90) {
    PlaceBossPart(slot, kChinGun);
  }
}
