// Shared set-up for tests that run the game: a private run directory (with
// save/ and replay/, and data/ linked to the build's pictures and sounds) and
// the headless platform with a fake clock.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "test_children.h"

// Makes a fresh directory under /tmp laid out like the run directory and
// enters it. Returns its path.
std::string EnterScratchRunDir(bool withSaveDirs = true);
void LeaveScratchRunDir(const std::string& dir);

// Writes bytes to a file (for save-file fixtures).
void WriteBytes(const std::string& path, const void* data, size_t size);
std::string ReadBytes(const std::string& path);

// Tests of the multimedia layer: the headless platform started in a run
// folder of the test's own, so that the picture files a test writes are
// its own (ctest runs the tests two at a time).
class HeadlessPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string dir_;
};

// The picture decode worker's time in a test: how long a test waits for it
// to be idle (WaitForDecodeWorker) before it fails, far more than a loaded
// machine ever leaves it without.
constexpr int kDecodeWorkerWaitMs = 30000;
// Flips, each after the decode worker has had its time, until the pictures'
// memory reaches bytes (at most 2000 flips: each copies a slice of what the
// worker decoded).
void FlipUntilPictureMemory(long long bytes);

class HeadlessGameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs whole frames as the main loop does (with pacing on the fake clock).
  int RunFrames(int n);
  std::string dir_;
};
