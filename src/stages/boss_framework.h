// What every boss of stages 2 to 6 shares: a body (one of its forms) with
// parts bolted on in the ring slots after it, the hand-over from one form to
// the next, the death of the last form with its score, attacks keyed on
// ShotTimer, commands to the parts, and the velocity schedules the bodies
// move by. A boss routine keeps only its own numbers and scripts; it uses
// these pieces in the order of one body update:
//
//   1. the destruction test (HitPoints < 1): ChangeBossForm for a form that
//      hands over, FinalDestruction for the last form;
//   2. the movement script of the current phase: RunVelocityScript,
//      StepSwingAxis, ApproachAxis;
//   3. the attack script of Work[BOSS_MODE]: triggers on ShotTimer,
//      RepeatTrigger, FireTwin, CommandBossPart(s);
//   4. the enrage test, where the form has one;
//   5. the animation step;
//   6. PlaceBossParts.
//
// A living body never removes itself, and only the body moves its parts.
//
// A form written with them, in outline:
//
//   const BossPart kParts[] = {{11, 8, 201, 0, 0, 1, 1}, {12, 8, 202, -120, 0, 0, 0}};
//   const VelocityKey kBob[] = {{60, VEL_SET, 50}, {1000, VEL_HALVE}, ...,
//                               {2020, VEL_SET, 0, 0}};
//   const SwingAxis kSwing = {BOSS_AXIS_Y, SWING_ON_TIMER, 120, 150, SwingPastHigh,
//                             SwingPastLow, kBob, std::size(kBob)};
//   void RunSomeForm(int s) {
//     EnemyRecord& e = Enemies[s];
//     if (e.HitPoints < 1) {
//       ChangeBossForm(s, kParts, 2, 7, 202);
//       return;
//     }
//     if (e.Timer == 0 && e.Link[0] == 0) TakePartSlots(s, 11, 2);
//     StepSwingAxis(e, kSwing);
//     if (e.ShotTimer == 60) {
//       FireTwin(s, 44, e.Y, {.Speed = 550, .Type = BULLET_BOLT, .Sound = SOUND_CANNON}, AIM);
//       if (RepeatTrigger(e.Work[1], 5, e.ShotTimer, 56)) CommandBossParts(s, kParts, 2, 2, 0);
//     }
//     StepAnimation(s);
//     PlaceBossParts(s, kParts, 2);
//   }
#pragma once

#include <cstdint>

#include "field/enemy_bullets.h"

struct EnemyRecord;

// ---------------------------------------------------------------------------
// Parts

// One part of a form, in the order its set-up spawned them: part k of a body
// in slot s was spawned into slot (s + 1 + k) mod 120.
struct BossPart {
  int32_t Link;             // the body's Link word that holds the part's slot
  int32_t Family, Variant;  // what that slot must hold to still be this part
  int32_t Dx, Dy;           // where the body puts it, from the body's centre
  int32_t CopyFlash;        // 1: it shows the body's blink and hit picture
  int32_t PaysWhenKilled;   // 1: a bonus part, whose score the body's kill keeps
};

// Link[firstLink + k] = (body + 1 + k) mod 120 for k = 0 .. count-1: the
// slots the set-up spawned the parts into. Done on the body's first update.
void TakePartSlots(int body, int firstLink, int count);

// The slot of the part, or -1 when the slot no longer holds it (the spawn met
// a protected slot, the part was removed, or a later spawn took the slot).
// A part that is not held is neither moved, commanded nor killed.
int HeldPartSlot(int body, const BossPart& part);

// Puts the part at (x, y): X, Y, X100, Y100, Parent = body, and with
// CopyFlash the body's FlashSign and HitThisFrame.
void PlaceBossPartAt(int body, const BossPart& part, int x, int y);
// The part at the body's position plus its offset.
void PlaceBossPart(int body, const BossPart& part);
void PlaceBossParts(int body, const BossPart* parts, int count);

// The part's mode (its Work[BOSS_MODE]) and its attack clock (ShotTimer): the
// part's own routine then runs its script for that mode.
void CommandBossPart(int body, const BossPart& part, int mode, int shotTimer);
void CommandBossParts(int body, const BossPart* parts, int count, int mode, int shotTimer);

// HitPoints = 0, so each part's routine removes it at its next update; a
// part without PaysWhenKilled also loses ScoreValue, ScoreFloor and
// ScoreDecay, so that removal pays nothing.
void KillBossPart(int body, const BossPart& part);
void KillBossParts(int body, const BossPart* parts, int count);

// A part updated before its body (lower slot) takes the body's blink and hit
// picture itself; a part in a higher slot gets them from PlaceBossPart(s).
void FollowBodyFlash(int part);

// ---------------------------------------------------------------------------
// Forms and death

// A non-final form whose HitPoints fell below 1, all in one update: the large
// blast, its parts killed, the form removed and the next form spawned in its
// place with hold 1 (lost like any spawn that meets another protected slot).
// A form's own score, when its set-up gives one, is paid by RemoveEnemy.
void ChangeBossForm(int body, const BossPart* parts, int count, int family, int variant);
// Its last two steps, for forms that make more blasts or a show first: the
// body removed and the next form spawned at its position with hold 1.
void HandOverToNextForm(int body, int family, int variant);

// ScoreValue rounded down to tens is added to Score, then the three score
// words are cleared, so the later RemoveEnemy pays nothing more.
void PayBossScore(int body);

// The first destroyed update of the last form: Timer = 0, the large blast,
// the score paid and the parts killed.
void BeginFinalDestruction(int body, const BossPart* parts, int count);

