// The end of stage one: a ground installation that opens, a large ship
// passing overhead, then the boss in two forms. The first form carries four
// hatch guns, two side guns and a central turret; when it falls it turns to
// face down and is replaced by the second form, whose cross launcher and
// turning plate fight on until the boss's death blasts end the stage's hold.
// The bonus rides on the turret and the launcher, which the hull destroys as
// it falls.
#include "stages/stage1_boss.h"

#include "base/sound_requests.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"
#include "field/effects.h"
#include "field/player.h"
#include "stages/boss_framework.h"

namespace {

enum {
  HATCH_GUNS = 4,
  FIRST_FORM_PARTS = 7,
  FIRST_PART_LINK = 11,  // first form: Link[11..17] are its parts, the turret last
  TURRET_LINK = 17,
  LAUNCHER_LINK = 10,  // second form: Link[10] launcher, Link[11] plate
  PLATE_LINK = 11,
};

// Words every kind here reads alike: Link[SET_UP] is 1 once it has had its
// first update; a turret's or launcher's phase is its Work[BOSS_MODE] (the
// hatch guns' Work[BOSS_MODE] is their index, set by the form).
enum { SET_UP = 0 };  // Link
// The forms' own: their fall or death has begun, where the first form
// stopped, the sway's angle.
enum { DYING = 1, STOP_X = 2, SWAY_ANGLE = 3 };  // Link

// Family of the first form's part in Link[FIRST_PART_LINK + k].
constexpr int kFirstFormPartFamily[FIRST_FORM_PARTS] = {8, 8, 8, 8, 8, 8, 9};

// A part updated before its hull copies the hull's blink and hit picture.
void FollowFlash(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (slot < e.Parent) {
    e.FlashSign = Enemies[e.Parent].FlashSign;
    e.HitThisFrame = Enemies[e.Parent].HitThisFrame;
  }
}

void AimAtShip(int slot, int step) {
  Enemies[slot].Angle = TurnToward(Enemies[slot].Angle, AimFrom(slot), step);
}

// One volley from the muzzle along `angle`, the muzzle recomputed along it.
void FireFromMuzzleAlong(int slot, int angle, int speed, int count, int spread) {
  EnemyRecord& e = Enemies[slot];
  PolarToVector(e.MuzzleDistance, NormalizeAngle(angle), e.MuzzleX, e.MuzzleY);
  Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY,
      {.Angle = angle, .Speed = speed, .Count = count, .Spread = spread, .Type = BULLET_DART, .Sound = SOUND_GUN});
}

bool PartShotDown(int slot) {
  if (Enemies[slot].HitPoints >= 1) return false;
  ExplodeEnemy(slot, 1);
  RemoveEnemy(slot);
  return true;
}

void FirstFormFalls(int slot) {
  EnemyRecord& e = Enemies[slot];
  if (e.Link[DYING] == 0) {
    SpawnEffect(e.X, e.Y, EFFECT_BLAST_LARGE, 0);
    e.Link[DYING] = 1;
    e.Timer = 0;
    // The guns go without score; the turret's bonus is credited as it goes.
    for (int k = 0; k < FIRST_FORM_PARTS; ++k)
      KillPart(slot, e.Link[FIRST_PART_LINK + k], kFirstFormPartFamily[k], FIRST_PART_LINK + k != TURRET_LINK);
  }
  if (e.Timer < 20) {
    e.VelX100 = 0;
    e.VelY100 = 0;
  } else if (e.Timer < 100) {
    e.VelX100 = ApproachSpeed(e.X, 320);
  }
  if (e.Timer == 100) SoundRequest[SOUND_SURGE] = 1;
  if (e.Timer > 110 && e.Angle != 90 && e.Timer % 2 == 0) e.Angle = TurnToward(e.Angle, 90, 5);
  TurnDrawAngle(slot);
  if (e.Angle == 90) {  // facing down: the second form takes its place
    // Removed before the spawn, so that a ring come round to this protected
    // slot cannot drop the second form and leave the stage holding forever.
    HandOverToNextForm(slot, 7, 103);
    return;
  }
  StepAnimation(slot);
  if (e.AnimTick == 0 && e.Timer > 99) e.AnimCell += 2;  // the damaged pictures while it turns
}

