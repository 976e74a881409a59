// Korvane's multimedia layer: window, pictures, input, clock, random numbers
// and sound, written on SDL2. Nothing outside src/platform includes SDL; the
// game calls only what is declared here. What tests and tools ask of it
// besides (reading pixels back, fake clock and keys, the sound mix, load
// logs) is in platform_hooks.h.
//
// Conventions: operations return 0 (or a handle) on success and -1 on
// failure. Picture and sound handles are small positive integers into fixed
// tables; 0 is never a valid handle, so zero-filled records mean "nothing".
#pragma once

#include <cstdint>

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// ---------------------------------------------------------------- start-up

// Headless mode: SDL's dummy video and audio drivers, no window, and a
// software renderer drawing into an off-screen back buffer. Tests and tools
// call this before DxLib_Init; the game binary never does.
void SetHeadlessMode(int headless);
int IsHeadlessMode();
// 1 when the last DxLib_Init failed because no display could be opened (it
// said so in one line): SDL had no driver with a display, or only the ones
// that show nothing, which a windowed start takes only when SDL_VIDEODRIVER
// names them.
int DisplayMissing();

int DxLib_Init();  // opens the window (or the headless back buffer); 0 or -1
int DxLib_End();   // frees everything; safe to call twice

int SetMainWindowText(const char* title);
int SetWindowIconID(int id);  // the game's icon (built in, id 101)
int ChangeWindowMode(int windowed);  // TRUE: window, FALSE: full screen
int SetGraphMode(int width, int height, int colorBits, int refreshRate);

// Full-screen keeps the desktop resolution; the picture is scaled into it.
#define DX_FSSCALINGMODE_BILINEAR 0
#define DX_FSSCALINGMODE_NEAREST 1
int SetFullScreenScalingMode(int scalingMode, int fitScaling);

struct DisplayModeData {
  int Width;
  int Height;
  int ColorBitDepth;
  int RefreshRate;
};
int GetDisplayModeNum();
DisplayModeData GetDisplayMode(int index);

// The window is resizable; the picture keeps its shape and square pixels in
// it (window_scale.h). Alt+Enter switches between window and full screen
// (ToggleFullScreen).
int ToggleFullScreen();
int IsFullScreen();

// The window's close button: when disabled it only raises a flag that the
// main loop polls.
int SetWindowUserCloseEnableFlag(int enable);
int GetWindowUserCloseFlag(int stateResetFlag);

// Pumps window messages. 0 normally, -1 when the program must end at once
// (the system asked it to quit).
int ProcessMessage();

// The main loop: frame() runs every 60 Hz frame until it returns nonzero,
// then end() runs once. On a desktop frame() paces itself (it waits for its
// slot) and this is a plain loop. In the browser the loop is the page's
// display callback: each call runs the frames that are due by the clock and
// returns to the browser, and after end() the page is told the game is over.
// Returns 0 (in the browser at once, with the loop left running).
int RunFrameLoop(int (*frame)(), void (*end)());

// A native Yes/No question. Returns IDYES or IDNO; headless answers IDNO.
#define MB_YESNO 0x4
#define MB_ICONQUESTION 0x20
#define IDYES 6
#define IDNO 7
int MessageBoxA(void* owner, const char* text, const char* caption, unsigned type);
// 1 when the player's language is Japanese: the locale of messages (the
// first of LC_ALL, LC_MESSAGES and LANG that is set) and, unless that is C
// or nothing, the first of GNU's preferred languages (LANGUAGE) begin "ja".
int PlayerReadsJapanese();

// ---------------------------------------------------------------- pictures

#define DX_SCREEN_BACK (-2)
#define DX_DRAWMODE_NEAREST 0
#define DX_DRAWMODE_BILINEAR 1