// One update of a boss's death at Timer t: stopped for the first 60 updates,
// scattered blasts from 60 to 179, and at 180 the final blast, the bonus
// emitter, the body removed and BossPresent cleared.
void BossDeathSequence(int x, int y, int slot, int t);

// One destroyed update of the last form: BeginFinalDestruction the first
// time (flag is not yet `mark`; it is then set to it), then
// BossDeathSequence, which ends the boss at Timer 180, clears BossPresent and
// so releases the stage timeline's hold. Forms that do more on their death
// call the two pieces themselves.
void FinalDestruction(int body, int32_t& flag, int32_t mark, const BossPart* parts, int count);

// ---------------------------------------------------------------------------
// Movement

enum BossAxis { BOSS_AXIS_X = 1, BOSS_AXIS_Y = 2, BOSS_AXIS_BOTH = 3 };

enum VelocityOp {
  VEL_NONE,       // the velocity stays (the key only sets the counter)
  VEL_SET,        // = Value
  VEL_HALVE,      // / 2, toward zero
  VEL_DOUBLE,     // * 2
  VEL_SCALE_5_4,  // * 5 / 4, toward zero
  VEL_SCALE_4_3,  // * 4 / 3, toward zero
  VEL_SCALE_3_2,  // * 3 / 2, toward zero
};

enum : int32_t { COUNTER_KEEP = INT32_MIN };

// At counter value At: the velocity op, then the counter = CounterTo unless
// it is COUNTER_KEEP.
struct VelocityKey {
  int32_t At;
  VelocityOp Op;
  int32_t Value = 0;
  int32_t CounterTo = COUNTER_KEEP;
};

void ApplyVelocityOp(int32_t& velocity, VelocityOp op, int32_t value);

// Runs, in table order, every key whose At equals the counter as it stood
// when the call began, on the velocities of `axes`.
void RunVelocityScript(EnemyRecord& e, int32_t& counter, int axes, const VelocityKey* keys,
                       int count);

// The counter jump of a swing axis: while After < c < Before, c = To.
struct CounterJump {
  int32_t After, Before, To;
};
// The usual jumps: past the high bound to 999, past the low bound to 1999,
// both only once the swing has started (c above 100).
constexpr CounterJump SwingPastHigh = {100, 999, 999};
constexpr CounterJump SwingPastLow = {100, 1999, 1999};
// The last stage's: past the high bound at any count below 999, past the low
// bound only between 1000 and 1999.
constexpr CounterJump LastStagePastHigh = {INT32_MIN, 999, 999};
constexpr CounterJump LastStagePastLow = {1000, 1999, 1999};

// Which word counts a swing: Timer (raised by the pool) or the body's own
// Link[SWING_COUNTER_1] or Link[SWING_COUNTER_2] (raised by StepSwingAxis
// at the end of its step).
enum SwingCounter { SWING_ON_TIMER, SWING_ON_LINK1, SWING_ON_LINK2 };
enum { SWING_COUNTER_1 = 1, SWING_COUNTER_2 = 2 };  // those Link words

// A drift back and forth on one axis between Low < High: the schedule
// starts the drift toward High, eases to a stop once the position is above
// High (PastHigh), turns back, eases again once it is below Low (PastLow)
// and sets the counter back to start the next swing.
struct SwingAxis {
  BossAxis Axis;  // BOSS_AXIS_X or BOSS_AXIS_Y
  SwingCounter Counter;
  int32_t Low, High;
  CounterJump PastHigh, PastLow;
  const VelocityKey* Keys;
  int32_t KeyCount;
};

int32_t& SwingCounterOf(EnemyRecord& e, SwingCounter counter);

// One update of a swing axis: the schedule, then the jump tests against the
// bounds, then (Link counters) the counter rises by one.
void StepSwingAxis(EnemyRecord& e, const SwingAxis& swing);

// The velocity on the axis = ApproachSpeed(position, target); true when that
// is 0, the moment the body has arrived.
bool ApproachAxis(EnemyRecord& e, BossAxis axis, int target);

// ---------------------------------------------------------------------------
// Attacks

// One shot of a repeated trigger: c = (c + 1) mod n; while c is not 0 the
// clock is set back to `again`, so the same trigger fires again
// (trigger - again) updates later. True when c came back to 0: the clock runs
// on to the next trigger, or the caller starts the next series or mode.
bool RepeatTrigger(int32_t& counter, int n, int32_t& clock, int again);

// The word of a form's attack mode, and of a part's mode as the form
// commands it (CommandBossParts).
enum { BOSS_MODE = 0 };  // Work

// A new attack mode: Work[BOSS_MODE] = mode, ShotTimer = start (0, or a
// negative value for a pause of that many updates).
void SetAttackMode(EnemyRecord& e, int mode, int start);

// The twin muzzles (X - dx, y) and (X + dx, y), the body as shooter: the
// volley v from the left one, then the same from the right one along
// angleRight, heard with rightSound. AIM aims from each muzzle.
void FireTwin(int body, int dx, int y, const Volley& v, int angleRight, int rightSound = SILENT);

// ---------------------------------------------------------------------------
// Pictures

// The animation of bodies and parts whose picture is a moving base cell plus
// a fixed offset (mirrored or damaged pictures): AnimTick += 1; at AnimDelay
// the base moves on (mod AnimCellCount) and AnimTick = 0; AnimCell = base +
// offset.
void StepBaseCellAnimation(EnemyRecord& e, int32_t& base, int offset);
