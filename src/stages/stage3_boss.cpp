// The stage 3 boss. Its shadow glides in from the right and the gunship
// rises out of the ground in a cloud of dust, carrying two arms, two weapon
// pods and two columns of gun ports. While a pod lives it fires rotating
// double streams; with both pods gone, a spiral. Shot down, it throws off
// its arms, jerks right and left and becomes the second form, which opens
// with a fixed fan and then swings through aimed bursts, a widening
// downward pair and a beam, until its death blasts end the stage's hold.
#include "stages/stage3_boss.h"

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
  EFFECT_DUST = EFFECT_SMOKE,
  LEFT_ARM = 0,
  RIGHT_ARM = 1,
  FIRST_POD = 2,
  FIRST_PORT = 4,
  PART_COUNT = 10,
  DESTROYED = 2,  // the first form's phase after it was shot down
  // Words the forms read alike: Link[PHASE] 0 entering, 1 fighting, then
  // DESTROYED (the first form) or 2 swinging (the second); the second
  // form's Link[DYING] once its death has begun; Work[BOSS_MODE] the mode.
  PHASE = 0,
  DYING = 19,
};

// The first form's parts in spawn order: slot s + 1 + k for part k.
const BossPart kParts[PART_COUNT] = {
    {10, 8, 301, -84, -8, 1, 0},   {11, 8, 301, 84, -8, 1, 0},   // arms
    {12, 9, 301, -100, 24, 0, 0},  {13, 9, 301, 100, 24, 0, 0},  // pods
    {14, 9, 302, -56, 16, 1, 0},   {15, 9, 302, -56, 0, 1, 0},   {16, 9, 302, -56, -16, 1, 0},
    {17, 9, 302, 56, 16, 1, 0},    {18, 9, 302, 56, 0, 1, 0},    {19, 9, 302, 56, -16, 1, 0},
};
// The gun ports open in turn, lowest first in each column.
constexpr int kPortStartTimer[6] = {-10, -18, -26, -10, -18, -26};

// The entry image's climb, by Timer.
const VelocityKey kEntryKeys[] = {
    {0, VEL_SET, -100}, {30, VEL_HALVE}, {60, VEL_HALVE}, {90, VEL_SET, 0},
};
// The first form's rise out of the ground, by Timer.
const VelocityKey kRiseKeys[] = {
    {0, VEL_SET, -400}, {30, VEL_HALVE}, {35, VEL_HALVE}, {40, VEL_HALVE}, {45, VEL_SET, 0},
};

// First form: vertical swing on Link[SWING_COUNTER_1] (y 100..130), horizontal on Link[SWING_COUNTER_2]
// (x 300..340).
const VelocityKey kFirstVerticalKeys[] = {
    {60, VEL_SET, 50},    {1000, VEL_HALVE}, {1010, VEL_HALVE}, {1020, VEL_SET, 0},
    {1080, VEL_SET, -50}, {2000, VEL_HALVE}, {2010, VEL_HALVE}, {2020, VEL_SET, 0, 0},
};
const VelocityKey kFirstHorizontalKeys[] = {
    {60, VEL_SET, 50},    {1000, VEL_HALVE}, {1010, VEL_HALVE}, {1020, VEL_HALVE},
    {1030, VEL_SET, 0},   {1090, VEL_SET, -50}, {2000, VEL_HALVE}, {2010, VEL_HALVE},
    {2020, VEL_HALVE},    {2030, VEL_SET, 0, 0},
};
const SwingAxis kFirstVertical = {BOSS_AXIS_Y, SWING_ON_LINK1, 100, 130, SwingPastHigh,
                                  SwingPastLow, kFirstVerticalKeys, 8};
const SwingAxis kFirstHorizontal = {BOSS_AXIS_X, SWING_ON_LINK2, 300, 340, SwingPastHigh,
                                    SwingPastLow, kFirstHorizontalKeys, 10};

