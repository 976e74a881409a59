// The last boss's third form: it flies up out of sight behind a curtain of
// blasts, comes back to hover, unfolds eight pods (four on each side) and
// fires with them and with the turning cannon under its centre: pod volleys,
// crossing streams, alternating side sweeps, and counter-turning fans with
// the cannon open. After its first cycle it sways in a slow figure.
// Destroyed, it drifts apart over 175 frames (the cannon at once, the
// right-hand pods, then the left-hand ones), opens and gives way to the core.
#include "base/sound_requests.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "stages/boss_framework.h"
#include "stages/stage6_boss.h"
#include "stages/stage_script.h"

namespace {

enum {
  PODS = 8,
  CANNON_LINK = 10,
  FIRST_POD_LINK = 11,  // 11..14 right-hand pods top to bottom, 15..18 left-hand
  POD_IDLE = 0,
  POD_OPENING = 1,
  POD_PULSING = 2,
  POD_FANNING = 3,
};

// Link words: the body's PHASE (0 the entry, 1 the first cycle, 2 the
// sway), its sway angles SWAY_X and SWAY_Y and its BREAK_STEP once
// destroyed; the cannon's CANNON_TURN (1 tracking, 2 opening downward); a
// pod's POD_STATE, its POD_STEP (the opening's cell count, the pulse's
// direction) and its FAN_ANGLE and REST_ANGLE. Work[BOSS_MODE] is the
// body's attack and the cannon's as the body commands it.
enum { PHASE = 0, SWAY_X = 1, SWAY_Y = 2, BREAK_STEP = 5 };                         // Link
enum { CANNON_TURN = 0, POD_STATE = 0, POD_STEP = 1, FAN_ANGLE = 10, REST_ANGLE = 11 };  // Link

// The cannon's Work words in its attacks: mode 1 its three fans' angles
// (aimed, then 50 degrees either side) and whether they go in twos; mode 2
// the shots of its seven; mode 3 its wag and the wag's direction.
enum { AIMED_FAN = 1, FAN_MINUS_50 = 2, FAN_PLUS_50 = 3, FANS_IN_TWOS = 4 };  // Work
enum { SEVEN_SHOTS = 1 };                                              // Work
enum { WAG = 2, WAG_STEP = 3 };                                        // Work

constexpr BossPart kCannon = {CANNON_LINK, 10, 701, 0, 32, 1, 0};

constexpr BossPart Pod(int k) { return BossPart{FIRST_POD_LINK + k, 8, 701, 0, 0, 1, 0}; }
constexpr BossPart kPods[PODS] = {Pod(0), Pod(1), Pod(2), Pod(3), Pod(4), Pod(5), Pod(6), Pod(7)};

// Where each pod's fan points and where it comes to rest.
constexpr int kPodSpreadAngle[PODS] = {310, 340, 20, 50, 230, 200, 160, 130};
constexpr int kPodRestAngle[PODS] = {345, 355, 5, 15, 195, 185, 175, 165};

// Pod k's offset from the body, from the unfolding words a11..a16 in
// Work[11..16]: the right-hand pods at (+a11, -a13), (+a12, -a14),
// (+a12, +a15), (+a11, +a16); the left-hand ones mirrored.
void PodOffset(const EnemyRecord& e, int k, int& dx, int& dy) {
  const int32_t* a = e.Work;
  static constexpr int kX[4] = {11, 12, 12, 11};
  static constexpr int kY[4] = {13, 14, 15, 16};
  static constexpr int kSignY[4] = {-1, -1, 1, 1};
  const int row = k % 4;
  dx = k < 4 ? a[kX[row]] : -a[kX[row]];
  dy = kSignY[row] * a[kY[row]];
}

void PlaceParts(int s) {
  const EnemyRecord& e = Enemies[s];
  PlaceBossPart(s, kCannon);
  for (int k = 0; k < PODS; ++k) {
    int dx = 0, dy = 0;
    PodOffset(e, k, dx, dy);
    PlaceBossPartAt(s, kPods[k], e.X + dx, e.Y + dy);
  }
}

EnemyRecord* HeldPart(int s, const BossPart& part) {
  const int slot = HeldPartSlot(s, part);
  return slot < 0 ? nullptr : &Enemies[slot];
}

void SetAllPods(int s, int mode) {
  for (const BossPart& pod : kPods)
    if (EnemyRecord* p = HeldPart(s, pod)) p->Link[POD_STATE] = mode;
}

void KillPods(int s, int first) {
  for (int k = first; k < first + 4; ++k) KillBossPart(s, kPods[k]);
}

// ---------------------------------------------------------------------------
// Destruction: 175 frames drifting apart, 40 frames opening, then the core.

void BreakApart(int s) {
  EnemyRecord& e = Enemies[s];
  switch (e.Link[BREAK_STEP]) {
    case 0:
      SpawnEffect(e.X, e.Y, EFFECT_BLAST_LARGE, 0);
      e.Link[BREAK_STEP] = 1;
      e.Timer = 0;
      e.TouchesPlayer = 0;
      e.VelY100 = 450;
      e.VelX100 = e.X > 319 ? 150 : 300;
      PayBossScore(s);
      KillBossPart(s, kCannon);
      break;
    case 1:
      switch (e.Timer) {
        case 20: case 25: case 30: case 90: case 95: case 100: case 160: case 165: case 170:
          HalveVelocity(e);
          break;
        case 65:
          SpawnEffect(e.X + 80, e.Y, EFFECT_BLAST_LARGE, 0);
          e.VelX100 = -350;
          e.VelY100 = -50;
          KillPods(s, 0);
          break;
        case 130:
          SpawnEffect(e.X - 80, e.Y, EFFECT_BLAST_LARGE, 0);
          e.VelX100 = 300;
          e.VelY100 = -50;
          KillPods(s, 4);
          break;
        case 175:
          e.Link[BREAK_STEP] = 2;
          e.Timer = 0;
          break;
        default: break;
      }
      break;
    case 2:
      switch (e.Timer) {
        case 10:
          SoundRequest[SOUND_CLANK] = 1;
          e.AnimCell += 1;
          break;
        case 13: case 16: e.AnimCell += 1; break;
        case 40:
          SpawnEffect(e.X, e.Y, EFFECT_BLAST_LARGE, 0);
          e.Link[BREAK_STEP] = 3;
          BossPresent = 0;
          break;
        default: break;
      }
      break;
    default: break;
  }
  PlaceParts(s);
  // Removed before the core is spawned, so a ring come round to this slot
  // cannot lose it; there is nothing left to pay.
  if (e.Link[BREAK_STEP] == 3) HandOverToNextForm(s, 9, 702);
}

// ---------------------------------------------------------------------------
// Entry: up and out of sight behind a curtain of blasts, back down to hover
// at (320, 110), the pods unfolding and opening one by one.

void Entry(int s) {
  enum { PODS_OPENED = 7 };  // Work
  EnemyRecord& e = Enemies[s];
  if (e.Timer > 0 && e.Timer < 90) e.VelX100 = ApproachSpeed(e.X, 320);
  if (e.Timer > 60 && e.Timer < 90) e.VelY100 = ApproachSpeed(e.Y, -100);
  if (e.Timer > 190 && e.Timer < 230) e.VelY100 = ApproachSpeed(e.Y, 110);
  if (e.Timer > 80 && e.Timer < 150 && e.Timer % 3 == 0)
    for (int x = 128; x <= 512; x += 48) SpawnEffect(x, 10 * e.Timer - 800, EFFECT_BLAST_SMALL, 0);
  switch (e.Timer) {
    case 0: {
      TakePartSlots(s, CANNON_LINK, 1 + PODS);
      e.VelY100 = -800;
      static constexpr int kStep[6] = {11, 13, 8, 4, 2, 5};
      static constexpr int kStart[6] = {11, 13, 8, 0, 0, 5};
      for (int k = 0; k < 6; ++k) {
        e.Work[1 + k] = kStep[k];
        e.Work[11 + k] = kStart[k];
      }
      break;
    }
    case 110:
      e.X = 320;
      e.X100 = 32000;
      e.VelX100 = 0;
      e.VelY100 = 700;
      SoundRequest[SOUND_SURGE] = 1;
      break;
    case 140: case 150: case 160: e.VelY100 /= 2; break;
    case 165:  // five unfolding steps, 3 frames apart
      if (e.Work[PODS_OPENED] == 0) SoundRequest[SOUND_ARPEGGIO] = 1;
      for (int k = 0; k < 6; ++k) e.Work[11 + k] += e.Work[1 + k];
      e.Work[PODS_OPENED] = (e.Work[PODS_OPENED] + 1) % 5;
      if (e.Work[PODS_OPENED] != 0) e.Timer = 162;
      break;
    case 200:  // one pod opens every 10 frames
      if (EnemyRecord* p = HeldPart(s, kPods[e.Work[PODS_OPENED]])) {
        p->Link[POD_STATE] = POD_OPENING;
        p->Link[FAN_ANGLE] = kPodSpreadAngle[e.Work[PODS_OPENED]];
        p->Link[REST_ANGLE] = kPodRestAngle[e.Work[PODS_OPENED]];
      }
      SoundRequest[SOUND_CLANK] = 1;
      e.Work[PODS_OPENED] = (e.Work[PODS_OPENED] + 1) % 8;
      if (e.Work[PODS_OPENED] != 0) e.Timer = 190;
      break;
    case 220: SetAllPods(s, POD_PULSING); break;
    case 230:
      e.Timer = -1;
      e.ShotTimer = -1;
      e.Link[PHASE] = 1;
      e.Work[BOSS_MODE] = 1;
      for (int k = 1; k <= 6; ++k) e.Work[k] = 0;
      e.TouchesPlayer = 1;
      e.Shootable = 1;
      e.ScoreDecay = 90;
      if (EnemyRecord* c = HeldPart(s, kCannon)) {
        c->Timer = -1;
        c->ShotTimer = -1;
        c->Link[CANNON_TURN] = 1;
        c->Work[BOSS_MODE] = 1;
      }
      break;
    default: break;
  }
}

// Phase 2: a figure swaying about 43 pixels sideways and 29 up and down.
void Sway(EnemyRecord& e) {
  if (e.Link[PHASE] != 2 || e.Timer < 31) return;
  e.Link[SWAY_X] = (e.Link[SWAY_X] + 2) % 360;
  e.VelX100 = TrigTable[e.Link[SWAY_X]] * 3 / 2;
  e.Link[SWAY_Y] = (e.Link[SWAY_Y] + 1) % 360;
  if (e.Link[SWAY_Y] != 0) e.VelY100 = TrigTable[e.Link[SWAY_Y]] / 2;
}

// ---------------------------------------------------------------------------
// Attacks

// The pod pair (11 + k, 15 + k), each pod an aimed fan from its own place.
void PodPairVolley(int s, int k, int count) {
  for (int pod = k; pod < PODS; pod += 4) {
    const EnemyRecord* p = HeldPart(s, kPods[pod]);
    if (p == nullptr) continue;
    const int sound = pod == 0 ? 3 : 0;
    FireEnemyBullets(s, p->X, p->Y,
        {.Speed = 1200, .Count = count, .Spread = 15, .Type = BULLET_DART, .Sound = sound});
  }
}

// Pairs at first, first + 4, first + 8 and first + 12.
bool PodPairsAt(int s, int first, int count) {
  const int t = Enemies[s].ShotTimer - first;
  if (t < 0 || t > 12 || t % 4 != 0) return false;
  PodPairVolley(s, t / 4, count);
  return true;
}

void CommandCannon(int s, int mode, int shotTimer) {
  if (EnemyRecord* c = HeldPart(s, kCannon)) {
    c->ShotTimer = shotTimer;
    c->Work[BOSS_MODE] = mode;
  }
}

void PodVolleys(int s) {  // mode 1
  enum { CYCLES = 1 };  // Work
  EnemyRecord& e = Enemies[s];
  if (PodPairsAt(s, 200, 9)) return;
  switch (e.ShotTimer) {
    case 185: SetAllPods(s, POD_FANNING); break;
    case 190:
      if (EnemyRecord* c = HeldPart(s, kCannon)) c->ShotTimer = -20;  // the cannon pauses
      break;
    case 220:
      e.Work[CYCLES] = (e.Work[CYCLES] + 1) % 2;
      e.ShotTimer = 0;
      if (e.Work[CYCLES] != 0) break;
      if (e.Link[PHASE] == 1) {  // the sway starts after the first cycle
        e.Timer = 0;
        e.Link[PHASE] = 2;
      }
      e.Work[BOSS_MODE] = 2;
      CommandCannon(s, 2, -1);
      if (EnemyRecord* c = HeldPart(s, kCannon)) c->Work[SEVEN_SHOTS] = c->Work[WAG] = c->Work[WAG_STEP] = 0;
      break;
    default: break;
  }
}

void CrossingStreams(int s) {  // mode 2
  enum { STREAMS = 1, STREAM_SPREAD = 2 };  // Work
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer != 60) return;
  FireEnemyBullets(s, e.X - e.MuzzleX, e.Y,
      {.Angle = 90, .Speed = 450, .Count = 2, .Spread = e.Work[STREAM_SPREAD], .SpeedStep = 200, .Sound = SOUND_GUN});
  FireEnemyBullets(s, e.X + e.MuzzleX, e.Y,
      {.Angle = 270, .Speed = 650, .Count = 2, .Spread = e.Work[STREAM_SPREAD], .SpeedStep = -200});
  e.Work[STREAMS] = (e.Work[STREAMS] + 1) % 120;
  if (e.Work[STREAMS] == 0) {
    e.Work[BOSS_MODE] = 3;
    e.ShotTimer = 0;
    e.Work[STREAM_SPREAD] = 0;
    CommandCannon(s, 3, -1);
    if (EnemyRecord* c = HeldPart(s, kCannon)) c->Work[SEVEN_SHOTS] = 0;
  } else {
    e.ShotTimer = 54;
    e.Work[STREAM_SPREAD] = (e.Work[STREAM_SPREAD] + 25) % 720;
  }
}

