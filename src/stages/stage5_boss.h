// The stage 5 battleship: a first form that sweeps in from the upper left
// and cycles four attacks, each with its own way of moving, and a second
// form whose arms take off and fly on their own. One behaviour routine per
// kind.
#pragma once

void RunBattleshipFirstForm(int slot);   // 9/501
void RunBattleshipSecondForm(int slot);  // 9/502
void RunBattleshipArm(int slot);         // 11/501
void RunBattleshipChinGun(int slot);     // 8/501
void RunBattleshipGunDoor(int slot);     // 7/501
void RunBattleshipWingDoor(int slot);    // 7/502
void RunBattleshipSideGun(int slot);     // 10/501

enum {
  // Timer values the body writes into a door part to start one step.
  DOOR_OPEN = 5000,
  DOOR_CLOSE = 6000,
  DOOR_OPEN_WIDE = 8000,
  DOOR_CLOSE_WIDE = 9000,
};
