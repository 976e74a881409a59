// SDL's memory: big blocks come back from the store of resident pages, whole
// and cleared where asked; textures made for a picture decoded ahead take
// the pages the decode thread prepared; the store gives its pages back.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bmp_fixture.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/sdl_memory.h"
#include "test_env.h"

namespace {

// The picture files each test writes go in a run folder of its own: ctest
// runs the tests two at a time.
class SdlMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = EnterScratchRunDir(false);
    EmptyTextureMemoryStore();
  }
  void TearDown() override {
    DxLib_End();  // the decode thread ends with it
    EmptyTextureMemoryStore();
    LeaveScratchRunDir(dir_);
  }
  std::string dir_;
};

}  // namespace

TEST_F(SdlMemoryTest, BigBlocksComeBackFromTheStoreWholeAndClearedWhenAsked) {
  const size_t big = 600 << 10;
  unsigned char* a = static_cast<unsigned char*>(SDL_malloc(big));
  ASSERT_NE(a, nullptr);
  std::memset(a, 0xAB, big);
  SDL_free(a);
  EXPECT_GE(StoredTextureMemory(), big);

  // The same size again: the same pages, nothing fresh to fault in; asked
  // for cleared, they are cleared although they held the last block's bytes.
  unsigned char* b = static_cast<unsigned char*>(SDL_calloc(1, big));
  ASSERT_EQ(b, a);
  EXPECT_EQ(StoredTextureMemory(), 0u);
  for (size_t i = 0; i < big; i += 4093) ASSERT_EQ(b[i], 0) << i;
  EXPECT_EQ(b[big - 1], 0);

  // Grown and shrunk across the big-block line, the bytes go along.
  for (size_t i = 0; i < big; ++i) b[i] = static_cast<unsigned char>(i * 7);
  unsigned char* c = static_cast<unsigned char*>(SDL_realloc(b, 100));
  ASSERT_NE(c, nullptr);
  for (size_t i = 0; i < 100; ++i) ASSERT_EQ(c[i], static_cast<unsigned char>(i * 7));
  unsigned char* d = static_cast<unsigned char*>(SDL_realloc(c, 2 * big));
  ASSERT_NE(d, nullptr);
  for (size_t i = 0; i < 100; ++i) ASSERT_EQ(d[i], static_cast<unsigned char>(i * 7));
  SDL_free(d);

  // A much smaller request does not take a big stored block; a bigger one
  // cannot.
  EmptyTextureMemoryStore();
  SDL_free(SDL_malloc(big));
  const size_t stored = StoredTextureMemory();
  void* e = SDL_malloc(big / 2);
  void* f = SDL_malloc(2 * big);
  EXPECT_EQ(StoredTextureMemory(), stored);
  SDL_free(e);
  SDL_free(f);

  EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr);  // the byte count overflows
}

TEST_F(SdlMemoryTest, PagesPreparedOnTheDecodeThreadServeThePicturesTextures) {
  // Headless draws with SDL's software renderer, which keeps each texture's
  // pixels in SDL's memory: the textures of a sheet decoded ahead are made
  // on the game's thread without a fresh page, in the pages the decode
  // thread touched for them.
  SetHeadlessMode(1);
  ASSERT_EQ(DxLib_Init(), 0);
  struct Case {
    const char* name;
    int w, h, cellW, cellH;
    uint32_t alpha;  // 0xFF: opaque, kept at 16 bits
  };
  // A plain picture, and a sheet in tiles whose last column is narrower
  // than the rest (odd widths: rows padded to 4 bytes).
  const Case cases[] = {{"picture", 301, 517, 301, 517, 0xFF}, {"tiled", 1155, 900, 385, 300, 0x80}};
  long long want = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> argb(c.w * c.h);
    for (int i = 0; i < c.w * c.h; ++i) argb[i] = c.alpha << 24 | static_cast<uint32_t>(i * 2654435761u) >> 8;
    // A name per case: a loaded picture keeps its file mapped until drawn,
    // and Windows neither removes nor rewrites a mapped file.
    const std::string file = std::string("sdl_memory_test_") + c.name + ".bmp";
    WriteBmp(file.c_str(), c.w, c.h, argb);
    const int cols = c.w / c.cellW, rows = c.h / c.cellH;
    std::vector<int> cells(cols * rows);
    ASSERT_EQ(LoadDivGraph(file.c_str(), cols * rows, cols, rows, c.cellW, c.cellH, cells.data()), 0);
    std::remove(file.c_str());
    const size_t freshBefore = FreshSdlMemoryHere();
    ASSERT_EQ(PrefetchGraph(cells[0]), 0);
    want += static_cast<long long>(c.w) * c.h * (c.alpha == 0xFF ? 2 : 4);
    FlipUntilPictureMemory(want);
    ASSERT_EQ(GetPictureMemoryBytes(), want);
    EXPECT_EQ(FreshSdlMemoryHere(), freshBefore) << "a texture made in fresh pages on the game's thread";
    ASSERT_EQ(DrawGraph(0, 0, cells[cols * rows - 1], TRUE), 0);
  }
  // Dropped textures leave their pages in the store for a while, then the
  // store gives them back.
  for (int i = 0; i < 240 && GetPictureMemoryBytes() > 0; ++i) ScreenFlip();
  ASSERT_EQ(GetPictureMemoryBytes(), 0);
  EXPECT_GE(StoredTextureMemory(), static_cast<size_t>(want) / 2);
  for (int i = 0; i < 240; ++i) ScreenFlip();
  EXPECT_EQ(StoredTextureMemory(), 0u);
}
