// Where the game's picture goes in the window. The game draws every frame
// at 640 x 480; a graph mode of a whole multiple of that (1280 x 960) holds
// the same picture with every pixel made a square block. The window may be
// sized freely by the player; the picture keeps its 4:3 shape, black bars
// fill the rest, and its pixels stay square and sharp:
//
// - window: the largest whole multiple of 640 x 480 that fits (1x, 2x, 3x
//   ...), centred, drawn with the nearest pixel; a window smaller than
//   640 x 480 shows the picture shrunk to the largest 4:3 rectangle that
//   fits, smoothed so that one-pixel lines fade rather than vanish;
// - full screen: the largest rectangle of the picture's shape, with the
//   full-screen filter the game chose.
//
// Plain integer arithmetic, no SDL, so tests can call it directly.
#pragma once

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

struct WindowPicture {
  int X, Y, W, H;  // the picture's rectangle in the output; the rest is bars
  int Scale;       // whole multiple of the picture's own size, 0 when not one
  int Smooth;      // 1: scaled smoothly, 0: nearest pixel
};

// The picture's own size (1x) in a back buffer of backW x backH: 640 x 480
// when the back buffer is a whole multiple of it, else the back buffer's.
void PictureUnit(int backW, int backH, int* unitW, int* unitH);

// A window's drawable area of outW x outH showing a back buffer of
// backW x backH.
WindowPicture FitPictureInWindow(int outW, int outH, int backW, int backH);

// The full-screen rule: the largest centred rectangle of the back buffer's
// shape; smooth when the game asked for smooth full-screen scaling.
WindowPicture FitPictureFullScreen(int outW, int outH, int backW, int backH, int smooth);
