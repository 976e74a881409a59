#include "shell/draw_scene.h"

#include "base/game_state.h"
#include "enemies/draw_enemies.h"
#include "field/background.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "field/hud.h"
#include "field/player.h"
#include "field/player_shots.h"
#include "field/side_panels.h"
#include "field/stage_flow.h"
#include "field/stage_shade.h"
#include "frontend/front_end.h"
#include "frontend/pause.h"
#include "frontend/results.h"
#include "platform/platform.h"

namespace {
int LoadingGraph = 0;

void DrawPlayLayers() {
  DrawBackground();
  DrawEnemies();
  DrawEffectLayer(1);
  DrawEffectLayer(2);
  DrawPlayerShots();
  DrawPlayer();
  DrawEffectLayer(3);
  DrawEnemyBullets();
  DrawStageShade();
  DrawBonusTally();
  DrawPause();
  DrawHud();
  DrawGameOverCaption();
}

void DrawEndingLayers() {
  DrawBackground();
  DrawEnemies();
  DrawEffectLayer(1);
  DrawEffectLayer(2);
  DrawPlayer();
  DrawEffectLayer(3);
  DrawStageShade();
}
}  // namespace

void DrawScene() {
  if (GameScene < SCENE_FRONT_END) {
    if (GameScene == 1 && LoadingGraph == 0) LoadingGraph = LoadGraph("data/graph/font_load.png");
    DrawGraph(16, 16, LoadingGraph, TRUE);
  }
  if (GameScene >= SCENE_QUIT) return;
  DrawGraph(0, 0, BorderGraph, TRUE);
  SetDrawArea(128, 16, 512, 464);
  switch (GameScene) {
    case SCENE_PLAY:
      DrawPlayLayers();
      break;
    case SCENE_ENDING:
      DrawEndingLayers();
      break;
    case SCENE_FRONT_END:
      DrawFrontEnd();
      break;
    case SCENE_RESULTS:
      DrawResults();
      break;
    default:
      break;
  }
  SetDrawArea(0, 0, 640, 480);
  DrawSidePanels();
}
