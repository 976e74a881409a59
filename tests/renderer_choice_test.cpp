// The default renderer follows the graphics processor: a render node that
// can be opened means OpenGL, anything else SDL's software renderer.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/renderer_choice.h"

// Each case fills a new temporary folder with empty files, asks HasGpuRenderNode about it and
// clears it away again. Plain files stand in for device nodes, so the answer rests on names and on
// whether they open: card0 opens too, yet counts for nothing.
TEST(RendererChoice, OnlyAnOpenableRenderNodeCountsAsAGraphicsProcessor) {
  const struct {
    const char* Name;
    std::vector<const char*> Files;
    int Gpu;
  } cases[] = {
      {"no nodes", {}, 0},
      {"a display card's node only", {"card0"}, 0},
      {"a render node", {"card0", "renderD128"}, 1},
      {"a later render node", {"by-path", "renderD129"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Declared inside the loop because mkdtemp overwrites the X's and needs them afresh for the
    // next case.
    char folder[] = "/tmp/korvane_dri_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    for (const char* f : c.Files) {
      const std::string path = std::string(folder) + "/" + f;
      std::FILE* file = std::fopen(path.c_str(), "w");
      ASSERT_NE(file, nullptr);
      std::fclose(file);
    }
    EXPECT_EQ(HasGpuRenderNode(folder), c.Gpu);
    // The files go first, since rmdir removes only an empty folder.
    for (const char* f : c.Files) std::remove((std::string(folder) + "/" + f).c_str());
    rmdir(folder);
  }
  EXPECT_EQ(HasGpuRenderNode("/tmp/korvane_no_such_folder"), 0);
  EXPECT_EQ(HasGpuRenderNode(nullptr), 0);
}