// 9/101 phase 0: four bursts of six aimed shots.
void TurretBursts(EnemyRecord& e, int slot) {
  enum { SHOTS = 1, BURSTS = 2 };  // Work, after the phase
  if (e.ShotTimer < 0) AimAtShip(slot, 5);
  if (e.ShotTimer > 4) {
    FireFromMuzzleAlong(slot, e.Angle, 500, 1, 0);
    e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 6;
    if (e.Work[SHOTS] != 0) {
      e.ShotTimer = 0;
    } else {
      e.Work[BURSTS] = (e.Work[BURSTS] + 1) % 4;
      e.ShotTimer = -15;
      if (e.Work[BURSTS] == 0) {
        e.Work[BOSS_MODE] = 1;
        e.ShotTimer = -30;
      }
    }
  }
}

// 9/101 phase 1: three rounds of widening aimed pairs.
void TurretWideningPairs(EnemyRecord& e, int slot) {
  enum { ROUNDS = 1 };  // Work, after the phase
  if (e.ShotTimer < 60) AimAtShip(slot, 5);
  switch (e.ShotTimer) {
    case 60: FireFromMuzzleAlong(slot, e.Angle, 450, 1, 0); break;
    case 70: FireFromMuzzleAlong(slot, e.Angle, 450, 2, 40); break;
    case 80: FireFromMuzzleAlong(slot, e.Angle, 450, 2, 80); break;
    case 90: FireFromMuzzleAlong(slot, e.Angle, 450, 2, 120); break;
    case 100:
      FireFromMuzzleAlong(slot, e.Angle, 450, 2, 160);
      e.Work[ROUNDS] = (e.Work[ROUNDS] + 1) % 3;
      e.ShotTimer = 20;
      if (e.Work[ROUNDS] == 0) {
        e.Work[BOSS_MODE] = 2;
        e.ShotTimer = -45;
      }
      break;
    default: break;
  }
}

// 9/101 phase 2: a clockwise spiral of 55 shots.
void TurretSpiral(EnemyRecord& e, int slot) {
  enum { SHOTS = 1 };  // Work, after the phase
  if (e.ShotTimer < 0) e.Angle = TurnToward(e.Angle, 90, 5);
  if (e.ShotTimer > 2) {
    FireFromMuzzleAlong(slot, e.Angle, 600, 1, 0);
    e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 55;
    if (e.Work[SHOTS] != 0) {
      e.Angle = NormalizeAngle(e.Angle + 20);
      e.ShotTimer = 0;
    } else {
      e.ShotTimer = -40;
      e.Work[BOSS_MODE] = 0;
    }
  }
}

// 8/103 phases 1 and 3: five four-way double volleys, 30 updates apart.
void LauncherCrosses(EnemyRecord& e, int slot, int restAngle) {
  enum { VOLLEYS = 1, ARM_ANGLE = 2 };  // Work, after the phase
  if (e.ShotTimer < 0) e.Angle = TurnToward(e.Angle, restAngle, 5);
  if (e.ShotTimer >= 30) {
    for (int k = 0; k < 360; k += 90) {
      e.Work[ARM_ANGLE] = NormalizeAngle(e.Angle + k);
      FireFromMuzzleAlong(slot, e.Work[ARM_ANGLE], 450, 2, 15);
    }
    e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 5;
    e.ShotTimer = 0;
    if (e.Work[VOLLEYS] == 0) {
      e.Work[BOSS_MODE] += 1;
      e.ShotTimer = -60;
    }
  }
}

// 8/103 phases 2 and 4: a turning four-way cross. Each group is `volleys`
// volleys then `silent` silent turns, 10 degrees a step every 4 updates;
// after `groups` groups the launcher goes on to phase `next`.
void LauncherTurningCross(EnemyRecord& e, int slot, int speed, int volleys, int silent, int groups,
                          int next) {
  // Work, after the phase: volleys of this group (below 0 while turning
  // silent), groups done, each arm's angle.
  enum { STEP = 1, GROUPS = 2, ARM_ANGLE = 4 };
  if (e.ShotTimer < 4) return;
  e.Work[STEP] += 1;
  if (e.Work[STEP] > 0) {
    for (int k = 0; k < 360; k += 90) {
      e.Work[ARM_ANGLE] = NormalizeAngle(e.Angle + k);
      FireFromMuzzleAlong(slot, e.Work[ARM_ANGLE], speed, 1, 0);
    }
  }
  if (e.Work[STEP] < volleys) {
    e.Angle = NormalizeAngle(e.Angle + 10);
  } else {
    e.Work[GROUPS] = (e.Work[GROUPS] + 1) % groups;
    if (e.Work[GROUPS] == 0) {
      e.Work[BOSS_MODE] = next;
      e.ShotTimer = -60;
      e.Work[STEP] = 0;
      return;
    }
    e.Angle = NormalizeAngle(e.Angle + 10);
    e.Work[STEP] = -silent;
  }
  e.ShotTimer = 0;
}

