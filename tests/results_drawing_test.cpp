// What the results pages show: the save-replay question stands over the sky
// with the cursor visible on its rows; the slot list is whole from its first
// frame.
#include <gtest/gtest.h>

#include <vector>

#include "base/game_state.h"
#include "frontend/replay_list.h"
#include "frontend/results.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "shell/draw_scene.h"
#include "shell/main_loop.h"
#include "test_env.h"

namespace {

class ResultsDrawingTest : public HeadlessGameTest {
 protected:
  // The question page with the cursor on `row` (0 yes, 1 no), or hidden.
  std::vector<uint32_t> Question(int row, bool cursor) {
    GameScene = SCENE_RESULTS;
    Results.ResultsStep = RESULTS_QUESTION;
    Results.ResultsTimer = 1;
    Results.ReplayOverflow = 0;
    Results.CursorX = cursor ? 284 : -999;
    Results.CursorY = 240 + 24 * row;
    DrawScene();
    std::vector<uint32_t> px(640 * 480);
    EXPECT_EQ(ReadScreenPixels(OffscreenScreen, px.data(), 640, 480), 0);
    return px;
  }
  static int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int x0, int y0) {
    int n = 0;
    for (int y = y0; y < y0 + 12; ++y)
      for (int x = x0; x < x0 + 12; ++x) n += (a[y * 640 + x] & 0xffffff) != (b[y * 640 + x] & 0xffffff);
    return n;
  }
};

TEST_F(ResultsDrawingTest, CursorShowsOnBothRowsOfTheQuestion) {
  for (int i = 0; i < 20 && GameScene != SCENE_FRONT_END; ++i) RunFrames(1);
  ASSERT_EQ(GameScene, SCENE_FRONT_END);
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    const std::vector<uint32_t> shown = Question(row, true), hidden = Question(row, false);
    EXPECT_GT(Differing(shown, hidden, 284, 240 + 24 * row), 20) << "the question picture covers the cursor";
  }
  // Away from the box the page is the front end's sky, the same with or
  // without the grid the name entry left behind.
  const std::vector<uint32_t> page = Question(0, false);
  Results.ResultsStep = RESULTS_RANK_NAME;
  GameScene = SCENE_FRONT_END;
  DrawScene();
  std::vector<uint32_t> title(640 * 480);
  ASSERT_EQ(ReadScreenPixels(OffscreenScreen, title.data(), 640, 480), 0);
  EXPECT_EQ(Differing(page, title, 200, 300), 0) << "the name grid shows under the question";
  Results.ResultsStep = 0;
}

std::vector<uint32_t> Screen() {
  std::vector<uint32_t> px(640 * 480);
  EXPECT_EQ(ReadScreenPixels(OffscreenScreen, px.data(), 640, 480), 0);
  return px;
}

TEST_F(ResultsDrawingTest, SlotListWholeOnItsFirstFrame) {
  for (int i = 0; i < 20 && GameScene != SCENE_FRONT_END; ++i) RunFrames(1);
  ASSERT_EQ(GameScene, SCENE_FRONT_END);
  GameScene = SCENE_RESULTS;
  Results.ResultsStep = RESULTS_SLOT;
  // The frame the question was answered: the list not laid out yet, the
  // cursor where the question had it.
  for (ReplaySlotRecord& slot : ReplayList.Slots) slot.Number = MenuSpriteRecord{};
  Results.CursorX = 284;
  Results.CursorY = 240;
  DrawScene();
  const std::vector<uint32_t> first = Screen();
  // The next frame, as the slot step's update leaves it.
  BuildReplayList(REPLAY_LIST_SAVING);
  Results.CursorX = 140;
  Results.CursorY = 208;
  DrawScene();
  const std::vector<uint32_t> settled = Screen();
  for (int n = 0; n < 9; ++n)
    EXPECT_EQ(Differing(first, settled, 200, 208 + 24 * n), 0) << "slot number " << n + 1;
  EXPECT_EQ(Differing(first, settled, 284, 240), 0) << "a cursor left over from the question";
  Results.ResultsStep = 0;
}

}  // namespace
