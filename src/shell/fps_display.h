// The frame-rate display in the bottom-right corner and the frame pacing.
#pragma once

struct FpsSprite {
  int X, Y, Graph;
};

struct FpsDisplayRecord {
  int WindowStart;     // ms, start of the current 60-frame window
  int FramesInWindow;  // 0..60; also the frame index for pacing
  float Rate;          // last measured frames per second
  FpsSprite Label, Tens, Ones;
};

extern FpsDisplayRecord FpsDisplay;

void InitFpsDisplay();
void UpdateFpsDisplay();
void WaitNextFrame();
// The two digits shown for a measured rate: truncated, clamped to 0..99.
void FpsDigits(float rate, int* tens, int* ones);
// Rate of a 60-frame window that took elapsedMs.
float FpsRate(int elapsedMs);
