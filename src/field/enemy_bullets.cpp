#include "field/enemy_bullets.h"

#include "base/enemy_records.h"
#include "base/game_state.h"
#include "base/sound_requests.h"
#include "field/angles.h"
#include "field/effects.h"
#include "field/player.h"
#include "platform/platform.h"

EnemyBulletRecord EnemyBullets[ENEMY_BULLET_POOL_SIZE];
BulletHitBoxRecord EnemyBulletHitBox[ENEMY_BULLET_POOL_SIZE];
int EnemyBulletCursor = 0;
EnemyBulletListRecord EnemyBulletList;

namespace {

struct BulletTypeRow {
  const char* Sheet;
  int Cells, Size;          // one row of square cells
  int AnimCells, AnimDelay;
  // Half the side of the hit box, which is much smaller than the picture: a 20-pixel cell with 4
  // here is tested as an 8 by 8 box.
  int HalfSize;
  int KeepRotation;
  int MuzzleFlash;          // effect kind
  int RemovedOnHit;
  int StartsAhead;          // starts 8 pixels along its heading
};

const BulletTypeRow kTypes[BULLET_TYPES] = {
    {"data/graph/tama_001.png", 4, 20, 4, 3, 4, 0, 11, 1, 0},
    {"data/graph/tama_002.png", 6, 20, 6, 2, 4, 0, 11, 1, 0},
    {"data/graph/tama_003.png", 4, 24, 4, 3, 4, 1, 12, 1, 0},
    {"data/graph/tama_004.png", 6, 24, 6, 3, 4, 0, 12, 1, 0},
    {"data/graph/tama_005.png", 2, 32, 2, 6, 3, 1, 10, 1, 1},
    {"data/graph/tama_006.png", 2, 32, 2, 6, 3, 1, 10, 1, 1},
    {"data/graph/tama_007.png", 1, 32, 1, 0, 3, 1, 13, 0, 0},
};

int BulletGraphs[BULLET_TYPES][BULLET_CELLS];

bool KnownType(int type) { return type >= 0 && type < BULLET_TYPES; }

}  // namespace

void ClearEnemyBullets() {
  EnemyBulletCursor = 0;
  EnemyBulletList = EnemyBulletListRecord{};
  for (EnemyBulletRecord& b : EnemyBullets) {
    b = EnemyBulletRecord{};
    b.X = NOWHERE;
  }
  for (BulletHitBoxRecord& h : EnemyBulletHitBox) h = BulletHitBoxRecord{};
}

void ResetEnemyBullets() {
  // Bullets come and go all game: their small sheets are decoded in the
  // background from the start and kept, never at a bullet's first draw.
  if (!ResourcesLoaded)
    for (int t = 0; t < BULLET_TYPES; ++t) {
      LoadDivGraph(kTypes[t].Sheet, kTypes[t].Cells, kTypes[t].Cells, 1, kTypes[t].Size, kTypes[t].Size,
                   BulletGraphs[t]);
      KeepGraphDecoded(BulletGraphs[t][0]);
      PrefetchGraph(BulletGraphs[t][0]);
    }
  ClearEnemyBullets();
}

