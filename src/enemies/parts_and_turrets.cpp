// The guns mounted on hulls: each aims and fires on its own counters,
// follows its hull's blink and hit picture, and goes when the hull goes.
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/angles.h"

namespace {


// Step 1 of every part: gone with its own hit points or its hull. Only the
// shootable parts blast, and only when shot down themselves.
bool PartGone(int slot, int blastSize) {
  const EnemyRecord& e = Enemies[slot];
  // Param1 is the hull's slot. A part whose hull has gone leaves without a blast while it still
  // has hit points; on true the slot has been given up and the caller must return.
  if (e.HitPoints >= 1 && Enemies[e.Param1].Alive == 1) return false;
  if (blastSize > 0 && e.HitPoints < 1) ExplodeEnemy(slot, blastSize);
  RemoveEnemy(slot);
  return true;
}

// Steps 3 and 4: drawing rotation, and the hull's blink for a part that is
// updated before its hull.
void FinishPart(int slot, bool turned) {
  EnemyRecord& e = Enemies[slot];
  if (turned) TurnDrawAngle(slot);
  if (slot < e.Parent) {
    e.FlashSign = Enemies[e.Parent].FlashSign;
    e.HitThisFrame = Enemies[e.Parent].HitThisFrame;
  }
}

void AimAtShip(int slot, int step) {
  Enemies[slot].Angle = TurnToward(Enemies[slot].Angle, AimFrom(slot), step);
}

// Muzzle along Angle, then the volley v from it along Angle (v's own angle
// is not used).
void FireAlongAngle(int slot, Volley v) {
  ComputeMuzzle(slot);
  const EnemyRecord& e = Enemies[slot];
  v.Angle = e.Angle;
  Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY, v);
}

// Link[SET_UP] is 1 once a gun has had its first update.
enum { SET_UP = 0 };

// First update of the guns that start their cycle at a phase offset.
void StartAtPhase(EnemyRecord& e) {
  if (e.Link[SET_UP] == 0) {
    e.Timer = e.Param3;
    e.ShotTimer = e.Param3;
    e.Link[SET_UP] = 1;
  }
}

}  // namespace

void RunNoseGun(int slot) {
  enum { VOLLEYS = 0 };  // Work
  if (PartGone(slot, 0)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Param2 == 0) {
    AimAtShip(slot, 5);
    if (e.ShotTimer >= 130) {
      if (e.Work[VOLLEYS] % 2 == 0) FireAlongAngle(slot,
          {.Speed = 600, .Type = BULLET_ARROW, .Sound = SOUND_CANNON});
      else FireAlongAngle(slot,
          {.Speed = 600, .Count = 2, .Spread = 50, .Type = BULLET_ARROW, .Sound = SOUND_CANNON});
      e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 8;
      e.ShotTimer = e.Work[VOLLEYS] != 0 ? 126 : 70;
    }
  }
  FinishPart(slot, true);
}

void RunSideBurstGun(int slot) {
  enum { SHOTS = 0 };  // Work
  if (PartGone(slot, 0)) return;
  EnemyRecord& e = Enemies[slot];
  StartAtPhase(e);
  if (e.Param2 == 0 && e.ShotTimer > 80) {
    ComputeMuzzle(slot);
    Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY, {.Angle = 90, .Speed = 550, .Type = BULLET_SPARK});
    e.Work[SHOTS] += 1;
    if (e.Work[SHOTS] < 5) {
      e.ShotTimer = 75;
    } else {
      e.Work[SHOTS] = 0;
      e.ShotTimer = -20;
    }
  }
  FinishPart(slot, false);
}

