// A play field in a known state without the platform: every field module
// reset (no pictures loaded), the game in play at stage 1, the ship placed.
#pragma once
#include <gtest/gtest.h>

#include "base/game_state.h"
#include "field/background.h"
#include "field/effects.h"
#include "field/enemy_bullets.h"
#include "field/hud.h"
#include "field/player.h"
#include "field/player_shots.h"
#include "field/stage_flow.h"
#include "frontend/sound.h"
#include "records/input.h"

class FieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedLoaded_ = ResourcesLoaded;
    ResourcesLoaded = 1;  // skip every picture load
    GameScene = SCENE_PLAY;
    StageNumber = 1;
    StageFrame = 0;
    InputFrame = 0;
    ReplayPlayback = 0;
    StageSelectGame = 0;
    StageClearActive = 0;
    GameOver = 0;
    PlayerHitCount = 0;
    NoMissFlag = 1;
    UnlockedStages = 0;
    InputState = InputStateRecord{};
    for (int& r : SoundRequest) r = 0;
    ResetPlayer();
    ResetPlayerShots();
    ResetEnemyBullets();
    ResetEffects();
    ResetBackground();
    ResetHud(0);
    ResetTallyState();
    InitBonusTally();
  }
  void TearDown() override { ResourcesLoaded = savedLoaded_; }

  // The ship under control at (x, y).
  static void PlaceShip(int x, int y) {
    PlayerState.X = x;
    PlayerState.Y = y;
    PlayerState.EntryTimer = PLAYER_NO_ENTRY;
    PlayerState.Controllable = 1;
    PlayerState.StageStartSaved[0] = 1;
    UpdateHitBox();
  }
  static void UpdateHitBox() {
    PlayerStateRecord& p = PlayerState;
    p.HitTop = p.Y - 5;
    p.HitBottom = p.Y + 5;
    p.HitLeft = p.X - 5;
    p.HitRight = p.X + 5;
  }
  static void ClearSounds() {
    for (int& r : SoundRequest) r = 0;
  }

  unsigned char savedLoaded_ = 0;
};
