#include "enemies/draw_enemies.h"

#include "enemies/enemy_pool.h"
#include "platform/platform.h"

void DrawEnemies() {
  for (int family = 0; family < EnemyFamilyCount; ++family) {
    for (int n = 0; n < FamilyListCount[family]; ++n) {
      EnemyRecord& e = Enemies[FamilyList[family][n]];
      e.HoldUntilDrawn = 0;
      if (e.FlashSign <= 0) SetDrawBright(255, 128, 128);  // the low-health tint
      DrawRotaGraph(e.X, e.Y, 1.0, e.DrawAngle, e.GraphHandle, TRUE, FALSE);
      SetDrawBright(255, 255, 255);
    }
  }
}