void FireEnemyBullets(int shooter, int angleSnap, int x, int y, int angle, int speed, int count,
                      int spread, int speedStep, int bulletType, int sound) {
  if (PlayerState.DeathTimer != 0) return;
  if (shooter != BULLET_FROM_NO_ENEMY) {
    if (shooter < 0 || shooter >= EnemyPoolSize) return;  // no such slot
    const int sx = Enemies[shooter].X, sy = Enemies[shooter].Y;
    if (sx <= 112 || sx >= 496 || sy <= 8 || sy >= 336) return;
  }
  if (angle == AIM) angle = AngleBetween(x, y);
  if (angle != 0 && angleSnap != 0) angle = NormalizeAngle(angleSnap * ((angle + angleSnap / 2) / angleSnap));
  angle = angle - (count / 2) * spread;
  if (count % 2 == 0) angle += spread / 2;

  for (int i = 0; i < count; ++i) {
    const int slot = EnemyBulletCursor;
    EnemyBulletRecord& b = EnemyBullets[slot];
    BulletHitBoxRecord& box = EnemyBulletHitBox[slot];
    const int a = NormalizeAngle(angle);
    b.X = x;
    b.Y = y;
    b.X100 = x * 100;
    b.Y100 = y * 100;
    b.Angle = a;
    b.DrawAngle = DegreesToDrawAngle(a);
    b.VelX100 = speed * TrigTable[a] / 100;
    b.VelY100 = speed * TrigTable[360 + a] / 100;
    b.Alive = 1;
    b.AnimTick = 0;
    b.BulletType = bulletType;
    b.AnimCell = 0;
    if (KnownType(bulletType)) {
      const BulletTypeRow& row = kTypes[bulletType];
      b.AnimCellCount = row.AnimCells;
      b.AnimDelay = row.AnimDelay;
      b.KeepRotation = row.KeepRotation;
      box.HalfWidth = row.HalfSize;
      box.HalfHeight = row.HalfSize;
      if (i == 0) SpawnEffect(x, y, row.MuzzleFlash, 0);
      if (row.StartsAhead) {
        b.X100 += BulletOffsetTable[a];
        b.Y100 += BulletOffsetTable[360 + a];
        b.X = b.X100 / 100;
        b.Y = b.Y100 / 100;
      }
    }
    speed += speedStep;
    angle = a + spread;
    EnemyBulletCursor = (EnemyBulletCursor + 1) % ENEMY_BULLET_POOL_SIZE;
  }
  if (sound >= 1 && sound <= 3) SoundRequest[sound] = 1;
}

void RemoveEnemyBullet(int index) {
  EnemyBulletRecord& b = EnemyBullets[index];
  b.X = NOWHERE;
  b.Y = 0;
  b.VelX100 = 0;
  b.VelY100 = 0;
  b.Alive = 0;
  BulletHitBoxRecord& box = EnemyBulletHitBox[index];
  box.Top = box.Bottom = box.Left = box.Right = 0;
}

void UpdateEnemyBullets() {
  const int shipTop = PlayerState.HitTop, shipBottom = PlayerState.HitBottom;
  const int shipLeft = PlayerState.HitLeft, shipRight = PlayerState.HitRight;
  EnemyBulletList.Count = 0;
  for (int i = 0; i < ENEMY_BULLET_POOL_SIZE; ++i) {
    EnemyBulletRecord& b = EnemyBullets[i];
    if (b.Alive != 1) continue;
    EnemyBulletList.Slots[EnemyBulletList.Count++] = i;
    b.Y100 += b.VelY100;
    b.X100 += b.VelX100;
    b.X = b.X100 / 100;
    b.Y = b.Y100 / 100;
    b.AnimTick += 1;
    const bool known = KnownType(b.BulletType) && b.AnimCell >= 0 && b.AnimCell < BULLET_CELLS;
    b.GraphHandle = known ? BulletGraphs[b.BulletType][b.AnimCell] : 0;
    if (b.AnimTick >= b.AnimDelay) {
      b.AnimTick = 0;
      if (b.AnimCellCount > 0) b.AnimCell = (b.AnimCell + 1) % b.AnimCellCount;
    }
    b.DrawAngle = b.DrawAngle * b.KeepRotation;
    if (b.X < 105 || b.X > 535 || b.Y < -7 || b.Y > 487) {
      RemoveEnemyBullet(i);
      continue;
    }
    BulletHitBoxRecord& box = EnemyBulletHitBox[i];
    box.Top = b.Y - box.HalfHeight;
    box.Bottom = b.Y + box.HalfHeight;
    box.Left = b.X - box.HalfWidth;
    box.Right = b.X + box.HalfWidth;
    if (PlayerState.DeathTimer == 0 && shipLeft < box.Right && shipRight > box.Left && shipTop < box.Bottom &&
        shipBottom > box.Top) {
      SpawnEffect(b.X, b.Y, EFFECT_HIT_SPARK, 0);
      SoundRequest[SOUND_HIT] = 1;
      if (b.BulletType < 6) RemoveEnemyBullet(i);
      PlayerHitCount += 1;
    }
  }
}

void DrawEnemyBullets() {
  for (int n = 0; n < EnemyBulletList.Count; ++n) {
    const EnemyBulletRecord& b = EnemyBullets[EnemyBulletList.Slots[n]];
    DrawRotaGraph(b.X, b.Y, 1.0, b.DrawAngle, b.GraphHandle, TRUE, FALSE);
  }
}
