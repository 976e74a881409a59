// The last boss's first form: a fortress that descends firing fans while its
// four turrets track the ship, then cycles three attacks, each with its own
// way of moving: crossing sweeps while it swings (the turrets spin), twin
// downpours while it shadows the ship with its hull open (the turrets point
// down and rest), and fans while it circles near the centre (the upper
// turrets wipe, the lower ones fire aimed bursts). Destroyed, it hands over
// at once to the second form and pays its decayed score.
#include "base/sound_requests.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"
#include "field/effects.h"
#include "field/player.h"
#include "stages/boss_framework.h"
#include "stages/stage6_boss.h"
#include "stages/stage6_swing.h"

namespace {

enum {
  TURRETS = 4,
  SIDE_LINK = 19,  // a turret's side: 0 left, 1 right
};

// Words the body and its turrets share: Link[PHASE] the way of moving and
// Work[BOSS_MODE] the attack, both set together by the body; Work[SHOTS]
// and Work[ROUNDS] the attacks' counters; a swing's Link[SWING_COUNTER_1]
// and Link[SWING_COUNTER_2]; an upper turret's wipe step Link[WIPE_STEP].
enum { PHASE = 0, WIPE_STEP = 1 };  // Link
enum { SHOTS = 1, ROUNDS = 2 };     // Work

// Upper-left, upper-right, lower-left, lower-right, in the set-up's order.
constexpr BossPart kTurrets[TURRETS] = {
    {10, 10, 601, -88, -80, 1, 0},
    {11, 10, 601, 88, -80, 1, 0},
    {12, 10, 602, -88, 32, 1, 0},
    {13, 10, 602, 88, 32, 1, 0},
};

constexpr SwingAxis kSwingX = FortressSwing(BOSS_AXIS_X, SWING_ON_LINK1, 280, 360, true);
constexpr SwingAxis kSwingY = FortressSwing(BOSS_AXIS_Y, SWING_ON_LINK2, 120, 170, false);
constexpr SwingAxis kCircleX = FortressSwing(BOSS_AXIS_X, SWING_ON_LINK1, 300, 340, true);
constexpr SwingAxis kCircleY = FortressSwing(BOSS_AXIS_Y, SWING_ON_LINK2, 140, 150, true);

// The body and its four turrets start mode m from their clocks' zero.
void ResetToMode(int s, int m) {
  EnemyRecord& e = Enemies[s];
  e.Timer = 0;
  e.ShotTimer = 0;
  e.Link[PHASE] = m;
  e.Work[BOSS_MODE] = m;
  for (const BossPart& part : kTurrets) {
    const int t = HeldPartSlot(s, part);
    if (t < 0) continue;
    EnemyRecord& p = Enemies[t];
    p.Timer = 0;
    p.ShotTimer = 0;
    p.Link[PHASE] = m;
    p.Work[BOSS_MODE] = m;
    p.Work[SHOTS] = 0;
  }
}

void ClearWords(int32_t* words, int first, int last) {
  for (int k = first; k <= last; ++k) words[k] = 0;
}

void Destroyed(int s) {
  const EnemyRecord& e = Enemies[s];
  SpawnEffect(e.X, e.Y, EFFECT_BLAST_LARGE, 0);
  SpawnEffect(e.X - 148, e.Y - 36, EFFECT_BLAST_MEDIUM, 0);
  SpawnEffect(e.X + 148, e.Y - 36, EFFECT_BLAST_MEDIUM, 0);
  KillBossParts(s, kTurrets, TURRETS);
  HandOverToNextForm(s, 7, 602);  // RemoveEnemy pays the decayed score
}

void Entry(int s) {
  EnemyRecord& e = Enemies[s];
  switch (e.Timer) {
    case 0:
      TakePartSlots(s, 10, TURRETS);
      for (int k = 1; k < TURRETS; k += 2) {  // the right-hand pair
        const int t = HeldPartSlot(s, kTurrets[k]);
        if (t >= 0) Enemies[t].Link[SIDE_LINK] = 1;
      }
      e.VelY100 = 75;
      break;
    case 250:
      e.VelY100 /= 2;
      e.ScoreDecay = 150;
      e.TouchesPlayer = 1;
      e.Shootable = 1;
      break;
    case 350: e.VelY100 = 75; break;
    case 400: case 450: e.VelY100 /= 2; break;
    case 700: e.VelY100 = 0; break;  // at rest near y 125
    case 730:
      e.Work[SHOTS] = 0;
      ResetToMode(s, 1);
      e.Link[SWING_COUNTER_1] = e.X < PlayerState.X ? 0 : 1020;  // the first swing goes toward the ship
      break;
    default: break;
  }
}

void ShadowTheShip(int s) {  // phase 2
  // Past the tracking's start the swing's words hold its bounds.
  enum { LEFT_BOUND = SWING_COUNTER_1, RIGHT_BOUND = SWING_COUNTER_2 };  // Link
  EnemyRecord& e = Enemies[s];
  switch (e.Timer) {
    case 10: case 20: HalveVelocity(e); break;
    case 30: e.VelX100 = 0; e.VelY100 = 0; break;
    case 60: SoundRequest[SOUND_ARPEGGIO] = 1; e.AnimCell += 1; break;
    case 63: case 66: e.AnimCell += 1; break;
    case 90:
      e.VelY100 = 25;
      e.VelX100 = e.X >= PlayerState.X ? -25 : 25;
      break;
    case 100: DoubleVelocity(e); break;
    case 110: e.VelX100 *= 2; e.VelY100 = 75; break;
    case 120: e.VelX100 = e.VelX100 * 3 / 2; break;
    case 130: e.VelX100 = e.VelX100 * 4 / 3; break;
    case 140: e.VelX100 = e.VelX100 * 5 / 4; break;
    default: break;
  }
  if (e.Timer < 141) return;
  e.Link[LEFT_BOUND] = PlayerState.X - 75;
  e.Link[RIGHT_BOUND] = PlayerState.X + 75;
  if (e.X < e.Link[LEFT_BOUND] || e.X < 150) e.VelX100 = 250;
  if (e.X >= e.Link[RIGHT_BOUND] || e.X > 489) e.VelX100 = -250;
  if (e.Y < 60) e.VelY100 = 75;
  if (e.Y > 109) e.VelY100 = -75;
}

void CircleTheCentre(int s) {  // phase 3
  EnemyRecord& e = Enemies[s];
  switch (e.Timer) {
    case 10:
      e.VelX100 = e.X > 319 ? -200 : 200;
      e.VelY100 = e.Y > 144 ? -75 : 75;
      break;
    case 70:
      SoundRequest[SOUND_ARPEGGIO] = 1;
      e.AnimCell -= 1;
      HalveVelocity(e);
      break;
    case 73: case 76: e.AnimCell -= 1; break;
    case 80: HalveVelocity(e); break;
    case 90:
      e.VelX100 = e.X > 319 ? -150 : 150;
      e.VelY100 = e.Y > 144 ? -50 : 50;
      break;
    case 150: case 160: HalveVelocity(e); break;
    case 170: e.VelX100 = 0; e.VelY100 = 0; break;
    default: break;
  }
  if (e.Timer >= 171) {
    StepSwingAxis(e, kCircleX);
    StepSwingAxis(e, kCircleY);
  }
}

void Move(int s) {
  EnemyRecord& e = Enemies[s];
  switch (e.Link[PHASE]) {
    case 0: Entry(s); break;
    case 1:
      StepSwingAxis(e, kSwingX);
      StepSwingAxis(e, kSwingY);
      break;
    case 2: ShadowTheShip(s); break;
    case 3: CircleTheCentre(s); break;
    default: break;
  }
}

// Mode 0, during the descent: pairs of 11-bullet fans.
void DescentFans(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer != 270) return;
  Fire(s, e.X, e.Y + 32, {.Speed = 700, .Count = 11, .Spread = 15, .Sound = SOUND_GUN});
  e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 2;
  e.ShotTimer = e.Work[SHOTS] != 0 ? 265 : 220;
}

