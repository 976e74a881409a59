// The kind-to-routine table: which behaviour routine runs an enemy of a given
// (family, variant). It lives with the stages because it names the routines
// of both the ordinary kinds and the bosses; the pool is handed it by the
// play frame and never sees a boss.
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "enemies/enemy_pool.h"
#include "stages/ending.h"
#include "stages/kind_dispatch.h"
#include "stages/stage1_boss.h"
#include "stages/stage2_boss.h"
#include "stages/stage3_boss.h"
#include "stages/stage4_boss.h"
#include "stages/stage5_boss.h"
#include "stages/stage6_boss.h"

namespace {

void RunSmallFlierOfSlot(int slot) { RunSmallFlier(slot, Enemies[slot].Variant); }
void RunMediumAirOfSlot(int slot) { RunMediumAir(slot, Enemies[slot].Variant); }
void MovesByVelocityOnly(int) {}

}  // namespace

EnemyBehaviour BehaviourOf(int family, int variant) {
  if ((family == 0 || family == 11) && variant >= EncodedSpawnerVariant) return RunEncodedIntervalSpawner;
  // Outside 0..999 a variant would run into the next family's codes (5/1000 is 6/0).
  if (variant < 0 || variant >= EncodedSpawnerVariant) return nullptr;
  switch (KindCode(family, variant)) {
    // ground effects and spawners
    case KindCode(Kind::SmallWreck): case KindCode(Kind::MediumWreck): case KindCode(Kind::LargeWreck):
      return RunLoopingGroundAnimation;
    case KindCode(Kind::GroundBlast): case KindCode(Kind::LargeGroundBlast): return RunOneShotGroundAnimation;
    case KindCode(Kind::GroundTile): return RunGroundTile;
    case KindCode(Kind::GroundVehicleSpawner): return RunGroundIntervalSpawner;
    case KindCode(Kind::BossInstallation): return RunBossInstallation;
    // small fliers
    case KindCode(Kind::Weaver): case KindCode(Kind::StopAndGoGunner): case KindCode(Kind::DiveAndRetreatGunner):
    case KindCode(Kind::Snake): case KindCode(Kind::Circler): case KindCode(Kind::UTurner):
    case KindCode(Kind::HomingDrone): case KindCode(Kind::HomingGunner): case KindCode(Kind::Plunger):
    case KindCode(Kind::Pouncer): case KindCode(Kind::Curler): case KindCode(Kind::Swerver):
    case KindCode(Kind::TwinGunFighter): case KindCode(Kind::Lunger): case KindCode(Kind::DiveBomber):
    case KindCode(Kind::HomingMissile):
      return RunSmallFlierOfSlot;
    // air-layer spawners and emitters
    case KindCode(Kind::SquadronSpawner): return RunSquadronSpawner;
    case KindCode(Kind::RowLayer): return RunRowLayer;
    case KindCode(Kind::ExplosionEmitter): return RunExplosionEmitter;
    case KindCode(Kind::DelayedGroundEmitter): return RunDelayedGroundEmitter;
    case KindCode(Kind::BattleshipArm): return RunBattleshipArm;
    // the ending's show
    case KindCode(Kind::EndingController): return RunEndingController;
    case KindCode(Kind::EndingBackdrop): return MovesByVelocityOnly;
    case KindCode(Kind::EndingRollLine): return RunEndingRollLine;
    // carriers
    case KindCode(Kind::GunCarrier): return RunGunCarrier;
    case KindCode(Kind::HatchCarrier): return RunHatchCarrier;
    case KindCode(Kind::Spinner): return RunSpinner;
    // carrier parts
    case KindCode(Kind::NoseGun): return RunNoseGun;
    case KindCode(Kind::SideBurstGun): return RunSideBurstGun;
    case KindCode(Kind::CarrierHatchGun): return RunHatchGun;
    case KindCode(Kind::TimedWreck): return RunTimedWreck;
    // armoured vehicles
    case KindCode(Kind::TwinTurretVehicle): return RunTwinTurretVehicle;
    case KindCode(Kind::LauncherVehicle): return RunLauncherVehicle;
    case KindCode(Kind::TwinBarrelVehicle): case KindCode(Kind::AimedBurstVehicle): return RunTurretVehicle;
    case KindCode(Kind::Bunker): return RunBunker;
    case KindCode(Kind::HatchVehicle): return RunHatchVehicle;
    case KindCode(Kind::LongTurretVehicle): return RunLongTurretVehicle;
    case KindCode(Kind::LauncherCar): return RunLauncherCar;
    case KindCode(Kind::HatchCar): return RunHatchCar;
    // heavy ground vehicles
    case KindCode(Kind::FourBarrelEmplacement): return RunFourBarrelEmplacement;
    case KindCode(Kind::AimingTank): return RunAimingTank;
    case KindCode(Kind::BurstTank): return RunBurstTank;
    case KindCode(Kind::HatchBattery): return RunHatchBattery;
    // vehicle turrets
    case KindCode(Kind::BurstTurret): return RunBurstTurret;
    case KindCode(Kind::TwinBarrelTurret): return RunTwinBarrelTurret;
    case KindCode(Kind::AimedBurstTurret): return RunAimedBurstTurret;
    case KindCode(Kind::CrossLauncher): return RunCrossLauncher;
    case KindCode(Kind::VehicleHatchGun): return RunHatchGun;
    // tanks and emplacements
    case KindCode(Kind::Tank): case KindCode(Kind::ThreeBeatTank): case KindCode(Kind::DoubleShotTank):
    case KindCode(Kind::SlowShotTank): case KindCode(Kind::QuickPairTank): case KindCode(Kind::HeavyTank):
    case KindCode(Kind::HeavyTwinShotTank):
      return RunTank;
    case KindCode(Kind::HatchEmplacement): return RunHatchEmplacement;
    case KindCode(Kind::TripleHatchEmplacement): return RunTripleHatchEmplacement;
    case KindCode(Kind::TwinTurretEmplacement): return RunTwinTurretEmplacement;
    case KindCode(Kind::BurstEmplacement): return RunBurstEmplacement;
    case KindCode(Kind::DropEmplacement): return RunDropEmplacement;
    case KindCode(Kind::CreepingTank): return RunCreepingTank;
    case KindCode(Kind::TankTurret): return RunTankTurret;
    // gunships
    case KindCode(Kind::FourGunGunship): return RunFourGunGunship;
    case KindCode(Kind::FourTurretGunship): return RunFourTurretGunship;
    case KindCode(Kind::SpiralGunship): return RunSpiralGunship;
    // air parts
    case KindCode(Kind::TwinGun): return RunTwinGun;
    case KindCode(Kind::AirBurstGun): return RunAirBurstGun;
    case KindCode(Kind::WingGun): return RunWingGun;
    case KindCode(Kind::PodGun): return RunPodGun;
    // medium air enemies
    case KindCode(Kind::HatchBomber): case KindCode(Kind::BobbingGunship): case KindCode(Kind::Sweeper): case KindCode(Kind::Swooper):
    case KindCode(Kind::TwinPodGunboat): case KindCode(Kind::PodGunboat): case KindCode(Kind::Spreader): case KindCode(Kind::ColumnGunship):
    case KindCode(Kind::TwinGunship): case KindCode(Kind::DivingGunship): case KindCode(Kind::SideEntrant): case KindCode(Kind::FanGunship):
      return RunMediumAirOfSlot;
    // the stage-one boss
    case KindCode(Kind::BossFlyBy): return RunBossFlyBy;
    case KindCode(Kind::BossFirstForm): return RunBossFirstForm;
    case KindCode(Kind::BossHatchGun): return RunBossHatchGun;
    case KindCode(Kind::BossSideGun): return RunBossSideGun;
    case KindCode(Kind::BossTurret): return RunBossTurret;
    case KindCode(Kind::BossSecondForm): return RunBossSecondForm;
    case KindCode(Kind::BossLauncher): return RunBossLauncher;
    case KindCode(Kind::BossPlate): return RunBossPlate;
    // the stage 2 boss
    case KindCode(Kind::StageTwoFirstForm): return RunStageTwoFirstForm;
    case KindCode(Kind::StageTwoCentreTurret): return RunStageTwoCentreTurret;
    case KindCode(Kind::StageTwoWingTurret): return RunStageTwoWingTurret;
    case KindCode(Kind::StageTwoSecondForm): return RunStageTwoSecondForm;
    case KindCode(Kind::StageTwoWreck): return RunStageTwoWreck;
    // the stage 3 boss
    case KindCode(Kind::StageThreeEntry): return RunStageThreeEntry;
    case KindCode(Kind::StageThreeFirstForm): return RunStageThreeFirstForm;
    case KindCode(Kind::StageThreeArm): return RunStageThreeArm;
    case KindCode(Kind::StageThreePod): return RunStageThreePod;
    case KindCode(Kind::StageThreeGunPort): return RunStageThreeGunPort;
    case KindCode(Kind::StageThreeSecondForm): return RunStageThreeSecondForm;
    // the stage 4 bastion
    case KindCode(Kind::BastionEntry): return RunBastionEntry;
    case KindCode(Kind::BastionFirstForm): return RunBastionFirstForm;
    case KindCode(Kind::BastionTurret): return RunBastionTurret;
    case KindCode(Kind::BastionGun): return RunBastionGun;
    case KindCode(Kind::BastionHatch): return RunBastionHatch;
    case KindCode(Kind::BastionSecondForm): return RunBastionSecondForm;
    case KindCode(Kind::BastionWing): return RunBastionWing;
    case KindCode(Kind::BastionCannon): return RunBastionCannon;
    case KindCode(Kind::BastionDropGun): return RunBastionDropGun;
    case KindCode(Kind::BastionTopHatch): return RunBastionTopHatch;
    case KindCode(Kind::BastionCore): return RunBastionCore;
    // the stage 5 battleship
    case KindCode(Kind::BattleshipFirstForm): return RunBattleshipFirstForm;
    case KindCode(Kind::BattleshipSecondForm): return RunBattleshipSecondForm;
    case KindCode(Kind::BattleshipChinGun): return RunBattleshipChinGun;
    case KindCode(Kind::BattleshipGunDoor): return RunBattleshipGunDoor;
    case KindCode(Kind::BattleshipWingDoor): return RunBattleshipWingDoor;
    case KindCode(Kind::BattleshipSideGun): return RunBattleshipSideGun;
    // the last boss
    case KindCode(Kind::FortressFirstForm): return RunFortressFirstForm;
    case KindCode(Kind::FortressUpperTurret): return RunFortressUpperTurret;
    case KindCode(Kind::FortressLowerTurret): return RunFortressLowerTurret;
    case KindCode(Kind::FortressSecondForm): return RunFortressSecondForm;
    case KindCode(Kind::FortressGlow): return RunFortressGlow;
    case KindCode(Kind::PodCarrier): return RunPodCarrier;
    case KindCode(Kind::PodCarrierCannon): return RunPodCarrierCannon;
    case KindCode(Kind::PodCarrierPod): return RunPodCarrierPod;
    case KindCode(Kind::BossCore): return RunBossCore;
    default: return nullptr;
  }
}