int LoadGraph(const char* path);
// Cuts a sheet of xNum x yNum cells of w x h into allNum handles, row by row.
int LoadDivGraph(const char* path, int allNum, int xNum, int yNum, int w, int h, int* handles);
int GetGraphSize(int handle, int* w, int* h);
int DrawGraph(int x, int y, int handle, int transFlag);
int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int transFlag, int turnFlag);
int DrawExtendGraph(int x1, int y1, int x2, int y2, int handle, int transFlag);
int SetDrawBright(int red, int green, int blue);
int SetDrawArea(int x1, int y1, int x2, int y2);  // right and bottom exclusive
int SetDrawMode(int mode);
int MakeScreen(int w, int h, int useAlpha);
int SetDrawScreen(int screen);
int ClearDrawScreen(const void* rect);  // pass nullptr
int ScreenFlip();
// Names the screen the game clears at the start of every frame, draws its
// whole picture on and shows by one whole, unscaled, unblended copy onto
// the back buffer. While the back buffer is the window at its size, it is
// drawn in the window itself and that copy costs nothing; it behaves as any
// screen (it takes a texture of its own again, with its pixels, whenever it
// is drawn or read otherwise, the back buffer is drawn on, or the window's
// size changes), except that in a real window its pixels do not outlast the
// flip. 0 or -1 (not a screen made by MakeScreen).
int SetFrameScreen(int screen);
int IsFrameScreenInWindow();  // 1 while it is drawn in the window
// A rectangle in one colour (0xRRGGBB, opaque) on the current screen:
// (x1, y1)-(x2, y2), right and bottom exclusive, filled or as a one-pixel
// outline; clipped like the pictures, tinted by nothing.
int DrawBox(int x1, int y1, int x2, int y2, unsigned color, int fillFlag);

// The game's hints about what it is about to draw. PrefetchGraph decodes the
// picture behind a handle ahead, off the game's thread, and keeps it until
// it is drawn; a draw before that finishes it on the spot. ReleaseGraphPixels
// drops a picture's pixels now (its next draw decodes it again) and ends a
// KeepGraphDecoded: from then on it is dropped when idle like any other. Neither
// changes what any draw shows. 0, or -1 for a handle that is not a picture.
int PrefetchGraph(int handle);
int ReleaseGraphPixels(int handle);
// A picture the game draws now and then all game long (an explosion), or
// through a stretch of it (a boss's last blast, through its fight): once decoded
// it is never dropped for being idle, until ReleaseGraphPixels. 0, or -1 as
// above.
int KeepGraphDecoded(int handle);
// A big sheet of which only a few cells show at a time (a scrolling
// background): its pixels come and go a tile of cells at a time instead of
// whole. A draw decodes only the tile that holds the cell drawn,
// PrefetchGraph of a cell decodes only that cell's tile ahead, each tile is
// dropped on its own when it has not been drawn for a while, and
// ReleaseGraphPixels drops them all. A tile whose pixels are all opaque is
// kept at 16 bits. Sheets small enough for one texture are left as they are.
// 0, or -1 as above.
int DecodeGraphByCell(int handle);

// ---------------------------------------------------------------- input

// Key codes for CheckHitKey and SetJoypadInputToKeyInput.
enum KeyCode {
  KEY_INPUT_NONE = 0,
  KEY_INPUT_ESCAPE, KEY_INPUT_SPACE, KEY_INPUT_RETURN, KEY_INPUT_TAB,
  KEY_INPUT_LSHIFT, KEY_INPUT_LCONTROL,
  KEY_INPUT_UP, KEY_INPUT_DOWN, KEY_INPUT_LEFT, KEY_INPUT_RIGHT,
  KEY_INPUT_NUMPAD2, KEY_INPUT_NUMPAD4, KEY_INPUT_NUMPAD6, KEY_INPUT_NUMPAD8,
  KEY_INPUT_A, KEY_INPUT_B, KEY_INPUT_C, KEY_INPUT_D, KEY_INPUT_E, KEY_INPUT_F,
  KEY_INPUT_G, KEY_INPUT_H, KEY_INPUT_I, KEY_INPUT_J, KEY_INPUT_K, KEY_INPUT_L,
  KEY_INPUT_M, KEY_INPUT_N, KEY_INPUT_O, KEY_INPUT_P, KEY_INPUT_Q, KEY_INPUT_R,
  KEY_INPUT_S, KEY_INPUT_T, KEY_INPUT_U, KEY_INPUT_V, KEY_INPUT_W, KEY_INPUT_X,
  KEY_INPUT_Y, KEY_INPUT_Z,
  KEY_INPUT_1, KEY_INPUT_2, KEY_INPUT_3, KEY_INPUT_4,  // the row above the letters
  KEY_INPUT_COUNT
};

