#include "stages/boss_framework.h"

#include "enemies/enemy_pool.h"
#include "enemies/enemy_routines.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "field/hud.h"
#include "platform/platform.h"
#include "stages/stage_script.h"

void TakePartSlots(int body, int firstLink, int count) {
  // This only computes where the parts should be, so nothing else may be spawned between the body
  // and its parts. The ring wraps: with 120 slots, a body in slot 118 with three parts gets 119, 0
  // and 1.
  for (int k = 0; k < count; ++k) Enemies[body].Link[firstLink + k] = (body + 1 + k) % EnemyPoolSize;
}

int HeldPartSlot(int body, const BossPart& part) {
  const int slot = Enemies[body].Link[part.Link];
  if (slot < 0 || slot >= EnemyPoolSize || slot == body) return -1;
  const EnemyRecord& p = Enemies[slot];
  // Param1 must name this body, so that a like part of another body is not taken for ours. Parent
  // does not serve for this test, as it is only written when the part is placed.
  if (p.Alive != 1 || p.Family != part.Family || p.Variant != part.Variant || p.Param1 != body)
    return -1;
  return slot;
}

void PlaceBossPartAt(int body, const BossPart& part, int x, int y) {
  const int slot = HeldPartSlot(body, part);
  if (slot < 0) return;
  const EnemyRecord& b = Enemies[body];
  EnemyRecord& p = Enemies[slot];
  p.X = x;
  p.Y = y;
  // Both forms of the position are set together so that they agree: x = 96 gives X100 = 9600.
  p.X100 = x * 100;
  p.Y100 = y * 100;
  p.Parent = body;
  if (part.CopyFlash == 1) {
    p.FlashSign = b.FlashSign;
    p.HitThisFrame = b.HitThisFrame;
  }
}

void PlaceBossPart(int body, const BossPart& part) {
  PlaceBossPartAt(body, part, Enemies[body].X + part.Dx, Enemies[body].Y + part.Dy);
}

void PlaceBossParts(int body, const BossPart* parts, int count) {
  for (int k = 0; k < count; ++k) PlaceBossPart(body, parts[k]);
}

void CommandBossPart(int body, const BossPart& part, int mode, int shotTimer) {
  const int slot = HeldPartSlot(body, part);
  if (slot < 0) return;
  Enemies[slot].Work[BOSS_MODE] = mode;
  Enemies[slot].ShotTimer = shotTimer;
}

void CommandBossParts(int body, const BossPart* parts, int count, int mode, int shotTimer) {
  for (int k = 0; k < count; ++k) CommandBossPart(body, parts[k], mode, shotTimer);
}

void KillBossPart(int body, const BossPart& part) {
  const int slot = HeldPartSlot(body, part);
  if (slot < 0) return;
  EnemyRecord& p = Enemies[slot];
  p.HitPoints = 0;
  if (part.PaysWhenKilled != 1) {
    p.ScoreValue = 0;
    p.ScoreFloor = 0;
    p.ScoreDecay = 0;
  }
}

void KillBossParts(int body, const BossPart* parts, int count) {
  for (int k = 0; k < count; ++k) KillBossPart(body, parts[k]);
}

void FollowBodyFlash(int part) {
  EnemyRecord& p = Enemies[part];
  // Only a body in a higher slot is followed, which happens when the ring has wrapped: a part in
  // slot 1 follows a body in slot 119, while a part in slot 5 leaves a body in slot 4 alone.
  if (p.Parent <= part || p.Parent >= EnemyPoolSize) return;
  p.FlashSign = Enemies[p.Parent].FlashSign;
  p.HitThisFrame = Enemies[p.Parent].HitThisFrame;
}

// The body goes first: when the spawn ring has come round to the body's own
// slot, the next form takes that freed slot instead of meeting the body's
// protection and being lost, which would leave the stage holding for a boss
// that no longer exists. Otherwise the order makes no difference.
void HandOverToNextForm(int body, int family, int variant) {
  // The position is copied first because the new form may take over this very record.
  const int x = Enemies[body].X, y = Enemies[body].Y;
  RemoveEnemy(body);
  SpawnEnemy(x, y, 0, family, variant, 1, 0, 0, 0, 0);
}

void ChangeBossForm(int body, const BossPart* parts, int count, int family, int variant) {
  // The blast and the parts come before the hand-over, since both need the body's record: its
  // position and the Link words that lead to the parts.
  SpawnEffect(Enemies[body].X, Enemies[body].Y, EFFECT_BLAST_LARGE, 0);
  KillBossParts(body, parts, count);
  HandOverToNextForm(body, family, variant);
}

void PayBossScore(int body) {
  EnemyRecord& e = Enemies[body];
  // A value of 1234 pays 1230, and one below 10 pays nothing.
  if (e.ScoreValue > 0) Score += (e.ScoreValue / 10) * 10;
  e.ScoreValue = 0;
  e.ScoreFloor = 0;
  e.ScoreDecay = 0;
}

void BossDeathSequence(int x, int y, int slot, int t) {
  EnemyRecord& e = Enemies[slot];
  if (e.Timer < 60) {
    e.VelX100 = 0;
    e.VelY100 = 0;
  }
  if (t >= 60 && t < 180 && t % 4 == 0) {
    const int ox = GetRand(128) - 64;
    const int oy = GetRand(128) - 64;
    SpawnEffect(x + ox, y + oy, 1, 0);
  }
  if (t >= 180) {
    SpawnEffect(x, y, 6, 0);
    SpawnEnemy(96, -16, 0, Kind::ExplosionEmitter, 1, x, y, 0, 0);
    RemoveEnemy(slot);
    BossPresent = 0;
  }
}