void RunHatchGun(int slot) {
  if (PartGone(slot, 0)) return;
  EnemyRecord& e = Enemies[slot];
  StartAtPhase(e);
  StepHatchCells(e, 4, 0);
  if (e.ShotTimer == 60) {
    const bool vehicleGun = e.Family == 4;  // 4/6; the carriers' 2/6 otherwise
    if (e.Param2 == 0) {
      Fire(slot, e.X, e.Y, {.Speed = vehicleGun ? 600 : 500});
    } else if (e.Param2 == 1) {
      if (vehicleGun) Fire(slot, e.X, e.Y, {.Speed = 550, .Count = 4, .Spread = 5});
      else Fire(slot, e.X, e.Y, {.Speed = 600});
    }
  }
  FinishPart(slot, false);
}

void RunBurstTurret(int slot) {
  enum { SHOTS = 0 };  // Work
  if (PartGone(slot, 0)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.ShotTimer < 115) AimAtShip(slot, 5);
  if (e.Param2 == 0) {
    if (e.ShotTimer > 119) {
      if (!ShipOverhead(slot)) FireAlongAngle(slot, {.Speed = 500, .Type = BULLET_DART});
      e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 4;
      e.ShotTimer = e.Work[SHOTS] != 0 ? 115 : 40;
    }
  } else if (e.Param2 == 1) {
    if (e.ShotTimer > 94) {
      if (!ShipOverhead(slot)) FireAlongAngle(slot,
          {.Speed = 600, .Count = 3, .SpeedStep = 100, .Type = BULLET_DART});
      e.ShotTimer = 55;
    }
  }
  FinishPart(slot, true);
}

void RunTwinBarrelTurret(int slot) {
  if (PartGone(slot, 0)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Work[TWIN_GUN_SIDE] = 6;
    e.Link[SET_UP] = 1;
  }
  AimAtShip(slot, 5);
  if (e.Param2 == 0 && e.ShotTimer > 79) {
    if (!ShipOverhead(slot)) TwinGunVolley(slot, 550, 1);
    e.ShotTimer = 45;
  }
  FinishPart(slot, true);
}

void RunAimedBurstTurret(int slot) {
  enum { SHOTS = 0 };  // Work
  if (PartGone(slot, 0)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Param2 == 0) {
    if (e.ShotTimer < 82) AimAtShip(slot, 5);
    if (e.ShotTimer > 84) {
      if (!ShipOverhead(slot)) FireAlongAngle(slot, {.Speed = 600, .Type = BULLET_ARROW});
      e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 5;
      e.ShotTimer = e.Work[SHOTS] != 0 ? 82 : 65;
    }
  }
  FinishPart(slot, true);
}

