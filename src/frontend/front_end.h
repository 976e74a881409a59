// The front end (scene 10): the title, stage-select, ranking, option and
// replay pages, their shared cursor mechanics and their drawing.
#pragma once

#include "base/game_constants.h"

enum {
  MENU_SPRITES = 65,
  MENU_ROW_SPACING = 24,
  MENU_FIRST_ROW_Y = 232,
  MENU_REPEAT_DELAY = 20,
};

struct MenuSpriteRecord {
  int X;  // NOWHERE hides the entry
  int Y;
  int Graph;
};

// A menu sprite's place and picture (menu_sprites.cpp).
void PlaceSprite(MenuSpriteRecord& s, int x, int y, int graph);
// The front end's sprite i; HideSprite puts it at X NOWHERE without a picture.
void SetSprite(int i, int x, int y, int graph);
void HideSprite(int i);
// Draws a sprite that has a picture and is not hidden.
void DrawMenuSprite(const MenuSpriteRecord& s);

// One direction (or the confirm button) of a key-repeat control.
struct MenuKeyRecord {
  int Held;     // 1 while the key was already held last time
  int Counter;  // frames held since the last move
  int Delay;    // frames to wait before the next repeat: 20, then 1
};

struct FrontEndRecord {
  int Cursor;  // selected row; the option page's sliders use it as scratch
  int CursorX;
  int CursorY;
  int RowSpacing;
  // The input as MenuCursor / MenuSlider last saw it.
  int MoveX, MoveY, Diagonal, Shot, Pause;
  MenuKeyRecord Up, Down, Left, Right;
  int ConfirmHeld;
  int SelectableStages;  // stages 1..SelectableStages + 1 can be chosen
  int ScreenModeCopy;    // the option page's screen mode, applied on leaving
  int ReplayFirstStage;  // recorded range of the loaded replay, stage indexes
  int ReplayLastStage;
  int Confirmed;         // this frame's MenuConfirm result
  MenuSpriteRecord Sprites[MENU_SPRITES];
};

struct FrontEndGraphRecord {
  int Background;
  int Page[7];  // page pictures by MenuPage; page 1 has none
  int Cursor;
  int LeftArrow;
  int AllClear;
  int StageLabel[STAGE_COUNT];
  int ScreenLabel[4];
  int ButtonLabel[12];
  int PadButtonName[12];  // the pad's names of buttons 1..12 (button_names.h)
  int KeyLabel[51];       // the labels a key can carry, by KeyLabelCell (KEY_LABELS)
};

extern FrontEndRecord FrontEnd;
extern FrontEndGraphRecord FrontEndGraphs;

void InitFrontEnd(int unlockedStages);
// The option page's pad and key names, loaded once after every other
// picture of the game (so those keep the handles they had without them).
void LoadButtonNameGraphs();

// Shared mechanics of every page.
void MenuCursor(int count, int baseY, int noWrap);
void MenuSlider(int count);
int MenuConfirm();

// Page routines, one per MenuPage value.
void TitlePage();
void StageSelectPage();
void RankingPage();
void OptionPage();
void ReplayListPage();
void ReplayStagePage();

void DrawFrontEnd();

// Game starts: from the title (stage 1), the stage select (stage index c),
// and a loaded replay (recorded stage index c).
void StartTitleGame();
void StartStageSelectGame(int stageIndex);
void StartReplayGame(int stageIndex);