// The launcher's phase, read by the second form: 2 and 4 are its sprays.
bool LauncherSprays(int hull) {
  const int launcher = Enemies[hull].Link[LAUNCHER_LINK];
  if (!HoldsPart(hull, launcher, 8)) return false;
  const int phase = Enemies[launcher].Work[BOSS_MODE];
  return phase == 2 || phase == 4;
}

}  // namespace

void RunBossInstallation(int slot) {  // 0/101
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    RemoveEnemy(slot);
    return;
  }
  if (e.Timer == 400) {  // it opens one cell every 5 updates
    if (e.Link[SET_UP] == 0) {
      e.Link[SET_UP] = 1;
      SoundRequest[SOUND_WARBLE] = 1;
    }
    if (e.AnimCell < 11) {
      e.AnimCell += 1;
      e.Timer = 395;
    }
  }
  if (e.Y > 600) e.KeepOffscreen = 0;  // removed below the field
}

void RunBossFlyBy(int slot) {  // 7/101
  EnemyRecord& e = Enemies[slot];
  if (e.Timer == 0) {
    SoundRequest[SOUND_SURGE] = 1;
    e.VelY100 = -800;
  }
  if (e.Y < -200) e.KeepOffscreen = 0;
  StepAnimation(slot);
}

void RunBossFirstForm(int slot) {  // 7/102
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Link[SET_UP] = 1;
    for (int k = 0; k < FIRST_FORM_PARTS; ++k) e.Link[FIRST_PART_LINK + k] = (slot + 1 + k) % EnemyPoolSize;
    // The hatch guns' index picks their firing direction; the side guns get
    // 4 and 5, which they do not use.
    for (int k = 0; k < 6; ++k)
      if (HoldsPart(slot, e.Link[FIRST_PART_LINK + k], 8)) Enemies[e.Link[FIRST_PART_LINK + k]].Work[BOSS_MODE] = k;
  }
  if (e.HitPoints < 1) {
    FirstFormFalls(slot);
    return;
  }
  switch (e.Timer) {
    case 0:
      e.VelY100 = 150;
      TurnDrawAngle(slot);
      break;
    case 110: e.VelY100 /= 2; break;
    case 130:
      e.VelY100 = 0;
      e.Link[STOP_X] = e.X;
      break;
    default: break;
  }
  if (e.Timer > 150 && e.Timer % 2 == 0) {  // sways up to 1 pixel per frame
    e.Link[SWAY_ANGLE] = (e.Link[SWAY_ANGLE] + 1) % 360;
    e.VelX100 = TrigTable[e.Link[SWAY_ANGLE]];
  }
  StepAnimation(slot);
  static const int kAt[FIRST_FORM_PARTS][2] = {{-20, 26}, {20, 26}, {-20, -26}, {20, -26},
                                               {-60, 0},  {60, 0},  {0, 0}};
  for (int k = 0; k < FIRST_FORM_PARTS; ++k) {
    const bool sideGun = k == 4 || k == 5;  // the side guns keep their own blink
    CarryPartAt(slot, FIRST_PART_LINK + k, kFirstFormPartFamily[k], e.X + kAt[k][0], e.Y + kAt[k][1], 0,
                sideGun ? 0 : 1);
  }
}

void RunBossHatchGun(int slot) {  // 8/101
  enum { INDEX = BOSS_MODE, VOLLEYS = 1 };  // Work: its index, set by the form
  if (PartShotDown(slot)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Link[SET_UP] = 1;
    e.Timer = e.Param2;
    e.ShotTimer = e.Param2;
    TurnDrawAngle(slot);
  }
  StepHatchCells(e, 4, 0);
  if (e.ShotTimer == 60) {
    static const int kDirection[6] = {125, 55, 130, 50, 135, 45};
    const int i = e.Work[INDEX] >= 0 && e.Work[INDEX] < 6 ? e.Work[INDEX] : 0;
    Fire(slot, e.X, e.Y, {.Angle = kDirection[i], .Speed = 500, .Count = 2, .Spread = 10});
    e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 2;
  }
  FollowFlash(slot);
}

void RunBossSideGun(int slot) {  // 8/102
  if (PartShotDown(slot)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Link[SET_UP] = 1;
    e.ShotTimer = -80;
    TurnDrawAngle(slot);
  }
  if (e.Timer >= 91) AimAtShip(slot, 5);
  TurnDrawAngle(slot);
  if (e.ShotTimer >= 99) {  // one aimed shot every 100 updates
    ComputeMuzzle(slot);
    Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY, {.Angle = e.Angle, .Speed = 400, .Type = BULLET_SPARK});
    e.ShotTimer = 0;
  }
}

