// The front-end pages: key repeat, the title's choices, the stage select's
// locked stages, the ranking's glyphs and the option page.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "base/game_state.h"
#include "field/hud.h"
#include "frontend/button_names.h"
#include "frontend/front_end.h"
#include "frontend/sound.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "records/glyphs.h"
#include "records/input.h"
#include "records/replay_record.h"
#include "records/save_files.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {
// Distinct fake handles for the glyph sets, so a test can tell which glyph
// a sprite shows.
constexpr int DIGIT_BASE = 1000, NAME_BASE = 2000, STAGE_LABEL_BASE = 3000, BUTTON_LABEL_BASE = 3100,
              PAD_NAME_BASE = 3200, KEY_LABEL_BASE = 3300;

void FakeGlyphs() {
  for (int i = 0; i < DIGIT_GLYPHS; ++i) DigitGlyphs[i] = DIGIT_BASE + i;
  for (int i = 0; i < NAME_GLYPHS; ++i) NameFont[i] = NAME_BASE + i;
  for (int i = 0; i < 6; ++i) FrontEndGraphs.StageLabel[i] = STAGE_LABEL_BASE + i;
  for (int i = 0; i < 12; ++i) FrontEndGraphs.ButtonLabel[i] = BUTTON_LABEL_BASE + i;
  for (int i = 0; i < PAD_BUTTON_NAMES; ++i) FrontEndGraphs.PadButtonName[i] = PAD_NAME_BASE + i;
  for (int i = 0; i < KEY_LABELS; ++i) FrontEndGraphs.KeyLabel[i] = KEY_LABEL_BASE + i;
  FrontEndGraphs.Cursor = 900;
  FrontEndGraphs.LeftArrow = 901;
  FrontEndGraphs.AllClear = 902;
}

void SetInput(int moveX, int moveY, int shot = 0, int pause = 0) {
  InputState.MoveX = moveX;
  InputState.MoveY = moveY;
  InputState.Diagonal = (moveX != 0 && moveY != 0) ? 1 : 0;
  InputState.Shot = shot;
  InputState.Pause = pause;
}

void RunPage() {
  switch (MenuPage) {
    case PAGE_TITLE: TitlePage(); break;
    case PAGE_STAGE_SELECT: StageSelectPage(); break;
    case PAGE_RANKING: RankingPage(); break;
    case PAGE_OPTIONS: OptionPage(); break;
    default: break;
  }
}

// One frame of the current page with the given input.
void Frame(int moveX, int moveY, int shot = 0, int pause = 0) {
  SetInput(moveX, moveY, shot, pause);
  RunPage();
}

class FrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourcesLoaded = 1;  // no pictures in these tests
    GameScene = SCENE_FRONT_END;
    MenuPage = PAGE_TITLE;
    StageSelectGame = 0;
    ReplayPlayback = 0;
    InitFrontEnd(0);
    FakeGlyphs();
    for (int& r : SoundRequest) r = 0;
    Frame(0, 0);  // release everything held through the reset
  }
  void TearDown() override { ResourcesLoaded = 0; }

  // Frames (counted from the first pressed one) in which the cursor moved.
  std::vector<int> MovesWhileHeld(int moveY, int frames) {
    std::vector<int> moved;
    for (int f = 0; f < frames; ++f) {
      const int before = FrontEnd.Cursor;
      Frame(0, moveY);
      if (FrontEnd.Cursor != before) moved.push_back(f);
    }
    return moved;
  }
};
}  // namespace

TEST_F(FrontEndTest, HeldKeyMovesAtPressThen21ThenEverySecondFrame) {
  const std::vector<int> moved = MovesWhileHeld(+1, 30);
  EXPECT_EQ(moved, (std::vector<int>{0, 21, 23, 25, 27, 29}));
  EXPECT_EQ(FrontEnd.Cursor, 0);  // six moves on six rows: wrapped from quit to start
  EXPECT_EQ(FrontEnd.CursorY, 232);
  EXPECT_EQ(SoundRequest[SOUND_CURSOR], 1);

  // Release, then up from start wraps to quit at once.
  Frame(0, 0);
  Frame(0, -1);
  EXPECT_EQ(FrontEnd.Cursor, 5);
  EXPECT_EQ(FrontEnd.CursorY, 352);
}

