// The side panels: which enemy is taken for the boss and how full its gauge
// stands, and what the panels draw beside the play area (never changing the
// game).
#include <gtest/gtest.h>

#include <vector>

#include "base/game_state.h"
#include "enemies/enemy_pool.h"
#include "field/hud.h"
#include "field/side_panels.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "shell/main_loop.h"
#include "shell/state_hash.h"
#include "test_env.h"

namespace {

void PlaceEnemy(int slot, int family, int variant, int hp, int maxHp) {
  EnemyRecord& e = Enemies[slot];
  e.Alive = 1;
  e.Family = family;
  e.Variant = variant;
  e.HitPoints = hp;
  e.MaxHitPoints = maxHp;
}

TEST(BossGauge, FormsOfTheStagesBossOnly) {
  struct Case {
    const char* what;
    int stage, family, variant, hp, maxHp;
    int found, form, forms, filled;
  } cases[] = {
      {"half of the first form", 1, 7, 102, 500, 1000, 1, 1, 2, BOSS_BAR_W / 2},
      {"untouched second form", 1, 7, 103, 800, 800, 1, 2, 2, BOSS_BAR_W},
      {"the entry image stands for a whole first form", 3, 7, 301, 0, 0, 1, 1, 2, BOSS_BAR_W},
      {"the sinking wreck is the last form spent", 2, 7, 203, 5000, 5000, 1, 2, 2, 0},
      {"a sliver while one point is left", 6, 9, 702, 1, 100000, 1, 4, 4, 1},
      {"below zero reads empty", 6, 7, 601, -40, 3000, 1, 1, 4, 0},
      {"a family-7 part of the stage-5 boss is no form", 5, 7, 501, 100, 100, 0, 0, 0, 0},
      {"another stage's boss is not this one's", 1, 7, 201, 100, 100, 0, 0, 0, 0},
      {"an ordinary aircraft", 4, 9, 3, 10, 10, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearEnemies();
    PlaceEnemy(17, c.family, c.variant, c.hp, c.maxHp);
    BossGauge g{};
    ASSERT_EQ(ReadBossGauge(c.stage, &g), c.found);
    if (!c.found) continue;
    EXPECT_EQ(g.Form, c.form);
    EXPECT_EQ(g.Forms, c.forms);
    EXPECT_EQ(g.Filled, c.filled);
  }
  ClearEnemies();
  PlaceEnemy(3, 7, 102, 10, 10);
  Enemies[3].Alive = 0;  // a freed slot keeps its old words
  BossGauge g{};
  EXPECT_EQ(ReadBossGauge(1, &g), 0);
  EXPECT_EQ(ReadBossGauge(0, &g), 0);
  EXPECT_EQ(ReadBossGauge(7, &g), 0);
}

class SidePanelsTest : public HeadlessGameTest {
 protected:
  uint32_t At(int x, int y) { return px_[static_cast<size_t>(y) * 640 + x] & 0xffffff; }
  void DrawAndRead() {
    DrawBox(0, 0, 640, 480, 0x123456, TRUE);
    const uint64_t before = HashGameState();
    DrawSidePanels();
    EXPECT_EQ(HashGameState(), before) << "drawing the panels changed the game";
    ASSERT_EQ(ReadScreenPixels(OffscreenScreen, px_.data(), 640, 480), 0);
  }
  std::vector<uint32_t> px_ = std::vector<uint32_t>(640 * 480);
};

TEST_F(SidePanelsTest, CurrentCardLitOthersOffBossGaugeWhileItFights) {
  for (int i = 0; i < 20 && GameScene != SCENE_FRONT_END; ++i) RunFrames(1);
  ASSERT_EQ(GameScene, SCENE_FRONT_END);
  GameScene = SCENE_PLAY;
  StageNumber = 3;
  ClearEnemies();
  for (int& saved : StageSnapshotSaved) saved = 0;
  StageSnapshotSaved[1] = StageSnapshotSaved[2] = 1;  // this game began at stage 2
  DrawAndRead();
  const int card3 = CARD_Y + 2 * CARD_STEP, card2 = CARD_Y + CARD_STEP;
  EXPECT_EQ(At(CARD_X + CARD_W / 2, card3), CARD_LIT_COLOUR);
  EXPECT_EQ(At(CARD_X + CARD_W / 2, card3 + 1), CARD_LIT_COLOUR);
  EXPECT_EQ(At(CARD_X + CARD_W / 2, card2), 0x123456u) << "an unlit card has no frame";
  const int card5 = CARD_Y + 4 * CARD_STEP;
  for (int card : {card2, card5}) {
    EXPECT_EQ(At(CARD_X + 20, card + CARD_WINDOW_INSET + 3), CARD_DIM_COLOUR) << "its window is off";
    EXPECT_EQ(At(CARD_X + 20, card + CARD_H - 8), 0x123456u) << "its name stays";
  }
  const int foot = CARD_WINDOW_INSET + CARD_WINDOW_H - 4;
  EXPECT_EQ(At(CARD_X + 20, card2 + foot), CARD_FLOWN_COLOUR) << "stage 2 was flown";
  EXPECT_EQ(At(CARD_X + 20, CARD_Y + foot), CARD_DIM_COLOUR) << "stage 1 was not, in a game begun at 2";
  EXPECT_EQ(At(CARD_X + 20, card5 + foot), CARD_DIM_COLOUR) << "stage 5 is ahead";
  EXPECT_EQ(At(BOSS_BAR_X + 5, BOSS_BAR_Y + 5), 0x123456u) << "no gauge without a boss";

  PlaceEnemy(40, 7, 303, 300, 1000);  // the stage-3 boss's second form, 30% left
  DrawAndRead();
  const int filled = 300 * BOSS_BAR_W / 1000;
  EXPECT_EQ(At(BOSS_BAR_X + filled - 1, BOSS_BAR_Y + 5), BOSS_BAR_COLOUR);
  EXPECT_EQ(At(BOSS_BAR_X + filled + 1, BOSS_BAR_Y + 5), BOSS_BAR_EMPTY_COLOUR);

  Enemies[40].HitPoints = 100;  // under a quarter the gauge turns red
  DrawAndRead();
  EXPECT_EQ(At(BOSS_BAR_X + 1, BOSS_BAR_Y + 5), BOSS_BAR_LOW_COLOUR);

  GameScene = SCENE_ENDING;
  StageNumber = 99;
  DrawAndRead();
  for (int s = 0; s < 6; ++s) EXPECT_EQ(At(CARD_X + CARD_W / 2, CARD_Y + s * CARD_STEP), CARD_LIT_COLOUR) << s;
  EXPECT_EQ(At(BOSS_BAR_X + 1, BOSS_BAR_Y + 5), 0x123456u) << "no stage plate in the ending";
  ClearEnemies();
  for (int& saved : StageSnapshotSaved) saved = 0;
}

}  // namespace
