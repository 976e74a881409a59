#include "enemies/enemy_kinds.h"

#include <iterator>

#include "enemies/enemy_pool.h"
#include "enemies/enemy_sprites.h"
#include "field/angles.h"

// The column is the score class; the row picks start, floor or decay. Class 5 starts at 10000 and
// loses 30 a frame, so it reaches its floor of 1000 after 300 frames; class 0 goes from 300 to 50
// in 125.
const int32_t ScoreClassTable[3][ScoreClassCount] = {
    {300, 600, 800, 1000, 5000, 10000, 30000},  // start
    {50, 100, 150, 200, 500, 1000, 3000},       // floor
    {2, 3, 5, 8, 20, 30, 40},                   // decay per frame
};

namespace {

// Bounds that end up in the record's KeepMin and KeepMax fields. The positional initialisers below
// depend on the order top, bottom, left, right.
struct KeepRect {
  int Top, Bottom, Left, Right;
};
// Indexed directly by a row's Keep value, so the order must match the KEEP_ constants. The first
// four rows widen one area, 0 to 480 down and 112 to 528 across, by the same margin on each side:
// 16, 26, 46 and 66. The last two reach 50 above the top but only 46 or 26 on the other three
// sides.
const KeepRect kKeepRects[] = {
    {-16, 496, 96, 544},  // M32
    {-26, 506, 86, 554},  // M42
    {-46, 526, 66, 574},  // M62
    {-66, 546, 46, 594},  // M82
    {-50, 526, 66, 574},  // M50a
    {-50, 506, 86, 554},  // M50b
};

// Marker for the angle column of the lists below; RunEnemySetup swaps it for the parent's own
// angle. The order of a list matters, because entry k becomes the part that the behaviours address
// as k. RunGunCarrier, for one, carries part 0 at (0, -24) and part 1 at (-26, 18), the same
// offsets as in kPartsOf1_0, so an entry that is moved or reordered has to change in both places
// or the part jumps on an update.
constexpr int PA = PartTakesParentAngle;

// Each kind's parts, in spawn order.
constexpr KindPart kGunCarrierParts[] = {
    {0, -24, 90, Kind::NoseGun, 0, 0, 0},
    {-26, 18, 90, Kind::SideBurstGun, 0, 0, 0},
    {26, 18, 90, Kind::SideBurstGun, 0, -80, 0},
    {-8, 18, 90, Kind::CarrierHatchGun, 0, -75, 0},
    {8, 18, 90, Kind::CarrierHatchGun, 0, -75, 0},
    {-8, 34, 90, Kind::CarrierHatchGun, 0, -60, 0},
    {8, 34, 90, Kind::CarrierHatchGun, 0, -60, 0},
};
constexpr KindPart kHatchCarrierParts[] = {
    {-24, 24, 90, Kind::CarrierHatchGun, 1, -60, 0},
    {24, 24, 90, Kind::CarrierHatchGun, 1, -60, 0},
    {-24, 0, 90, Kind::CarrierHatchGun, 1, -70, 0},
    {24, 0, 90, Kind::CarrierHatchGun, 1, -70, 0},
    {-24, -24, 90, Kind::CarrierHatchGun, 1, -80, 0},
    {24, -24, 90, Kind::CarrierHatchGun, 1, -80, 0},
};
constexpr KindPart kTwinTurretVehicleParts[] = {
    {-28, 0, 90, Kind::BurstTurret, 0, 0, 0},
    {28, 0, 90, Kind::BurstTurret, 0, 0, 0},
};
constexpr KindPart kLauncherVehicleParts[] = {
    {0, 0, PA, Kind::CrossLauncher, 0, 0, 0},
};
constexpr KindPart kTwinBarrelVehicleParts[] = {
    {0, 0, 90, Kind::TwinBarrelTurret, 0, 0, 0},
};
constexpr KindPart kAimedBurstVehicleParts[] = {
    {0, 0, 90, Kind::AimedBurstTurret, 0, 0, 0},
};
constexpr KindPart kBunkerParts[] = {
    {0, 0, 90, Kind::GroundTile, 0, 0, 0},
};
constexpr KindPart kLauncherCarParts[] = {
    {0, 0, PA, Kind::CrossLauncher, 1, 0, 0},
};
constexpr KindPart kHatchCarParts[] = {
    {0, 0, PA, Kind::VehicleHatchGun, 1, -10, 0},
    {0, 0, PA, Kind::VehicleHatchGun, 1, -60, 0},
};
// 5/0 tank: its turret
constexpr KindPart kTankParts[] = {
    {0, 0, PA, Kind::TankTurret, 0, 0, 0},
};
// 5/1 tank: its turret
constexpr KindPart kThreeBeatTankParts[] = {
    {0, 0, PA, Kind::TankTurret, 1, 0, 0},
};
// 5/2 tank: its turret
constexpr KindPart kDoubleShotTankParts[] = {
    {0, 0, PA, Kind::TankTurret, 2, 0, 0},
};
// 5/3 tank: its turret
constexpr KindPart kSlowShotTankParts[] = {
    {0, 0, PA, Kind::TankTurret, 3, 0, 0},
};
// 5/4 tank: its turret
constexpr KindPart kQuickPairTankParts[] = {
    {0, 0, PA, Kind::TankTurret, 4, 0, 0},
};
// 5/10 tank: its turret
constexpr KindPart kHeavyTankParts[] = {
    {0, 0, PA, Kind::TankTurret, 5, 0, 0},
};
// 5/11 tank: its turret
constexpr KindPart kHeavyTwinShotTankParts[] = {
    {0, 0, PA, Kind::TankTurret, 6, 0, 0},
};
// 5/12 tank: its turret
constexpr KindPart kCreepingTankParts[] = {
    {0, 0, PA, Kind::TankTurret, 7, 0, 0},
};
constexpr KindPart kFourGunGunshipParts[] = {
    {0, 0, 90, Kind::AirBurstGun, 0, 0, 0},
    {0, 0, 90, Kind::AirBurstGun, 0, 0, 0},
    {0, 0, 0, Kind::WingGun, 0, 0, 0},
    {0, 0, 0, Kind::WingGun, 1, 0, 0},
};
constexpr KindPart kFourTurretGunshipParts[] = {
    {0, 0, 90, Kind::TwinGun, 0, 0, 0},
    {0, 0, 90, Kind::TwinGun, 0, 0, 0},
    {0, 0, 90, Kind::TwinGun, 1, 0, 0},
    {0, 0, 90, Kind::TwinGun, 1, 0, 0},
};
constexpr KindPart kBossFirstFormParts[] = {
    {-20, 26, 270, Kind::BossHatchGun, -60, 0, 0},  // the front pair opens first
    {20, 26, 270, Kind::BossHatchGun, -60, 0, 0},
    {-20, -26, 270, Kind::BossHatchGun, -80, 0, 0},  // the rear pair 20 updates later
    {20, -26, 270, Kind::BossHatchGun, -80, 0, 0},
    {-60, 0, 270, Kind::BossSideGun, 0, 0, 0},
    {60, 0, 270, Kind::BossSideGun, 0, 0, 0},
    {0, 0, 270, Kind::BossTurret, -150, 0, 0},
};
constexpr KindPart kBossSecondFormParts[] = {
    {0, 0, 45, Kind::BossLauncher, 0, 0, 0},
    {0, 0, 0, Kind::BossPlate, 0, 0, 0},
};
constexpr KindPart kStageTwoFirstFormParts[] = {
    {0, 0, 90, Kind::StageTwoCentreTurret, 0, 0, 0},
    {0, 0, 0, Kind::StageTwoWingTurret, 0, 0, 0},
    {0, 0, 0, Kind::StageTwoWingTurret, 0, 0, 0},
};
constexpr KindPart kStageThreeFirstFormParts[] = {
    {-84, -8, 0, Kind::StageThreeArm, 0, 0, 0},
    {84, -8, 0, Kind::StageThreeArm, 1, 0, 0},
    {-100, 24, 0, Kind::StageThreePod, 0, 0, 0},
    {-100, 24, 0, Kind::StageThreePod, 0, 0, 0},
    {-56, 16, 90, Kind::StageThreeGunPort, 0, 0, 0},
    {-56, 0, 90, Kind::StageThreeGunPort, 0, 0, 0},
    {-56, -16, 90, Kind::StageThreeGunPort, 0, 0, 0},
    {56, 16, 90, Kind::StageThreeGunPort, 0, 0, 0},
    {56, 0, 90, Kind::StageThreeGunPort, 0, 0, 0},
    {56, -16, 90, Kind::StageThreeGunPort, 0, 0, 0},
};
constexpr KindPart kBastionFirstFormParts[] = {
    {0, 0, 90, Kind::BastionTurret, 0, 0, 0},
    {44, -44, 270, Kind::BastionGun, 0, 1, 0},
    {-44, -44, 270, Kind::BastionGun, 0, -1, 0},
    {44, 44, 90, Kind::BastionGun, 1, 0, 0},
    {-44, 44, 90, Kind::BastionGun, 1, 0, 0},
    {-28, 12, 0, Kind::BastionHatch, 0, 0, 0},
    {28, 12, 0, Kind::BastionHatch, 0, 0, 0},
    {-72, -24, 0, Kind::BastionHatch, 1, 0, 0},
    {72, -24, 0, Kind::BastionHatch, 1, 0, 0},
};
constexpr KindPart kFortressFirstFormParts[] = {
    {-88, -80, 90, Kind::FortressUpperTurret, 0, 0, 0},
    {88, -80, 90, Kind::FortressUpperTurret, 0, 0, 0},
    {-88, 32, 90, Kind::FortressLowerTurret, 0, 0, 0},
    {88, 32, 90, Kind::FortressLowerTurret, 0, 0, 0},
};
constexpr KindPart kFortressSecondFormParts[] = {
    {0, 0, 0, Kind::FortressGlow, 0, 0, 0},
};
constexpr KindPart kTwinPodGunboatParts[] = {
    {0, 0, 90, Kind::PodGun, 0, 0, 0},
    {0, 0, 90, Kind::PodGun, 0, 1, 0},
};
constexpr KindPart kPodGunboatParts[] = {
    {0, 0, 90, Kind::PodGun, 1, 0, 0},
};
constexpr KindPart kBastionSecondFormParts[] = {
    {-48, -16, 90, Kind::BastionWing, 0, 0, 0},
    {48, -16, 90, Kind::BastionWing, 1, 0, 0},
    {0, -48, 0, Kind::BastionCannon, 0, 0, 0},
    {-40, 24, 0, Kind::BastionDropGun, 0, 0, 0},
    {40, 24, 0, Kind::BastionDropGun, 1, 0, 0},
    {0, -88, 0, Kind::BastionTopHatch, 0, 0, 0},
    {0, 0, 0, Kind::BastionCore, 0, 0, 0},
};
constexpr KindPart kBattleshipFirstFormParts[] = {
    {-120, -68, 0, Kind::BattleshipArm, 0, 0, 0},
    {120, -68, 0, Kind::BattleshipArm, 0, 0, 0},
    {0, 24, 0, Kind::BattleshipChinGun, 0, 0, 0},
    {-38, 0, 0, Kind::BattleshipSideGun, 0, 0, 0},
    {38, 0, 0, Kind::BattleshipSideGun, 0, 0, 0},
    {-60, -4, 0, Kind::BattleshipGunDoor, 0, 0, 0},
    {60, -4, 0, Kind::BattleshipGunDoor, 1, 0, 0},
    {-116, -14, 0, Kind::BattleshipWingDoor, 0, 0, 0},
    {116, -14, 0, Kind::BattleshipWingDoor, 1, 0, 0},
};
constexpr KindPart kBattleshipSecondFormParts[] = {
    {-120, -68, 0, Kind::BattleshipArm, 0, 0, 0},
    {120, -68, 0, Kind::BattleshipArm, 1, 0, 0},
    {0, 24, 0, Kind::BattleshipChinGun, 0, 0, 0},
    {-38, 0, 0, Kind::BattleshipSideGun, 0, 0, 0},
    {38, 0, 0, Kind::BattleshipSideGun, 0, 0, 0},
};
constexpr KindPart kPodCarrierParts[] = {
    {0, 32, 90, Kind::PodCarrierCannon, 0, 0, 0},
    {0, 0, 345, Kind::PodCarrierPod, 0, 0, 0},
    {0, 0, 355, Kind::PodCarrierPod, 0, 0, 0},
    {0, 0, 5, Kind::PodCarrierPod, 0, 0, 0},
    {0, 0, 15, Kind::PodCarrierPod, 0, 0, 0},
    {0, 0, 195, Kind::PodCarrierPod, 1, 0, 0},
    {0, 0, 185, Kind::PodCarrierPod, 1, 0, 0},
    {0, 0, 175, Kind::PodCarrierPod, 1, 0, 0},
    {0, 0, 165, Kind::PodCarrierPod, 1, 0, 0},
};
constexpr KindPart kEndingControllerParts[] = {
    {320, 0, PA, Kind::EndingBackdrop, 0, 0, 0},
    {320, 480, PA, Kind::EndingBackdrop, 0, 0, 0},
};

constexpr int T = KIND_TOUCHES, S = KIND_SHOOTABLE, P = KIND_PROTECTED, K = KIND_KEEP_OFFSCREEN;

// Score column forms: a class, a class without decay, explicit values, none.
#define CLS(c) c, 0, 0, 0, 0
// Used by 3/4 alone, which starts with the 5000 of class 4 and a decay of 0. RunBunker sets the
// decay to 20 at Timer 155, repeating the class 4 figure of ScoreClassTable, so the two have to
// change together.
#define CLS_NO_DECAY(c) c, 0, 0, 0, 1
// The class of -1 makes RunEnemySetup take the three numbers as they stand. PTS(150000, 15000, 75)
// needs 1800 frames to reach its floor, while equal start and floor, as in PTS(200, 200, 1), leave
// the score no room to fall.
#define PTS(start, floor, decay) -1, start, floor, decay, 0
// Class -1 again, so start, floor and decay are all written as 0.
#define NONE -1, 0, 0, 0, 0
// Anim column: cells/delay, and cells/delay/hit offset.
#define AN(cells, delay) cells, delay, -1
// Gives the hit offset outright, for sets where it may differ from the cell count. AN3(2, 3, 8)
// has cells 0 and 1 with their hit pictures at 8 and 9, where AN(2, 3) would look for them at 2
// and 3.
#define AN3(cells, delay, hit) cells, delay, hit
// The null list and the zero count belong together; EachKindOwnsItsParts rejects a row that has
// only one of them.
#define NOPARTS nullptr, 0
// The count comes from the array itself, so a part added to a list needs no second edit in the
// row.
#define PARTS(list) list, static_cast<int>(std::size(list))
// Muzzle column.
#define MZ_NONE 0, 0, 0
// Distance alone, with both offsets 0. The 80 in the row of 1/2 is also written as a literal in
// RunSpinner, so changing the row by itself does not move that kind's shots.
#define MZ_D(d) d, 0, 0
// The offsets are only starting values, since some code reuses the fields: SetUpFacing35 and
// RunHatchCar keep the places of their guns in them.
#define MZ_XY(x, y) 0, x, y
#define MZ_DXY(d, x, y) d, x, y

constexpr KindRow kKinds[] = {
    // kind       HP    score           box       set  anim            flags     muzzle          keep       rot parts
    {Kind::SmallWreck, 9999, NONE, 0, 0, 0, AN(4, 6), 0, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::MediumWreck, 9999, NONE, 0, 0, 1, AN(4, 6), 0, MZ_NONE, KEEP_M42, 0, NOPARTS},
    {Kind::LargeWreck, 9999, NONE, 0, 0, 2, AN3(4, 6, 1), 0, MZ_NONE, KEEP_M82, 0, NOPARTS},
    {Kind::GroundBlast, 9999, NONE, 0, 0, 3, AN(11, 6), 0, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::LargeGroundBlast, 9999, NONE, 0, 0, 4, AN(11, 6), 0, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::GroundTile, 9999, NONE, 0, 0, 5, AN3(1, 0, 1), 0, MZ_NONE, KEEP_M42, 0, NOPARTS},
    {Kind::GroundVehicleSpawner, 9999, NONE, 0, 0, 0, AN3(1, 0, 1), 0, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::BossInstallation, 9999, NONE, 0, 0, 90, AN3(1, 0, 1), P | K, MZ_NONE, KEEP_M82, 0, NOPARTS},
    {Kind::EncodedGroundSpawner, 9999, NONE, 0, 0, 0, AN3(1, 0, 1), 0, MZ_NONE, KEEP_M32, 0, NOPARTS},

    {Kind::GunCarrier, 1000, CLS(6), 32, 32, 10, AN(3, 8), S, MZ_NONE, KEEP_M82, 1, PARTS(kGunCarrierParts)},
    {Kind::HatchCarrier, 650, CLS(6), 32, 32, 11, AN(4, 8), 0, MZ_NONE, KEEP_M82, 1, PARTS(kHatchCarrierParts)},
    {Kind::Spinner, 620, CLS(6), 30, 30, 12, AN3(1, 0, 1), S, MZ_D(80), KEEP_M82, 1, NOPARTS},

    {Kind::NoseGun, 9999, NONE, 0, 0, 139, AN3(1, 0, 1), K, MZ_D(12), KEEP_M32, 1, NOPARTS},
    {Kind::SideBurstGun, 9999, NONE, 0, 0, 140, AN3(1, 0, 1), K, MZ_D(8), KEEP_M32, 0, NOPARTS},
    {Kind::CarrierHatchGun, 9999, NONE, 0, 0, 142, AN3(1, 0, 5), K, MZ_NONE, KEEP_M32, 1, NOPARTS},
    {Kind::TimedWreck, 9999, NONE, 0, 0, 6, AN3(1, 0, 1), 0, MZ_NONE, KEEP_M82, 0, NOPARTS},

    {Kind::TwinTurretVehicle, 250, CLS(5), 28, 24, 20, AN(4, 8), S, MZ_NONE, KEEP_M42, 1, PARTS(kTwinTurretVehicleParts)},
    {Kind::LauncherVehicle, 250, CLS(5), 28, 28, 21, AN(3, 8), S, MZ_NONE, KEEP_M42, 1, PARTS(kLauncherVehicleParts)},
    {Kind::TwinBarrelVehicle, 150, CLS(4), 20, 20, 22, AN(4, 8), S, MZ_NONE, KEEP_M42, 1, PARTS(kTwinBarrelVehicleParts)},
    {Kind::AimedBurstVehicle, 250, CLS(5), 36, 16, 23, AN(3, 8), S, MZ_NONE, KEEP_M62, 1, PARTS(kAimedBurstVehicleParts)},
    {Kind::Bunker, 150, CLS_NO_DECAY(4), 24, 24, 24, AN(4, 0), 0, MZ_NONE, KEEP_M42, 1, PARTS(kBunkerParts)},
    {Kind::HatchVehicle, 250, CLS(5), 0, 0, 25, AN(4, 8), S, MZ_NONE, KEEP_M42, 1, NOPARTS},  // by facing
    {Kind::LongTurretVehicle, 250, CLS(5), 0, 0, 26, AN(2, 6), S, MZ_NONE, KEEP_M62, 1, NOPARTS},  // by facing
    {Kind::FourBarrelEmplacement, 250, CLS(5), 20, 40, 27, AN(2, 6), S, MZ_XY(22, 22), KEEP_M50A, 0, NOPARTS},
    {Kind::AimingTank, 250, CLS(5), 14, 28, 28, AN(4, 8), S, MZ_XY(22, 0), KEEP_M50A, 0, NOPARTS},
    {Kind::BurstTank, 150, CLS(4), 20, 20, 29, AN(3, 6), S, MZ_XY(0, 36), KEEP_M42, 0, NOPARTS},
    {Kind::LauncherCar, 150, CLS(4), 20, 20, 30, AN(4, 8), S, MZ_NONE, KEEP_M42, 1, PARTS(kLauncherCarParts)},
    {Kind::HatchCar, 150, CLS(4), 0, 0, 31, AN(4, 8), S, MZ_NONE, KEEP_M62, 1, PARTS(kHatchCarParts)},  // by facing
    {Kind::HatchBattery, 150, CLS(4), 24, 24, 32, AN(4, 0), S, MZ_NONE, KEEP_M62, 0, NOPARTS},

    {Kind::BurstTurret, 9999, NONE, 70, 70, 136, AN3(1, 0, 1), K, MZ_D(28), KEEP_M32, 1, NOPARTS},
    {Kind::TwinBarrelTurret, 9999, NONE, 70, 70, 138, AN3(1, 0, 1), K, MZ_D(28), KEEP_M32, 1, NOPARTS},
    {Kind::AimedBurstTurret, 9999, NONE, 70, 70, 139, AN3(1, 0, 1), K, MZ_D(12), KEEP_M32, 1, NOPARTS},
    {Kind::CrossLauncher, 9999, NONE, 0, 0, 141, AN3(4, 2, 7), K, MZ_NONE, KEEP_M32, 1, NOPARTS},
    {Kind::VehicleHatchGun, 9999, NONE, 0, 0, 142, AN3(1, 0, 5), K, MZ_NONE, KEEP_M32, 1, NOPARTS},

    {Kind::Tank, 25, CLS(1), 16, 16, 35, AN(3, 8), S, MZ_NONE, KEEP_M32, 1, PARTS(kTankParts)},
    {Kind::ThreeBeatTank, 25, CLS(1), 16, 16, 36, AN(3, 8), S, MZ_NONE, KEEP_M32, 1, PARTS(kThreeBeatTankParts)},
    {Kind::DoubleShotTank, 25, CLS(1), 16, 16, 37, AN(3, 8), S, MZ_NONE, KEEP_M32, 1, PARTS(kDoubleShotTankParts)},
    {Kind::SlowShotTank, 25, CLS(1), 16, 16, 38, AN(4, 8), S, MZ_NONE, KEEP_M32, 1, PARTS(kSlowShotTankParts)},
    {Kind::QuickPairTank, 25, CLS(1), 16, 16, 39, AN(4, 8), S, MZ_NONE, KEEP_M32, 1, PARTS(kQuickPairTankParts)},
    {Kind::HatchEmplacement, 50, CLS(2), 20, 16, 40, AN(4, 0), S, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::TripleHatchEmplacement, 50, CLS(2), 20, 16, 41, AN(4, 0), S, MZ_XY(10, 0), KEEP_M32, 0, NOPARTS},
    {Kind::TwinTurretEmplacement, 50, CLS(2), 12, 12, 42, AN3(1, 0, 1), S, MZ_D(24), KEEP_M32, 1, NOPARTS},
    {Kind::BurstEmplacement, 50, CLS(2), 12, 12, 43, AN3(1, 0, 1), S, MZ_D(32), KEEP_M32, 1, NOPARTS},
    {Kind::DropEmplacement, 50, CLS(3), 18, 14, 44, AN(3, 2), S, MZ_D(34), KEEP_M32, 0, NOPARTS},
    {Kind::HeavyTank, 50, CLS(3), 18, 18, 45, AN(2, 6), S, MZ_NONE, KEEP_M32, 1, PARTS(kHeavyTankParts)},
    {Kind::HeavyTwinShotTank, 50, CLS(3), 18, 18, 46, AN(2, 6), S, MZ_NONE, KEEP_M32, 1, PARTS(kHeavyTwinShotTankParts)},
    {Kind::CreepingTank, 25, CLS(2), 12, 12, 47, AN(4, 3), S, MZ_NONE, KEEP_M32, 0, PARTS(kCreepingTankParts)},

    {Kind::TankTurret, 9999, NONE, 70, 70, 136, AN3(1, 0, 1), K, MZ_D(28), KEEP_M32, 1, NOPARTS},

    {Kind::FourGunGunship, 700, CLS(6), 20, 20, 50, AN(2, 3), T | S, MZ_DXY(40, 64, 0), KEEP_M82, 0, PARTS(kFourGunGunshipParts)},
    {Kind::FourTurretGunship, 780, CLS(6), 20, 20, 51, AN(2, 3), T | S, MZ_NONE, KEEP_M82, 0, PARTS(kFourTurretGunshipParts)},
    {Kind::SpiralGunship, 370, CLS(6), 26, 14, 52, AN(2, 3), T | S, MZ_XY(12, 8), KEEP_M82, 0, NOPARTS},
    {Kind::BossFlyBy, 9999, NONE, 0, 0, 91, AN(2, 3), P | K, MZ_NONE, KEEP_M82, 0, NOPARTS},
    {Kind::BossFirstForm, 2500, NONE, 22, 22, 92, AN3(2, 3, 4), T | S | P | K, MZ_NONE, KEEP_M82, 1, PARTS(kBossFirstFormParts)},
    {Kind::BossSecondForm, 2500, NONE, 22, 22, 93, AN(2, 3), T | S | P | K, MZ_XY(42, 46), KEEP_M82, 0, PARTS(kBossSecondFormParts)},
    {Kind::StageTwoFirstForm, 3500, NONE, 36, 32, 96, AN(4, 3), P | K, MZ_D(44), KEEP_M82, 1, PARTS(kStageTwoFirstFormParts)},
    {Kind::StageTwoSecondForm, 2500, PTS(150000, 15000, 75), 30, 30, 97, AN(4, 3), S | P | K, MZ_D(44), KEEP_M82, 1, NOPARTS},
    {Kind::StageTwoWreck, 9999, NONE, 0, 0, 100, AN3(1, 0, 1), P | K, MZ_NONE, KEEP_M82, 0, NOPARTS},
    {Kind::StageThreeEntry, 9999, NONE, 0, 0, 101, AN(2, 1), P | K, MZ_NONE, KEEP_M82, 0, NOPARTS},
    {Kind::StageThreeFirstForm, 3500, PTS(150000, 15000, 80), 26, 24, 102, AN3(1, 0, 1), S | P | K, MZ_XY(52, 42), KEEP_M82, 0, PARTS(kStageThreeFirstFormParts)},
    {Kind::StageThreeSecondForm, 3000, PTS(150000, 15000, 80), 24, 24, 103, AN(2, 3), T | S | P | K, MZ_DXY(32, 44, 36), KEEP_M82, 0, NOPARTS},
    // 7/401 writes no animation of its own: it is never animated (cells 1, delay 0)
    {Kind::BastionEntry, 9999, NONE, 0, 0, 106, AN(1, 0), P | K, MZ_NONE, KEEP_M82, 0, NOPARTS},
    {Kind::BastionFirstForm, 4700, PTS(200000, 20000, 80), 32, 32, 107, AN(8, 3), S | P | K, MZ_NONE, KEEP_M82, 0, PARTS(kBastionFirstFormParts)},
    {Kind::BattleshipGunDoor, 9999, NONE, 0, 0, 121, AN3(7, 0, 14), K, MZ_NONE, KEEP_M82, 1, NOPARTS},
    {Kind::BattleshipWingDoor, 9999, NONE, 0, 0, 122, AN(8, 0), K, MZ_NONE, KEEP_M82, 1, NOPARTS},
    {Kind::FortressFirstForm, 7800, PTS(480000, 30000, 0), 40, 42, 123, AN(4, 0), P | K, MZ_NONE, KEEP_M82, 0, PARTS(kFortressFirstFormParts)},
    {Kind::FortressSecondForm, 8500, PTS(530000, 40000, 170), 40, 42, 124, AN(4, 0), T | S | P | K, MZ_NONE, KEEP_M82, 0, PARTS(kFortressSecondFormParts)},

    {Kind::TwinGun, 150, PTS(200, 200, 1), 10, 10, 138, AN3(1, 0, 1), S | K, MZ_D(28), KEEP_M32, 1, NOPARTS},
    {Kind::AirBurstGun, 150, PTS(200, 200, 1), 10, 10, 139, AN3(1, 0, 1), S | K, MZ_D(12), KEEP_M32, 1, NOPARTS},
    {Kind::WingGun, 250, PTS(300, 300, 1), 24, 12, 146, AN(2, 0), S | K, MZ_DXY(9, 15, 0), KEEP_M42, 0, NOPARTS},
    {Kind::BossHatchGun, 9999, NONE, 0, 0, 142, AN3(1, 0, 5), K, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::BossSideGun, 500, PTS(1000, 1000, 1), 10, 10, 139, AN3(1, 0, 1), S | K, MZ_D(12), KEEP_M32, 1, NOPARTS},
    {Kind::BossLauncher, 9999, PTS(100000, 10000, 70), 0, 0, 94, AN3(1, 0, 4), K, MZ_D(32), KEEP_M32, 1, NOPARTS},
    {Kind::StageTwoCentreTurret, 9999, PTS(150000, 15000, 75), 0, 0, 98, AN3(1, 0, 1), K, MZ_D(24), KEEP_M32, 1, NOPARTS},
    {Kind::StageTwoWingTurret, 700, PTS(1000, 1000, 1), 12, 40, 99, AN3(1, 0, 1), K, MZ_D(60), KEEP_M42, 1, NOPARTS},
    {Kind::StageThreeArm, 9999, NONE, 0, 0, 104, AN3(2, 3, 4), P | K, MZ_NONE, KEEP_M82, 0, NOPARTS},
    {Kind::BastionTurret, 9999, NONE, 0, 0, 109, AN(4, 0), K, MZ_D(16), KEEP_M32, 1, NOPARTS},
    {Kind::BastionGun, 200, PTS(1000, 1000, 1), 10, 10, 110, AN(4, 0), K, MZ_D(16), KEEP_M32, 1, NOPARTS},
    {Kind::BastionHatch, 9999, NONE, 0, 0, 111, AN(4, 0), K, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::BastionWing, 9999, NONE, 0, 0, 112, AN3(2, 6, 4), K, MZ_NONE, KEEP_M32, 1, NOPARTS},
    {Kind::BattleshipChinGun, 9999, NONE, 0, 0, 119, AN(8, 0), K, MZ_XY(0, 32), KEEP_M82, 1, NOPARTS},
    {Kind::PodCarrierPod, 9999, NONE, 0, 0, 133, AN(8, 0), K, MZ_NONE, KEEP_M32, 1, NOPARTS},

    {Kind::HatchBomber, 250, CLS(5), 28, 18, 60, AN3(2, 3, 8), T | S, MZ_NONE, KEEP_M42, 0, NOPARTS},
    {Kind::BobbingGunship, 250, CLS(5), 20, 20, 61, AN(2, 3), T | S, MZ_XY(48, 36), KEEP_M42, 0, NOPARTS},
    {Kind::Sweeper, 250, CLS(5), 28, 18, 62, AN3(2, 3, 10), T | S, MZ_D(36), KEEP_M42, 0, NOPARTS},
    {Kind::Swooper, 150, CLS(4), 18, 18, 63, AN3(1, 0, 1), T | S, MZ_D(28), KEEP_M42, 0, NOPARTS},
    {Kind::TwinPodGunboat, 250, CLS(5), 22, 20, 64, AN(2, 3), T | S, MZ_NONE, KEEP_M42, 0, PARTS(kTwinPodGunboatParts)},
    {Kind::PodGunboat, 250, CLS(5), 20, 20, 65, AN(2, 3), T | S, MZ_D(30), KEEP_M42, 0, PARTS(kPodGunboatParts)},
    {Kind::Spreader, 250, CLS(5), 20, 20, 66, AN3(1, 0, 1), T | S, MZ_NONE, KEEP_M50B, 1, NOPARTS},
    {Kind::ColumnGunship, 150, CLS(4), 32, 10, 67, AN(4, 0), T | S, MZ_XY(40, 24), KEEP_M62, 0, NOPARTS},
    {Kind::TwinGunship, 250, CLS(5), 26, 20, 68, AN(2, 3), T | S, MZ_XY(18, 26), KEEP_M42, 0, NOPARTS},
    {Kind::DivingGunship, 150, CLS(4), 22, 16, 69, AN3(1, 0, 1), T | S, MZ_DXY(24, 0, 8), KEEP_M42, 0, NOPARTS},
    {Kind::SideEntrant, 250, CLS(5), 28, 20, 70, AN(2, 3), T | S, MZ_XY(36, 32), KEEP_M62, 0, NOPARTS},
    {Kind::FanGunship, 250, CLS(5), 28, 20, 71, AN3(2, 3, 8), T | S, MZ_XY(32, 44), KEEP_M62, 0, NOPARTS},
    {Kind::BossTurret, 9999, PTS(100000, 10000, 70), 0, 0, 137, AN3(1, 0, 1), K, MZ_D(28), KEEP_M32, 1, NOPARTS},
    {Kind::BossPlate, 9999, NONE, 0, 0, 95, AN3(1, 0, 1), K, MZ_NONE, KEEP_M32, 1, NOPARTS},
    {Kind::StageThreePod, 1000, PTS(1500, 1500, 1), 18, 18, 105, AN(5, 0), S | K, MZ_XY(6, 26), KEEP_M42, 1, NOPARTS},
    {Kind::StageThreeGunPort, 9999, NONE, 0, 0, 142, AN3(1, 0, 5), K, MZ_NONE, KEEP_M32, 1, NOPARTS},
    {Kind::BastionSecondForm, 4000, PTS(200000, 20000, 80), 32, 32, 108, AN3(2, 6, 4), S | P | K, MZ_NONE, KEEP_M42, 0, PARTS(kBastionSecondFormParts)},
    {Kind::BattleshipFirstForm, 6000, PTS(300000, 30000, 0), 44, 26, 117, AN(6, 0), P | K, MZ_DXY(16, 38, 40), KEEP_M42, 0, PARTS(kBattleshipFirstFormParts)},
    {Kind::BattleshipSecondForm, 4000, PTS(400000, 40000, 170), 40, 26, 117, AN(6, 0), T | S | P | K, MZ_DXY(16, 38, 40), KEEP_M42, 0, PARTS(kBattleshipSecondFormParts)},
    {Kind::PodCarrier, 7800, PTS(350000, 30000, 0), 36, 22, 130, AN(4, 0), P | K, MZ_XY(48, 68), KEEP_M82, 0, PARTS(kPodCarrierParts)},
    {Kind::BossCore, 7000, PTS(1000000, 100000, 150), 26, 18, 131, AN(8, 0), S | P | K, MZ_DXY(4, 28, 32), KEEP_M82, 0, NOPARTS},

    {Kind::PodGun, 9999, NONE, 0, 0, 139, AN3(1, 0, 1), K, MZ_D(12), KEEP_M32, 1, NOPARTS},
    {Kind::BastionCannon, 9999, NONE, 0, 0, 113, AN3(4, 2, 7), K, MZ_NONE, KEEP_M42, 1, NOPARTS},
    {Kind::BastionDropGun, 9999, NONE, 0, 0, 114, AN(8, 0), K, MZ_XY(0, 16), KEEP_M42, 1, NOPARTS},
    {Kind::BastionTopHatch, 9999, NONE, 0, 0, 115, AN(4, 0), K, MZ_NONE, KEEP_M42, 0, NOPARTS},
    {Kind::BastionCore, 9999, NONE, 0, 0, 116, AN(8, 0), K, MZ_NONE, KEEP_M42, 0, NOPARTS},
    {Kind::BattleshipSideGun, 9999, NONE, 0, 0, 120, AN(4, 0), K, MZ_NONE, KEEP_M82, 1, NOPARTS},
    {Kind::FortressUpperTurret, 9999, NONE, 0, 0, 125, AN3(1, 0, 1), K, MZ_D(28), KEEP_M32, 1, NOPARTS},
    {Kind::FortressLowerTurret, 9999, NONE, 0, 0, 125, AN3(1, 0, 1), K, MZ_D(28), KEEP_M32, 1, NOPARTS},
    {Kind::FortressGlow, 9999, NONE, 0, 0, 126, AN(10, 0), K, MZ_NONE, KEEP_M32, 1, NOPARTS},
    {Kind::PodCarrierCannon, 9999, NONE, 0, 0, 132, AN(4, 0), K, MZ_D(32), KEEP_M32, 1, NOPARTS},

    {Kind::Weaver, 1, CLS(0), 8, 8, 74, AN(4, 6), T | S, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::StopAndGoGunner, 1, CLS(0), 10, 10, 75, AN3(1, 0, 1), T | S, MZ_D(10), KEEP_M32, 1, NOPARTS},
    {Kind::DiveAndRetreatGunner, 25, CLS(1), 12, 12, 76, AN(2, 3), T | S, MZ_D(30), KEEP_M32, 1, NOPARTS},
    {Kind::Snake, 1, CLS(0), 10, 10, 77, AN(2, 3), T | S, MZ_D(18), KEEP_M32, 1, NOPARTS},
    {Kind::Circler, 25, CLS(1), 12, 12, 78, AN(2, 3), T | S, MZ_D(26), KEEP_M32, 1, NOPARTS},
    {Kind::UTurner, 25, CLS(1), 12, 12, 79, AN(3, 0), T | S, MZ_XY(0, 22), KEEP_M32, 0, NOPARTS},
    {Kind::HomingDrone, 50, CLS(2), 12, 12, 80, AN3(1, 0, 1), T | S, MZ_NONE, KEEP_M32, 1, NOPARTS},
    {Kind::HomingGunner, 30, CLS(1), 12, 12, 81, AN3(1, 0, 1), T | S, MZ_D(16), KEEP_M32, 1, NOPARTS},
    {Kind::Plunger, 25, CLS(1), 8, 22, 82, AN(4, 3), T | S, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::Pouncer, 25, CLS(1), 8, 22, 83, AN(2, 3), T | S, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::Curler, 25, CLS(1), 12, 12, 84, AN(4, 6), T | S, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::Swerver, 1, CLS(0), 12, 12, 85, AN3(1, 0, 1), T | S, MZ_D(20), KEEP_M32, 1, NOPARTS},
    {Kind::TwinGunFighter, 1, CLS(0), 12, 12, 86, AN3(1, 0, 1), T | S, MZ_D(24), KEEP_M32, 1, NOPARTS},
    {Kind::Lunger, 25, CLS(1), 12, 12, 87, AN3(1, 0, 1), T | S, MZ_NONE, KEEP_M32, 1, NOPARTS},
    {Kind::DiveBomber, 1, CLS(0), 12, 12, 88, AN3(1, 0, 1), T | S, MZ_D(22), KEEP_M32, 1, NOPARTS},
    {Kind::HomingMissile, 1, CLS(0), 12, 12, 89, AN3(1, 0, 1), T | S, MZ_D(16), KEEP_M32, 1, NOPARTS},
    {Kind::SquadronSpawner, 9999, NONE, 0, 0, 0, AN3(1, 0, 1), 0, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::RowLayer, 9999, NONE, 0, 0, 0, AN3(1, 0, 1), 0, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::ExplosionEmitter, 9999, NONE, 0, 0, 0, AN3(1, 0, 1), 0, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::DelayedGroundEmitter, 9999, NONE, 0, 0, 0, AN3(1, 0, 1), 0, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::BattleshipArm, 1000, PTS(2500, 2500, 1), 20, 20, 118, AN(4, 6), K, MZ_XY(6, 20), KEEP_M42, 1, NOPARTS},
    {Kind::EndingController, 9999, NONE, 0, 0, 0, AN3(1, 0, 1), P | K, MZ_NONE, KEEP_M32, 0, PARTS(kEndingControllerParts)},
    {Kind::EndingBackdrop, 9999, NONE, 0, 0, 147, AN3(1, 0, 1), P | K, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::EndingRollLine, 9999, NONE, 0, 0, 148, AN3(1, 0, 1), P | K, MZ_NONE, KEEP_M32, 0, NOPARTS},
    {Kind::EncodedAirSpawner, 9999, NONE, 0, 0, 0, AN3(1, 0, 1), 0, MZ_NONE, KEEP_M32, 0, NOPARTS},
};
// Taken from the table, so a new row is searched and checked without any other change.
constexpr int kKindCount = static_cast<int>(std::size(kKinds));

// Every kind with parts names a list of its own: a list shared by two rows,
// or a count without a list, would hand one kind another's parts.
constexpr bool EachKindOwnsItsParts() {
  // With j starting after i, each pair of rows is compared once. The test is on addresses, not
  // contents: 9/501 and 9/502 may hold equal entries as long as each has its own array.
  for (int i = 0; i < kKindCount; ++i) {
    // The two halves must agree: a list with a count of 0 fails here just as a count without a
    // list does.
    if ((kKinds[i].Parts == nullptr) != (kKinds[i].PartCount == 0)) return false;
    // Kinds without parts all hold the null pointer, which must not be taken for a shared list.
    if (kKinds[i].Parts == nullptr) continue;
    for (int j = i + 1; j < kKindCount; ++j) {
      if (kKinds[j].Parts == kKinds[i].Parts) return false;
    }
  }
  return true;
}
// Evaluated while compiling, so a broken table stops the build and the check costs nothing at run
// time.
static_assert(EachKindOwnsItsParts(), "a kind's parts run into another kind's");

// Spawns one part of the parent in `slot` at an offset from its position.
void SpawnPart(int slot, int dx, int dy, int angle, EnemyKind kind, int p2, int p3, int p4) {
  const EnemyRecord& e = Enemies[slot];
  SpawnEnemy(e.X + dx, e.Y + dy, angle, kind.Family, kind.Variant, 1, slot, p2, p3, p4);
}

// Ground vehicles that drive along one axis turn their box, muzzle and
// turret places with their facing. They spawn their parts themselves.
void SetUpHatchVehicle(int slot) {
  enum { FIRST_GUN = 0 };  // Link
  EnemyRecord& e = Enemies[slot];
  EnemyHitBoxRecord& box = EnemyHitBox[slot];
  e.MuzzleX = 24;
  e.MuzzleY = 16;
  if (e.Angle == 0) {
    e.Link[SIDE_PAIR_X] = 0, e.Link[SIDE_PAIR_Y] = 16, box.HalfWidth = 32, box.HalfHeight = 20;
  } else if (e.Angle == 180) {
    e.MuzzleX = -24, e.MuzzleY = -16;
    e.Link[SIDE_PAIR_X] = 0, e.Link[SIDE_PAIR_Y] = -16, box.HalfWidth = 32, box.HalfHeight = 20;
  } else if (e.Angle == 90) {
    e.MuzzleX = 16, e.MuzzleY = 24;
    e.Link[SIDE_PAIR_X] = 16, e.Link[SIDE_PAIR_Y] = 0, box.HalfWidth = 20, box.HalfHeight = 32;
  } else {
    e.MuzzleX = -16, e.MuzzleY = -24;
    e.Link[SIDE_PAIR_X] = 16, e.Link[SIDE_PAIR_Y] = 0, box.HalfWidth = 20, box.HalfHeight = 32;
  }
  SpawnRingIndex = (slot + 1) % EnemyPoolSize;
  const int mx = e.MuzzleX, my = e.MuzzleY, lx = e.Link[SIDE_PAIR_X], ly = e.Link[SIDE_PAIR_Y];
  SpawnPart(slot, -mx, -my, e.Angle, Kind::VehicleHatchGun, 0, -20, 0);
  SpawnPart(slot, -mx, +my, e.Angle, Kind::VehicleHatchGun, 0, -30, 0);
  SpawnPart(slot, -lx, -ly, e.Angle, Kind::VehicleHatchGun, 0, -40, 0);
  SpawnPart(slot, +lx, +ly, e.Angle, Kind::VehicleHatchGun, 0, -50, 0);
  SpawnPart(slot, +mx, -my, e.Angle, Kind::VehicleHatchGun, 0, -60, 0);
  SpawnPart(slot, +mx, +my, e.Angle, Kind::VehicleHatchGun, 0, -70, 0);
  e.Link[FIRST_GUN] = 0;  // the vehicle links its guns on its first update
  SpawnIndexAdvanced = 1;
}

void SetUpLongTurretVehicle(int slot) {
  EnemyRecord& e = Enemies[slot];
  EnemyHitBoxRecord& box = EnemyHitBox[slot];
  if (e.Angle == 0 || e.Angle == 180) {
    e.Link[SIDE_PAIR_X] = 32, e.Link[SIDE_PAIR_Y] = 0, box.HalfWidth = 40, box.HalfHeight = 12;
  } else {
    e.Link[SIDE_PAIR_X] = 0, e.Link[SIDE_PAIR_Y] = 32, box.HalfWidth = 12, box.HalfHeight = 40;
  }
  SpawnRingIndex = (slot + 1) % EnemyPoolSize;
  SpawnPart(slot, -e.Link[SIDE_PAIR_X], -e.Link[SIDE_PAIR_Y], 90, Kind::BurstTurret, 1, 0, 0);
  SpawnPart(slot, +e.Link[SIDE_PAIR_X], +e.Link[SIDE_PAIR_Y], 90, Kind::BurstTurret, 1, 0, 0);
  SpawnIndexAdvanced = 1;
}

void SetUpHatchCar(int slot) {
  EnemyHitBoxRecord& box = EnemyHitBox[slot];
  if (Enemies[slot].Angle == 0 || Enemies[slot].Angle == 180) box.HalfWidth = 40, box.HalfHeight = 12;
  else box.HalfWidth = 12, box.HalfHeight = 40;
}

// The notes of the few kinds whose set-up goes beyond their row, applied
// after the row's values and before the parts.
void ApplyNotes(int slot, const KindRow& row) {
  EnemyRecord& e = Enemies[slot];
  const int32_t* cells = EnemySpriteTable[e.SpriteSet];
  if (row.Kind.Variant == EncodedSpawnerVariant) {
    e.Work[RELEASE_VARIANT] = e.Variant / 1000 - 1;
    e.Work[RELEASE_HOLD] = e.HoldUntilDrawn;
    e.HoldUntilDrawn = 0;
    return;
  }
  switch (KindCode(e.Family, e.Variant)) {
    case KindCode(Kind::BattleshipGunDoor): if (e.Param2 == 1) e.AnimCell = 7; break;
    case KindCode(Kind::BattleshipWingDoor): if (e.Param2 == 1) e.AnimCell = 4; break;
    case KindCode(Kind::StageThreeArm):
      e.Work[STAGE_THREE_ARM_SIDE] = e.Param2;
      e.AnimCell = 2 * e.Param2;
      e.GraphHandle = cells[e.AnimCell + e.HitCellOffset * e.HitThisFrame];
      break;
    case KindCode(Kind::BastionWing): if (e.Param2 != 0) e.AnimCell = 2; break;
    case KindCode(Kind::BastionDropGun): if (e.Param2 != 0) e.AnimCell = 4; break;
    case KindCode(Kind::RowLayer): e.Param1 = slot; break;
    case KindCode(Kind::EndingRollLine):
      e.AnimCell = e.Param1;
      e.AnimCellCount = 1;
      e.AnimDelay = 0;
      break;
    case KindCode(Kind::HatchCar): SetUpHatchCar(slot); break;
    default: break;
  }
}

}  // namespace

