// The last boss's second form: the fortress core with a glowing heart. It
// swings over the upper field and cycles three attacks (twin aimed streams
// whose spread breathes in and out, sweeping arcs with side volleys, widening
// fans with two pinwheels); below 1500 hit points the heart blows out and it
// fights on with a four-armed spiral for good. Destroyed, it pays at once,
// lets the stage timeline stop the music, sinks for 300 frames in blasts of
// its own and hands over to the third form.
#include "base/sound_requests.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"
#include "field/effects.h"
#include "platform/platform.h"
#include "stages/boss_framework.h"
#include "stages/stage6_boss.h"
#include "stages/stage6_swing.h"
#include "stages/stage_script.h"

namespace {

enum {
  DESTROYED_LINK = 19,
  ENRAGED = 4,
  GLOW_LIGHT_1 = 1,
  GLOW_LIGHT_2 = 2,
  GLOW_LIGHT_3 = 3,
  GLOW_DARK = 9,
};

// Words the form and its glow read: the form's Link[PHASE] (0 idle, 1
// fighting), Work[BOSS_MODE] its attack, Work[SECOND_CLOCK] the clock of the
// vents' volleys beside ShotTimer, Work[BLAST_EVERY] the sinking's blast
// interval; the glow's Link[GLOW_COMMAND], set by the form.
enum { PHASE = 0, GLOW_COMMAND = 0 };        // Link
enum { SECOND_CLOCK = 4, BLAST_EVERY = 19 };  // Work

constexpr BossPart kGlow = {10, 10, 603, 0, 0, 1, 0};

constexpr SwingAxis kSwingX = FortressSwing(BOSS_AXIS_X, SWING_ON_LINK1, 270, 370, true);
constexpr SwingAxis kSwingY = FortressSwing(BOSS_AXIS_Y, SWING_ON_LINK2, 130, 170, true);

void SignalGlow(int s, int command) {
  const int g = HeldPartSlot(s, kGlow);
  if (g >= 0) Enemies[g].Link[GLOW_COMMAND] = command;
}

void ClearWork(EnemyRecord& e, int first, int last) {
  for (int k = first; k <= last; ++k) e.Work[k] = 0;
}

// The first destroyed update: paid at once, the timeline let go (it stops
// the music), and the ring cursor brought back to the start so the next form
// and its nine parts find room.
void BeginSinking(int s) {
  EnemyRecord& e = Enemies[s];
  e.Link[DESTROYED_LINK] = 1;
  SpawnEffect(e.X, e.Y, EFFECT_BLAST_LARGE, 0);
  e.VelX100 = 0;
  e.VelY100 = 0;
  e.Timer = 0;
  e.TouchesPlayer = 0;
  PayBossScore(s);
  e.AnimCell = 0;
  BossPresent = 0;
  if (s > 20) SpawnRingIndex = 0;
  // The heart has always gone at the enrage before the form can die; should
  // it still be there, it goes with the form rather than hang in the air.
  KillBossPart(s, kGlow);
}

void Sinking(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.Link[DESTROYED_LINK] == 0) BeginSinking(s);
  switch (e.Timer) {
    case 60: e.VelY100 = 25; e.Work[BLAST_EVERY] = 20; break;
    case 70: e.VelY100 = 50; break;
    case 180: e.Work[BLAST_EVERY] = 10; break;
    default: break;
  }
  if (e.Timer > 60 && e.Timer < 300 && e.Work[BLAST_EVERY] > 0 && e.Timer % e.Work[BLAST_EVERY] == 0) {
    const int oy = GetRand(128) - 96;
    const int ox = GetRand(128) - 96;
    SpawnEffect(e.X + ox, e.Y + oy, EFFECT_BLAST_MEDIUM, 0);
  }
  if (e.Timer == 300) {
    const int x = e.X, y = e.Y;
    HandOverToNextForm(s, 9, 701);  // nothing left to pay
    SpawnEffect(x, y, EFFECT_BOSS_BLAST, 0);
    SpawnEnemy(96, -16, 0, Kind::ExplosionEmitter, 1, x, y, 0, 0);
    BossPresent = 0;
  }
}

// ---------------------------------------------------------------------------
// Mode 1: twin aimed streams from the shoulders whose spread closes, holds,
// opens and closes again, with fans from the centre at set spreads; then
// five centre fans.

void ExtraFan(int s, int count, int spread, int speed) {
  const EnemyRecord& e = Enemies[s];
  Fire(s, e.X, e.Y + 32, {.Speed = speed, .Count = count, .Spread = spread, .Sound = SOUND_GUN});
}