// Second form: horizontal swing on Link[SWING_COUNTER_2] (x 220..420), vertical on Link[SWING_COUNTER_1]
// (y 90..130), both easing in and out at up to 3 and 1.5 pixels a frame.
const VelocityKey kSecondHorizontalKeys[] = {
    {60, VEL_SET, 50},     {70, VEL_DOUBLE},   {80, VEL_DOUBLE},  {90, VEL_SET, 300},
    {1000, VEL_HALVE},     {1010, VEL_HALVE},  {1020, VEL_HALVE}, {1025, VEL_SET, 0},
    {1030, VEL_SET, -50},  {1040, VEL_DOUBLE}, {1050, VEL_DOUBLE}, {1060, VEL_SET, -300},
    {2000, VEL_HALVE},     {2010, VEL_HALVE},  {2020, VEL_HALVE}, {2025, VEL_SET, 0, 55},
};
const VelocityKey kSecondVerticalKeys[] = {
    {60, VEL_SET, 25},     {70, VEL_DOUBLE},   {80, VEL_DOUBLE},  {90, VEL_SET, 150},
    {1000, VEL_HALVE},     {1010, VEL_HALVE},  {1020, VEL_HALVE}, {1025, VEL_SET, 0},
    {1030, VEL_SET, -25},  {1040, VEL_DOUBLE}, {1050, VEL_DOUBLE}, {1060, VEL_SET, -150},
    {2000, VEL_HALVE},     {2010, VEL_HALVE},  {2020, VEL_HALVE}, {2025, VEL_SET, 0, 55},
};
const SwingAxis kSecondVertical = {BOSS_AXIS_Y, SWING_ON_LINK1, 90, 130, SwingPastHigh,
                                   SwingPastLow, kSecondVerticalKeys, 16};
constexpr int kSecondLow = 220, kSecondHigh = 420;

template <int N>
constexpr int Count(const VelocityKey (&)[N]) {
  return N;
}

// ---------------------------------------------------------------------------
// Dust of the rise: puffs on three rows, G at the body's height, H 40 above
// and L 40 below.
struct Puff {
  char Row;
  int N;  // 1-based along the row
};
constexpr int kGroundX[6] = {-120, -70, -20, 20, 70, 120};
constexpr int kSideX[5] = {-100, -50, 0, 50, 100};

const Puff kDust0[] = {{'G', 1}, {'G', 2}, {'G', 3}, {'G', 4}, {'G', 5}, {'G', 6},
                       {'H', 1}, {'H', 2}, {'H', 3}, {'H', 4}, {'H', 5},
                       {'L', 1}, {'L', 2}, {'L', 3}, {'L', 4}, {'L', 5}};
const Puff kDust3[] = {{'G', 1}, {'G', 2}, {'G', 6}, {'H', 1}, {'H', 2}, {'H', 4},
                       {'H', 5}, {'L', 3}, {'L', 4}, {'L', 5}, {'G', 3}, {'G', 4},
                       {'H', 1}, {'H', 4}, {'L', 1}, {'L', 3}, {'L', 4}};
const Puff kDust6[] = {{'G', 3}, {'G', 4}, {'H', 1}, {'H', 4}, {'L', 1}, {'L', 3}, {'L', 4}};
const Puff kDust12[] = {{'G', 1}, {'G', 2}, {'G', 5}, {'G', 6}, {'H', 1}, {'L', 1}, {'L', 2}};
const Puff kDust15[] = {{'H', 2}, {'H', 3}, {'H', 4}, {'H', 5}, {'L', 1}, {'L', 4}};
const Puff kDust18[] = {{'G', 1}, {'G', 5}, {'H', 1}};

template <int N>
void RaiseDust(const EnemyRecord& e, const Puff (&puffs)[N]) {
  for (const Puff& p : puffs) {
    int x = e.X, y = e.Y;
    if (p.Row == 'G') {
      x += kGroundX[p.N - 1];
    } else {
      x += kSideX[p.N - 1];
      y += p.Row == 'H' ? -40 : 40;
    }
    SpawnEffect(x, y, EFFECT_DUST, 1);
  }
}

