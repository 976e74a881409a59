// A process that ends by exit() while the picture decode worker waits for
// work (as a library may end it, on a lost display) ends: nothing of its
// shut-down waits for the worker. Runs in a child process (Linux only).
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

TEST(GraphPrefetchExit, ExitWhileTheWorkerWaitsEnds) {
  EXPECT_EQ(RunInChild(false,
                       [] {
                         SetHeadlessMode(1);
                         if (DxLib_Init() != 0) _exit(1);
                         const std::string path = "graph_prefetch_exit_" + std::to_string(getpid()) + ".bmp";
                         WriteBmp(path.c_str(), 64, 64, std::vector<uint32_t>(64 * 64, 0x80402010u));
                         const int handle = LoadGraph(path.c_str());
                         std::remove(path.c_str());
                         if (handle <= 0 || PrefetchGraph(handle) != 0) _exit(2);
                         if (WaitForDecodeWorker(kDecodeWorkerWaitMs) != 0) _exit(3);
                         std::exit(0);
                       }),
            "");
}
