#include "base/enemy_records.h"
#include "base/sound_requests.h"
#include "field/effects.h"
#include "field/hud.h"
#include "field/player_shots.h"

// Every shootable enemy overlapping the rectangle takes the hit, in slot
// order; the scan goes on after the first one. The boxes are those of the
// previous enemy update.
void DamageEnemiesInRect(int top, int bottom, int left, int right, const int& shotX, const int& shotY,
                         int shotIndex) {
  for (int i = 0; i < EnemyPoolSize; ++i) {
    EnemyRecord& e = Enemies[i];
    if (e.Alive != 1 || e.Shootable != 1) continue;
    const EnemyHitBoxRecord& box = EnemyHitBox[i];
    if (!(box.Left < right && box.Right > left && box.Top < bottom && box.Bottom > top)) continue;
    Score += EnemyHitScore;
    SpawnEffect(shotX, shotY, EFFECT_HIT_SPARK, 0);
    SoundRequest[SOUND_HIT] = 1;
    RemovePlayerShot(shotIndex);
    if (e.Invulnerable == 0) {
      e.HitPoints -= SHOT_DAMAGE;
      e.HitThisFrame = 1;
    }
  }
}