#define DX_INPUT_KEY_PAD1 0x1001
#define PAD_INPUT_DOWN 0x1
#define PAD_INPUT_LEFT 0x2
#define PAD_INPUT_RIGHT 0x4
#define PAD_INPUT_UP 0x8
#define PAD_INPUT_1 0x10
#define PAD_INPUT_2 0x20
#define PAD_INPUT_3 0x40
#define PAD_INPUT_4 0x80
#define PAD_INPUT_5 0x100
#define PAD_INPUT_6 0x200
#define PAD_INPUT_7 0x400
#define PAD_INPUT_8 0x800
#define PAD_INPUT_9 0x1000
#define PAD_INPUT_10 0x2000
#define PAD_INPUT_11 0x4000
#define PAD_INPUT_12 0x8000

int CheckHitKey(int key);  // 1 while held
// The keyboard and the first game controller combined into PAD_INPUT bits.
int GetJoypadInputState(int inputType);
// Replaces every key of one pad bit with up to four keys (-1 = none).
int SetJoypadInputToKeyInput(int inputType, int padInput, int key1, int key2, int key3, int key4);

// 1 once after the window lost the keyboard focus or the game controller the
// game reads was pulled out (each seen by ProcessMessage), 0 until it
// happens again.
int TakePlayInterruption();
// 1 while a game controller is open and the latest new press of a button
// or direction came from it (or none has come since it was plugged in).
int IsPadInUse();
// The first key of pad button 1..12 in the keyboard's pad table, or -1.
int PadButtonKey(int button);
// The name the player's keyboard layout gives the key in that position
// ("Y" for KEY_INPUT_Z on a German keyboard, "Left Shift"), as UTF-8.
// Before DxLib_Init it asks the window system for the layout; -1 (and "")
// when there is none to ask or the key has no name.
int GetKeyLabel(int key, char* out, int size);

// Rumble on the game controller the game reads, where it has a motor:
// strength 0..100 for ms milliseconds (a new request replaces the last).
// Off (SetRumbleEnabled(0)), nothing is sent. 0, or -1 when no pad took it.
int RumblePad(int strength, int ms);
void SetRumbleEnabled(int enabled);

// ---------------------------------------------------------------- clock

int GetNowCount();  // milliseconds
// Waits until GetNowCount has advanced by ms (at most ms, at least ms - 1).
int Sleep(int ms);
// The millisecond (GetNowCount) the next frame is due at, noted by the main
// loop's wait: the sounds that frame asks for are placed in the stream at
// its slot, not at the moment it happened to wake.
void NoteFrameSlot(int ms);

// ---------------------------------------------------------------- random

// MT19937 seeded with the seed; GetRand(max) maps one 32-bit output r to
// (r * (max + 1)) >> 32 computed in 64 bits, which is 0..max inclusive for
// max >= 0 (max < 0 gives 0 and still consumes one output). The mapping is
// ours, so the sequence is the same on every compiler and library.
int SRand(int seed);
int GetRand(int max);

// ---------------------------------------------------------------- sound

#define DX_SOUNDDATATYPE_MEMNOPRESS 0
#define DX_SOUNDDATATYPE_MEMPRESS 1
#define DX_PLAYTYPE_BACK 1
#define DX_PLAYTYPE_LOOP 3

int SetCreateSoundDataType(int type);
int LoadSoundMem(const char* path, int bufferNum = 3, int unionHandle = -1);
int SetLoopPosSoundMem(int loopTimeMs, int handle);
int PlaySoundMem(int handle, int playType, int topPositionFlag = TRUE);
int StopSoundMem(int handle);
int ChangeVolumeSoundMem(int volume, int handle);  // 0..255
int CheckSoundMem(int handle);  // 1 while playing, 0 not, -1 bad handle