TEST_F(FrontEndTest, KeysHeldThroughTheResetNeitherConfirmNorWait) {
  InitFrontEnd(0);
  Frame(0, 0, 1);  // shot held from before: no confirmation
  EXPECT_EQ(GameScene, SCENE_FRONT_END);
  EXPECT_EQ(FrontEnd.Confirmed, 0);

  InitFrontEnd(0);
  const std::vector<int> moved = MovesWhileHeld(+1, 6);
  EXPECT_EQ(moved, (std::vector<int>{0, 2, 4}));  // repeats at once, every second frame
}

TEST_F(FrontEndTest, ShotPauseOrDiagonalFreezeTheCursor) {
  Frame(0, +1, 1);
  Frame(0, +1, 0, 1);
  Frame(+1, +1);
  EXPECT_EQ(FrontEnd.Cursor, 0);
  Frame(0, 0);
  Frame(0, +1);
  EXPECT_EQ(FrontEnd.Cursor, 1);
}

TEST_F(FrontEndTest, TitleChoices) {
  // Rows 1..4 open their pages with the cursor back at the top.
  const int pages[] = {PAGE_STAGE_SELECT, PAGE_REPLAY_LIST, PAGE_RANKING, PAGE_OPTIONS};
  for (int row = 1; row <= 4; ++row) {
    MenuPage = PAGE_TITLE;
    FrontEnd.Cursor = row;
    Frame(0, 0);
    Frame(0, 0, 1);
    Frame(0, 0);
    EXPECT_EQ(MenuPage, pages[row - 1]);
    EXPECT_EQ(FrontEnd.Cursor, 0);
  }
  MenuPage = PAGE_TITLE;
  FrontEnd.Cursor = 5;
  Frame(0, 0);
  Frame(0, 0, 1);
  EXPECT_EQ(GameScene, SCENE_QUIT);
}

TEST_F(FrontEndTest, TitleStartBeginsANewRecordedGame) {
  Replay.Input[2][100] = 7;
  Replay.Input[0][REPLAY_STAGE_BYTES - 1] = REPLAY_END_MARK;
  GameFirstStage = 4;
  Score = 1234;
  ShipsInStock = 0;
  ExtendsGiven = 3;
  Frame(0, 0, 1);
  EXPECT_EQ(GameScene, SCENE_PLAY);
  EXPECT_EQ(StageNumber, 1);
  EXPECT_EQ(StageSelectGame, 0);
  EXPECT_EQ(ShipsInStock, 4);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(ExtendsGiven, 0);
  EXPECT_EQ(GameFirstStage, 0);
  EXPECT_EQ(Replay.Input[2][100], 0);
  EXPECT_EQ(Replay.Input[0][REPLAY_STAGE_BYTES - 1], 0);
  EXPECT_EQ(SoundRequest[SOUND_ARPEGGIO], 1);
  EXPECT_EQ(SoundRequest[SOUND_CONFIRM], 1);
}

TEST_F(FrontEndTest, StageSelectJumpsOverLockedStages) {
  struct Case {
    int unlocked, from, moveY, want;
  } cases[] = {
      {0, 0, +1, 6},  // nothing cleared: stage 1 down goes to back
      {0, 6, -1, 0},  // and back up returns to stage 1
      {0, 6, +1, 0},  // down from back wraps to stage 1
      {0, 0, -1, 6},  // up from stage 1 wraps to back
      {2, 2, +1, 6},
      {2, 6, -1, 2},
      {2, 1, +1, 2},
      {5, 5, +1, 6},
      {5, 6, -1, 5},
      {9, 6, -1, 5},  // the record's value is clamped to the six stages
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlocked * 100 + c.from * 10 + c.moveY);
    InitFrontEnd(c.unlocked);
    MenuPage = PAGE_STAGE_SELECT;
    FrontEnd.Cursor = c.from;
    FrontEnd.CursorY = 232 + 24 * c.from;
    Frame(0, 0);
    Frame(0, c.moveY);
    EXPECT_EQ(FrontEnd.Cursor, c.want);
    EXPECT_EQ(FrontEnd.CursorY, 232 + 24 * c.want);
  }
}

