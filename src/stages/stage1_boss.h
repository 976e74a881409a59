// The stage-one boss and its set pieces: the ground installation, the ship
// passing overhead and the boss's two forms with their parts (stage1_boss.cpp).
#pragma once

void RunBossInstallation(int slot);  // 0/101
void RunBossFlyBy(int slot);         // 7/101
void RunBossFirstForm(int slot);     // 7/102
void RunBossHatchGun(int slot);      // 8/101
void RunBossSideGun(int slot);       // 8/102
void RunBossTurret(int slot);        // 9/101
void RunBossSecondForm(int slot);    // 7/103
void RunBossLauncher(int slot);      // 8/103
void RunBossPlate(int slot);         // 9/102
