// Enemy benchmark: the cost of one UpdateEnemies with all 120 slots live:
// a stage-like mix of small fliers, medium air enemies, tanks with their
// turrets, gun emplacements and squadron spawners, their counters spread so
// that many of them fire in the measured frame. The whole game state is
// restored before every measured update, so each one sees the full pool.
//
//   korvane_enemy_bench [--dir RUNDIR] [--frames N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/game_state.h"
#include "bench_common.h"
#include "enemies/enemy_pool.h"
#include "field/enemy_bullets.h"
#include "field/player.h"
#include "field/stage_flow.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "shell/main_loop.h"
#include "shell/state_hash.h"
#include "stages/kind_dispatch.h"

namespace {


void FillPool() {
  GameScene = SCENE_PLAY;
  StageNumber = 1;
  ClearEnemies();
  StartStage(200, 100, 1, 0, 3, 14, 0);
  PlayerState.X = 320;
  PlayerState.Y = 420;
  PlayerState.HitTop = 415, PlayerState.HitBottom = 425, PlayerState.HitLeft = 315, PlayerState.HitRight = 325;
  int i = 0;
  while (SpawnRingIndex < EnemyPoolSize - 2 && i < 1000) {
    const int x = 150 + (i * 37) % 340, y = 30 + (i * 53) % 280;
    switch (i % 8) {
      case 0: SpawnEnemy(x, y, 90, 5, i % 5, 0, 1, 100, 0, 0); break;  // tank + turret
      case 1: SpawnEnemy(x, y, 90, Kind::HatchEmplacement, 0, 0, 0, 0, 0); break;
      case 2: SpawnEnemy(x, y, 90, Kind::HatchBomber, 0, 0, 0, 0, 0); break;
      default: SpawnEnemy(x, y, 90, 11, i % 16, 0, 0, 0, 0, 0); break;
    }
    ++i;
  }
  while (SpawnRingIndex != 0) SpawnEnemy(300, -16, 90, Kind::SquadronSpawner, 0, 15, 7, 1, 0);
  for (int s = 0; s < EnemyPoolSize; ++s) {
    Enemies[s].Timer = (s * 7) % 90;
    Enemies[s].ShotTimer = (s * 13) % 120;
    Enemies[s].KeepOffscreen = 1;
  }
}


}  // namespace

int main(int argc, char** argv) {
  std::string dir = bench::ExeDir();
  int frames = 5000;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--dir") == 0) dir = argv[i + 1];
    else if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
  }
  if (chdir(dir.c_str()) != 0) {
    std::fprintf(stderr, "enemy_bench: cannot enter %s\n", dir.c_str());
    return 2;
  }
  SetHeadlessMode(1);
  SetFakeClock(1, 0);
  SetupPlatform();
  if (StartPlatform() != 0) {
    std::fprintf(stderr, "enemy_bench: the platform did not start\n");
    return 1;
  }
  for (int f = 0; f < 6; ++f) RunFrame();  // boot count-up and InitGame
  SRand(1);
  FillPool();
  bench::Snapshot start;
  start.Take();

  std::vector<double> us;
  us.reserve(frames);
  int live = 0, fired = 0;
  for (int f = 0; f < frames; ++f) {
    start.Restore();
    const int cursor = EnemyBulletCursor;
    const auto t0 = std::chrono::steady_clock::now();
    UpdateEnemies(BehaviourOf);
    const auto t1 = std::chrono::steady_clock::now();
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    if (f == 0) {
      for (int fam = 0; fam < EnemyFamilyCount; ++fam) live += FamilyListCount[fam];
      fired = (EnemyBulletCursor - cursor + ENEMY_BULLET_POOL_SIZE) % ENEMY_BULLET_POOL_SIZE;
    }
  }
  std::sort(us.begin(), us.end());
  double sum = 0;
  for (double x : us) sum += x;
  std::printf("enemy bench: %d updates, %d enemies listed, %d bullets fired per update\n", frames, live, fired);
  std::printf("UpdateEnemies   mean %7.2f us  median %7.2f us  p99 %7.2f us  worst %7.2f us\n", sum / us.size(),
              us[us.size() / 2], us[us.size() * 99 / 100], us.back());
  DxLib_End();
  return 0;
}
