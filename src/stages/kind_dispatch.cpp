// The kind-to-routine table: which behaviour routine runs an enemy of a given
// (family, variant). It lives with the stages because it names the routines
// of both the ordinary kinds and the bosses; the pool only calls
// RunEnemyBehaviour and never sees a boss.
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "enemies/enemy_pool.h"
#include "stages/ending.h"
#include "stages/stage1_boss.h"
#include "stages/stage2_boss.h"
#include "stages/stage3_boss.h"
#include "stages/stage4_boss.h"
#include "stages/stage5_boss.h"
#include "stages/stage6_boss.h"

namespace {

// Family 0 routing. Numbers here are shared with other files: RemainsSpriteSet looks up kinds 0/0
// to 0/4, and ReleaseOf names 0/4 and 0/5 as what 11/112 and 11/106 release, so renumbering a case
// means changing those too.
void RunGroundFamily(int slot, int variant) {
  // Tested before the switch because these variants form an open range that case labels cannot
  // list; in the switch they would reach default and do nothing. The number itself carries data:
  // ReleaseOf takes variant / 1000 - 1 as the family 5 variant released, so 3000 would mean 5/2.
  if (variant >= EncodedSpawnerVariant) {
    RunEncodedIntervalSpawner(slot);
    return;
  }
  switch (variant) {
    case 0: case 1: case 2: RunLoopingGroundAnimation(slot); break;
    case 3: case 4: RunOneShotGroundAnimation(slot); break;
    case 5: RunGroundTile(slot); break;
    // What it releases comes from the spawn's third parameter, not the variant: ReleaseOf reads p3
    // = 4 as kind 5/4.
    case 10: RunGroundIntervalSpawner(slot); break;
    case 101: RunBossInstallation(slot); break;
    default: break;
  }
}

// Family 11 mixes fliers, spawners, a boss part and the ending's show, so nearby variants need
// have nothing in common.
void RunAirFamily11(int slot, int variant) {
  if (variant >= EncodedSpawnerVariant) {
    RunEncodedIntervalSpawner(slot);
    return;
  }
  // Sixteen variants share one routine, which gets the variant to tell them apart. The lower bound
  // sends a negative variant on to default.
  if (variant >= 0 && variant <= 15) {
    RunSmallFlier(slot, variant);
    return;
  }
  switch (variant) {
    // For this kind ReleaseOf splits p3 at 100: 7 means 11/7, while 103 means 103 - 100, kind 5/3.
    case 101: RunSquadronSpawner(slot); break;
    case 106: RunRowLayer(slot); break;
    // RunBarrage spawns four of these at its frame 300, one for each point of kBigBlasts, with the
    // point as the first two parameters.
    case 111: RunExplosionEmitter(slot); break;
    case 112: RunDelayedGroundEmitter(slot); break;
    case 501: RunBattleshipArm(slot); break;
    // Spawned by the ending timeline. It expects the two 902 bands in the next two slots, wrapping
    // at the pool's end, and moves them by writing their VelY100.
    case 901: RunEndingController(slot); break;
    case 903: RunEndingRollLine(slot); break;
    default: break;  // 902 has no behaviour: it only moves by its velocity
  }
}

}  // namespace

