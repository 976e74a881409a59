// Pictures go to 16 bits under OpenGL only where the rasteriser keeps its
// textures in the game's memory: told by the renderer's name.
#include <gtest/gtest.h>

#include "platform/texture_storage.h"

TEST(TextureStorage, OnlyMesasSoftwareRasterisersNarrowThePictures) {
  const struct {
    const char* Renderer;
    int Software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 1},
      {"softpipe", 1},
      {"Software Rasterizer", 1},
      {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", 1},
      // A graphics processor, even one whose driver names LLVM.
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", 0},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 0},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSoftwareRasteriser(c.Renderer), c.Software) << c.Renderer;
}