void SideSweeps(int s) {  // mode 3
  // Work: the shots of a sweep and the sweeps, even ones from the left gun;
  // the counter-turning fans' words (and one they leave unread) are cleared
  // for the next mode.
  enum { SWEEP_SHOTS = 1, SWEEPS = 2, CLOCKWISE_FAN = 2, COUNTER_FAN = 3, UNUSED_WORD = 4 };
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer != 60) return;
  if (e.Work[SWEEPS] % 2 == 0)
    FireEnemyBullets(s, e.X - e.MuzzleX, e.Y,
        {.Angle = 170 - 15 * e.Work[SWEEP_SHOTS], .Speed = 450, .Count = 2, .SpeedStep = 150, .Sound = SOUND_GUN});
  else
    FireEnemyBullets(s, e.X + e.MuzzleX, e.Y,
        {.Angle = 10 + 15 * e.Work[SWEEP_SHOTS], .Speed = 600, .Count = 2, .SpeedStep = -150, .Sound = SOUND_GUN});
  if (!RepeatTrigger(e.Work[SWEEP_SHOTS], 12, e.ShotTimer, 57)) return;
  if (!RepeatTrigger(e.Work[SWEEPS], 14, e.ShotTimer, 45)) return;
  e.ShotTimer = 0;
  e.Work[BOSS_MODE] = 4;
  e.Work[CLOCKWISE_FAN] = e.Work[COUNTER_FAN] = e.Work[UNUSED_WORD] = 0;
  CommandCannon(s, 4, -1);
  if (EnemyRecord* c = HeldPart(s, kCannon))
    for (int k = 1; k <= 7; ++k) c->Work[k] = 0;
}

