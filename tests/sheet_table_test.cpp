// The picture table against the generated pictures and the game's loaders.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <sys/stat.h>

#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "shell/scene.h"
#include "shell/sheet_table.h"

namespace {

// A plain file with this name gives false too; the picture test uses this to tell a build without
// pictures from one with a picture missing.
bool DirExists(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// Reads width and height from a PNG's IHDR chunk; false if it is not a PNG.
bool ReadPngSize(const char* path, int* w, int* h) {
  FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  unsigned char b[24];
  size_t n = std::fread(b, 1, sizeof b, f);
  std::fclose(f);
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The 24 bytes are the 8-byte signature, the chunk length, the type at offset 12, then width at
  // 16 and height at 20, both big-endian. The length check comes first, since a short file leaves
  // the end of the buffer unset. On failure neither output is written.
  if (n != sizeof b || std::memcmp(b, kSig, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
  *w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
  *h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
  return true;
}

}  // namespace

TEST(SheetTable, EntriesAreWellFormed) {
  std::set<std::string> seen;
  for (int i = 0; i < SheetTableCount; ++i) {
    const SheetInfo& s = SheetTable[i];
    SCOPED_TRACE(s.Path);
    EXPECT_EQ(std::strncmp(s.Path, "data/graph/", 11), 0);
    EXPECT_TRUE(seen.insert(s.Path).second) << "listed twice";
    EXPECT_GT(s.CellWidth, 0);
    EXPECT_GT(s.CellHeight, 0);
    EXPECT_GE(s.CellCount, 1);
    // Fewer cells than the grid holds is allowed: the last row may be partly filled.
    EXPECT_LE(s.CellCount, s.Columns * s.Rows);
    // At most 63 characters, so a path and its terminating zero fit in 64 bytes.
    EXPECT_LT(std::strlen(s.Path), 64u);
  }
}

TEST(SheetTable, FindSheetLooksUpByPath) {
  const SheetInfo* ship = FindSheet("data/graph/jiki_001.png");
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->CellWidth, 52);
  EXPECT_EQ(ship->CellCount, 8);
  // 208 is four cells of 52 side by side.
  EXPECT_EQ(SheetWidth(*ship), 208);
  EXPECT_EQ(SheetHeight(*ship), 104);
  EXPECT_EQ(FindSheet("data/graph/nothing.png"), nullptr);
  // The whole path is the key: a bare file name finds nothing, and neither does null.
  EXPECT_EQ(FindSheet("jiki_001.png"), nullptr);
  EXPECT_EQ(FindSheet(nullptr), nullptr);
}

TEST(SheetTable, EveryPictureExistsAtItsSize) {
  if (!DirExists("data/graph")) GTEST_SKIP() << "no data/graph in this build";
  for (int i = 0; i < SheetTableCount; ++i) {
    const SheetInfo& s = SheetTable[i];
    SCOPED_TRACE(s.Path);
    int w = 0, h = 0;
    ASSERT_TRUE(ReadPngSize(s.Path, &w, &h)) << "missing or not a PNG";
    EXPECT_EQ(w, SheetWidth(s));
    EXPECT_EQ(h, SheetHeight(s));
  }
}

// Every picture the game's loaders ask for must be in the table with the grid
// the table gives, so the generator draws what the game cuts out.
TEST(SheetTable, GameLoadersMatchTheTable) {
  DxLib_Init();
  InitGame();
  static GraphLoadRecord log[512];
  int n = GetGraphLoadLog(log, 512);
  if (n <= 0) GTEST_SKIP() << "the platform layer logs no picture loads";
  // The count is bounded by the array as well, so a larger one cannot run the loop past the log.
  for (int i = 0; i < n && i < 512; ++i) {
    const GraphLoadRecord& r = log[i];
    SCOPED_TRACE(r.Path);
    const SheetInfo* s = FindSheet(r.Path);
    ASSERT_NE(s, nullptr) << "picture not in the table";
    // A picture loaded whole gives no cell size. Its zeros would never match the table's positive
    // sizes, so only the cell count is compared.
    if (r.AllNum == 1 && r.XNum == 1 && r.YNum == 1 && r.Width == 0 && r.Height == 0) {
      EXPECT_EQ(s->CellCount, 1) << "loaded whole but the table cuts it into cells";
      continue;
    }
    EXPECT_EQ(r.Width, s->CellWidth);
    EXPECT_EQ(r.Height, s->CellHeight);
    EXPECT_EQ(r.XNum, s->Columns);
    EXPECT_EQ(r.YNum, s->Rows);
    EXPECT_EQ(r.AllNum, s->CellCount);
    EXPECT_LE(r.XNum * r.Width, SheetWidth(*s));
    EXPECT_LE(r.YNum * r.Height, SheetHeight(*s));
    EXPECT_LE(r.AllNum, r.XNum * r.YNum);
  }
  DxLib_End();
}
