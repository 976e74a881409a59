// The replay slot list: what each slot holds, and its rows of glyphs.
#include "frontend/replay_list.h"

#include <cstddef>
#include <cstring>

#include "base/game_state.h"
#include "frontend/digits.h"
#include "frontend/grid_cursor.h"
#include "platform/platform.h"
#include "records/glyphs.h"
#include "records/replay_record.h"

ReplayListRecord ReplayList;
ReplayListGraphRecord ReplayListGraphs;

namespace {
void LoadReplayListGraphs() {
  ReplayListGraphs.FilledLabel = LoadGraph("data/graph/font_rep_003.png");
  ReplayListGraphs.EmptyBrowsing = LoadGraph("data/graph/font_rep_004.png");
  ReplayListGraphs.EmptySaving = LoadGraph("data/graph/font_rep_005.png");
  ReplayListGraphs.AllClear = LoadGraph("data/graph/font_all.png");
  LoadDivGraph("data/graph/font_001.png", DIGIT_GLYPHS, 11, 1, 12, 12, DigitGlyphs);
  LoadDivGraph("data/graph/font_002.png", DIGIT_GLYPHS, 11, 1, 12, 12, DimDigitGlyphs);
  LoadDivGraph("data/graph/font_003.png", NAME_GLYPHS, 14, 3, 12, 12, NameFont);
  // A picture that failed to load draws nothing.
  int* handles = reinterpret_cast<int*>(&ReplayListGraphs);
  for (size_t i = 0; i < sizeof ReplayListGraphs / sizeof(int); ++i)
    if (handles[i] < 0) handles[i] = 0;
  for (int& g : DigitGlyphs) if (g < 0) g = 0;
  for (int& g : DimDigitGlyphs) if (g < 0) g = 0;
  for (int& g : NameFont) if (g < 0) g = 0;
}

void Place(MenuSpriteRecord& s, int x, int y, int graph) {
  s.X = x;
  s.Y = y;
  s.Graph = graph;
}

void DrawSprite(const MenuSpriteRecord& s) {
  if (s.Graph > 0 && s.X != NOWHERE) DrawGraph(s.X, s.Y, s.Graph, TRUE);
}
}  // namespace

void InitReplayList() {
  ResetGridCursorKeys();
  std::memset(&ReplayList, 0, sizeof ReplayList);
  if (!ResourcesLoaded) LoadReplayListGraphs();
  for (int n = 0; n < REPLAY_SLOTS; ++n) {
    const int loaded = LoadReplay(n);
    ReplaySlotRecord& slot = ReplayList.Slots[n];
    ReplayList.ReplaySlotEmpty[n] = loaded == REPLAY_SLOT_NOT_OURS ? SLOT_NOT_OURS
                                    : Replay.Magic != 99         ? SLOT_EMPTY
                                                                 : SLOT_FILLED;
    if (ReplayList.ReplaySlotEmpty[n]) continue;
    for (int c = 0; c < 5; ++c) slot.Name[c] = Replay.Name[c];
    slot.FinalScore = Replay.FinalScore;
    slot.LastStage = Replay.LastStage;
    slot.AllCleared = Replay.AllCleared;
  }
}

void BuildReplayList(int mode) {
  for (int n = 0; n < REPLAY_SLOTS; ++n) {
    ReplaySlotRecord& slot = ReplayList.Slots[n];
    const int y = REPLAY_LIST_FIRST_Y + 24 * n;
    const bool empty = ReplayList.ReplaySlotEmpty[n] != SLOT_FILLED;
    const bool dim = empty && (mode == REPLAY_LIST_BROWSING || ReplayList.ReplaySlotEmpty[n] == SLOT_NOT_OURS);
    const int* numberSet = dim ? DimDigitGlyphs : DigitGlyphs;
    Place(slot.Number, 200, y, numberSet[n + 1]);
    if (empty) continue;
    for (int c = 0; c < 5; ++c) Place(slot.NameSprites[c], 236 + 12 * c, y, NameGlyph(slot.Name[c]));
    for (int i = 0; i < 7; ++i) Place(slot.ScoreSprites[i], 392 - 12 * i, y, DigitGlyphOf(slot.FinalScore, i));
    if (slot.AllCleared == 1)
      Place(slot.StageSprite, 440, y, ReplayListGraphs.AllClear);
    else if (slot.LastStage >= 0 && slot.LastStage <= 5)
      Place(slot.StageSprite, 452, y, DigitGlyph(slot.LastStage + 1));
    else
      Place(slot.StageSprite, 452, y, DigitGlyph(DIGIT_BLANK));
  }
}

void DrawReplayList(int mode) {
  for (int n = 0; n < REPLAY_SLOTS; ++n) {
    const ReplaySlotRecord& slot = ReplayList.Slots[n];
    const int y = REPLAY_LIST_FIRST_Y + 24 * n;
    if (ReplayList.ReplaySlotEmpty[n]) {
      const bool open = mode == REPLAY_LIST_SAVING && ReplayList.ReplaySlotEmpty[n] == SLOT_EMPTY;
      DrawGraph(164, y, open ? ReplayListGraphs.EmptySaving : ReplayListGraphs.EmptyBrowsing, TRUE);
    } else {
      DrawGraph(164, y, ReplayListGraphs.FilledLabel, TRUE);
      for (const MenuSpriteRecord& s : slot.NameSprites) DrawSprite(s);
      for (const MenuSpriteRecord& s : slot.ScoreSprites) DrawSprite(s);
      DrawSprite(slot.StageSprite);
    }
    DrawSprite(slot.Number);
  }
}