// Mode 1: two pairs sweep toward each other from 140 degrees either side of
// the aim and cross on it at the eighth volley; four rounds.
void CrossingSweeps(int s) {
  enum { AIMED = 3, LEFT_ANGLE = 4, RIGHT_ANGLE = 5 };  // Work
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer == 90 && e.Work[AIMED] == 0) {
    e.Work[AIMED] = 1;
    const int a = AngleBetween(e.X, e.Y + e.MuzzleY);
    e.Work[LEFT_ANGLE] = a - 160;
    e.Work[RIGHT_ANGLE] = a + 160;
  }
  if (e.ShotTimer != 100) return;
  e.Work[LEFT_ANGLE] = NormalizeAngle(e.Work[LEFT_ANGLE] + 20);
  e.Work[RIGHT_ANGLE] = NormalizeAngle(e.Work[RIGHT_ANGLE] - 20);
  Fire(s, e.X, e.Y + 32, {.Angle = e.Work[LEFT_ANGLE], .Speed = 550, .Count = 2, .Spread = 40, .Sound = SOUND_GUN});
  Fire(s, e.X, e.Y + 32, {.Angle = e.Work[RIGHT_ANGLE], .Speed = 550, .Count = 2, .Spread = 40, .Sound = SOUND_GUN});
  if (!RepeatTrigger(e.Work[SHOTS], 15, e.ShotTimer, 92)) return;
  if (!RepeatTrigger(e.Work[ROUNDS], 4, e.ShotTimer, 75)) {
    e.Work[AIMED] = 0;
    return;
  }
  ClearWords(e.Work, 0, 5);
  ResetToMode(s, 2);
}

