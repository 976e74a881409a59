// The stage 3 boss: a gunship that rises from the ground with arms, pods and
// gun ports, and its bare second form (stage3_boss.cpp).
#pragma once

void RunStageThreeEntry(int slot);       // 7/301
void RunStageThreeFirstForm(int slot);   // 7/302
void RunStageThreeArm(int slot);         // 8/301
void RunStageThreePod(int slot);         // 9/301
void RunStageThreeGunPort(int slot);     // 9/302
void RunStageThreeSecondForm(int slot);  // 7/303
