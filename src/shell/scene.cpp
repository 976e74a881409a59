#include "shell/scene.h"

#include "base/game_state.h"
#include "enemies/enemy_pool.h"
#include "field/background.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "field/hud.h"
#include "field/player.h"
#include "field/player_shots.h"
#include "frontend/front_end.h"
#include "frontend/pause.h"
#include "frontend/results.h"
#include "frontend/sound.h"
#include "records/input.h"
#include "stages/kind_dispatch.h"
#include "stages/stage_script.h"

namespace {

void RunMenuPage() {
  switch (MenuPage) {
    case PAGE_TITLE: TitlePage(); break;
    case PAGE_STAGE_SELECT: StageSelectPage(); break;
    case PAGE_REPLAY_LIST: ReplayListPage(); break;
    case PAGE_RANKING: RankingPage(); break;
    case PAGE_OPTIONS: OptionPage(); break;
    case PAGE_REPLAY_STAGE: ReplayStagePage(); break;
    default:  // other values run nothing
      break;
  }
}

void RunPlayFrame() {
  if (Paused) {
    if (GameOver == 0) Paused = TogglePause();
    UpdateGameOver();
    return;
  }
  if (GameOver != 0) {
    UpdateGameOver();
    return;
  }
  if (ReplayPlayback == 1) PlaybackInput();
  else RecordInput();
  UpdatePlayer(StageNumber - 1);
  UpdatePlayerShots();
  UpdateEnemies(BehaviourOf);
  UpdateEnemyBullets();
  GameOver = UpdatePlayerDeath();
  UpdateEffects();
  RunStageScript();
  InputFrame += 1;
  StageFrame += 1;
  ScrollBackground();
  if (StageNumber != 99) UpdateHud(StageNumber - 1);
  if (GameOver == 0) Paused = TogglePause();
  UpdateGameOver();
}

void RunEndingFrame() {
  RunEndingFlight();
  UpdateEnemies(BehaviourOf);
  UpdateEffects();
  RunStageScript();
  StageFrame += 1;
  ScrollBackground();
}

void RunResults() { UpdateResults(); }

}  // namespace

void StepScene() {
  if (GameScene < SCENE_INIT) {
    GameScene += 1;
    // From 0 the sixth call gets here, and InitGame moves the scene on to SCENE_FRONT_END.
    if (GameScene == SCENE_INIT) InitGame();
  }
  PlayerHitCount = 0;
  ReadInput();
  if (GameScene == SCENE_FRONT_END) RunMenuPage();
  if (GameScene == SCENE_PLAY) RunPlayFrame();
  if (GameScene == SCENE_ENDING) RunEndingFrame();
  if (GameScene == SCENE_RESULTS) RunResults();
}

// The first call with GameOver set starts the music, and the 241st moves to the results and clears
// the timer for the next game over.
void UpdateGameOver() {
  if (GameOver <= 0) return;
  if (GameOverTimer == 0) PlayBgm(9);
  GameOverTimer += 1;
  GameOver = 1;
  if (GameOverTimer > 240) {
    GameScene = SCENE_RESULTS;
    GameOverTimer = 0;
  }
}