void RunBossTurret(int slot) {  // 9/101
  if (PartShotDown(slot)) return;  // credits the first bonus
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Link[SET_UP] = 1;
    e.ShotTimer = e.Param2;
  }
  switch (e.Work[BOSS_MODE]) {
    case 0: TurretBursts(e, slot); break;
    case 1: TurretWideningPairs(e, slot); break;
    case 2: TurretSpiral(e, slot); break;
    default: break;
  }
  TurnDrawAngle(slot);
  FollowFlash(slot);
}

void RunBossSecondForm(int slot) {  // 7/103
  enum { PAIRS = 0 };  // Work
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Link[SET_UP] = 1;
    e.Link[LAUNCHER_LINK] = (slot + 1) % EnemyPoolSize;
    e.Link[PLATE_LINK] = (slot + 2) % EnemyPoolSize;
  }
  if (e.HitPoints < 1) {
    if (e.Link[DYING] == 0) {
      e.Timer = 0;
      e.TouchesPlayer = 0;
      SpawnEffect(e.X, e.Y, EFFECT_BLAST_LARGE, 0);
      e.Link[DYING] = 1;
      KillPart(slot, e.Link[LAUNCHER_LINK], 8, false);  // its bonus is credited as it goes
      RemovePart(slot, e.Link[PLATE_LINK], 9);
    }
    StepAnimation(slot);
    BossDeathSequence(e.X, e.Y, slot, e.Timer);  // clears BossPresent at the end
    return;
  }
  if (e.Timer > 20 && e.Timer % 2 == 0) {  // sways up to 2 pixels per frame
    e.Link[SWAY_ANGLE] = (e.Link[SWAY_ANGLE] + 2) % 360;
    e.VelX100 = 2 * TrigTable[e.Link[SWAY_ANGLE]];
  }
  if (e.ShotTimer == 60) {
    // Aimed only while the ship is well below the muzzles, else straight down.
    const int angle = e.Y + e.MuzzleY + 100 < PlayerState.Y ? AIM : 90;
    Fire(slot, e.X - e.MuzzleX, e.Y + e.MuzzleY, {.Angle = angle, .Speed = 450, .Type = BULLET_SPARK});
    Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY, {.Angle = angle, .Speed = 450, .Type = BULLET_SPARK});
    e.Work[PAIRS] = (e.Work[PAIRS] + 1) % 5;
    e.ShotTimer = e.Work[PAIRS] == 0 ? 0 : 45;
  }
  // Its own guns rest while the launcher sprays.
  if (e.ShotTimer == 0 || e.ShotTimer > 1000) e.ShotTimer = LauncherSprays(slot) ? 9999 : 0;
  StepAnimation(slot);
  CarryPartOnCentre(slot, LAUNCHER_LINK, 8, 0, 1);
  CarryPartOnCentre(slot, PLATE_LINK, 9, 0, 1);
}

void RunBossLauncher(int slot) {  // 8/103
  if (PartShotDown(slot)) return;  // credits the second bonus
  EnemyRecord& e = Enemies[slot];
  switch (e.Work[BOSS_MODE]) {
    case 0:  // opening
      switch (e.ShotTimer) {
        case 0: SoundRequest[SOUND_ARPEGGIO] = 1; break;
        case 8: case 16: e.AnimCell += 1; break;
        case 24:
          e.AnimCell += 1;
          e.ShotTimer = -30;
          e.Work[BOSS_MODE] = 1;
          break;
        default: break;
      }
      break;
    case 1: LauncherCrosses(e, slot, 45); break;
    case 2: LauncherTurningCross(e, slot, 400, 4, 3, 5, 3); break;
    case 3: LauncherCrosses(e, slot, 90); break;
    case 4: LauncherTurningCross(e, slot, 550, 2, 2, 8, 1); break;
    default: break;
  }
  TurnDrawAngle(slot);
  FollowFlash(slot);
}

void RunBossPlate(int slot) {  // 9/102
  EnemyRecord& e = Enemies[slot];
  if (e.HitPoints < 1) {
    RemoveEnemy(slot);
    return;
  }
  if (e.Timer > 0 && e.Angle != 180) {
    e.Angle = TurnToward(e.Angle, 180, 10);
    TurnDrawAngle(slot);
  }
  FollowFlash(slot);
}