void RunCrossLauncher(int slot) {
  // Work: the firing phase (1 opening, 2 firing), its length, the pause
  // after it, the stream's angle.
  enum { PHASE = 0, FIRING_TICKS = 1, BURST_LENGTH = 2, PAUSE = 3, STREAM_ANGLE = 4 };
  enum { DOOR = 1 };  // Link: 0 idle or firing, 1 opening, 2 spinning down, 3 closing
  if (PartGone(slot, 0)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Link[SET_UP] = 1;
    e.AnimCell = 4;
    TurnDrawAngle(slot);
  }
  // Link[DOOR]: 0 idle or firing, 1 opening, 2 spinning down, 3 closing.
  switch (e.Link[DOOR]) {
    case 1:
      if (e.Timer == 0 || e.Timer == 2) e.AnimCell += 1;
      if (e.Timer == 4) e.AnimCell = 0;
      if (e.Timer == 10) {
        e.Link[DOOR] = 0;
        e.Work[PHASE] = 2;
        e.ShotTimer = 0;
      }
      break;
    case 2:
      if (e.AnimCell != 0 && e.Timer % 2 == 0) e.AnimCell = (e.AnimCell + 1) % 4;
      if (e.AnimCell == 0) {
        e.Link[DOOR] = 3;
        e.Timer = 0;
        e.AnimCell = 6;
      }
      break;
    case 3:
      if (e.Timer == 2 || e.Timer == 4) e.AnimCell -= 1;
      if (e.Timer == 8) {
        e.Link[DOOR] = 0;
        e.ShotTimer = e.Work[PAUSE];
      }
      break;
    default: break;
  }
  if (e.Param2 == 0) {
    if (e.ShotTimer > 90 && e.Work[PHASE] == 0) {
      e.Link[DOOR] = 1, e.Work[PHASE] = 1, e.Work[BURST_LENGTH] = 30, e.Work[PAUSE] = 55, e.Work[STREAM_ANGLE] = 90, e.Timer = -1;
    }
    if (e.Work[PHASE] == 2 && e.ShotTimer % 6 == 0) {
      Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY,
          {.Angle = e.Work[STREAM_ANGLE], .Speed = 650, .Count = 4, .Spread = 90, .Type = BULLET_SPARK});
      e.Work[STREAM_ANGLE] = NormalizeAngle(e.Work[STREAM_ANGLE] + 15);
    }
  } else if (e.Param2 == 1) {
    if (e.ShotTimer > 40 && e.Work[PHASE] == 0) {
      e.Link[DOOR] = 1, e.Work[PHASE] = 1, e.Work[BURST_LENGTH] = 30, e.Work[PAUSE] = 20, e.Timer = -1;
    }
    if (e.Work[PHASE] == 2 && e.ShotTimer % 6 == 0) {
      Fire(slot, e.X + e.MuzzleX, e.Y + e.MuzzleY, {.Speed = 700, .Type = BULLET_SPARK});
    }
  }
  if (e.Work[PHASE] == 2) {
    e.Work[FIRING_TICKS] = (e.Work[FIRING_TICKS] + 1) % e.Work[BURST_LENGTH];
    if (e.Work[FIRING_TICKS] == 0) {
      e.Link[DOOR] = 2, e.Work[PHASE] = 0, e.Timer = 0, e.ShotTimer = -999;
    }
    StepAnimation(slot);
  }
  FinishPart(slot, true);
}

void RunTankTurret(int slot) {
  enum { VOLLEYS = 0 };  // Work
  if (PartGone(slot, 0)) return;
  EnemyRecord& e = Enemies[slot];
  AimAtShip(slot, 5);
  const bool overhead = ShipOverhead(slot);
  auto volley = [&](int speed, int count, int spread, int speedStep, int type) {
    if (!overhead) FireAlongAngle(slot,
        {.Speed = speed, .Count = count, .Spread = spread, .SpeedStep = speedStep, .Type = type});
  };
  const int t = e.ShotTimer;
  switch (e.Param2) {
    case 0:
      if (t > 89) volley(550, 1, 0, 0, 0), e.ShotTimer = 0;
      break;
    case 1:
      if (t >= 90) {
        volley(450, 1, 0, 0, 1);
        e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 3;
        e.ShotTimer = e.Work[VOLLEYS] == 0 ? 30 : 80;
      }
      break;
    case 2:
      if (t >= 80) volley(500, 2, 0, 100, 4), e.ShotTimer = 30;
      break;
    case 3:
      if (t >= 70) volley(450, 1, 0, 0, 5), e.ShotTimer = 50;
      break;
    case 4:
      if (t == 70) volley(750, 1, 0, 0, 1);
      if (t == 75) volley(800, 1, 0, 0, 1), e.ShotTimer = 35;
      break;
    case 5:
      if (t >= 90) volley(700, 1, 0, 0, 1), e.ShotTimer = 50;
      break;
    case 6:
      if (t >= 90) volley(500, 2, 10, 0, 0), e.ShotTimer = 40;
      break;
    case 7:
      if (t == 60) volley(500, 1, 0, 0, 0);
      if (t == 70) volley(500, 2, 40, 0, 0), e.ShotTimer = 0;
      break;
    default: break;
  }
  FinishPart(slot, true);
}

