// Checking a picture file before it is decoded: the size its header
// declares against what it is loaded as, so a damaged or hostile file can
// never make the decoder ask for more memory than the game's pictures need.
#pragma once

// The width and height a PNG or BMP file declares in its header. 0, or -1
// for a file that cannot be read or is of another kind.
int ReadPictureSize(const char* path, int* w, int* h);

// 1 when the picture may be decoded. A sheet (cellW, cellH >= 1) must hold
// its columns x rows grid and may have at most one more cell's width and
// height beside it; a single picture (cellW or cellH 0) is at most
// kMaxSinglePicture on each side. A file that cannot be opened is left to
// the decoder (it fails as it did); any other refusal prints one line on
// stderr naming the file, and gives 0.
int PictureFitsGrid(const char* path, int columns, int rows, int cellW, int cellH);

constexpr int kMaxSinglePicture = 2048;