void DustOfTheRise(const EnemyRecord& e) {
  switch (e.Timer) {
    case 0: RaiseDust(e, kDust0); break;
    case 3: RaiseDust(e, kDust3); break;
    case 6: RaiseDust(e, kDust6); break;
    case 12: RaiseDust(e, kDust12); break;
    case 15: RaiseDust(e, kDust15); break;
    case 18: RaiseDust(e, kDust18); break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// First form

bool APodLives(int s) {
  for (int k = FIRST_POD; k < FIRST_POD + 2; ++k) {
    const int pod = HeldPartSlot(s, kParts[k]);
    if (pod >= 0 && Enemies[pod].HitPoints > 0) return true;
  }
  return false;
}

// Its twin muzzles, high on the hull: the left one is heard.
void FirstFormTwin(int s, int angleLeft, int angleRight, int count, int spread) {
  const EnemyRecord& e = Enemies[s];
  FireTwin(s, e.MuzzleX, e.Y - e.MuzzleY,
      {.Angle = angleLeft, .Speed = 600, .Count = count, .Spread = spread, .Type = BULLET_MINE, .Sound = SOUND_GUN}, angleRight);
}

// The first update after it was shot down: the bonus is paid now, the pods
// and ports go without theirs, the arms stay on, blinking with the hull.
void FirstFormShotDown(int s) {
  EnemyRecord& e = Enemies[s];
  SpawnEffect(e.X, e.Y, EFFECT_BLAST_LARGE, 0);
  for (int k = LEFT_ARM; k <= RIGHT_ARM; ++k) {
    const int arm = HeldPartSlot(s, kParts[k]);
    if (arm < 0) continue;
    Enemies[arm].HitPoints = 1;
    Enemies[arm].FlashSign = e.FlashSign;
    Enemies[arm].FlashTick = e.FlashTick - 1;
  }
  for (int k = FIRST_POD; k < PART_COUNT; ++k) KillBossPart(s, kParts[k]);
  e.VelX100 = 0;
  e.VelY100 = 0;
  PayBossScore(s);
  e.Link[PHASE] = DESTROYED;
  e.Timer = 0;
}

void ThrowArm(int s, int k, int velX, int velY) {
  const int arm = HeldPartSlot(s, kParts[k]);
  if (arm < 0) return;
  Enemies[arm].VelX100 = velX;
  Enemies[arm].VelY100 = velY;
}

// The show after it was shot down: the left arm falls away, the hull jerks
// right, the right arm goes, the hull jerks left, and the second form
// takes its place.
void FirstFormFalls(int s) {
  EnemyRecord& e = Enemies[s];
  switch (e.Timer) {
    case 60:
      e.VelY100 = -50;
      e.VelX100 = 300;
      ThrowArm(s, LEFT_ARM, -50, 300);
      SoundRequest[SOUND_CLANK] = 1;
      break;
    case 70: case 75: case 100: case 105:
      e.VelX100 /= 2;
      e.VelY100 /= 2;
      break;
    case 90:
      e.VelX100 = -600;
      e.VelY100 = -50;
      ThrowArm(s, RIGHT_ARM, 50, 300);
      SoundRequest[SOUND_CLANK] = 1;
      break;
    case 120:
      for (int k = LEFT_ARM; k <= RIGHT_ARM; ++k) {
        const int arm = HeldPartSlot(s, kParts[k]);
        if (arm >= 0) Enemies[arm].HitPoints = 0;
      }
      HandOverToNextForm(s, 7, 303);
      SoundRequest[SOUND_SURGE] = 1;
      return;
    default: break;
  }
  if (e.Timer <= 89) {  // the right arm hangs on a while, no longer blinking with the hull
    BossPart hanging = kParts[RIGHT_ARM];
    hanging.CopyFlash = 0;
    PlaceBossPartAt(s, hanging, e.X + 84, e.Y - 8);
  }
}

void FirstFormRises(int s) {
  EnemyRecord& e = Enemies[s];
  ApproachAxis(e, BOSS_AXIS_X, 320);
  if (e.Timer == 0) {
    TakePartSlots(s, 10, PART_COUNT);
    for (int k = 0; k < 6; ++k) {
      const int port = HeldPartSlot(s, kParts[FIRST_PORT + k]);
      if (port >= 0) Enemies[port].Timer = kPortStartTimer[k];
    }
  }
  RunVelocityScript(e, e.Timer, BOSS_AXIS_Y, kRiseKeys, Count(kRiseKeys));
  DustOfTheRise(e);
  if (e.Timer == 50) {
    e.Link[PHASE] = 1;
    e.Timer = 0;
    e.TouchesPlayer = 1;
  }
}

// Mode 0: double streams turning 30 degrees a volley, ten volleys a series;
// mode 1 (both pods gone): a spiral from both muzzles.
void FirstFormAttack(int s) {
  enum { VOLLEYS = 1 };  // Work: of the series, or the spiral's steps
  EnemyRecord& e = Enemies[s];
  if (e.Work[BOSS_MODE] == 0) {
    if (e.ShotTimer == 110) {
      FirstFormTwin(s, -30 * e.Work[VOLLEYS], 30 * e.Work[VOLLEYS], 2, 180);
      if (RepeatTrigger(e.Work[VOLLEYS], 10, e.ShotTimer, 108) && !APodLives(s))
        SetAttackMode(e, 1, -17);
    }
    if (e.ShotTimer == 220) {
      FirstFormTwin(s, 135 - 30 * e.Work[VOLLEYS], 45 + 30 * e.Work[VOLLEYS], 2, 180);
      if (RepeatTrigger(e.Work[VOLLEYS], 10, e.ShotTimer, 218)) {
        if (APodLives(s)) e.ShotTimer = 0;
        else SetAttackMode(e, 1, -15);
      }
    }
  }
  if (e.Work[BOSS_MODE] == 1) {
    const int a = 30 * e.Work[VOLLEYS];
    if (e.ShotTimer == 7) FirstFormTwin(s, a, a + 180, 1, 0);
    if (e.ShotTimer == 14) {
      FirstFormTwin(s, a, a + 180, 2, 15);
      e.ShotTimer = 0;
      e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 12;
    }
  }
}

// ---------------------------------------------------------------------------
// Second form

// Its horizontal swing; at 50 the first swing turns toward the ship.
void SecondFormHorizontalSwing(EnemyRecord& e) {
  int32_t& c = e.Link[SWING_COUNTER_2];
  const int32_t at = c;
  RunVelocityScript(e, c, BOSS_AXIS_X, kSecondHorizontalKeys, Count(kSecondHorizontalKeys));
  if (at == 50 && PlayerState.X <= e.X) c = 1020;
  if (e.X > kSecondHigh && SwingPastHigh.After < c && c < SwingPastHigh.Before) c = SwingPastHigh.To;
  if (e.X < kSecondLow && SwingPastLow.After < c && c < SwingPastLow.Before) c = SwingPastLow.To;
  c += 1;
}

void SecondFormTwin(int s, int angleLeft, int angleRight, int speed, int count, int spread,
                    int speedStep) {
  const EnemyRecord& e = Enemies[s];
  FireTwin(s, e.MuzzleX, e.Y - e.MuzzleY,
      {.Angle = angleLeft, .Speed = speed, .Count = count, .Spread = spread, .SpeedStep = speedStep, .Sound = SOUND_GUN}, angleRight, SOUND_GUN);
}

// Mode 0: lines of three closing in from either side, then opening out.
void SecondFormLines(int s) {
  enum { LINES = 1 };  // Work
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer == 140) {
    SecondFormTwin(s, 255 - 20 * e.Work[LINES], 285 + 20 * e.Work[LINES], 650, 3, 0, 100);
    RepeatTrigger(e.Work[LINES], 15, e.ShotTimer, 138);
  }
  if (e.ShotTimer == 160) {
    SecondFormTwin(s, 285 + 20 * e.Work[LINES], 255 - 20 * e.Work[LINES], 650, 3, 0, 100);
    if (RepeatTrigger(e.Work[LINES], 15, e.ShotTimer, 158)) {
      SetAttackMode(e, e.Work[BOSS_MODE] + 1, -30);
      e.Link[PHASE] = 2;  // the first time, this starts the swings
    }
  }
}

// Mode 1: aimed shots from both muzzles, then a downward pair opening 4
// degrees a shot; seven times.
void SecondFormBursts(int s) {
  enum { ROUNDS = 1, PAIR_SHOTS = 2, BEAM_SERIES = 3 };  // Work (the last cleared for the beam)
  EnemyRecord& e = Enemies[s];
  switch (e.ShotTimer) {
    case 10: case 20: SecondFormTwin(s, AIM, AIM, 600, 1, 0, 0); break;
    case 15: SecondFormTwin(s, AIM, AIM, 600, 2, 12, 0); break;
    case 28:
      FireEnemyBullets(s, e.X, e.Y + e.MuzzleDistance,
          {.Angle = 90, .Speed = 850, .Count = 2, .Spread = 4 * e.Work[PAIR_SHOTS], .Type = BULLET_BOLT, .Sound = SOUND_CANNON});
      RepeatTrigger(e.Work[PAIR_SHOTS], 4, e.ShotTimer, 24);
      break;
    case 33:
      e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 7;
      if (e.Work[ROUNDS] == 0) {
        SetAttackMode(e, 2, 0);
        e.Work[ROUNDS] = e.Work[PAIR_SHOTS] = e.Work[BEAM_SERIES] = 0;
      } else {
        e.ShotTimer = 9;
      }
      break;
    default: break;
  }
}

// Mode 2: the beam. Each beam is eight volleys along the line aimed at its
// start; a beam begun while the ship lies destroyed stays at its first.
void SecondFormBeam(int s) {
  // Work: volleys of this beam, beams of this series, series, and the
  // beam's start, line and the ship's death timer when it began.
  enum { VOLLEYS = 1, BEAMS = 2, SERIES = 3, FROM_X = 4, FROM_Y = 5, BEAM_ANGLE = 6, SHIP_DOWN = 7 };
  EnemyRecord& e = Enemies[s];
  if (e.ShotTimer != 60) return;
  if (e.Work[VOLLEYS] == 0) {
    e.Work[FROM_X] = e.X;
    e.Work[FROM_Y] = e.Y;
    e.Work[BEAM_ANGLE] = AngleBetween(e.X, e.Y);
    e.Work[SHIP_DOWN] = PlayerState.DeathTimer;
    FireEnemyBullets(s, e.X, e.Y,
        {.Angle = e.Work[BEAM_ANGLE], .Speed = 1100, .Count = 5, .Spread = 20, .Type = BULLET_LANCE, .Sound = SOUND_WAIL, .Snap = 10});
  } else if (e.Work[SHIP_DOWN] == 0) {
    FireEnemyBullets(s, e.Work[FROM_X], e.Work[FROM_Y],
        {.Angle = e.Work[BEAM_ANGLE], .Speed = 1100, .Count = 5, .Spread = 20, .Type = BULLET_LANCE, .Snap = 10});
  }
  if (!RepeatTrigger(e.Work[VOLLEYS], 8, e.ShotTimer, 58)) return;
  if (!RepeatTrigger(e.Work[BEAMS], 3, e.ShotTimer, 45)) return;
  if (!RepeatTrigger(e.Work[SERIES], 2, e.ShotTimer, 15)) return;
  e.ShotTimer = 100;
  for (int k = 0; k <= 6; ++k) e.Work[k] = 0;
}

}  // namespace