void BeginFinalDestruction(int body, const BossPart* parts, int count) {
  EnemyRecord& e = Enemies[body];
  e.Timer = 0;
  SpawnEffect(e.X, e.Y, EFFECT_BLAST_LARGE, 0);
  PayBossScore(body);
  KillBossParts(body, parts, count);
}

void FinalDestruction(int body, int32_t& flag, int32_t mark, const BossPart* parts, int count) {
  // The flag must differ from mark while the form is alive; otherwise the Timer would not restart
  // and the death would begin partway through.
  if (flag != mark) {
    flag = mark;
    BeginFinalDestruction(body, parts, count);
  }
  const EnemyRecord& e = Enemies[body];
  // Timer is read after the restart above, so the first destroyed update passes t = 0.
  BossDeathSequence(e.X, e.Y, body, e.Timer);
}

void ApplyVelocityOp(int32_t& velocity, VelocityOp op, int32_t value) {
  switch (op) {
    case VEL_NONE: break;
    case VEL_SET: velocity = value; break;
    case VEL_HALVE: velocity /= 2; break;
    case VEL_DOUBLE: velocity *= 2; break;
    // Multiplying first keeps the precision: 50 becomes 250 / 4 = 62, where dividing first would
    // give 60.
    case VEL_SCALE_5_4: velocity = velocity * 5 / 4; break;
    case VEL_SCALE_4_3: velocity = velocity * 4 / 3; break;
    case VEL_SCALE_3_2: velocity = velocity * 3 / 2; break;
  }
}

void RunVelocityScript(EnemyRecord& e, int32_t& counter, int axes, const VelocityKey* keys,
                       int count) {
  // Keys are compared with this copy, so a key that moves the counter cannot set off another key
  // in the same call. Several keys with the same At all run, and the last CounterTo among them
  // stands.
  const int32_t c = counter;
  for (int k = 0; k < count; ++k) {
    const VelocityKey& key = keys[k];
    if (key.At != c) continue;
    if (axes & BOSS_AXIS_X) ApplyVelocityOp(e.VelX100, key.Op, key.Value);
    if (axes & BOSS_AXIS_Y) ApplyVelocityOp(e.VelY100, key.Op, key.Value);
    if (key.CounterTo != COUNTER_KEEP) counter = key.CounterTo;
  }
}

int32_t& SwingCounterOf(EnemyRecord& e, SwingCounter counter) {
  switch (counter) {
    case SWING_ON_LINK1: return e.Link[SWING_COUNTER_1];
    case SWING_ON_LINK2: return e.Link[SWING_COUNTER_2];
    case SWING_ON_TIMER: break;
  }
  return e.Timer;
}

void StepSwingAxis(EnemyRecord& e, const SwingAxis& swing) {
  // A reference, so the jumps below write straight into Timer or the Link word.
  int32_t& c = SwingCounterOf(e, swing.Counter);
  RunVelocityScript(e, c, swing.Axis, swing.Keys, swing.KeyCount);
  const int32_t position = swing.Axis == BOSS_AXIS_X ? e.X : e.Y;
  // Both limits are exclusive, so a counter already moved to Before does not jump again. With
  // SwingPastHigh and High = 150, position 151 at count 400 sets 999; a Link counter then rises to
  // 1000, and the keys at 1000 run on the next update.
  if (position > swing.High && swing.PastHigh.After < c && c < swing.PastHigh.Before)
    c = swing.PastHigh.To;
  if (position < swing.Low && swing.PastLow.After < c && c < swing.PastLow.Before)
    c = swing.PastLow.To;
  if (swing.Counter != SWING_ON_TIMER) c += 1;
}

bool ApproachAxis(EnemyRecord& e, BossAxis axis, int target) {
  int32_t& v = axis == BOSS_AXIS_X ? e.VelX100 : e.VelY100;
  // The speed is worked out afresh from the current position, so the call must be repeated each
  // update until it returns true.
  v = ApproachSpeed(axis == BOSS_AXIS_X ? e.X : e.Y, target);
  return v == 0;
}

bool RepeatTrigger(int32_t& counter, int n, int32_t& clock, int again) {
  // n must be at least 1. With n = 5 and a counter of 0, four calls set the clock back and the
  // fifth returns true, leaving the counter at 0 for the next series.
  counter = (counter + 1) % n;
  if (counter != 0) {
    clock = again;
    return false;
  }
  return true;
}

void SetAttackMode(EnemyRecord& e, int mode, int start) {
  e.Work[BOSS_MODE] = mode;
  e.ShotTimer = start;
}

void FireTwin(int body, int dx, int y, const Volley& v, int angleRight, int rightSound) {
  const int x = Enemies[body].X;
  Volley right = v;
  right.Angle = angleRight;
  right.Sound = rightSound;
  FireEnemyBullets(body, x - dx, y, v);
  FireEnemyBullets(body, x + dx, y, right);
}

void StepBaseCellAnimation(EnemyRecord& e, int32_t& base, int offset) {
  e.AnimTick += 1;
  // The last call left the offset in AnimCell, so the picture starts again from the bare base.
  e.AnimCell = base;
  if (e.AnimTick >= e.AnimDelay) {
    e.AnimTick = 0;
    e.AnimCell = (base + 1) % e.AnimCellCount;
  }
  // The base is saved before the offset goes on, or the offset would add up at every update. With
  // 4 cells and offset 4, base 3 moves on to base 0 and shows cell 4.
  base = e.AnimCell;
  e.AnimCell += offset;
}