void StepSpreadProgram(int s) {
  enum { STEP = 1, SPREAD = 2, FANS = 3 };  // Work
  EnemyRecord& e = Enemies[s];
  int32_t& step = e.Work[STEP];
  int32_t& spread = e.Work[SPREAD];
  switch (step) {
    case 0:
      spread -= 5;
      if (spread < 16) step = 1;
      break;
    case 1:
      e.Work[FANS] = (e.Work[FANS] + 1) % 5;
      if (e.Work[FANS] == 0) {
        step = 2;
        spread = 15;
      }
      break;
    case 2:
      spread += 3;
      if (spread % 18 == 0) {
        ExtraFan(s, 3, 4, 450);
        ExtraFan(s, 2, 50, 400);
        ExtraFan(s, 2, 85, 400);
      }
      if (spread > 89) step = 3;
      break;
    case 3:
      spread -= 3;
      if (spread < 19) {
        step = 4;
        spread = 18;
      }
      break;
    case 4:
      spread += 3;
      if (spread % 12 == 0) {
        ExtraFan(s, 5, 35, 700);
        ExtraFan(s, 2, 12, 500);
        ExtraFan(s, 2, 50, 500);
      }
      if (spread > 121) {
        step = 5;
        spread = 122;
      }
      break;
    case 5:
      e.Work[FANS] = (e.Work[FANS] + 1) % 5;
      if (e.Work[FANS] == 0) step = 6;
      break;
    case 6:
      spread -= 20;
      if (spread < -74) step = 7;
      break;
    default: break;
  }
}