// Runs at most one routine for the slot and reads nothing from the record afterwards, since a
// routine may remove its own slot or hand it over to a next form. Hit points are not tested here:
// each routine handles its own fall.
void RunEnemyBehaviour(int slot) {
  const EnemyRecord& e = Enemies[slot];
  const int v = e.Variant;
  // Families 0 and 11 branch off first because they need range tests. Both return, so a
  // KindCode(0, ...) or KindCode(11, ...) label in the switch below would never be reached.
  switch (e.Family) {
    case 0: RunGroundFamily(slot, v); return;
    case 11: RunAirFamily11(slot, v); return;
    default: break;
  }
  switch (KindCode(e.Family, v)) {
    // carriers
    case KindCode(1, 0): RunGunCarrier(slot); break;
    case KindCode(1, 1): RunHatchCarrier(slot); break;
    case KindCode(1, 2): RunSpinner(slot); break;
    // carrier parts
    case KindCode(2, 3): RunNoseGun(slot); break;
    case KindCode(2, 4): RunSideBurstGun(slot); break;
    case KindCode(2, 6): RunHatchGun(slot); break;
    case KindCode(2, 10): RunTimedWreck(slot); break;
    // armoured vehicles
    case KindCode(3, 0): RunTwinTurretVehicle(slot); break;
    case KindCode(3, 1): RunLauncherVehicle(slot); break;
    case KindCode(3, 2): case KindCode(3, 3): RunTurretVehicle(slot); break;
    case KindCode(3, 4): RunBunker(slot); break;
    // Its gun, 4/6, is placed in code and not from the kind row, so kCodeParts in the sprite
    // prefetch lists the pair; the same holds for 3/6 and its 4/0.
    case KindCode(3, 5): RunHatchVehicle(slot); break;
    case KindCode(3, 6): RunLongTurretVehicle(slot); break;
    case KindCode(3, 10): RunLauncherCar(slot); break;
    case KindCode(3, 11): RunHatchCar(slot); break;
    // heavy ground vehicles
    case KindCode(3, 7): RunFourBarrelEmplacement(slot); break;
    case KindCode(3, 8): RunAimingTank(slot); break;
    case KindCode(3, 9): RunBurstTank(slot); break;
    case KindCode(3, 12): RunHatchBattery(slot); break;
    // vehicle turrets
    case KindCode(4, 0): RunBurstTurret(slot); break;
    case KindCode(4, 2): RunTwinBarrelTurret(slot); break;
    case KindCode(4, 3): RunAimedBurstTurret(slot); break;
    case KindCode(4, 5): RunCrossLauncher(slot); break;
    // Shares its routine with 2/6, so a change to RunHatchGun affects both kinds.
    case KindCode(4, 6): RunHatchGun(slot); break;
    // tanks and emplacements
    case KindCode(5, 0): case KindCode(5, 1): case KindCode(5, 2): case KindCode(5, 3):
    case KindCode(5, 4): case KindCode(5, 10): case KindCode(5, 11):
      // Only the slot is passed, so any difference between these seven variants has to come from
      // the record.
      RunTank(slot);
      break;
    case KindCode(5, 5): RunHatchEmplacement(slot); break;
    case KindCode(5, 6): RunTripleHatchEmplacement(slot); break;
    case KindCode(5, 7): RunTwinTurretEmplacement(slot); break;
    case KindCode(5, 8): RunBurstEmplacement(slot); break;
    case KindCode(5, 9): RunDropEmplacement(slot); break;
    case KindCode(5, 12): RunCreepingTank(slot); break;
    case KindCode(6, 0): RunTankTurret(slot); break;
    // gunships
    case KindCode(7, 0): RunFourGunGunship(slot); break;
    case KindCode(7, 1): RunFourTurretGunship(slot); break;
    case KindCode(7, 2): RunSpiralGunship(slot); break;
    // air parts
    case KindCode(8, 2): RunTwinGun(slot); break;
    case KindCode(8, 3): RunAirBurstGun(slot); break;
    case KindCode(8, 10): RunWingGun(slot); break;
    case KindCode(10, 3): RunPodGun(slot); break;
    // medium air enemies
    case KindCode(9, 0): case KindCode(9, 1): case KindCode(9, 2): case KindCode(9, 3):
    case KindCode(9, 4): case KindCode(9, 5): case KindCode(9, 6): case KindCode(9, 7):
    case KindCode(9, 8): case KindCode(9, 9): case KindCode(9, 10): case KindCode(9, 11):
      RunMediumAir(slot, v);
      break;
    // the stage-one boss
    case KindCode(7, 101): RunBossFlyBy(slot); break;
    // Expects its seven parts in the slots after its own: with the hull in slot 20 they are 21 to
    // 27, the turret last.
    case KindCode(7, 102): RunBossFirstForm(slot); break;
    case KindCode(8, 101): RunBossHatchGun(slot); break;
    case KindCode(8, 102): RunBossSideGun(slot); break;
    case KindCode(9, 101): RunBossTurret(slot); break;
    // Reached through HandOverToNextForm(slot, 7, 103) once the first form has turned to face
    // down. Its death sequence clears BossPresent, so without this case the stage's hold would not
    // end.
    case KindCode(7, 103): RunBossSecondForm(slot); break;
    // Its phase in Work[0] is also read by the second form, which rests its own guns during phases
    // 2 and 4.
    case KindCode(8, 103): RunBossLauncher(slot); break;
    case KindCode(9, 102): RunBossPlate(slot); break;
    // the stage 2 boss
    case KindCode(7, 201): RunStageTwoFirstForm(slot); break;
    case KindCode(8, 201): RunStageTwoCentreTurret(slot); break;
    case KindCode(8, 202): RunStageTwoWingTurret(slot); break;
    case KindCode(7, 202): RunStageTwoSecondForm(slot); break;
    case KindCode(7, 203): RunStageTwoWreck(slot); break;
    // the stage 3 boss
    case KindCode(7, 301): RunStageThreeEntry(slot); break;
    case KindCode(7, 302): RunStageThreeFirstForm(slot); break;
    case KindCode(8, 301): RunStageThreeArm(slot); break;
    case KindCode(9, 301): RunStageThreePod(slot); break;
    case KindCode(9, 302): RunStageThreeGunPort(slot); break;
    case KindCode(7, 303): RunStageThreeSecondForm(slot); break;
    // the stage 4 bastion
    case KindCode(7, 401): RunBastionEntry(slot); break;
    case KindCode(7, 402): RunBastionFirstForm(slot); break;
    case KindCode(8, 401): RunBastionTurret(slot); break;
    case KindCode(8, 402): RunBastionGun(slot); break;
    case KindCode(8, 403): RunBastionHatch(slot); break;
    case KindCode(9, 401): RunBastionSecondForm(slot); break;
    case KindCode(8, 404): RunBastionWing(slot); break;
    case KindCode(10, 401): RunBastionCannon(slot); break;
    case KindCode(10, 402): RunBastionDropGun(slot); break;
    case KindCode(10, 403): RunBastionTopHatch(slot); break;
    case KindCode(10, 404): RunBastionCore(slot); break;
    // the stage 5 battleship
    case KindCode(9, 501): RunBattleshipFirstForm(slot); break;
    // The battleship's arm is 11/501 and is therefore routed in RunAirFamily11.
    case KindCode(9, 502): RunBattleshipSecondForm(slot); break;
    case KindCode(8, 501): RunBattleshipChinGun(slot); break;
    case KindCode(7, 501): RunBattleshipGunDoor(slot); break;
    case KindCode(7, 502): RunBattleshipWingDoor(slot); break;
    case KindCode(10, 501): RunBattleshipSideGun(slot); break;
    // the last boss
    case KindCode(7, 601): RunFortressFirstForm(slot); break;
    case KindCode(10, 601): RunFortressUpperTurret(slot); break;
    case KindCode(10, 602): RunFortressLowerTurret(slot); break;
    case KindCode(7, 602): RunFortressSecondForm(slot); break;
    case KindCode(10, 603): RunFortressGlow(slot); break;
    case KindCode(9, 701): RunPodCarrier(slot); break;
    case KindCode(10, 701): RunPodCarrierCannon(slot); break;
    case KindCode(8, 701): RunPodCarrierPod(slot); break;
    case KindCode(9, 702): RunBossCore(slot); break;
    // A kind with no case gets no routine and no error, so a new kind needs its entry here or in
    // one of the two family functions.
    default: break;
  }
}
