// The behaviour routines of the ordinary enemy kinds, one per kind. The
// bosses' routines live with their stages.
#pragma once

// The switch that picks a routine by kind is the game's kind dispatch
// (stages/kind_dispatch.h), which sees both these routines and the bosses'
// and is handed to UpdateEnemies by the play frame.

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

// Tanks and emplacements, family 5 (ground_vehicles.cpp).
void RunTank(int slot);                    // 5/0..5/4, 5/10, 5/11
void RunHatchEmplacement(int slot);        // 5/5
void RunTripleHatchEmplacement(int slot);  // 5/6
void RunTwinTurretEmplacement(int slot);   // 5/7
void RunBurstEmplacement(int slot);        // 5/8
void RunDropEmplacement(int slot);         // 5/9
void RunCreepingTank(int slot);            // 5/12

// Carriers and armoured vehicles (carriers_and_armour.cpp).
void RunGunCarrier(int slot);         // 1/0
void RunHatchCarrier(int slot);       // 1/1
void RunSpinner(int slot);            // 1/2
void RunTwinTurretVehicle(int slot);  // 3/0
void RunLauncherVehicle(int slot);    // 3/1
void RunTurretVehicle(int slot);      // 3/2, 3/3
void RunBunker(int slot);             // 3/4
void RunHatchVehicle(int slot);       // 3/5
void RunLongTurretVehicle(int slot);  // 3/6
void RunLauncherCar(int slot);        // 3/10
void RunHatchCar(int slot);           // 3/11

// Medium gunships, 9/0 .. 9/11 (medium_air.cpp).
void RunMediumAir(int slot, int variant);

// Gunships and heavy ground vehicles (gunships_and_heavy_ground.cpp).
void RunFourGunGunship(int slot);         // 7/0
void RunFourTurretGunship(int slot);      // 7/1
void RunSpiralGunship(int slot);          // 7/2
void RunFourBarrelEmplacement(int slot);  // 3/7
void RunAimingTank(int slot);             // 3/8
void RunBurstTank(int slot);              // 3/9
void RunHatchBattery(int slot);           // 3/12
