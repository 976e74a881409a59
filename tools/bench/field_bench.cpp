// Field benchmark: the cost of one play frame (the scene step) and of its
// drawing with every field pool full: 40 shots, 150 enemy bullets and 100
// effects over a scrolling stage-1 background. The whole game state is
// restored before every measured frame, so each one sees the full pools.
//
//   korvane_field_bench [--dir RUNDIR] [--frames N] [--shot FILE.png]
//
// Run from anywhere; by default it enters the directory of the executable
// (build/run), whose data/ holds the pictures.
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
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "field/hud.h"
#include "field/player.h"
#include "field/player_shots.h"
#include "field/stage_flow.h"
#include "frontend/sound.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "shell/draw_scene.h"
#include "shell/main_loop.h"
#include "shell/scene.h"
#include "shell/state_hash.h"

namespace {


// Every pool of the field filled, the ship under control low on the screen.
void FillField() {
  GameScene = SCENE_PLAY;
  StageNumber = 1;
  StartStage(200, 100, 1, 0, 3, 14, 0);  // stage 1's background
  StageFrame = 1;                        // past the script's stage start, on a frame with no event
  InputFrame = 1;
  ShipsInStock = 3;
  PlayerState.X = 320;
  PlayerState.Y = 420;
  PlayerState.EntryTimer = PLAYER_NO_ENTRY;
  PlayerState.Controllable = 1;
  PlayerState.StageStartSaved[0] = 1;
  PlayerState.InvincibleTimer = 0;

  for (int i = 0; i < PLAYER_SHOT_POOL_SIZE / 3 + 1; ++i) {
    PlayerState.X = 160 + 23 * i;
    FirePlayerVolley();  // 3 shots each; the ring keeps the last 40
  }
  PlayerState.X = 320;
  for (int i = 0; i < ENEMY_BULLET_POOL_SIZE; ++i)
    FireEnemyBullets(BULLET_FROM_NO_ENEMY, 0, 140 + (i * 37) % 360, 40 + (i * 53) % 300, (i * 29) % 360, 150, 1,
                     0, 0, i % BULLET_TYPES, 0);
  const int kinds[] = {0, 1, 2, 9, 10, 11, 12, 13, 20, 3};
  for (int i = 0; i < EFFECT_POOL_SIZE; ++i)
    SpawnEffect(140 + (i * 41) % 360, 30 + (i * 67) % 420, kinds[i % 10], i % 2);
  for (int& r : SoundRequest) r = 0;
}


double Micros(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

void Report(const char* what, std::vector<double> v) {
  std::sort(v.begin(), v.end());
  double sum = 0;
  for (double x : v) sum += x;
  std::printf("%-16s mean %8.1f us  median %8.1f us  p99 %8.1f us  worst %8.1f us\n", what, sum / v.size(),
              v[v.size() / 2], v[v.size() * 99 / 100], v.back());
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = bench::ExeDir();
  int frames = 2000;
  std::string shot;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--dir") == 0) dir = argv[i + 1];
    else if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
    else if (std::strcmp(argv[i], "--shot") == 0) shot = argv[i + 1];
  }
  if (chdir(dir.c_str()) != 0) {
    std::fprintf(stderr, "field_bench: cannot enter %s\n", dir.c_str());
    return 2;
  }
  SetHeadlessMode(1);
  SetFakeClock(1, 0);
  SetupPlatform();
  if (StartPlatform() != 0) {
    std::fprintf(stderr, "field_bench: the platform did not start\n");
    return 1;
  }
  for (int f = 0; f < 6; ++f) RunFrame();  // boot count-up and InitGame
  FillField();
  bench::Snapshot start;
  start.Take();

  std::vector<double> update, draw, both;
  update.reserve(frames);
  draw.reserve(frames);
  both.reserve(frames);
  int liveBullets = 0, liveEffects = 0, liveShots = 0;
  for (int f = 0; f < frames; ++f) {
    start.Restore();
    ClearDrawScreen(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    StepScene();
    const auto t1 = std::chrono::steady_clock::now();
    DrawScene();
    const auto t2 = std::chrono::steady_clock::now();
    update.push_back(Micros(t1 - t0));
    draw.push_back(Micros(t2 - t1));
    both.push_back(Micros(t2 - t0));
    if (f == 0) {
      liveBullets = EnemyBulletList.Count;
      liveShots = ShotControl.ListCount;
      liveEffects = EffectLists.Count[0] + EffectLists.Count[1] + EffectLists.Count[2];
      if (!shot.empty()) SaveScreenPNG(OffscreenScreen, shot.c_str());
    }
  }
  std::printf("field bench: %d frames, listed in the update: %d shots, %d bullets, %d effects\n", frames, liveShots,
              liveBullets, liveEffects);
  Report("update", update);
  Report("draw", draw);
  Report("update+draw", both);
  DxLib_End();
  return 0;
}