void BreathingStreams(int s) {
  enum { STEP = 1, SPREAD = 2 };  // Work, as the spread program steps them
  EnemyRecord& e = Enemies[s];
  switch (e.ShotTimer) {
    case 60:
      e.Work[SPREAD] = 100;
      SoundRequest[SOUND_ARPEGGIO] = 1;
      SignalGlow(s, GLOW_LIGHT_1);
      break;
    case 90:
      FireTwin(s, 48, e.Y - 56,
          {.Speed = 850, .Count = 2, .Spread = e.Work[SPREAD], .Type = BULLET_BOLT, .Sound = SOUND_CANNON}, AIM, SOUND_CANNON);
      StepSpreadProgram(s);
      if (e.Work[STEP] < 7) e.ShotTimer = 86;
      else e.Work[STEP] = 0;
      break;
    case 100:
      Fire(s, e.X, e.Y + 32, {.Speed = 700, .Count = 5, .Spread = 20, .Sound = SOUND_GUN});
      RepeatTrigger(e.Work[STEP], 5, e.ShotTimer, 93);
      break;
    case 115:
      ClearWork(e, 1, 7);
      SetAttackMode(e, 2, 15);
      SoundRequest[SOUND_ARPEGGIO] = 1;
      SignalGlow(s, GLOW_DARK);
      break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Mode 2: two single-bullet arcs sweeping from 150 degrees either side of the
// aim, then snapped double fans; on its own clock, crossing triple volleys
// from the two upper vents.

void SweepingArcs(int s) {
  enum { ARC_SHOTS = 1, FANS = 2, ARC_ANGLE = 3, VENT_VOLLEYS = 5, LEFT_ANGLE = 6, RIGHT_ANGLE = 7 };  // Work
  EnemyRecord& e = Enemies[s];
  switch (e.ShotTimer) {
    case 60:
      if (e.Work[ARC_SHOTS] == 0) e.Work[ARC_ANGLE] = AngleBetween(e.X, e.Y + 32) + 150;
      Fire(s, e.X, e.Y + 32,
          {.Angle = e.Work[ARC_ANGLE] - 10 * e.Work[ARC_SHOTS], .Speed = 450, .Type = BULLET_BOLT, .Sound = SOUND_GUN});
      RepeatTrigger(e.Work[ARC_SHOTS], 18, e.ShotTimer, 58);
      break;
    case 65:
      if (e.Work[ARC_SHOTS] == 0) e.Work[ARC_ANGLE] = AngleBetween(e.X, e.Y + 32) - 150;
      Fire(s, e.X, e.Y + 32,
          {.Angle = e.Work[ARC_ANGLE] + 10 * e.Work[ARC_SHOTS], .Speed = 450, .Type = BULLET_BOLT, .Sound = SOUND_GUN});
      RepeatTrigger(e.Work[ARC_SHOTS], 18, e.ShotTimer, 63);
      break;
    case 75:
    case 90:
      Fire(s, e.X, e.Y + 32, {.Speed = 450, .Count = 8, .Spread = 35, .Sound = SOUND_GUN, .Snap = 5});
      Fire(s, e.X, e.Y + 32, {.Speed = 650, .Count = 3, .Spread = 5, .Sound = SOUND_GUN, .Snap = 5});
      if (e.ShotTimer == 90 && RepeatTrigger(e.Work[FANS], 6, e.ShotTimer, 40)) {
        ClearWork(e, 1, 7);
        SetAttackMode(e, 3, 0);
      }
      break;
    default: break;
  }
  switch (e.Work[SECOND_CLOCK]) {
    case 180:
      SoundRequest[SOUND_CLANK] = 1;
      SignalGlow(s, GLOW_LIGHT_2);
      break;
    case 190:
      if (e.Work[VENT_VOLLEYS] == 0) {
        e.Work[LEFT_ANGLE] = 245;
        e.Work[RIGHT_ANGLE] = 295;
      }
      FireTwin(s, 28, e.Y - 84,
          {.Angle = e.Work[LEFT_ANGLE] - 40 * e.Work[VENT_VOLLEYS], .Speed = 750, .Count = 3, .Spread = 8, .Type = BULLET_MINE}, e.Work[RIGHT_ANGLE] + 40 * e.Work[VENT_VOLLEYS]);
      RepeatTrigger(e.Work[VENT_VOLLEYS], 8, e.Work[SECOND_CLOCK], 186);
      break;
    case 200:
      SoundRequest[SOUND_CLANK] = 1;
      SignalGlow(s, GLOW_DARK);
      e.Work[SECOND_CLOCK] = 105;
      break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Mode 3: nine rounds of four narrowing fans at a held aim, with two
// pinwheels from the lower vents on their own clock.

void NarrowingFans(int s) {
  // Work: fans of this round, rounds, the held aim, and the pinwheels' angles
  // and their set-up.
  enum { FANS = 1, ROUNDS = 2, HELD_AIM = 3, LEFT_WHEEL = 5, RIGHT_WHEEL = 6, WHEELS_SET = 7 };
  EnemyRecord& e = Enemies[s];
  switch (e.ShotTimer) {
    case 30:
      if (e.Work[ROUNDS] == 0) {
        SoundRequest[SOUND_ARPEGGIO] = 1;
        SignalGlow(s, GLOW_LIGHT_3);
      }
      break;
    case 60: {
      const int spread = 70 - 6 * e.Work[ROUNDS];
      if (e.Work[FANS] == 0) {
        e.Work[HELD_AIM] = AngleBetween(e.X, e.Y + 32);
        for (int speed = 550; speed <= 750; speed += 100)
          Fire(s, e.X, e.Y + 32, {.Speed = speed, .Count = 7, .Spread = spread, .Sound = SOUND_GUN});
      }
      Fire(s, e.X, e.Y + 32,
          {.Angle = e.Work[HELD_AIM], .Speed = 950, .Count = 6, .Spread = spread, .Type = BULLET_BOLT, .Sound = SOUND_GUN});
      if (RepeatTrigger(e.Work[FANS], 4, e.ShotTimer, 56)) RepeatTrigger(e.Work[ROUNDS], 9, e.ShotTimer, 20);
      break;
    }
    case 75:
      ClearWork(e, 1, 7);
      SetAttackMode(e, 1, 15);
      SoundRequest[SOUND_ARPEGGIO] = 1;
      SignalGlow(s, GLOW_DARK);
      break;
    default: break;
  }
  if (e.Work[BOSS_MODE] == 3 && e.Work[SECOND_CLOCK] == 90) {
    if (e.Work[WHEELS_SET] == 0) {
      e.Work[LEFT_WHEEL] = 0;
      e.Work[RIGHT_WHEEL] = 180;
      e.Work[WHEELS_SET] = 1;
    }
    Fire(s, e.X - 44, e.Y + 72,
        {.Angle = e.Work[LEFT_WHEEL], .Speed = 400, .Type = BULLET_ARROW, .Sound = SOUND_CANNON});
    Fire(s, e.X + 44, e.Y + 72, {.Angle = e.Work[RIGHT_WHEEL], .Speed = 400, .Type = BULLET_ARROW});
    e.Work[SECOND_CLOCK] = 86;
    e.Work[LEFT_WHEEL] = (e.Work[LEFT_WHEEL] + 20) % 360;
    e.Work[RIGHT_WHEEL] = (e.Work[RIGHT_WHEEL] + 20) % 360;
  }
}

// ---------------------------------------------------------------------------
// Mode 4, enraged: a four-armed double spiral, and aimed pairs from the
// shoulders in bursts of four at a held aim.

int RoundToFive(int a) { return ((a + 2) / 5) * 5; }

void EnragedSpiral(int s) {
  // Work: the two spiral arms' angles, and the shoulders' held aims, their
  // set-up and their pairs.
  enum { ARM_A = 1, ARM_B = 2, AIM_HELD = 5, LEFT_AIM = 6, RIGHT_AIM = 7, PAIRS = 8 };
  EnemyRecord& e = Enemies[s];
  switch (e.ShotTimer) {
    case 60:
      SoundRequest[SOUND_ARPEGGIO] = 1;
      e.AnimCell += 1;
      e.Work[ARM_A] = 48;
      e.Work[ARM_B] = 312;
      break;
    case 63: case 66: e.AnimCell += 1; break;
    case 100:
      Fire(s, e.X, e.Y + 32,
          {.Angle = e.Work[ARM_A], .Speed = 600, .Count = 2, .Spread = 180, .Sound = SOUND_GUN});
      Fire(s, e.X, e.Y + 32,
          {.Angle = e.Work[ARM_B], .Speed = 600, .Count = 2, .Spread = 180, .Sound = SOUND_GUN});
      e.Work[ARM_A] = NormalizeAngle(e.Work[ARM_A] + 12);
      e.Work[ARM_B] = NormalizeAngle(e.Work[ARM_B] - 12);
      e.ShotTimer = 96;
      break;
    default: break;
  }
  if (e.Work[SECOND_CLOCK] != 130) return;
  if (e.Work[AIM_HELD] == 0) {
    e.Work[AIM_HELD] = 1;
    e.Work[LEFT_AIM] = RoundToFive(AngleBetween(e.X - 76, e.Y - 24));
    e.Work[RIGHT_AIM] = RoundToFive(AngleBetween(e.X + 76, e.Y - 24));
  }
  FireTwin(s, 76, e.Y - 24, {.Angle = e.Work[LEFT_AIM], .Speed = 950, .Type = BULLET_BOLT}, e.Work[RIGHT_AIM]);
  e.Work[PAIRS] = (e.Work[PAIRS] + 1) % 4;
  if (e.Work[PAIRS] == 0) {
    e.Work[SECOND_CLOCK] = 117;
    e.Work[AIM_HELD] = 0;
  } else {
    e.Work[SECOND_CLOCK] = 127;
  }
}

// The second clock counts by the mode the update began in.
void Attack(int s) {
  EnemyRecord& e = Enemies[s];
  switch (e.Work[BOSS_MODE]) {
    case 1: BreathingStreams(s); break;
    case 2: SweepingArcs(s); e.Work[SECOND_CLOCK] += 1; break;
    case 3:
      NarrowingFans(s);
      if (e.ShotTimer <= 59) e.Work[SECOND_CLOCK] += 1;
      break;
    case ENRAGED: EnragedSpiral(s); e.Work[SECOND_CLOCK] += 1; break;
    default: break;
  }
}

void Enrage(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.HitPoints >= 1500 || e.Work[BOSS_MODE] >= ENRAGED) return;
  e.Work[BOSS_MODE] = ENRAGED;
  ClearWork(e, 1, 19);
  e.ShotTimer = 0;
  SpawnEffect(e.X, e.Y + 56, EFFECT_BLAST_MEDIUM, 0);
  SpawnEffect(e.X - 56, e.Y - 56, EFFECT_BLAST_MEDIUM, 0);
  SpawnEffect(e.X + 56, e.Y - 56, EFFECT_BLAST_MEDIUM, 0);
  const int g = HeldPartSlot(s, kGlow);
  if (g >= 0) RemoveEnemy(g);  // the heart goes for good
}

}  // namespace

void RunFortressSecondForm(int s) {  // 7/602
  EnemyRecord& e = Enemies[s];
  if (e.HitPoints < 1) {
    Sinking(s);
    return;
  }
  if (e.Link[PHASE] == 0) {  // 60 idle frames
    if (e.Timer == 1) TakePartSlots(s, 10, 1);
    if (e.Timer == 60) {
      e.Timer = 0;
      e.ShotTimer = 0;
      e.Link[PHASE] = 1;
      e.Work[BOSS_MODE] = 1;
    }
  } else {
    StepSwingAxis(e, kSwingX);
    StepSwingAxis(e, kSwingY);
    Attack(s);
  }
  Enrage(s);
  if (e.Link[PHASE] != 0 || e.Timer >= 1) PlaceBossPart(s, kGlow);
}

void RunFortressGlow(int g) {  // 10/603
  EnemyRecord& e = Enemies[g];
  if (e.HitPoints < 1) {
    RemoveEnemy(g);
    return;
  }
  switch (e.Link[GLOW_COMMAND]) {
    case 0: e.Timer = 0; break;
    case GLOW_LIGHT_1:
    case GLOW_LIGHT_2:
    case GLOW_LIGHT_3:
      if (e.Timer == 1) e.AnimCell = 1 + 3 * (e.Link[GLOW_COMMAND] - 1);
      if (e.Timer == 4 || e.Timer == 7) e.AnimCell += 1;
      if (e.Timer == 10) e.Link[GLOW_COMMAND] = 0;
      break;
    case GLOW_DARK:
      if (e.Timer == 1 || e.Timer == 4) e.AnimCell -= 1;
      if (e.Timer == 7) e.AnimCell = 0;
      if (e.Timer == 10) e.Link[GLOW_COMMAND] = 0;
      break;
    default: break;
  }
  FollowBodyFlash(g);
}
