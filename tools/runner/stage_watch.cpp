#include "stage_watch.h"

#include "base/game_state.h"
#include "enemies/enemy_pool.h"
#include "field/hud.h"
#include "stages/stage_script.h"

namespace {

enum { MAX_KINDS = 256 };

struct Kind {
  int family, variant, frame;
};
Kind seen[MAX_KINDS];
int seenCount = 0;
int lastBoss = 0, lastStage = 0, lastClear = 0;

enum { MAX_SPANS = 8 };
struct Span {
  int family, variant, from, fromFrame;  // from: stage frame the stretch began, -1 none
};
Span spans[MAX_SPANS];
int spanCount = 0;

bool OnField(const EnemyRecord& e, int family, int variant) {
  return e.Alive == 1 && e.Family == family && e.Variant == variant && e.X >= 128 && e.X <= 512 && e.Y >= 16 &&
         e.Y <= 464;
}

void WatchSpans(std::FILE* out, int frame) {
  for (int i = 0; i < spanCount; ++i) {
    Span& s = spans[i];
    bool up = false;
    for (const EnemyRecord& e : Enemies) up = up || OnField(e, s.family, s.variant);
    if (up && s.from < 0) {
      s.from = StageFrame;
      s.fromFrame = frame;
    } else if (!up && s.from >= 0) {
      std::fprintf(out, "watch span %d/%d stage %d sf %d-%d: %d frames\n", s.family, s.variant, StageNumber, s.from,
                   StageFrame, frame - s.fromFrame);
      s.from = -1;
    }
  }
}

bool Seen(int family, int variant) {
  for (int i = 0; i < seenCount; ++i)
    if (seen[i].family == family && seen[i].variant == variant) return true;
  return false;
}

}  // namespace

void WatchSpanOf(int family, int variant) {
  if (spanCount < MAX_SPANS) spans[spanCount++] = {family, variant, -1, 0};
}

void WatchStage(std::FILE* out, int frame, int every) {
  WatchSpans(out, frame);
  for (const EnemyRecord& e : Enemies) {
    if (e.Alive != 1 || Seen(e.Family, e.Variant) || seenCount == MAX_KINDS) continue;
    seen[seenCount++] = {e.Family, e.Variant, frame};
    std::fprintf(out, "watch frame %d stage %d sf %d: first %d/%d at (%d, %d)\n", frame, StageNumber,
                 StageFrame, e.Family, e.Variant, e.X, e.Y);
  }
  if (StageNumber != lastStage) {
    std::fprintf(out, "watch frame %d: stage %d starts (score %d, ships %d)\n", frame, StageNumber,
                 Score, ShipsInStock);
    lastStage = StageNumber;
  }
  if (BossPresent != lastBoss) {
    std::fprintf(out, "watch frame %d stage %d sf %d: boss %s (score %d)\n", frame, StageNumber,
                 StageFrame, BossPresent ? "present" : "gone", Score);
    lastBoss = BossPresent;
  }
  if (StageClearActive != lastClear) {
    std::fprintf(out, "watch frame %d stage %d sf %d: stage clear %s (score %d)\n", frame,
                 StageNumber, StageFrame, StageClearActive ? "on" : "off", Score);
    lastClear = StageClearActive;
  }
  if (every > 0 && frame % every == 0) {
    int live = 0;
    for (const EnemyRecord& e : Enemies) live += e.Alive == 1;
    std::fprintf(out, "watch frame %d scene %d stage %d sf %d boss %d score %d ships %d enemies %d\n",
                 frame, GameScene, StageNumber, StageFrame, BossPresent, Score, ShipsInStock, live);
  }
}

void PrintKindsSeen(std::FILE* out) {
  std::fprintf(out, "watch kinds seen:");
  for (int i = 0; i < seenCount; ++i) std::fprintf(out, " %d/%d", seen[i].family, seen[i].variant);
  std::fprintf(out, "\n");
}