TEST_F(FrontEndTest, StageSelectStartsAPracticeGame) {
  InitFrontEnd(3);
  MenuPage = PAGE_STAGE_SELECT;
  Frame(0, 0);
  // Labels of stages 2..6 stand at their rows; only unlocked ones are drawn.
  EXPECT_EQ(FrontEnd.Sprites[0].Graph, STAGE_LABEL_BASE + 1);
  EXPECT_EQ(FrontEnd.Sprites[0].Y, 256);
  EXPECT_EQ(FrontEnd.Sprites[4].Y, 352);
  Frame(0, +1);
  Frame(0, 0);
  Frame(0, +1);
  Frame(0, 0);
  Frame(0, +1);
  ASSERT_EQ(FrontEnd.Cursor, 3);
  Frame(0, 0, 1);
  EXPECT_EQ(GameScene, SCENE_PLAY);
  EXPECT_EQ(StageNumber, 4);
  EXPECT_EQ(StageSelectGame, 1);
  EXPECT_EQ(ShipsInStock, 9);
  EXPECT_EQ(GameFirstStage, 3);

  // Back returns to the title.
  GameScene = SCENE_FRONT_END;
  InitFrontEnd(0);
  MenuPage = PAGE_STAGE_SELECT;
  FrontEnd.Cursor = 6;
  Frame(0, 0);
  Frame(0, 0, 1);
  EXPECT_EQ(MenuPage, PAGE_TITLE);
  EXPECT_EQ(GameScene, SCENE_FRONT_END);
}

TEST_F(FrontEndTest, RankingShowsOnlyGlyphsOfItsTables) {
  SetDefaultScoreFile();
  ScoreFile.Names[0][0] = 99;
  ScoreFile.Names[0][1] = -5;
  ScoreFile.Names[0][2] = 41;
  ScoreFile.Names[0][3] = 42;
  ScoreFile.Scores[0] = 2000000000;
  ScoreFile.Scores[1] = -1;
  ScoreFile.Scores[2] = 1234;
  ScoreFile.Stages[0] = 99;
  ScoreFile.Stages[1] = -3;
  ScoreFile.Stages[2] = 17;
  MenuPage = PAGE_RANKING;
  Frame(0, 0);
  const MenuSpriteRecord* s = FrontEnd.Sprites;
  EXPECT_EQ(s[0].Graph, 0);               // code 99: nothing
  EXPECT_EQ(s[1].Graph, 0);               // code -5: nothing
  EXPECT_EQ(s[2].Graph, NAME_BASE + 41);  // the emptied-position mark
  EXPECT_EQ(s[3].Graph, 0);               // 42 is blank
  EXPECT_EQ(s[12].Graph, 902);            // all-clear mark
  EXPECT_EQ(s[12].X, 428);
  EXPECT_EQ(s[13 + 12].Graph, DIGIT_BASE + DIGIT_BLANK);  // stage -3
  EXPECT_EQ(s[26 + 12].Graph, DIGIT_BASE + 7);            // last digit of 17
  for (int i = 0; i < 7; ++i) EXPECT_EQ(s[13 + 5 + i].Graph, DIGIT_BASE + DIGIT_BLANK);  // score -1
  const int digits1234[7] = {4, 3, 2, 1, 0, 0, 0};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(s[26 + 5 + i].Graph, DIGIT_BASE + digits1234[i]);
    EXPECT_EQ(s[26 + 5 + i].X, 380 - 12 * i);
  }
  for (int i = 0; i < MENU_SPRITES; ++i) {
    const int g = s[i].Graph;
    EXPECT_TRUE(g == 0 || g == 902 || (g >= DIGIT_BASE && g < DIGIT_BASE + DIGIT_GLYPHS) ||
                (g >= NAME_BASE && g < NAME_BASE + NAME_GLYPHS))
        << i;
  }
  Frame(0, 0, 1);
  EXPECT_EQ(MenuPage, PAGE_TITLE);
}

// The option page reads the pad for its button rows, so it runs on the
// headless platform.
class OptionPageTest : public HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    RunFrames(8);  // boot and the first initialisation
    MenuPage = PAGE_OPTIONS;
    FakeGlyphs();
    for (int& r : SoundRequest) r = 0;
    OptionFrame(0, 0);
  }
  void OptionFrame(int moveX, int moveY, int shot = 0) {
    SetInput(moveX, moveY, shot);
    OptionPage();
  }
  void GoToRow(int row) {
    FrontEnd.Cursor = row;
    OptionFrame(0, 0);
  }
};

