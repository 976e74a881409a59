// The stage 2 boss: a flying fortress with three turrets, its second form
// and the wreck it leaves (stage2_boss.cpp).
#pragma once

void RunStageTwoFirstForm(int slot);    // 7/201
void RunStageTwoCentreTurret(int slot); // 8/201
void RunStageTwoWingTurret(int slot);   // 8/202
void RunStageTwoSecondForm(int slot);   // 7/202
void RunStageTwoWreck(int slot);        // 7/203
