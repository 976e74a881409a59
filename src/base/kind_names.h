// Every enemy kind by name. A kind is the pair (family, variant): the family
// is also the draw layer (0..6 on the ground, 7..11 in the air), the variant
// picks the kind within it. The timelines, the kinds table, the behaviour
// dispatch, the prefetch tables and the tests all say Kind::Lunger, never
// 11/13.
#pragma once

struct EnemyKind {
  int Family, Variant;
};

constexpr bool operator==(EnemyKind a, EnemyKind b) { return a.Family == b.Family && a.Variant == b.Variant; }

// Variants of 1000 and above of families 0 and 11 are the encoded spawner.
enum { EncodedSpawnerVariant = 1000, PartTakesParentAngle = 1000 };

// One number per kind below the encoded spawners, for switches: 7/102 is 7102.
constexpr int KindCode(int family, int variant) { return family * 1000 + variant; }
constexpr int KindCode(EnemyKind k) { return KindCode(k.Family, k.Variant); }

namespace Kind {

// Ground effects and spawners (family 0).
constexpr EnemyKind SmallWreck = {0, 0};        // burning wreck, loops
constexpr EnemyKind MediumWreck = {0, 1};
constexpr EnemyKind LargeWreck = {0, 2};
constexpr EnemyKind GroundBlast = {0, 3};       // plays once
constexpr EnemyKind LargeGroundBlast = {0, 4};
constexpr EnemyKind GroundTile = {0, 5};        // bursts when its owner says so
constexpr EnemyKind GroundVehicleSpawner = {0, 10};
constexpr EnemyKind BossInstallation = {0, 101};
// The encoded spawner of family-5 vehicles: the variant (1000 and above)
// carries the vehicle's variant. The table keeps one row for all of them.
constexpr EnemyKind EncodedGroundSpawner = {0, EncodedSpawnerVariant};

// Carriers (family 1) and their parts (family 2).
constexpr EnemyKind GunCarrier = {1, 0};
constexpr EnemyKind HatchCarrier = {1, 1};
constexpr EnemyKind Spinner = {1, 2};
constexpr EnemyKind NoseGun = {2, 3};
constexpr EnemyKind SideBurstGun = {2, 4};
constexpr EnemyKind CarrierHatchGun = {2, 6};
constexpr EnemyKind TimedWreck = {2, 10};

// Armoured vehicles and heavy ground vehicles (family 3).
constexpr EnemyKind TwinTurretVehicle = {3, 0};
constexpr EnemyKind LauncherVehicle = {3, 1};
constexpr EnemyKind TwinBarrelVehicle = {3, 2};
constexpr EnemyKind AimedBurstVehicle = {3, 3};
constexpr EnemyKind Bunker = {3, 4};
constexpr EnemyKind HatchVehicle = {3, 5};
constexpr EnemyKind LongTurretVehicle = {3, 6};
constexpr EnemyKind FourBarrelEmplacement = {3, 7};
constexpr EnemyKind AimingTank = {3, 8};
constexpr EnemyKind BurstTank = {3, 9};
constexpr EnemyKind LauncherCar = {3, 10};
constexpr EnemyKind HatchCar = {3, 11};
constexpr EnemyKind HatchBattery = {3, 12};

// Vehicle turrets (family 4).
constexpr EnemyKind BurstTurret = {4, 0};
constexpr EnemyKind TwinBarrelTurret = {4, 2};
constexpr EnemyKind AimedBurstTurret = {4, 3};
constexpr EnemyKind CrossLauncher = {4, 5};
constexpr EnemyKind VehicleHatchGun = {4, 6};

// Tanks and emplacements (family 5); each tank carries a TankTurret whose
// firing follows the tank's variant.
constexpr EnemyKind Tank = {5, 0};
constexpr EnemyKind ThreeBeatTank = {5, 1};
constexpr EnemyKind DoubleShotTank = {5, 2};
constexpr EnemyKind SlowShotTank = {5, 3};
constexpr EnemyKind QuickPairTank = {5, 4};
constexpr EnemyKind HatchEmplacement = {5, 5};
constexpr EnemyKind TripleHatchEmplacement = {5, 6};
constexpr EnemyKind TwinTurretEmplacement = {5, 7};
constexpr EnemyKind BurstEmplacement = {5, 8};
constexpr EnemyKind DropEmplacement = {5, 9};
constexpr EnemyKind HeavyTank = {5, 10};
constexpr EnemyKind HeavyTwinShotTank = {5, 11};
constexpr EnemyKind CreepingTank = {5, 12};
constexpr EnemyKind TankTurret = {6, 0};

// Gunships (family 7).
constexpr EnemyKind FourGunGunship = {7, 0};
constexpr EnemyKind FourTurretGunship = {7, 1};
constexpr EnemyKind SpiralGunship = {7, 2};

// Air parts (families 8 and 10).
constexpr EnemyKind TwinGun = {8, 2};
constexpr EnemyKind AirBurstGun = {8, 3};
constexpr EnemyKind WingGun = {8, 10};
constexpr EnemyKind PodGun = {10, 3};

// Medium air enemies (family 9).
constexpr EnemyKind HatchBomber = {9, 0};
constexpr EnemyKind BobbingGunship = {9, 1};
constexpr EnemyKind Sweeper = {9, 2};
constexpr EnemyKind Swooper = {9, 3};
constexpr EnemyKind TwinPodGunboat = {9, 4};
constexpr EnemyKind PodGunboat = {9, 5};
constexpr EnemyKind Spreader = {9, 6};
constexpr EnemyKind ColumnGunship = {9, 7};
constexpr EnemyKind TwinGunship = {9, 8};
constexpr EnemyKind DivingGunship = {9, 9};
constexpr EnemyKind SideEntrant = {9, 10};
constexpr EnemyKind FanGunship = {9, 11};

// Small fliers (family 11, variants 0..15).
constexpr EnemyKind Weaver = {11, 0};
constexpr EnemyKind StopAndGoGunner = {11, 1};
constexpr EnemyKind DiveAndRetreatGunner = {11, 2};
constexpr EnemyKind Snake = {11, 3};
constexpr EnemyKind Circler = {11, 4};
constexpr EnemyKind UTurner = {11, 5};
constexpr EnemyKind HomingDrone = {11, 6};
constexpr EnemyKind HomingGunner = {11, 7};
constexpr EnemyKind Plunger = {11, 8};
constexpr EnemyKind Pouncer = {11, 9};
constexpr EnemyKind Curler = {11, 10};
constexpr EnemyKind Swerver = {11, 11};
constexpr EnemyKind TwinGunFighter = {11, 12};
constexpr EnemyKind Lunger = {11, 13};
constexpr EnemyKind DiveBomber = {11, 14};
constexpr EnemyKind HomingMissile = {11, 15};

// Spawners and emitters in the air layer (family 11).
constexpr EnemyKind SquadronSpawner = {11, 101};
constexpr EnemyKind RowLayer = {11, 106};
constexpr EnemyKind ExplosionEmitter = {11, 111};
constexpr EnemyKind DelayedGroundEmitter = {11, 112};
constexpr EnemyKind EncodedAirSpawner = {11, EncodedSpawnerVariant};

// The stage-one boss.
constexpr EnemyKind BossFlyBy = {7, 101};
constexpr EnemyKind BossFirstForm = {7, 102};
constexpr EnemyKind BossSecondForm = {7, 103};
constexpr EnemyKind BossHatchGun = {8, 101};
constexpr EnemyKind BossSideGun = {8, 102};
constexpr EnemyKind BossLauncher = {8, 103};
constexpr EnemyKind BossTurret = {9, 101};
constexpr EnemyKind BossPlate = {9, 102};

// The stage 2 boss.
constexpr EnemyKind StageTwoFirstForm = {7, 201};
constexpr EnemyKind StageTwoSecondForm = {7, 202};
constexpr EnemyKind StageTwoWreck = {7, 203};
constexpr EnemyKind StageTwoCentreTurret = {8, 201};
constexpr EnemyKind StageTwoWingTurret = {8, 202};

// The stage 3 boss.
constexpr EnemyKind StageThreeEntry = {7, 301};
constexpr EnemyKind StageThreeFirstForm = {7, 302};
constexpr EnemyKind StageThreeSecondForm = {7, 303};
constexpr EnemyKind StageThreeArm = {8, 301};
constexpr EnemyKind StageThreePod = {9, 301};
constexpr EnemyKind StageThreeGunPort = {9, 302};

// The stage 4 bastion.
constexpr EnemyKind BastionEntry = {7, 401};
constexpr EnemyKind BastionFirstForm = {7, 402};
constexpr EnemyKind BastionTurret = {8, 401};
constexpr EnemyKind BastionGun = {8, 402};
constexpr EnemyKind BastionHatch = {8, 403};
constexpr EnemyKind BastionWing = {8, 404};
constexpr EnemyKind BastionSecondForm = {9, 401};
constexpr EnemyKind BastionCannon = {10, 401};
constexpr EnemyKind BastionDropGun = {10, 402};
constexpr EnemyKind BastionTopHatch = {10, 403};
constexpr EnemyKind BastionCore = {10, 404};

// The stage 5 battleship.
constexpr EnemyKind BattleshipGunDoor = {7, 501};
constexpr EnemyKind BattleshipWingDoor = {7, 502};
constexpr EnemyKind BattleshipChinGun = {8, 501};
constexpr EnemyKind BattleshipFirstForm = {9, 501};
constexpr EnemyKind BattleshipSecondForm = {9, 502};
constexpr EnemyKind BattleshipSideGun = {10, 501};
constexpr EnemyKind BattleshipArm = {11, 501};

// The last boss: the fortress, then the pod carrier and the core.
constexpr EnemyKind FortressFirstForm = {7, 601};
constexpr EnemyKind FortressSecondForm = {7, 602};
constexpr EnemyKind FortressUpperTurret = {10, 601};
constexpr EnemyKind FortressLowerTurret = {10, 602};
constexpr EnemyKind FortressGlow = {10, 603};
constexpr EnemyKind PodCarrier = {9, 701};
constexpr EnemyKind PodCarrierPod = {8, 701};
constexpr EnemyKind PodCarrierCannon = {10, 701};
constexpr EnemyKind BossCore = {9, 702};

// The ending's show.
constexpr EnemyKind EndingController = {11, 901};
constexpr EnemyKind EndingBackdrop = {11, 902};  // no behaviour: moves by its velocity only
constexpr EnemyKind EndingRollLine = {11, 903};

}  // namespace Kind

// The encoded spawners, on the ground and in the air layer, that release
// family-5 vehicles of `vehicle`'s variant.
constexpr EnemyKind GroundSpawnerOf(EnemyKind vehicle) {
  return {Kind::EncodedGroundSpawner.Family, (vehicle.Variant + 1) * EncodedSpawnerVariant};
}
constexpr EnemyKind AirSpawnerOf(EnemyKind vehicle) {
  return {Kind::EncodedAirSpawner.Family, (vehicle.Variant + 1) * EncodedSpawnerVariant};
}