const KindRow* FindKind(int family, int variant) {
  if ((family == 0 || family == 11) && variant >= EncodedSpawnerVariant) variant = EncodedSpawnerVariant;
  for (int i = 0; i < kKindCount; ++i) {
    if (kKinds[i].Kind == EnemyKind{family, variant}) return &kKinds[i];
  }
  return nullptr;
}

int KindRowCount() { return kKindCount; }
const KindRow& KindRowAt(int index) { return kKinds[index]; }

void RunEnemySetup(int slot) {
  EnemyRecord& e = Enemies[slot];
  const KindRow* found = FindKind(e.Family, e.Variant);
  if (found == nullptr) return;
  const KindRow& row = *found;

  e.MaxHitPoints = row.MaxHitPoints;
  e.HitPoints = e.MaxHitPoints;
  if (row.ScoreClass >= 0) {
    e.ScoreValue = ScoreClassTable[0][row.ScoreClass];
    e.ScoreFloor = ScoreClassTable[1][row.ScoreClass];
    e.ScoreDecay = row.NoDecay ? 0 : ScoreClassTable[2][row.ScoreClass];
  } else {
    e.ScoreValue = row.ScoreStart;
    e.ScoreFloor = row.ScoreFloor;
    e.ScoreDecay = row.ScoreDecay;
  }
  e.MuzzleDistance = row.MuzzleDistance;
  e.MuzzleX = row.MuzzleX;
  e.MuzzleY = row.MuzzleY;
  e.SpriteSet = row.SpriteSet;
  e.AnimCellCount = row.AnimCellCount;
  e.AnimDelay = row.AnimDelay;
  e.AnimCell = 0;
  e.HitCellOffset = row.HitCellOffset < 0 ? row.AnimCellCount : row.HitCellOffset;
  EnemyHitBox[slot].HalfWidth = row.HalfWidth;
  EnemyHitBox[slot].HalfHeight = row.HalfHeight;
  e.TouchesPlayer = (row.Flags & KIND_TOUCHES) ? 1 : 0;
  e.Shootable = (row.Flags & KIND_SHOOTABLE) ? 1 : 0;
  if (row.Flags & KIND_PROTECTED) e.Protected = 1;
  if (row.Flags & KIND_KEEP_OFFSCREEN) e.KeepOffscreen = 1;
  e.GraphHandle = EnemySpriteTable[e.SpriteSet][0];
  const KeepRect& keep = kKeepRects[row.Keep];
  e.KeepMinY = keep.Top;
  e.KeepMaxY = keep.Bottom;
  e.KeepMinX = keep.Left;
  e.KeepMaxX = keep.Right;
  e.DrawAngle = row.Rotated ? DegreesToDrawAngle(e.Angle) : 0.0;

  ApplyNotes(slot, row);
  if (IsKind(e, Kind::HatchVehicle)) SetUpHatchVehicle(slot);
  if (IsKind(e, Kind::LongTurretVehicle)) SetUpLongTurretVehicle(slot);

  if (row.PartCount > 0) {
    SpawnRingIndex = (slot + 1) % EnemyPoolSize;
    for (int k = 0; k < row.PartCount; ++k) {
      const KindPart& p = row.Parts[k];
      const int angle = p.Angle == PartTakesParentAngle ? e.Angle : p.Angle;
      SpawnPart(slot, p.Dx, p.Dy, angle, p.Kind, p.P2, p.P3, p.P4);
    }
    SpawnIndexAdvanced = 1;
  }
}
