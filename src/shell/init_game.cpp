// The full (re)initialisation run at boot and after every restart. Every
// subsystem's reset clears its state each time and loads its pictures and
// sounds only on the first run.
#include "base/game_state.h"
#include "enemies/enemy_pool.h"
#include "field/background.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "field/hud.h"
#include "field/player.h"
#include "field/player_shots.h"
#include "field/stage_flow.h"
#include "frontend/front_end.h"
#include "frontend/pause.h"
#include "frontend/replay_list.h"
#include "frontend/results.h"
#include "frontend/sound.h"
#include "records/input.h"
#include "records/save_files.h"
#include "shell/fps_display.h"
#include "shell/scene.h"
#include "stages/stage_script.h"

void InitGame() {
  GameScene = SCENE_FRONT_END;
  MenuPage = PAGE_TITLE;
  InputFrame = 0;
  StageFrame = 0;
  StageNumber = 0;
  StageSelectGame = 0;
  StageClearActive = 0;
  Paused = 0;
  PlayerHitCount = 0;
  NoMissFlag = 1;
  GameOver = 0;
  GameOverTimer = 0;
  ReplayPlayback = 0;
  RandomSeed = 0;

  InitInput(ConfigFile.ShotMask, ConfigFile.PauseMask);

  UnlockedStages = ScoreFile.UnlockedStages;

  ResetPlayer();
  ResetPlayerShots();
  InitEnemies();
  ResetEnemyBullets();
  ResetEffects();
  ResetStageScript(ScoreFile.UnlockedStages);
  ResetBackground();
  ResetHud(ScoreFile.Scores[0]);
  ResetTallyState();
  if (!ResourcesLoaded) InitBonusTally();

  InitPause();
  InitResults();
  InitSound(ConfigFile.MusicVolume, ConfigFile.EffectVolume);
  InitFrontEnd(UnlockedStages);
  InitReplayList();

  FpsDisplay.FramesInWindow = 0;
  if (!ResourcesLoaded) {
    InitFpsDisplay();
    LoadButtonNameGraphs();
    ResourcesLoaded = 1;
  }
}
