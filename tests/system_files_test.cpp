// The system functions as the game relies on them on every system: a save
// written over an older one replaces it whole, its bytes come back exactly
// (no line-end or end-of-file translation), folders and files with any
// letters in their names work, the save folder's lock holds against a
// second claim, and the wait never ends before its deadline.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/mapped_file.h"
#include "platform/system.h"
#include "records/record_io.h"
#include "records/run_folder_lock.h"
#include "test_env.h"

namespace {

struct NameCollector {
  std::vector<std::string> Names;
  static void Each(const char* name, void* context) { static_cast<NameCollector*>(context)->Names.push_back(name); }
};

std::vector<std::string> NamesIn(const char* folder) {
  NameCollector c;
  const int dir = SysOpenFolder(folder);
  if (dir < 0) return c.Names;
  SysListFolder(dir, NameCollector::Each, &c);
  SysCloseFolder(dir);
  return c.Names;
}

class SystemFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReleaseSaveFolder();
    dir_ = EnterScratchRunDir(true);
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override {
    ReleaseSaveFolder();
    LeaveScratchRunDir(dir_);
  }
  std::string dir_;
};

// Bytes a text-mode file would change: line ends, and the old end-of-file
// mark that stops a text-mode read on Windows.
const uint8_t kAwkwardTail[] = {'\n', '\r', '\n', 0x1A, 0x00, 0xFF, '\r', 0x1A, '\n'};

TEST_F(SystemFilesTest, ASaveWrittenTwiceIsTheSecondOneReadBack) {
  const int32_t first[3] = {1, 0x0A0D0A0D, -1};
  const int32_t second[3] = {7, 0x1A1A1A1A, 0x0A000D00};
  ASSERT_EQ(WriteRecordFile("save/slot.dat", first, 3, kAwkwardTail, 3), 0);
  ASSERT_EQ(WriteRecordFile("save/slot.dat", second, 3, kAwkwardTail, sizeof kAwkwardTail), 0);

  int32_t words[3] = {};
  uint8_t tail[sizeof kAwkwardTail] = {};
  ASSERT_EQ(ReadRecordFile("save/slot.dat", words, 3, tail, sizeof tail), static_cast<int>(12 + sizeof kAwkwardTail));
  EXPECT_EQ(std::memcmp(words, second, sizeof second), 0);
  EXPECT_EQ(std::memcmp(tail, kAwkwardTail, sizeof tail), 0);
  // The file's own bytes: little-endian words, then the tail, nothing added.
  const std::string bytes = ReadBytes("save/slot.dat");
  ASSERT_EQ(bytes.size(), 12 + sizeof kAwkwardTail);
  EXPECT_EQ(static_cast<uint8_t>(bytes[4]), 0x1A);
  EXPECT_EQ(std::memcmp(bytes.data() + 12, kAwkwardTail, sizeof kAwkwardTail), 0);
  // The replace left no temporary file behind.
  for (const std::string& name : NamesIn("save")) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

TEST_F(SystemFilesTest, FoldersAndFilesWithAnyLettersWork) {
  const std::string folder = "K\xC3\xB6rvane \xC3\x9F \xE6\x97\xA5\xE6\x9C\xAC";  // "Körvane ß 日本"
  ASSERT_EQ(SysMakeFolder(folder.c_str()), 0);
  ASSERT_EQ(SysEnterFolder(folder.c_str()), 0);
  char here[4096];
  ASSERT_GT(SysCurrentFolder(here, sizeof here), 0);
  EXPECT_NE(std::string(here).find(folder), std::string::npos) << here;
  ASSERT_EQ(SysMakeFolder("save"), 0);

  const int32_t words[2] = {42, 0x1A0A0D00};
  EXPECT_EQ(WriteRecordFile("save/\xC3\xA9t\xC3\xA9.dat", words, 2, nullptr, 0), 0);  // "été.dat"
  int32_t back[2] = {};
  EXPECT_EQ(ReadRecordFile("save/\xC3\xA9t\xC3\xA9.dat", back, 2, nullptr, 0), 8);
  EXPECT_EQ(back[1], words[1]);
  EXPECT_EQ(SysPathKind("save/\xC3\xA9t\xC3\xA9.dat", nullptr), SYS_REGULAR);

  // A data file under such a name maps with its bytes intact.
  const int cwd = SysOpenFolder(".");
  const int fd = SysCreateAt(cwd, "\xC3\xA9t\xC3\xA9.bin");
  SysCloseFolder(cwd);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(SysWrite(fd, kAwkwardTail, sizeof kAwkwardTail), static_cast<int>(sizeof kAwkwardTail));
  ASSERT_EQ(SysFlushAndClose(fd), 0);
  MappedFile mapped;
  const char* why = nullptr;
  ASSERT_EQ(MapDataFile("\xC3\xA9t\xC3\xA9.bin", 1 << 20, &mapped, &why), 0) << (why ? why : "");
  ASSERT_EQ(mapped.Size, sizeof kAwkwardTail);
  EXPECT_EQ(std::memcmp(mapped.Data, kAwkwardTail, sizeof kAwkwardTail), 0);
  UnmapDataFile(&mapped);

  ReleaseSaveFolder();
  ASSERT_EQ(SysEnterFolder(dir_.c_str()), 0);
}

TEST_F(SystemFilesTest, TheSaveFolderLockHoldsAgainstASecondClaim) {
  long long held = -1, again = -1;
  ASSERT_EQ(SysLockFolder("save", &held), 0);
  EXPECT_EQ(SysLockFolder("save", &again), 1);
  SysUnlockFolder(held);
  ASSERT_EQ(SysLockFolder("save", &again), 0);
  SysUnlockFolder(again);
  EXPECT_EQ(SysLockFolder("no such folder", &again), -1);
}

TEST(SystemClock, TheWaitNeverEndsBeforeItsDeadline) {
  SysClockStartup();
  for (long long wait : {0LL, 300LL, 2500LL, 16667LL}) {
    const long long due = SysMonotonicMicros() + wait;
    SysWaitUntilMicros(due);
    EXPECT_GE(SysMonotonicMicros(), due) << wait;
  }
}

}  // namespace
