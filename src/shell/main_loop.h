// Program start-up, the per-frame order of the main loop, and the exit.
#pragma once

extern int OffscreenScreen;  // the 640 x 480 image everything is drawn into
extern int WindowScale;      // 0: 640 x 480, 1: 1280 x 960
extern int WindowWidth;
extern int WindowHeight;
// A screen mode (1..3) chosen on the command line for this start only, or -1.
// The saved mode is kept and written back as it was.
extern int ScreenModeOverride;

enum FrameResult {
  FRAME_CONTINUE = 0,
  FRAME_SAVED_AND_QUIT = 1,  // quit request, Escape or the close button: files written
  FRAME_FAILED = -1,         // the screen could not be cleared or flipped: nothing written
};

// All settings made before the platform starts, including the display file
// and the full-screen question.
void SetupPlatform();
// Starts the platform, makes the off-screen image and reads the save files.
// Returns 0, or -1 when the platform does not start.
int StartPlatform();
// One frame: clear, scene step, restart key, drawing, sounds, frame rate,
// stretch and flip, and the exit tests. Pacing and messages are the caller's.
int RunFrame();
// The whole program; the return value is the process's exit status.
int RunGame();
