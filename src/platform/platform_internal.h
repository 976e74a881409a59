// What the files of the multimedia layer share among themselves. Nothing
// outside src/platform includes this.
#pragma once

#include <SDL.h>

#include "platform/window_scale.h"

// The settings made before DxLib_Init and the SDL objects that live between
// DxLib_Init and DxLib_End.
struct PlatformState {
  // Settings (reset to these defaults by DxLib_End).
  int Windowed = 0;  // full screen unless ChangeWindowMode(TRUE) was called
  int GraphWidth = 640;
  int GraphHeight = 480;
  int FullScreenScaling = 1;  // DX_FSSCALINGMODE_NEAREST
  int IconId = 0;
  int CloseEnabled = 1;
  char Title[128] = "Korvane";

  // Process-wide mode: survives DxLib_End.
  int Headless = 0;

  // Run time.
  int Initialised = 0;
  int AudioReady = 0;       // SDL's audio subsystem came up
  int ControllersReady = 0; // SDL's game-controller subsystem came up
  int QuitRequested = 0;    // the system asked the program to end
  int CloseRequested = 0;   // the close button was pressed
  SDL_Window* Window = nullptr;
  SDL_Renderer* Renderer = nullptr;
  SDL_Surface* HeadlessSurface = nullptr;  // what the headless renderer draws on
};

extern PlatformState Platform;

// Pictures (graph.cpp): the back buffer and the tables. SyncBackBuffer
// draws the back buffer in the window itself while the window is its size,
// else in a texture the flip scales (after the window's size changed).
int GraphStartup();  // creates the back buffer; 0 or -1
void GraphShutdown();
int SyncBackBuffer();

// The clock (clock.cpp) counts from here. RealMicros: microseconds since
// then on the real clock, whatever the fake clock says; SleepUntilMicros
// waits until RealMicros reads at least `due`.
void ClockStartup();
long long RealMicros();
void SleepUntilMicros(long long due);
int IsFakeClockOn();

// Holding each present to a short, steady time after its frame started
// (present_pacing.cpp): the message pump marks the start, the flip holds
// and notes the present.
void MarkFrameStart();
void ResetPresentPacing();
void HoldPresent();
// The hold the flip gives the next present after its frame's start, in
// microseconds: sized from the last second's work, at most the frame budget.
long long PresentHoldMicros();
// The latest frame's slot (real clock, microseconds), as the main loop
// noted it before its wait (NoteFrameSlot), or the frame's start when it
// began far from it; -1 before the first, headless, or on the fake clock. Sounds asked for in a
// frame are placed in the stream by it, so a frame that woke or began a
// little late still sounds on its slot.
long long FrameSlotMicros();
void NotePresented();

// Input (input.cpp).
void InputStartup();
void InputShutdown();
void InputHandleEvent(const SDL_Event& event);

// The window the player sizes (window_scale.cpp). PlanWindowPicture: where
// the flip puts a back buffer of backW x backH in an output of outW x outH
// (window or full-screen rule by the window's state).
WindowPicture PlanWindowPicture(int outW, int outH, int backW, int backH);
void PrepareResizableWindow(SDL_Window* window);  // after SDL_CreateWindow
bool IsFullScreenToggle(const SDL_Event& event);   // Alt+Enter

// The window's icon, built in code (window_icon.cpp): a new surface or null.
SDL_Surface* CreateGameIcon();

// Sound start-up and shut-down (sound_device.cpp), called by DxLib_Init
// after SDL's audio subsystem is up (or failed to come up:
// Platform.AudioReady tells) and by DxLib_End before SDL goes down. A
// failure to open the audio device is not fatal: the game runs silent.
int PlatformSoundInit();
void PlatformSoundQuit();

// In the browser (page_sounds_web.cpp): loads the sounds whose files the
// page has said are in since the last call.
void LoadArrivedSoundFiles();
