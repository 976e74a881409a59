#include "shell/fps_display.h"

#include "platform/platform.h"
#include "records/glyphs.h"

FpsDisplayRecord FpsDisplay;

void InitFpsDisplay() {
  FpsDisplay.Label = {572, 464, LoadGraph("data/graph/font_fps.png")};
  FpsDisplay.Tens = {612, 464, DigitGlyph(0)};
  FpsDisplay.Ones = {624, 464, DigitGlyph(0)};
}

// A window of 960 ms gives 1000 / 16 = 62.5, which FpsDigits cuts to 62.
float FpsRate(int elapsedMs) {
  // A window measured as 0 ms is an infinite rate; it shows as 00 below.
  return static_cast<float>(1000.0 / (elapsedMs / 60.0));
}

void FpsDigits(float rate, int* tens, int* ones) {
  // Infinite or not-a-number rates do not convert to an integer: take them as 0.
  int n = 0;
  if (rate >= 0.0f && rate < 100.0f) n = static_cast<int>(rate);
  else if (rate >= 100.0f && rate <= 1.0e9f) n = 99;
  *ones = n % 10;
  *tens = n / 10;
}

void UpdateFpsDisplay() {
  if (FpsDisplay.FramesInWindow == 0) FpsDisplay.WindowStart = GetNowCount();
  if (FpsDisplay.FramesInWindow == 60) {
    const int now = GetNowCount();
    const int elapsed = now - FpsDisplay.WindowStart;
    FpsDisplay.FramesInWindow = 0;
    FpsDisplay.WindowStart = now;
    FpsDisplay.Rate = FpsRate(elapsed);
    int tens = 0, ones = 0;
    FpsDigits(FpsDisplay.Rate, &tens, &ones);
    FpsDisplay.Ones.Graph = DigitGlyph(ones);
    FpsDisplay.Tens.Graph = DigitGlyph(tens);
  }
  FpsDisplay.FramesInWindow += 1;
  DrawGraph(FpsDisplay.Label.X, FpsDisplay.Label.Y, FpsDisplay.Label.Graph, TRUE);
  DrawGraph(FpsDisplay.Ones.X, FpsDisplay.Ones.Y, FpsDisplay.Ones.Graph, TRUE);
  DrawGraph(FpsDisplay.Tens.X, FpsDisplay.Tens.Y, FpsDisplay.Tens.Graph, TRUE);
}

void WaitNextFrame() {
  const int slot = FpsDisplay.FramesInWindow * 1000 / 60 + FpsDisplay.WindowStart;
  NoteFrameSlot(slot);
  const int wait = slot - GetNowCount();
  if (wait > 0) Sleep(wait);
}