TEST_F(OptionPageTest, ButtonRowsCaptureTheLowestHeldButtonButNeverTheOther) {
  GoToRow(0);
  SetInjectedKey(KEY_INPUT_X, 1);
  OptionFrame(0, 0);
  EXPECT_EQ(InputState.ShotMask, PAD_INPUT_2);
  EXPECT_EQ(SoundRequest[SOUND_CONFIRM], 1);
  EXPECT_EQ(FrontEnd.Sprites[0].Graph, KEY_LABEL_BASE + KeyLabelCell("X"));
  ClearInjectedKeys();

  SoundRequest[SOUND_CONFIRM] = 0;
  SetInjectedKey(KEY_INPUT_A, 1);  // the pause button
  OptionFrame(0, 0);
  EXPECT_EQ(InputState.ShotMask, PAD_INPUT_2);
  EXPECT_EQ(SoundRequest[SOUND_CONFIRM], 0);
  ClearInjectedKeys();

  GoToRow(1);
  SetInjectedKey(KEY_INPUT_X, 1);  // now the shot button
  OptionFrame(0, 0);
  EXPECT_EQ(InputState.PauseMask, PAD_INPUT_4);
  ClearInjectedKeys();
  SetInjectedKey(KEY_INPUT_W, 1);
  SetInjectedKey(KEY_INPUT_TAB, 1);
  OptionFrame(0, 0);
  EXPECT_EQ(InputState.PauseMask, PAD_INPUT_8);
  EXPECT_EQ(FrontEnd.Sprites[1].Graph, KEY_LABEL_BASE + KeyLabelCell("W"));
  ClearInjectedKeys();
}

TEST_F(OptionPageTest, VolumeSlidersStopAtTheEndsAndHideTheirArrows) {
  GoToRow(2);
  MusicVolume = 99;
  OptionFrame(+1, 0);
  EXPECT_EQ(MusicVolume, 100);
  EXPECT_EQ(FrontEnd.Cursor, 2);  // the row is kept
  for (int f = 0; f < 40; ++f) OptionFrame(+1, 0);
  EXPECT_EQ(MusicVolume, 100);
  EXPECT_EQ(FrontEnd.Sprites[5].Graph, 901);  // left arrow
  EXPECT_EQ(FrontEnd.Sprites[6].Graph, 0);    // no right arrow at 100
  EXPECT_EQ(FrontEnd.Sprites[2].Graph, DIGIT_BASE + 0);
  EXPECT_EQ(FrontEnd.Sprites[3].Graph, DIGIT_BASE + 0);
  EXPECT_EQ(FrontEnd.Sprites[4].Graph, DIGIT_BASE + 1);

  // Left held: one step, then the repeat; down to 0 and no further.
  OptionFrame(0, 0);
  for (int f = 0; f < 22; ++f) OptionFrame(-1, 0);
  EXPECT_EQ(MusicVolume, 98);
  for (int f = 0; f < 400; ++f) OptionFrame(-1, 0);
  EXPECT_EQ(MusicVolume, 0);
  EXPECT_EQ(FrontEnd.Sprites[5].Graph, 0);    // no left arrow at 0
  EXPECT_EQ(FrontEnd.Sprites[6].Graph, 900);  // right arrow
  EXPECT_EQ(FrontEnd.Sprites[2].Graph, DIGIT_BASE + 0);  // one "0"
  EXPECT_EQ(FrontEnd.Sprites[3].Graph, DIGIT_BASE + DIGIT_BLANK);
  EXPECT_EQ(FrontEnd.Sprites[4].Graph, DIGIT_BASE + DIGIT_BLANK);

  // The effect row, and the screen mode, which has four values.
  GoToRow(3);
  EffectVolume = 7;
  OptionFrame(+1, 0);
  EXPECT_EQ(EffectVolume, 8);
  EXPECT_EQ(FrontEnd.Sprites[7].Graph, DIGIT_BASE + 8);
  EXPECT_EQ(FrontEnd.Sprites[8].Graph, DIGIT_BASE + DIGIT_BLANK);
  GoToRow(4);
  FrontEnd.ScreenModeCopy = 2;
  OptionFrame(+1, 0);
  OptionFrame(0, 0);
  OptionFrame(+1, 0);
  EXPECT_EQ(FrontEnd.ScreenModeCopy, 3);
}

