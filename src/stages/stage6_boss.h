// The last boss: four forms that replace one another (two fortress forms,
// then the pod carrier and its small core), with their turrets, glow, cannon
// and pods. One routine per kind.
#pragma once

void RunFortressFirstForm(int slot);   // 7/601
void RunFortressUpperTurret(int slot); // 10/601
void RunFortressLowerTurret(int slot); // 10/602
void RunFortressSecondForm(int slot);  // 7/602
void RunFortressGlow(int slot);        // 10/603
void RunPodCarrier(int slot);          // 9/701
void RunPodCarrierCannon(int slot);    // 10/701
void RunPodCarrierPod(int slot);       // 8/701
void RunBossCore(int slot);            // 9/702