void RunStageThreeEntry(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    RemoveEnemy(slot);
    return;
  }
  if (e.Link[PHASE] == 0) {
    ApproachAxis(e, BOSS_AXIS_X, 400);
    RunVelocityScript(e, e.Timer, BOSS_AXIS_Y, kEntryKeys, Count(kEntryKeys));
    if (e.Timer == 150) {
      HandOverToNextForm(slot, 7, 302);
      return;
    }
  }
  StepAnimation(slot);
}

void RunStageThreeFirstForm(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.Link[PHASE] == 1 && e.HitPoints < 1) {
    FirstFormShotDown(s);
    return;
  }
  if (e.Link[PHASE] == DESTROYED) {
    FirstFormFalls(s);
    return;
  }
  if (e.Link[PHASE] == 0) FirstFormRises(s);
  if (e.Link[PHASE] == 1) {
    StepSwingAxis(e, kFirstVertical);
    StepSwingAxis(e, kFirstHorizontal);
  }
  FirstFormAttack(s);
  PlaceBossParts(s, kParts, PART_COUNT);
}

void RunStageThreeArm(int slot) {
  enum { BASE_CELL = 0, SIDE = 1 };  // Work: its side from its set-up (Param2)
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_MEDIUM, 0);
    RemoveEnemy(slot);
    return;
  }
  StepBaseCellAnimation(e, e.Work[BASE_CELL], 2 * e.Work[SIDE]);  // the right arm shows the mirrored cells
}