void CounterTurningFans(int s) {  // mode 4
  enum { FANS = 1, CLOCKWISE_FAN = 2, COUNTER_FAN = 3 };  // Work
  EnemyRecord& e = Enemies[s];
  if (PodPairsAt(s, 45, 10)) return;
  switch (e.ShotTimer) {
    case 30: SetAllPods(s, POD_FANNING); break;
    case 60:
      e.Work[CLOCKWISE_FAN] = 90;
      e.Work[COUNTER_FAN] = 270;
      if (EnemyRecord* c = HeldPart(s, kCannon)) c->Link[CANNON_TURN] = 2;  // it opens and points down
      break;
    case 120:
      FireEnemyBullets(s, e.X, e.Y + e.MuzzleY,
          {.Angle = e.Work[CLOCKWISE_FAN], .Speed = 900, .Count = 3, .Spread = 120, .Type = BULLET_BOLT, .Sound = SOUND_CANNON});
      FireEnemyBullets(s, e.X, e.Y + e.MuzzleY,
          {.Angle = e.Work[COUNTER_FAN], .Speed = 900, .Count = 3, .Spread = 120, .Type = BULLET_ARROW, .Sound = SOUND_CANNON});
      break;
    case 121:
      e.Work[FANS] = (e.Work[FANS] + 1) % 100;
      if (e.Work[FANS] == 0) {
        e.Work[BOSS_MODE] = 1;
        e.ShotTimer = 0;
        e.Work[CLOCKWISE_FAN] = e.Work[COUNTER_FAN] = 0;
        if (EnemyRecord* c = HeldPart(s, kCannon)) {
          c->Timer = 899;  // it closes and tracks again
          c->ShotTimer = -1;
          c->Work[BOSS_MODE] = 1;
          c->Work[AIMED_FAN] = 0;
        }
      } else {
        e.Work[CLOCKWISE_FAN] += 15;
        e.Work[COUNTER_FAN] = NormalizeAngle(e.Work[COUNTER_FAN] - 15);
        e.ShotTimer = 119;
      }
      break;
    default: break;
  }
}