// Mode 2: aimed threes and twos from the centre, the same counts straight
// down from both wings; 38 volleys.
void Downpours(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer != 90) return;
  const int count = e.Work[SHOTS] % 2 == 0 ? 3 : 2;
  Fire(s, e.X, e.Y + 32, {.Speed = 500, .Count = count, .Spread = 45, .Sound = SOUND_GUN});
  FireTwin(s, 148, e.Y - 36,
      {.Angle = 90, .Speed = 350, .Count = count, .Spread = 50, .Type = BULLET_MINE, .Sound = SOUND_GUN}, 90, SOUND_GUN);
  if (!RepeatTrigger(e.Work[SHOTS], 38, e.ShotTimer, 78)) return;
  ClearWords(e.Link, 0, 4);
  ClearWords(e.Work, 0, 4);
  ResetToMode(s, 3);
}

// Mode 3: seven rounds of three wide 11-bullet fans.
void FanRounds(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer != 90) return;
  Fire(s, e.X, e.Y + 32, {.Speed = 600, .Count = 11, .Spread = 32, .Sound = SOUND_GUN});
  if (!RepeatTrigger(e.Work[SHOTS], 3, e.ShotTimer, 60)) return;
  if (!RepeatTrigger(e.Work[ROUNDS], 7, e.ShotTimer, 30)) return;
  ClearWords(e.Link, 0, 4);
  ClearWords(e.Work, 0, 4);
  ResetToMode(s, 1);  // the x swing starts from 0, toward the right
  for (const BossPart& part : kTurrets) {
    const int t = HeldPartSlot(s, part);
    if (t >= 0) Enemies[t].Link[WIPE_STEP] = 0;
  }
}

