// Pictures decoded ahead, headless: the worker keeps within its limit of
// pixels waiting for their textures, and every picture asked for still
// arrives before its first draw.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "bmp_fixture.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "test_env.h"

namespace {

class GraphPrefetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetHeadlessMode(1);
    ASSERT_EQ(DxLib_Init(), 0);
  }
  void TearDown() override { DxLib_End(); }
};

// A picture with alpha (kept at 32 bits), its pixels told apart by place.
int LoadClearPicture(const std::string& name, int w, int h) {
  std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) argb[y * w + x] = 0x80000000u | (x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x ^ y) & 0xFF);
  const std::string path = "graph_prefetch_test_" + std::to_string(getpid()) + "_" + name + ".bmp";
  WriteBmp(path.c_str(), w, h, argb);
  const int handle = LoadGraph(path.c_str());
  std::remove(path.c_str());
  return handle;
}

}  // namespace

TEST_F(GraphPrefetchTest, TheWorkerWaitsForRoomAndEveryPictureArrivesBeforeItsDraw) {
  // One picture over the limit by itself (it goes when nothing waits), then
  // eight that fit a few at a time. Headless, a picture waits at twice its
  // pixels (the software renderer's texture pages are prepared with them).
  struct Picture {
    int w, h;
  };
  const Picture pictures[] = {{1024, 1024}, {512, 256}, {512, 256}, {512, 256}, {512, 256},
                              {256, 256},   {256, 256}, {256, 256}, {256, 256}};
  std::vector<int> handles;
  long long total = 0;
  for (const Picture& p : pictures) {
    handles.push_back(LoadClearPicture(std::to_string(handles.size()), p.w, p.h));
    ASSERT_GT(handles.back(), 0);
    total += 4LL * p.w * p.h;
  }
  ASSERT_GT(2 * 4LL * 1024 * 1024, kPrefetchWaitingLimit);
  ASSERT_GT(2 * total, 2 * kPrefetchWaitingLimit);

  for (int h : handles) ASSERT_EQ(PrefetchGraph(h), 0);
  // No flip yet: the worker decodes what fits and waits.
  ASSERT_EQ(WaitForDecodeWorker(kDecodeWorkerWaitMs), 0);
  EXPECT_GT(GetPrefetchWaitingBytes(), 0);
  EXPECT_EQ(GetPictureMemoryBytes(), 0);
  long long most = GetPrefetchWaitingBytes();
  for (int i = 0; i < 4000 && GetPictureMemoryBytes() < total; ++i) {
    ScreenFlip();
    const long long waiting = GetPrefetchWaitingBytes();
    if (waiting > most) most = waiting;
    // Over the limit only while the big one is alone.
    if (waiting > kPrefetchWaitingLimit) {
      EXPECT_EQ(waiting, 2 * 4LL * 1024 * 1024) << "flip " << i;
    }
    ASSERT_EQ(WaitForDecodeWorker(kDecodeWorkerWaitMs), 0);
  }
  EXPECT_EQ(GetPictureMemoryBytes(), total);
  EXPECT_EQ(GetPrefetchWaitingBytes(), 0);
  EXPECT_GT(most, 0);

  const int decodes = GetPictureDecodeCount();
  for (int h : handles) ASSERT_EQ(DrawGraph(0, 0, h, TRUE), 0);
  EXPECT_EQ(GetPictureDecodeCount(), decodes);  // all decoded ahead
}
