// The battleship's first form: it sweeps in from the upper left in a wide
// curve, then cycles four attacks, each with its own movement: the wing
// doors' fans while it drifts from side to side, the gun doors' streams
// while it circles, the side guns' sprays while it steps across the top,
// and the gun doors' crossing sweeps while it settles in the centre.
#include "stages/stage5_boss.h"

#include "base/sound_requests.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "field/player.h"
#include "stages/boss_framework.h"

namespace {

enum { FIRST_FORM_PARTS = 9 };

// Link[MOVE] is the movement phase (0 the entry, then 1 to 4), with one word
// of its own, Link[MOVE_WORD], and the stepping phase's bob clock
// Link[BOB]; Work[BOSS_MODE] is the attack mode, its words Work[1..5].
enum { MOVE = 0, MOVE_WORD = 1, BOB = 2 };

// Part slots: Link 10 and 11 the arms, 12 the chin gun, 13 and 14 the side
// guns, 15 and 16 the gun doors, 17 and 18 the wing doors.
const BossPart kParts[FIRST_FORM_PARTS] = {
    {10, 11, 501, -120, -68, 1, 0}, {11, 11, 501, 120, -68, 1, 0}, {12, 8, 501, 0, 24, 1, 0},
    {13, 10, 501, -38, 0, 1, 0},    {14, 10, 501, 38, 0, 1, 0},    {15, 7, 501, -60, -4, 1, 0},
    {16, 7, 501, 60, -4, 1, 0},     {17, 7, 502, -116, -14, 1, 0}, {18, 7, 502, 116, -14, 1, 0},
};
const BossPart* const kSideGuns = &kParts[3];
const BossPart* const kGunDoors = &kParts[5];
const BossPart* const kWingDoors = &kParts[7];

void SetDoorClock(int body, const BossPart& part, int timer) {
  const int slot = HeldPartSlot(body, part);
  if (slot >= 0) Enemies[slot].Timer = timer;
}
void SetDoorPair(int body, const BossPart* pair, int timer) {
  SetDoorClock(body, pair[0], timer);
  SetDoorClock(body, pair[1], timer);
}

void Along(EnemyRecord& e, int speed, int angle) {
  PolarToVector(speed, NormalizeAngle(angle), e.VelX100, e.VelY100);
}
void Stop(EnemyRecord& e) { e.VelX100 = e.VelY100 = 0; }

void ResetToMode(EnemyRecord& e, int mode) {
  e.ShotTimer = e.Timer = 0;
  e.Link[MOVE] = mode;
  e.Link[MOVE_WORD] = 0;
  e.Work[BOSS_MODE] = mode;
  for (int k = 1; k <= 5; ++k) e.Work[k] = 0;
}

void Entry(EnemyRecord& e, int body) {
  if (e.Timer > 200) e.VelX100 = ApproachSpeed(e.X, 320);
  switch (e.Timer) {
    case 0:
      TakePartSlots(body, 10, FIRST_FORM_PARTS);
      Along(e, 1000, 10);
      SoundRequest[SOUND_SURGE] = 1;
      break;
    case 30: Along(e, 1000, 20); break;
    case 40: Along(e, 1000, 30); break;
    case 50: Along(e, 1000, 40); break;
    case 100:
      e.VelX100 = 0;
      e.VelY100 = 100;
      break;
    case 120: Along(e, 1000, 190); break;
    case 140: Along(e, 1000, 200); break;
    case 160: case 170: HalveVelocity(e); break;
    case 180: Along(e, 800, 230); break;
    case 185: Along(e, 1000, 260); break;
    case 190: Along(e, 900, 280); break;
    case 200:
      e.VelY100 /= 2;
      e.Shootable = 1;
      break;
    case 210: case 220: e.VelY100 /= 2; break;
    case 230: e.VelY100 = 0; break;
    case 240:
      e.Timer = e.ShotTimer = -1;
      e.Link[MOVE] = 1;
      e.Work[BOSS_MODE] = 1;
      e.TouchesPlayer = 1;
      e.ScoreDecay = 100;  // its score decays only from here
      break;
    default: break;
  }
}

// Phase 1: four glides, each toward the side the ship is not on at 160.
void MoveDrifting(EnemyRecord& e) {
  enum { SIDE = MOVE_WORD };  // 0: the glides start from the left
  const bool fromLeft = e.Link[SIDE] == 0;
  switch (e.Timer) {
    case 160:
      e.Link[SIDE] = e.X < PlayerState.X ? 0 : 1;
      Along(e, 300, e.Link[SIDE] == 0 ? 340 : 200);
      break;
    case 180: case 185: case 190: case 260: case 265: case 270:
    case 340: case 345: case 350: case 410: case 415: case 420:
      HalveVelocity(e);
      break;
    case 195: case 275: case 355: case 425: Stop(e); break;
    case 230: Along(e, 400, fromLeft ? 140 : 40); break;
    case 310: Along(e, 300, fromLeft ? 300 : 240); break;
    case 380: Along(e, 400, fromLeft ? 120 : 60); break;
    case 450: Along(e, 300, fromLeft ? 320 : 220); break;
    default: break;
  }
}

// Phase 2: eases to a stop, then circles about 2 pixels a frame.
void MoveCircling(EnemyRecord& e) {
  enum { HEADING = MOVE_WORD };
  switch (e.Timer) {
    case 10: case 15: case 20: e.VelX100 /= 2; break;
    case 25:
      e.VelX100 = 0;
      e.VelY100 /= 2;
      e.Link[HEADING] = 0;
      break;
    case 30: case 35: e.VelY100 /= 2; break;
    case 40: e.VelY100 = 0; break;
    default: break;
  }
  if (e.Timer >= 61 && e.Timer % 3 == 0) {
    e.Link[HEADING] = (e.Link[HEADING] + 10) % 360;
    Along(e, 200, e.Link[HEADING]);
  }
}

// Phase 3: up to y 70 in the centre, then steps of about 60 pixels toward
// the ship every 45 frames, never more than two from the centre, with a
// slow vertical bob on Link[BOB].
void MoveStepping(EnemyRecord& e) {
  enum { STEPS = MOVE_WORD };  // steps right of the leftmost place, 0..4
  if (e.Timer < 60) {
    e.VelX100 = ApproachSpeed(e.X, 320);
    e.VelY100 = ApproachSpeed(e.Y, 70);
  }
  switch (e.Timer) {
    case 10: case 15: case 20: case 120: case 125: e.VelX100 /= 2; break;
    case 25:
      e.Link[STEPS] = 2;
      e.VelX100 = 0;
      break;
    case 90:
      if (e.Link[STEPS] < 1 || (e.Link[STEPS] < 4 && e.X < PlayerState.X)) {
        e.VelX100 = 200;
        e.Link[STEPS] += 1;
      } else {
        e.VelX100 = -200;
        e.Link[STEPS] -= 1;
      }
      break;
    case 130:
      e.Timer = 85;
      e.VelX100 = 0;
      break;
    default: break;
  }
  switch (e.Link[BOB]) {
    case 90: e.VelY100 = 50; break;
    case 120: case 170: e.VelY100 /= 2; break;
    case 130: e.VelY100 = 0; break;
    case 140: e.VelY100 = -50; break;
    case 180:
      e.Link[BOB] = 80;
      e.VelY100 = 0;
      break;
    default: break;
  }
  e.Link[BOB] += 1;
}

// Phase 4: eases to a stop, then returns to (320, 100).
void MoveSettling(EnemyRecord& e) {
  switch (e.Timer) {
    case 60: case 70: HalveVelocity(e); break;
    case 80: Stop(e); break;
    default: break;
  }
  if (e.Timer >= 101) {
    e.VelX100 = ApproachSpeed(e.X, 320);
    e.VelY100 = ApproachSpeed(e.Y, 100);
  }
}

// Mode 1: the wing doors open; fans from both wings swing across, with
// aimed pairs from the nose in the second half of each round.
void AttackWingDoors(EnemyRecord& e, int body) {
  enum { FANS = 1, ROUNDS = 2, AIM_ANGLE = 3 };  // Work
  if (e.ShotTimer % 7 == 0 && e.Work[FANS] > 5) {
    e.Work[AIM_ANGLE] = AngleBetween(e.X, e.Y + 16);
    const int a = e.Work[AIM_ANGLE];
    if (e.Work[FANS] % 2 == 0)
      FireEnemyBullets(body, e.X, e.Y + e.MuzzleDistance,
          {.Angle = a - 2, .Speed = 600, .Count = 2, .Spread = 4, .SpeedStep = 100, .Sound = SOUND_GUN, .Snap = 5});
    else
      FireEnemyBullets(body, e.X, e.Y + e.MuzzleDistance,
          {.Angle = a + 2, .Speed = 700, .Count = 2, .Spread = 4, .SpeedStep = -100, .Sound = SOUND_GUN, .Snap = 5});
  }
  const int left = 210 - 25 * e.Work[FANS], right = 330 + 25 * e.Work[FANS];
  switch (e.ShotTimer) {
    case 10: SetDoorPair(body, kWingDoors, DOOR_OPEN_WIDE); break;
    case 25:
      FireEnemyBullets(body, e.X - 88, e.Y - 16,
          {.Angle = left, .Speed = 450, .Count = 2, .Spread = 20, .Type = BULLET_SPARK, .Sound = SOUND_CANNON});
      FireEnemyBullets(body, e.X + 88, e.Y - 16,
          {.Angle = right, .Speed = 450, .Count = 2, .Spread = 20, .Type = BULLET_SPARK});
      break;
    case 30:
      FireTwin(body, 88, e.Y - 16,
          {.Angle = left, .Speed = 650, .Type = BULLET_SPARK, .Sound = SOUND_CANNON}, right);
      if (!RepeatTrigger(e.Work[FANS], 12, e.ShotTimer, 20)) break;
      SetDoorPair(body, kWingDoors, DOOR_CLOSE_WIDE);
      e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 3;
      if (e.Work[ROUNDS] != 0) e.ShotTimer = -20;
      else ResetToMode(e, 2);
      break;
    default: break;
  }
}

// Mode 2: the gun doors open; streams of four from each side in turn and
// aimed fans from the arms' places, alternating sides.
void AttackGunDoors(EnemyRecord& e, int body) {
  enum { TICKS = 1, SIDE = 3, VOLLEYS = 4, VOLLEY_ANGLE = 5 };  // Work
  if (e.ShotTimer > 40 && e.ShotTimer % 2 == 0) {
    if (e.Work[TICKS] < 4) {
      if (e.Work[TICKS] == 0) e.Work[VOLLEY_ANGLE] = AngleBetween(e.X - 60, e.Y + 48);
      FireEnemyBullets(body, e.X - 60, e.Y + 48,
          {.Angle = e.Work[VOLLEY_ANGLE], .Speed = 700, .Type = BULLET_ARROW, .Sound = SOUND_CANNON});
    }
    if (8 < e.Work[TICKS] && e.Work[TICKS] < 13) {
      if (e.Work[TICKS] == 9) e.Work[VOLLEY_ANGLE] = AngleBetween(e.X + 60, e.Y + 48);
      FireEnemyBullets(body, e.X + 60, e.Y + 48,
          {.Angle = e.Work[VOLLEY_ANGLE], .Speed = 700, .Type = BULLET_ARROW, .Sound = SOUND_CANNON});
    }
    e.Work[TICKS] = (e.Work[TICKS] + 1) % 18;
  }
  switch (e.ShotTimer) {
    case 10: SetDoorPair(body, kGunDoors, DOOR_OPEN); break;
    case 98: {
      const int x = e.Work[SIDE] == 0 ? e.X - 120 : e.X + 120;
      FireEnemyBullets(body, x, e.Y - 68, {.Speed = 600, .Sound = SOUND_GUN, .Snap = 5});
      FireEnemyBullets(body, x, e.Y - 68, {.Speed = 500, .Count = 2, .Spread = 10, .Snap = 5});
      FireEnemyBullets(body, x, e.Y - 68, {.Speed = 400, .Count = 2, .Spread = 20, .Snap = 5});
      e.Work[SIDE] = (e.Work[SIDE] + 1) % 2;
      e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 14;
      if (e.Work[VOLLEYS] != 0) {
        e.ShotTimer = 73;
      } else {
        SetDoorPair(body, kGunDoors, DOOR_CLOSE);
        ResetToMode(e, 3);
      }
      break;
    }
    default: break;
  }
}

// Three fans and two lines from one side gun's place.
void SideGunVolleys(int body, const BossPart& gun, int x, int y, int sound) {
  SetDoorClock(body, gun, DOOR_CLOSE_WIDE);
  FireEnemyBullets(body, x, y,
      {.Angle = 50, .Speed = 800, .Count = 3, .Spread = 10, .Type = BULLET_MINE, .Sound = sound});
  FireEnemyBullets(body, x, y, {.Angle = 90, .Speed = 800, .Count = 3, .Spread = 10, .Type = BULLET_MINE});
  FireEnemyBullets(body, x, y, {.Angle = 130, .Speed = 800, .Count = 3, .Spread = 10, .Type = BULLET_MINE});
  FireEnemyBullets(body, x, y, {.Angle = 88, .Speed = 550, .Count = 6, .Spread = 20, .Type = BULLET_MINE});
  FireEnemyBullets(body, x, y, {.Angle = 92, .Speed = 550, .Count = 6, .Spread = 20, .Type = BULLET_MINE});
}

// Mode 3: the side guns fire in turn, with aimed triples from the nose.
void AttackSideGuns(EnemyRecord& e, int body) {
  enum { VOLLEYS = 1 };  // Work
  const int y = e.Y + e.MuzzleY;
  switch (e.ShotTimer) {
    case 60: SideGunVolleys(body, kSideGuns[0], e.X - e.MuzzleX, y, 3); break;
    case 105: SideGunVolleys(body, kSideGuns[1], e.X + e.MuzzleX, y, 3); break;
    case 90: case 135:
      FireEnemyBullets(body, e.X, e.Y + e.MuzzleDistance, {.Speed = 600, .Count = 3, .Spread = 5});
      if (e.ShotTimer == 90) break;
      e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 6;
      if (e.Work[VOLLEYS] != 0) {
        e.ShotTimer = 45;
        break;
      }
      Along(e, 250, 60 + 15 * e.Link[MOVE_WORD]);
      e.Timer = e.ShotTimer = 0;
      e.Link[MOVE_WORD] = e.Link[BOB] = 0;
      e.Work[VOLLEYS] = 0;
      e.Link[MOVE] = 4;
      e.Work[BOSS_MODE] = 4;
      break;
    default: break;
  }
}

// Mode 4: the gun doors open wide; pairs of streams sweep in from the
// sides and back out, nine shots a sweep, five sweeps each faster.
void AttackCrossingSweeps(EnemyRecord& e, int body) {
  enum { SHOTS = 1, ROUNDS = 2, LEFT_ANGLE = 3, RIGHT_ANGLE = 4 };  // Work
  const int speed = (e.Work[ROUNDS] + 3) * 150;
  switch (e.ShotTimer) {
    case 10: SetDoorPair(body, kGunDoors, DOOR_OPEN_WIDE); break;
    case 36:
      e.Work[LEFT_ANGLE] = AngleBetween(e.X - 60, e.Y - 44) + 90;
      e.Work[RIGHT_ANGLE] = AngleBetween(e.X + 60, e.Y - 44) - 90;
      break;
    case 40:
      FireTwin(body, 60, e.Y - 44,
          {.Angle = e.Work[LEFT_ANGLE], .Speed = speed, .Type = BULLET_ARROW, .Sound = SOUND_CANNON}, e.Work[RIGHT_ANGLE]);
      e.Work[LEFT_ANGLE] -= 18;
      e.Work[RIGHT_ANGLE] += 18;
      RepeatTrigger(e.Work[SHOTS], 9, e.ShotTimer, 38);
      break;
    case 41:
      e.Work[LEFT_ANGLE] = AngleBetween(e.X - 60, e.Y - 44) - 90;
      e.Work[RIGHT_ANGLE] = AngleBetween(e.X + 60, e.Y - 44) + 90;
      break;
    case 45:
      FireTwin(body, 60, e.Y - 44,
          {.Angle = e.Work[LEFT_ANGLE], .Speed = speed, .Type = BULLET_ARROW, .Sound = SOUND_CANNON}, e.Work[RIGHT_ANGLE]);
      e.Work[LEFT_ANGLE] += 18;
      e.Work[RIGHT_ANGLE] -= 18;
      if (!RepeatTrigger(e.Work[SHOTS], 9, e.ShotTimer, 43)) break;
      e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 5;
      if (e.Work[ROUNDS] != 0) {
        e.ShotTimer = 35;
        break;
      }
      SetDoorPair(body, kGunDoors, DOOR_CLOSE_WIDE);
      e.Timer = e.ShotTimer = 0;
      e.Link[MOVE] = 1;
      e.Work[BOSS_MODE] = 1;
      for (int k = 1; k <= 4; ++k) e.Work[k] = 0;
      break;
    default: break;
  }
}

}  // namespace

void RunBattleshipFirstForm(int slot) {  // 9/501
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    // RemoveEnemy pays this form's decayed score as it hands over.
    ChangeBossForm(slot, kParts, FIRST_FORM_PARTS, 9, 502);
    return;
  }
  switch (e.Link[MOVE]) {
    case 0: Entry(e, slot); break;
    case 1: MoveDrifting(e); break;
    case 2: MoveCircling(e); break;
    case 3: MoveStepping(e); break;
    case 4: MoveSettling(e); break;
    default: break;
  }
  switch (e.Work[BOSS_MODE]) {
    case 1: AttackWingDoors(e, slot); break;
    case 2: AttackGunDoors(e, slot); break;
    case 3: AttackSideGuns(e, slot); break;
    case 4: AttackCrossingSweeps(e, slot); break;
    default: break;
  }
  PlaceBossParts(slot, kParts, FIRST_FORM_PARTS);
}