void RunStageThreePod(int slot) {
  enum { PATTERN = 0, NEXT_PATTERN = 1, SHOTS = 2 };  // Work
  enum { CLOSING = 0 };                                // Link
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_MEDIUM, 0);
    RemoveEnemy(slot);  // pays its 1500 unless the hull took it
    return;
  }
  const int step = e.Link[CLOSING] == 0 ? 1 : -1;  // opening or closing
  switch (e.Timer) {
    case 30: case 33: case 36: case 39: e.AnimCell += step; break;
    case 42:
      if (e.Link[CLOSING] == 0) {  // open: the next of its four patterns
        e.Work[PATTERN] = e.Work[NEXT_PATTERN] + 1;
        e.Work[NEXT_PATTERN] = (e.Work[NEXT_PATTERN] + 1) % 4;
        e.ShotTimer = 0;
      } else {
        e.Link[CLOSING] = 0;
        e.Timer = 0;
      }
      break;
    default: break;
  }
  const int lx = e.X - e.MuzzleX, rx = e.X + e.MuzzleX, y = e.Y + e.MuzzleY;
  bool close = false;
  auto pair = [&](int angleLeft, int angleRight, int speed) {
    FireEnemyBullets(slot, lx, y,
        {.Angle = angleLeft, .Speed = speed, .Type = BULLET_BOLT, .Sound = SOUND_CANNON});
    FireEnemyBullets(slot, rx, y, {.Angle = angleRight, .Speed = speed, .Type = BULLET_BOLT});
  };
  switch (e.Work[PATTERN]) {
    case 1: case 3:
      if (e.ShotTimer == 10) {
        pair(90, 90, 700);
        close = RepeatTrigger(e.Work[SHOTS], 8, e.ShotTimer, 6);
      }
      break;
    case 2:
      if (e.ShotTimer == 10) {
        pair(95 + 12 * e.Work[SHOTS], 85 - 12 * e.Work[SHOTS], 500);
        close = RepeatTrigger(e.Work[SHOTS], 5, e.ShotTimer, 4);
      }
      break;
    case 4:
      if (e.ShotTimer == 10) {
        pair(130 - 5 * e.Work[SHOTS], 130 - 5 * e.Work[SHOTS], 600);
        RepeatTrigger(e.Work[SHOTS], 5, e.ShotTimer, 6);
      }
      if (e.ShotTimer == 20) {
        pair(50 + 5 * e.Work[SHOTS], 50 + 5 * e.Work[SHOTS], 600);
        close = RepeatTrigger(e.Work[SHOTS], 5, e.ShotTimer, 16);
      }
      break;
    default: break;
  }
  if (close) {
    e.Link[CLOSING] = 1;
    e.Work[PATTERN] = 0;
    e.Timer = 0;
  }
}