void RunTwinGun(int slot) {
  enum { VOLLEYS = 5 };  // Work, after the twin-gun volley's words
  if (PartGone(slot, 1)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Link[SET_UP] == 0) {
    e.Work[TWIN_GUN_SIDE] = 6;
    e.Link[SET_UP] = 1;
  }
  if (e.Param2 == 0) {
    if (e.ShotTimer < 85) AimAtShip(slot, 5);
    if (e.ShotTimer > 89 && !ShipOverhead(slot)) {
      TwinGunVolley(slot, 600, 5);
      e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 4;
      e.ShotTimer = e.Work[VOLLEYS] == 0 ? 30 : 85;
    }
  } else if (e.Param2 == 1) {
    AimAtShip(slot, 5);
    if (e.ShotTimer > 119 && !ShipOverhead(slot)) {
      TwinGunVolley(slot, 700, 4);
      e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 3;
      e.ShotTimer = e.Work[VOLLEYS] == 0 ? 40 : 105;
    }
  }
  FinishPart(slot, true);
}

void RunAirBurstGun(int slot) {
  enum { SHOTS = 0, AIMING = 1 };  // Work
  if (PartGone(slot, 1)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Param2 == 0) {
    if (e.Work[AIMING] == 1 && e.ShotTimer < 55) AimAtShip(slot, 5);
    if (e.ShotTimer > 59) {
      FireAlongAngle(slot, {.Speed = 600, .Type = BULLET_BOLT});
      e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 4;
      if (e.Work[SHOTS] == 0) {
        e.ShotTimer = 30;
        e.Work[AIMING] = 1;
      } else {
        e.ShotTimer = 55;
      }
    }
  }
  FinishPart(slot, true);
}

void RunWingGun(int slot) {
  enum { SHOTS = 0 };  // Work
  if (PartGone(slot, 2)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Timer == 0 && e.Param2 != 0) {
    e.AnimCell = 1;
    e.MuzzleDistance = -e.MuzzleDistance;
    e.MuzzleX = -e.MuzzleX;
  }
  if (e.ShotTimer == 120) {
    Fire(slot, e.X + e.MuzzleDistance, e.Y, {.Speed = 600});
    e.Work[SHOTS] = (e.Work[SHOTS] + 1) % 4;
    if (e.Work[SHOTS] != 0) {
      e.ShotTimer = 116;
    } else {
      Fire(slot, e.X - e.MuzzleX, e.Y, {.Speed = 600, .Count = 4, .Spread = 50, .Type = BULLET_SPARK});
      e.ShotTimer = 30;
    }
  }
  FinishPart(slot, false);
}

void RunPodGun(int slot) {
  enum { FIXED_FIRE = POD_GUN_FIXED_FIRE, VOLLEYS = 1 };  // Work: fixed diagonal fire (set by its gunboat), volleys
  if (PartGone(slot, 0)) return;
  EnemyRecord& e = Enemies[slot];
  if (e.Param2 == 0 && e.Work[FIXED_FIRE] == 0) {
    if (e.ShotTimer < 57) AimAtShip(slot, 5);
    if (e.ShotTimer > 59) {
      FireAlongAngle(slot, {.Speed = 750, .Type = BULLET_SPARK});
      e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 4;
      e.ShotTimer = e.Work[VOLLEYS] == 0 ? 45 : 57;
    }
  } else if (e.Param2 == 0 && e.Work[FIXED_FIRE] == 1) {
    e.Angle = TurnToward(e.Angle, e.Param3 == 0 ? 135 : 45, 5);
    if (e.ShotTimer > 39) {
      FireAlongAngle(slot, {.Speed = 650, .Type = BULLET_SPARK});
      e.ShotTimer = 30;
    }
  } else if (e.Param2 == 1) {
    AimAtShip(slot, 5);
    if (e.ShotTimer > 1014) {
      FireAlongAngle(slot, {.Speed = 500, .Count = 3, .Spread = 30, .Type = BULLET_SPARK});
      e.Work[VOLLEYS] = (e.Work[VOLLEYS] + 1) % 3;
      e.ShotTimer = e.Work[VOLLEYS] == 0 ? 0 : 1000;
    }
  }
  FinishPart(slot, true);
}
