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
// Starting from 0 makes the first call log any nonzero stage as a start.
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

// A set piece: the fighting enemies that come on while its stage's timeline
// is within its frames. Its stretch runs from the first one inside the field
// to the last one leaving; a gap of up to SET_GAP frames with none inside
// still counts as held.
enum { MAX_SETS = 8, SET_GAP = 60 };
struct SetPiece {
  int stage, first, last;     // the stage and its timeline frames that bring the units on
  int from, lastUp, longestGap;  // stage frames: stretch start (-1 none), last seen up
  int fromFrame, lastUpFrame;
  int units;                  // units brought on
};
SetPiece sets[MAX_SETS];
int setCount = 0;
int member[EnemyPoolSize];  // bit k: a unit of set piece k
bool known[EnemyPoolSize];
int knownKind[EnemyPoolSize][2];
bool Fighting(const EnemyRecord& e) { return e.Variant < 100 && e.Family % 2 == 1 && e.Family <= 11; }

bool InField(const EnemyRecord& e) { return e.X >= 128 && e.X <= 512 && e.Y >= 16 && e.Y <= 464; }

void EndSet(std::FILE* out, SetPiece& s) {
  std::fprintf(out, "watch set stage %d from %d-%d sf %d-%d: %d frames, %d units, longest gap held %d\n", s.stage,
               s.first, s.last, s.from, s.lastUp, s.lastUpFrame - s.fromFrame + 1, s.units, s.longestGap);
  s.from = -1;
}

void WatchSets(std::FILE* out, int frame) {
  if (setCount == 0) return;
  // The script spawns at StageFrame before it counts up: a unit new this
  // frame came on at the frame before.
  const int at = StageFrame - 1;
  for (int i = 0; i < EnemyPoolSize; ++i) {
    const EnemyRecord& e = Enemies[i];
    if (e.Alive != 1) {
      member[i] = 0;
      known[i] = false;
      continue;
    }
    if (known[i] && knownKind[i][0] == e.Family && knownKind[i][1] == e.Variant) continue;
    known[i] = true, knownKind[i][0] = e.Family, knownKind[i][1] = e.Variant;
    member[i] = 0;
    for (int k = 0; k < setCount; ++k) {
      SetPiece& s = sets[k];
      if (!Fighting(e) || StageNumber != s.stage || at < s.first || at > s.last) continue;
      member[i] |= 1 << k;
      s.units += 1;
    }
  }
  for (int k = 0; k < setCount; ++k) {
    SetPiece& s = sets[k];
    bool up = false;
    for (int i = 0; i < EnemyPoolSize; ++i) up = up || ((member[i] >> k & 1) && StageNumber == s.stage && InField(Enemies[i]));
    if (s.from >= 0 && (StageNumber != s.stage || (!up && frame - s.lastUpFrame - 1 > SET_GAP))) EndSet(out, s);
    if (!up) continue;
    if (s.from < 0) s.from = StageFrame, s.fromFrame = frame, s.longestGap = 0;
    else if (frame - s.lastUpFrame - 1 > s.longestGap) s.longestGap = frame - s.lastUpFrame - 1;
    s.lastUp = StageFrame, s.lastUpFrame = frame;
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

void WatchSetPiece(int stage, int first, int last) {
  if (setCount < MAX_SETS) sets[setCount++] = {stage, first, last, -1, 0, 0, 0, 0, 0};
}

void WatchStage(std::FILE* out, int frame, int every) {
  WatchSpans(out, frame);
  WatchSets(out, frame);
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