void Attack(int s) {
  switch (Enemies[s].Work[BOSS_MODE]) {
    case 1: PodVolleys(s); break;
    case 2: CrossingStreams(s); break;
    case 3: SideSweeps(s); break;
    case 4: CounterTurningFans(s); break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Cannon

void AimMuzzle(EnemyRecord& e) {
  PolarToVector(e.MuzzleDistance, NormalizeAngle(e.Angle), e.MuzzleX, e.MuzzleY);
}

void CannonTurn(EnemyRecord& e) {
  if (e.Link[CANNON_TURN] == 1) {
    e.Angle = TurnToward(e.Angle, AngleBetween(e.X, e.Y), 5);
    e.Timer = 0;  // held while it tracks
  } else if (e.Link[CANNON_TURN] == 2) {
    if (e.Timer % 4 == 0) {
      if (e.AnimCell < 3 && e.Timer < 30) e.AnimCell += 1;
      if (e.AnimCell > 0 && e.Timer > 900) e.AnimCell -= 1;
    }
    if (e.Timer < 60) e.Angle = TurnToward(e.Angle, 90, 5);
    if (e.Timer >= 931) {
      e.Link[CANNON_TURN] = 1;
      e.Timer = 0;
    }
  }
  e.DrawAngle = DegreesToDrawAngle(e.Angle);
}

void CannonFire(int c) {
  EnemyRecord& e = Enemies[c];
  switch (e.Work[BOSS_MODE]) {
    case 1:  // three fans of one or two, 50 degrees apart
      if (e.ShotTimer != 30) break;
      AimMuzzle(e);
      {
        const int mx = e.X + e.MuzzleX, my = e.Y + e.MuzzleY;
        const int a = AngleBetween(mx, my);
        e.Work[AIMED_FAN] = a;
        e.Work[FAN_MINUS_50] = NormalizeAngle(a - 50);
        e.Work[FAN_PLUS_50] = NormalizeAngle(a + 50);
        for (int k = AIMED_FAN; k <= FAN_PLUS_50; ++k)
          FireEnemyBullets(c, mx, my,
              {.Angle = e.Work[k], .Speed = 500, .Count = e.Work[FANS_IN_TWOS] + 1, .Spread = 18, .Type = BULLET_ARROW, .Sound = SOUND_CANNON});
      }
      e.Work[FANS_IN_TWOS] = (e.Work[FANS_IN_TWOS] + 1) % 2;
      e.ShotTimer = 25;
      break;
    case 2:  // seven ever faster shots 2 frames apart
      if (e.ShotTimer <= 90) break;
      AimMuzzle(e);
      FireEnemyBullets(c, e.X + e.MuzzleX, e.Y + e.MuzzleY,
          {.Speed = (e.Work[SEVEN_SHOTS] + 6) * 100, .Type = BULLET_ARROW});
      e.Work[SEVEN_SHOTS] = (e.Work[SEVEN_SHOTS] + 1) % 7;
      e.ShotTimer = e.Work[SEVEN_SHOTS] != 0 ? 89 : 84;
      break;
    case 3:  // triple fans wagging either side of the barrel
      if (e.ShotTimer == 90) {
        e.Work[WAG] = 0;
        e.Work[WAG_STEP] = 1;
      }
      if (e.ShotTimer != 100) break;
      AimMuzzle(e);
      FireEnemyBullets(c, e.X + e.MuzzleX, e.Y + e.MuzzleY,
          {.Angle = e.Angle + 22 * e.Work[WAG], .Speed = 450, .Count = 3, .Spread = 44, .Type = BULLET_ARROW, .Sound = SOUND_CANNON});
      if (e.Work[WAG] > 4 || e.Work[WAG] < -4) e.Work[WAG_STEP] = -e.Work[WAG_STEP];
      e.Work[WAG] += e.Work[WAG_STEP];
      e.ShotTimer = 95;
      break;
    default: break;  // 4: silent
  }
}

// ---------------------------------------------------------------------------
// Pods

void PodPulse(EnemyRecord& e) {
  if (e.Link[POD_STEP] == 0) e.Link[POD_STEP] = -1;
  if (e.Timer > 2) {
    e.AnimCell += e.Link[POD_STEP];
    if (e.AnimCell == 1 || e.AnimCell == 6) {
      e.Timer = -2;
      e.Link[POD_STEP] = -e.Link[POD_STEP];
    } else if (e.AnimCell == 2 || e.AnimCell == 5) {
      e.Timer = -1;
    } else {
      e.Timer = 0;
    }
  }
  e.ShotTimer = 0;
}

void PodFan(EnemyRecord& e) {
  if (e.Timer < 60) {
    if (e.AnimCell < 7) e.AnimCell += 1;
    e.Angle = TurnToward(e.Angle, e.Link[FAN_ANGLE], 5);
  } else {
    e.AnimCell = 6;
    e.Angle = TurnToward(e.Angle, e.Link[REST_ANGLE], 5);
  }
  if (e.Timer > 67) {
    e.Timer = 0;
    e.Link[POD_STATE] = POD_PULSING;
    e.Link[POD_STEP] = 0;
  }
}

}  // namespace

void RunPodCarrier(int s) {  // 9/701
  EnemyRecord& e = Enemies[s];
  if (e.HitPoints < 1) {
    BreakApart(s);
    return;
  }
  if (e.Link[PHASE] == 0) Entry(s);
  else Sway(e);
  Attack(s);
  PlaceParts(s);
}

void RunPodCarrierCannon(int c) {  // 10/701
  if (Enemies[c].HitPoints < 1) {
    RemoveEnemy(c);
    return;
  }
  CannonTurn(Enemies[c]);
  CannonFire(c);
  FollowBodyFlash(c);
}

void RunPodCarrierPod(int p) {  // 8/701
  EnemyRecord& e = Enemies[p];
  if (e.HitPoints < 1) {
    RemoveEnemy(p);
    return;
  }
  switch (e.Link[POD_STATE]) {
    case POD_IDLE: e.Timer = 0; break;
    case POD_OPENING:  // six cells in 18 frames
      if (e.Timer % 3 == 0) {
        e.AnimCell += 1;
        e.Link[POD_STEP] = (e.Link[POD_STEP] + 1) % 6;
        if (e.Link[POD_STEP] == 0) {
          e.Timer = 0;
          e.Link[POD_STATE] = POD_IDLE;
        }
      }
      break;
    case POD_PULSING: PodPulse(e); break;
    case POD_FANNING: PodFan(e); break;
    default: break;
  }
  e.DrawAngle = DegreesToDrawAngle(e.Angle);
  FollowBodyFlash(p);
}
