// The behaviour routines of the enemy kinds, one per kind, and the switch
// that picks one by (family, variant).
#pragma once

// Runs the behaviour of the enemy in `slot`; kinds without one do nothing.
void RunEnemyBehaviour(int slot);

// Spawners, emitters and ground effects (spawners_and_ground_effects.cpp).
void RunLoopingGroundAnimation(int slot);  // 0/0, 0/1, 0/2
void RunOneShotGroundAnimation(int slot);  // 0/3, 0/4
void RunGroundTile(int slot);              // 0/5
void RunGroundIntervalSpawner(int slot);   // 0/10
void RunEncodedIntervalSpawner(int slot);  // 0/1000+, 11/1000+
void RunSquadronSpawner(int slot);         // 11/101
void RunRowLayer(int slot);                // 11/106
void RunExplosionEmitter(int slot);        // 11/111
void RunDelayedGroundEmitter(int slot);    // 11/112
void RunTimedWreck(int slot);              // 2/10

// Small fliers, 11/0 .. 11/15 (small_fliers.cpp).
void RunSmallFlier(int slot, int variant);

// Parts and turrets of the ordinary enemies (parts_and_turrets.cpp).
void RunNoseGun(int slot);          // 2/3
void RunSideBurstGun(int slot);     // 2/4
void RunHatchGun(int slot);         // 2/6, 4/6
void RunBurstTurret(int slot);      // 4/0
void RunTwinBarrelTurret(int slot); // 4/2
void RunAimedBurstTurret(int slot); // 4/3
void RunCrossLauncher(int slot);    // 4/5
void RunTankTurret(int slot);       // 6/0
void RunTwinGun(int slot);          // 8/2
void RunAirBurstGun(int slot);      // 8/3
void RunWingGun(int slot);          // 8/10
void RunPodGun(int slot);           // 10/3

// Kinds whose behaviour is still to be written (awaiting_behaviours.cpp):
// they only die when shot down and otherwise drift with the ground.
void RunAwaitingBehaviour(int slot, int blastSize);