void Attack(int s) {
  switch (Enemies[s].Work[BOSS_MODE]) {
    case 0: DescentFans(s); break;
    case 1: CrossingSweeps(s); break;
    case 2: Downpours(s); break;
    case 3: FanRounds(s); break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Turrets

void TurnTowardShip(EnemyRecord& e, int step) {
  e.Angle = TurnToward(e.Angle, AngleBetween(e.X, e.Y), step);
}

// One bullet along the barrel from its muzzle.
void FireAlongBarrel(int t, int speed, int bulletType) {
  EnemyRecord& e = Enemies[t];
  PolarToVector(e.MuzzleDistance, NormalizeAngle(e.Angle), e.MuzzleX, e.MuzzleY);
  Fire(t, e.X + e.MuzzleX, e.Y + e.MuzzleY, {.Angle = e.Angle, .Speed = speed, .Type = bulletType});
}

bool TurretDestroyed(int t) {
  if (Enemies[t].HitPoints >= 1) return false;
  SpawnEffect(Enemies[t].X, Enemies[t].Y, EFFECT_BLAST_SMALL, 0);
  RemoveEnemy(t);
  return true;
}

void FinishTurret(int t) {
  TurnDrawAngle(t);
  FollowBodyFlash(t);
}

}  // namespace

void RunFortressFirstForm(int s) {
  if (Enemies[s].HitPoints < 1) {
    Destroyed(s);
    return;
  }
  Move(s);
  Attack(s);
  PlaceBossParts(s, kTurrets, TURRETS);
}

void RunFortressUpperTurret(int t) {  // 10/601
  if (TurretDestroyed(t)) return;
  EnemyRecord& e = Enemies[t];
  const bool right = e.Link[SIDE_LINK] == 1;
  switch (e.Link[PHASE]) {
    case 0: TurnTowardShip(e, 5); break;
    case 1:
      if (e.Timer < 60) e.Angle = TurnToward(e.Angle, 90, 5);
      else e.Angle = NormalizeAngle(e.Angle + (right ? -3 : 3));
      break;
    case 2: e.Angle = TurnToward(e.Angle, 90, 3); break;
    case 3:  // a wiper sweep across the lower half
      if (e.Timer < 60) {
        e.Link[WIPE_STEP] = right ? -5 : 5;
        e.Angle = TurnToward(e.Angle, 90, 5);
      } else if (e.Timer % 2 == 0) {
        e.Angle = NormalizeAngle(e.Angle + e.Link[WIPE_STEP]);
        if (e.Angle < 10 || e.Angle > 170) e.Link[WIPE_STEP] = -e.Link[WIPE_STEP];
      }
      break;
    default: break;
  }
  switch (e.Work[BOSS_MODE]) {
    case 0:
      if (e.ShotTimer != 85) break;
      FireAlongBarrel(t, 550, 4);
      e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 3;
      e.ShotTimer = e.Work[SHOTS] != 0 ? 80 : 70;
      break;
    case 1:
      if (e.ShotTimer != 60) break;
      FireAlongBarrel(t, 400, 4);
      e.ShotTimer = 55;
      break;
    case 3:
      if (e.ShotTimer != 60) break;
      FireAlongBarrel(t, 350, 4);
      e.ShotTimer = 56;
      break;
    default: break;
  }
  FinishTurret(t);
}

void RunFortressLowerTurret(int t) {  // 10/602
  if (TurretDestroyed(t)) return;
  EnemyRecord& e = Enemies[t];
  const bool right = e.Link[SIDE_LINK] == 1;
  switch (e.Link[PHASE]) {
    case 0: TurnTowardShip(e, 5); break;
    case 1:  // spins the other way from the upper pair
      if (e.Timer < 60) e.Angle = TurnToward(e.Angle, 90, 5);
      else e.Angle = NormalizeAngle(e.Angle + (right ? 3 : -3));
      break;
    case 2: e.Angle = TurnToward(e.Angle, 90, 3); break;
    case 3:  // aims during the pause between bursts
      if (e.ShotTimer < 52) {
        TurnTowardShip(e, 5);
        TurnTowardShip(e, 5);
      }
      break;
    default: break;
  }
  switch (e.Work[BOSS_MODE]) {
    case 0:
      if (e.ShotTimer != 85) break;
      FireAlongBarrel(t, 550, 5);
      e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 6;
      e.ShotTimer = e.Work[SHOTS] != 0 ? 80 : 55;
      break;
    case 1:
      if (e.ShotTimer != 60) break;
      FireAlongBarrel(t, 400, 5);
      e.ShotTimer = 55;
      break;
    case 3:
      if (e.ShotTimer != 60) break;
      FireAlongBarrel(t, 500, 5);
      e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 4;
      e.ShotTimer = e.Work[SHOTS] != 0 ? 52 : 30;
      break;
    default: break;
  }
  FinishTurret(t);
}
