// The stage 4 bastion, a fortress: an entry image that rises and unfolds, a first form
// whose guns sit behind hatches, and a second form that throws off its
// parts when badly damaged. One behaviour routine per kind.
#pragma once

struct BossPart;

void RunBastionEntry(int slot);        // 7/401
void RunBastionFirstForm(int slot);    // 7/402
void RunBastionTurret(int slot);       // 8/401
void RunBastionGun(int slot);          // 8/402
void RunBastionHatch(int slot);        // 8/403
void RunBastionSecondForm(int slot);   // 9/401
void RunBastionWing(int slot);         // 8/404
void RunBastionCannon(int slot);       // 10/401
void RunBastionDropGun(int slot);      // 10/402
void RunBastionTopHatch(int slot);     // 10/403
void RunBastionCore(int slot);         // 10/404

// Both forms drive the vertical bob of their fight with this one schedule.
void StepBastionBob(int body);
// A hatch opens from its Timer 0 (its open word set) and closes from 9000
// (the word cleared); a part that is no longer held is left alone.
void SetBastionHatch(int body, const BossPart& hatch, bool open);
// The same for the second form's drop guns, on their ShotTimer and Work[BOSS_MODE].
void SetBastionDropGun(int body, const BossPart& gun, bool open);

enum {
  BASTION_CLOSING = 9000,  // clock value that starts a closing animation
};
