#include "field/draw_scene.h"

#include "frontend/pause.h"
#include "platform/platform.h"
#include "shell/game_state.h"

namespace {
int LoadingGraph = 0;
int BorderGraph = 0;
}  // namespace

void DrawScene() {
  if (GameScene < SCENE_FRONT_END) {
    if (GameScene == 1 && LoadingGraph == 0) LoadingGraph = LoadGraph("data/graph/font_load.png");
    DrawGraph(16, 16, LoadingGraph, TRUE);
  }
  if (GameScene >= SCENE_QUIT) return;
  if (BorderGraph == 0) BorderGraph = LoadGraph("data/graph/waku.png");
  DrawGraph(0, 0, BorderGraph, TRUE);
  SetDrawArea(128, 16, 512, 464);
  switch (GameScene) {
    case SCENE_PLAY:
      DrawPause();
      break;
    default:
      break;
  }
  SetDrawArea(0, 0, 640, 480);
}