TEST_F(OptionPageTest, DefaultsAndBack) {
  InputState.ShotMask = PAD_INPUT_3;
  InputState.PauseMask = PAD_INPUT_12;
  MusicVolume = 10;
  EffectVolume = 90;
  FrontEnd.ScreenModeCopy = 2;
  GoToRow(5);
  OptionFrame(0, 0, 1);
  EXPECT_EQ(SoundRequest[SOUND_CONFIRM], 1);
  EXPECT_EQ(InputState.ShotMask, PAD_INPUT_1);
  EXPECT_EQ(InputState.PauseMask, PAD_INPUT_4);
  EXPECT_EQ(MusicVolume, 50);
  EXPECT_EQ(EffectVolume, 50);
  EXPECT_EQ(FrontEnd.ScreenModeCopy, 0);

  // Back writes config.dat with what is in use and hands the screen mode over.
  InputState.ShotMask = PAD_INPUT_2;
  MusicVolume = 80;
  FrontEnd.ScreenModeCopy = 3;
  fs::remove("save/config.dat");
  GoToRow(6);
  OptionFrame(0, 0, 1);
  EXPECT_EQ(MenuPage, PAGE_TITLE);
  EXPECT_EQ(FrontEnd.Cursor, 0);
  EXPECT_EQ(ScreenFile.ScreenMode, 3);
  ASSERT_TRUE(fs::exists("save/config.dat"));
  LoadConfigFile();
  EXPECT_EQ(ConfigFile.ShotMask, PAD_INPUT_2);
  EXPECT_EQ(ConfigFile.MusicVolume, 80);
}

TEST_F(OptionPageTest, ConfirmingAButtonRowMakesNoSound) {
  GoToRow(2);
  OptionFrame(0, 0, 1);
  EXPECT_EQ(SoundRequest[SOUND_CONFIRM], 0);
  EXPECT_EQ(MenuPage, PAGE_OPTIONS);
}

// The shot and pause buttons are named as the player's hands know them:
// by the label of their key (here the layout SDL knows without a window
// system, a US one), by the pad's own names while the pad is in use, and
// by number where no picture has the name.
TEST_F(OptionPageTest, ButtonsAreNamedByTheirKeyOrByThePadInUse) {
  const char* const keys[12] = {"Z", "X", "C", "A", "S", "D", "Q", "W", "E", "SHIFT", "CTRL", "TAB"};
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    InputState.ShotMask = PAD_INPUT_1 << (n - 1);
    InputState.PauseMask = n == 12 ? PAD_INPUT_1 : PAD_INPUT_12;
    GoToRow(5);
    EXPECT_EQ(FrontEnd.Sprites[0].Graph, KEY_LABEL_BASE + KeyLabelCell(keys[n - 1]));
  }
  InputState.ShotMask = PAD_INPUT_1;
  InputState.PauseMask = PAD_INPUT_4;
  FrontEndGraphs.KeyLabel[KeyLabelCell("Z")] = 0;  // a picture that did not load
  GoToRow(5);
  EXPECT_EQ(FrontEnd.Sprites[0].Graph, BUTTON_LABEL_BASE + 0);
  FakeGlyphs();

  ASSERT_EQ(AttachTestPad(), 0);
  ProcessMessage();  // the pad is plugged in
  GoToRow(5);
  EXPECT_EQ(FrontEnd.Sprites[0].Graph, PAD_NAME_BASE + 0);  // A
  EXPECT_EQ(FrontEnd.Sprites[1].Graph, PAD_NAME_BASE + 3);  // Y
  SetInjectedKey(KEY_INPUT_DOWN, 1);  // a key pressed: the keyboard is in use again
  GetJoypadInputState(DX_INPUT_KEY_PAD1);  // as the frame's input read sees it
  OptionFrame(0, 0);
  ClearInjectedKeys();
  EXPECT_EQ(FrontEnd.Sprites[1].Graph, KEY_LABEL_BASE + KeyLabelCell("A"));
  ASSERT_EQ(DetachTestPad(), 0);
  ProcessMessage();
}

TEST(KeyLabels, EveryNameTheLayoutsGiveFindsItsCellOrNone) {
  struct Case {
    const char* name;
    const char* label;  // nullptr: no cell
  } cases[] = {
      {"Y", "Y"},          {"Z", "Z"},         {"W", "W"},      {";", ";"},         {"\\", "\\"},
      {"Left Shift", "SHIFT"}, {"Left Ctrl", "CTRL"}, {"Tab", "TAB"}, {"SHIFT", "SHIFT"},
      {"\xc3\xb6", nullptr},  // a letter beyond ASCII
      {"Keypad 2", nullptr}, {"", nullptr},     {nullptr, nullptr}, {"y", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    const int cell = KeyLabelCell(c.name);
    if (!c.label) {
      EXPECT_EQ(cell, -1);
    } else {
      ASSERT_GE(cell, 0);
      EXPECT_STREQ(kKeyLabels[cell], c.label);
    }
  }
}