void RunStageThreeGunPort(int slot) {
  enum { SET_UP = 0 };  // Link
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_SMALL, 0);
    RemoveEnemy(slot);
    return;
  }
  if (e.Link[SET_UP] == 0) {  // its two clocks run together from the hull's stagger
    e.Link[SET_UP] = 1;
    e.ShotTimer = e.Timer;
  }
  StepHatchCells(e, 4, -55);
  if (e.ShotTimer == 60 && e.Work[BOSS_MODE] == 0)
    FireEnemyBullets(slot, e.X, e.Y, {.Speed = 550});
  FollowBodyFlash(slot);
}

void RunStageThreeSecondForm(int s) {
  EnemyRecord& e = Enemies[s];
  if (e.HitPoints < 1) {
    if (e.Link[DYING] == 0) {
      e.Link[DYING] = 1;
      e.TouchesPlayer = 0;
      BeginFinalDestruction(s, nullptr, 0);
    }
    StepAnimation(s);
    BossDeathSequence(e.X, e.Y, s, e.Timer);
    return;
  }
  if (e.Link[PHASE] == 0) {
    ApproachAxis(e, BOSS_AXIS_X, 320);
    if (e.Timer == 60) {
      e.Link[PHASE] = 1;  // it stands for its opening fan
      e.Timer = 0;
      e.ShotTimer = 100;
    }
  }
  if (e.Link[PHASE] == 2) {
    SecondFormHorizontalSwing(e);
    StepSwingAxis(e, kSecondVertical);
  }
  if (e.Work[BOSS_MODE] == 0) SecondFormLines(s);
  if (e.Work[BOSS_MODE] == 1) SecondFormBursts(s);
  if (e.Work[BOSS_MODE] == 2) SecondFormBeam(s);
  StepAnimation(s);
}
