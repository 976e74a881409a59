// The formations of stages 2 to 6: each stage spawns exactly its kinds in
// their numbers, in frame order, from Frame 60 on and all before its boss,
// on its number of event frames, and keeps its fixed events untouched.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "stages/stage_script.h"

namespace {

// One expected row of the table below, filled by position, so the field order here and in the
// table must agree. eventFrames counts distinct frames of every operation, stage start and holds
// included, not the number of events.
struct StageLayout {
  int stage;
  const char* kinds;  // "family/variant xN" items, as the level-design table lists them
  int eventFrames;
  int bossFrame;
  // The events other than spawns, frame and operation, in list order.
  std::vector<std::pair<int, StageOp>> fixed;
};

// Turns the table's text into the same "family/variant" keys the test builds from the timeline:
// "1/0 x2" becomes kinds["1/0"] = 2. Each item needs its " x" and number, and a kind listed twice
// would keep the last number, not the sum.
std::map<std::string, int> ParseKinds(const std::string& s) {
  std::map<std::string, int> kinds;
  size_t pos = 0;
  while (pos < s.size()) {
    size_t end = s.find(", ", pos);
    // The last item has no separator after it, so it runs to the end of the string; pos then lands
    // past the end and stops the loop.
    if (end == std::string::npos) end = s.size();
    const std::string item = s.substr(pos, end - pos);
    const size_t x = item.find(" x");
    kinds[item.substr(0, x)] = std::stoi(item.substr(x + 2));
    pos = end + 2;
  }
  return kinds;
}

// The second and third scroll steps follow the first by 15 and 25 frames. Stage 2 passes 6300,
// 6400 and 6500 and gets scroll events at 6400, 6415 and 6425.
std::vector<std::pair<int, StageOp>> BossApproach(int boss, int scroll, int hold) {
  return {{boss, OP_PLAY_BGM}, {boss, OP_SET_BOSS_PRESENT}, {scroll, OP_ADD_SCROLL},
          {scroll + 15, OP_ADD_SCROLL}, {scroll + 25, OP_ADD_SCROLL}, {hold, OP_HOLD_WHILE_BOSS}};
}

// The first list is taken by value, so appending to it leaves the caller's list as it was.
std::vector<std::pair<int, StageOp>> Join(std::vector<std::pair<int, StageOp>> a,
                                          const std::vector<std::pair<int, StageOp>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Stage 6 sets the boss flag five times, at 15700, 15831, 15840, 15950 and 15991, each followed by
// its own hold. The list brings its own stage start, so the table uses it without Join.
std::vector<std::pair<int, StageOp>> StageSixEnd() {
  std::vector<std::pair<int, StageOp>> ev = {
      {0, OP_START_STAGE}, {15700, OP_PLAY_BGM}, {15700, OP_SET_BOSS_PRESENT},
      {15830, OP_HOLD_WHILE_BOSS}, {15831, OP_PLAY_BGM}, {15831, OP_SET_BOSS_PRESENT},
      {15839, OP_HOLD_WHILE_BOSS}, {15840, OP_PLAY_BGM}, {15840, OP_SET_BOSS_PRESENT}};
  // Two scroll events on each frame, so seven frames give 14 entries; both of a pair must be
  // listed because the comparison counts duplicates.
  for (int f : {15840, 15870, 15885, 15895, 15900, 15905, 15910}) {
    ev.push_back({f, OP_ADD_SCROLL});
    ev.push_back({f, OP_ADD_SCROLL});
  }
  ev.push_back({15920, OP_SET_TILE_LIMITS});
  ev.push_back({15930, OP_HOLD_WHILE_BOSS});
  ev.push_back({15950, OP_SET_BOSS_PRESENT});
  for (int f : {15950, 15955, 15960, 15965, 15970}) {
    ev.push_back({f, OP_ADD_SCROLL});
    ev.push_back({f, OP_ADD_SCROLL});
  }
  for (auto e : std::vector<std::pair<int, StageOp>>{{15990, OP_HOLD_WHILE_BOSS}, {15991, OP_PLAY_BGM},
                                                    {15991, OP_SET_BOSS_PRESENT}, {16000, OP_HOLD_WHILE_BOSS}})
    ev.push_back(e);
  return ev;
}

TEST(StageFormations, KindsCountsOrderAndFixedFrames) {
  const StageLayout stages[] = {
      {2,
       "1/0 x2, 3/1 x2, 3/2 x2, 3/3 x2, 3/4 x6, 5/0 x20, 5/1 x17, 5/2 x4, 5/5 x18, 5/6 x9, 7/201 x1, "
       "9/0 x4, 9/2 x2, 9/3 x16, 11/1 x8, 11/2 x10, 11/13 x8, 11/101 x22, 11/106 x1",
       103, 6300, Join({{0, OP_START_STAGE}}, BossApproach(6300, 6400, 6500))},
      {3,
       "7/0 x4, 7/301 x1, 9/1 x9, 9/5 x2, 9/6 x9, 9/7 x14, 9/8 x2, 11/1 x10, 11/4 x14, 11/6 x4, "
       "11/7 x4, 11/8 x48, 11/9 x24, 11/12 x15, 11/13 x24, 11/14 x8, 11/101 x39",
       201, 7450,
       Join(Join({{0, OP_START_STAGE}}, BossApproach(7450, 7600, 7700)),
            {{7660, OP_SET_SCROLL}})},
      {4,
       "0/10 x2, 3/2 x4, 3/3 x3, 3/5 x4, 3/6 x11, 3/7 x5, 5/0 x34, 5/2 x32, 5/3 x8, 5/5 x10, "
       "5/6 x6, 5/8 x4, 5/10 x10, 7/1 x4, 7/401 x1, 9/2 x7, 9/4 x1, 9/5 x6, 11/1 x36, 11/2 x43, "
       "11/3 x22, 11/4 x13, 11/14 x16, 11/101 x67",
       233, 10100,
       Join({{0, OP_START_STAGE}, {120, OP_SET_SCROLL}, {700, OP_SET_SCROLL}, {700, OP_SET_SCROLL}},
            BossApproach(10100, 10820, 10900))},
      {5,
       "0/10 x17, 0/2000 x6, 0/4000 x2, 0/11000 x2, 0/12000 x2, 1/1 x6, 2/10 x2, 3/1 x4, 3/3 x6, "
       "3/5 x7, 3/8 x4, 3/9 x7, 3/10 x21, 3/11 x7, 5/1 x6, 5/3 x12, 5/7 x25, 5/12 x34, 9/501 x1, "
       "11/1 x53, 11/3 x82, 11/101 x58",
       261, 11700, Join({{0, OP_START_STAGE}}, BossApproach(11700, 11800, 11900))},
      {6,
       "0/10 x7, 0/2000 x7, 0/4000 x2, 1/2 x5, 3/2 x16, 3/3 x16, 3/5 x9, 3/9 x6, 3/12 x5, 5/3 x31, "
       "5/4 x16, 5/6 x15, 5/9 x14, 7/2 x6, 7/601 x1, 9/4 x10, 9/8 x13, 9/9 x9, 9/10 x10, 9/11 x11, "
       "11/1 x38, 11/7 x3, 11/13 x20, 11/101 x110",
       304, 15700, StageSixEnd()},
  };
  for (const StageLayout& s : stages) {
    SCOPED_TRACE(s.stage);
    const StageTimeline& tl = TimelineOfStage(s.stage);
    std::map<std::string, int> kinds;
    std::set<int> frames;
    // A multiset, since equal pairs occur: stage 4 has two scroll settings at 700. A plain set
    // would not notice if one of them went missing.
    std::multiset<std::pair<int, StageOp>> fixed;
    int firstSpawn = -1;
    for (int i = 0; i < tl.Count; ++i) {
      const StageEvent& ev = tl.Events[i];
      if (i > 0) {
        EXPECT_LE(tl.Events[i - 1].Frame, ev.Frame);
      }
      // Done before spawns are told from other events, so a frame with only a scroll or a hold
      // counts too, and a frame with several events counts once.
      frames.insert(ev.Frame);
      if (ev.Op != OP_SPAWN) {
        fixed.insert({ev.Frame, ev.Op});
        continue;
      }
      if (firstSpawn < 0) firstSpawn = ev.Frame;
      const int family = ev.Args[3], variant = ev.Args[4];
      kinds[std::to_string(family) + "/" + std::to_string(variant)] += 1;
      // Told by frame, not by kind: whatever spawns on the boss's frame is exempt from the margin
      // below.
      const bool boss = ev.Frame == s.bossFrame;
      // Only stage 4 may spawn after its boss, and only 5/2. Before the boss, that kind keeps the
      // same margin as the rest, so a 5/2 at 9900 would fail against the limit of 9700.
      const bool afterBoss = s.stage == 4 && family == 5 && variant == 2 && ev.Frame > s.bossFrame;
      // Everything else is on the field well before the boss comes in.
      if (!boss && !afterBoss) {
        EXPECT_LE(ev.Frame, s.bossFrame - 400) << family << "/" << variant;
      }
      // Spawners need an interval.
      if ((family == 11 && variant == 101) || (family == 0 && variant >= 10 && variant != 101)) {
        EXPECT_GE(ev.Args[6], 1) << ev.Frame << " " << family << "/" << variant;
      }
    }
    // Map equality works both ways: a missing kind, an extra kind or a wrong number fails.
    EXPECT_EQ(kinds, ParseKinds(s.kinds));
    EXPECT_EQ(static_cast<int>(frames.size()), s.eventFrames);
    EXPECT_EQ(firstSpawn, 60);
    // Sorting both sides makes the table's order irrelevant; stage 3 lists its 7660 event after
    // the hold at 7700.
    const std::multiset<std::pair<int, StageOp>> expectedFixed(s.fixed.begin(), s.fixed.end());
    EXPECT_EQ(fixed, expectedFixed);
  }
}

}  // namespace
