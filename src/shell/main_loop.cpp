#include "shell/main_loop.h"

#include "base/game_state.h"
#include "frontend/rumble.h"
#include "frontend/sound.h"
#include "platform/platform.h"
#include "records/save_files.h"
#include "shell/draw_scene.h"
#include "shell/fps_display.h"
#include "shell/scene.h"
#include "shell/theatre.h"
#include "shell/theatre_overlay.h"

int OffscreenScreen = -1;
int WindowScale = 0;
int WindowWidth = 640;
int WindowHeight = 480;
int ScreenModeOverride = -1;

namespace {
// The start-up question, with its English beneath for a player whose
// language is not Japanese.
constexpr char kScreenQuestion[] = "フルスクリーンで起動しますか？";
constexpr char kScreenQuestionWithEnglish[] = "フルスクリーンで起動しますか？\nStart in full screen?";
}  // namespace

void SetupPlatform() {
  SetMainWindowText("Korvane");
  SetWindowIconID(101);

  // Full screen keeps the desktop resolution. Scale the picture with sharp
  // pixels when the widest mode is a whole multiple of 640, else smoothly.
  int widest = 0;
  const int modes = GetDisplayModeNum();
  for (int i = 0; i < modes; ++i) {
    const DisplayModeData m = GetDisplayMode(i);
    if (m.Width > widest) widest = m.Width;
  }
  SetFullScreenScalingMode(widest % 640 == 0 ? DX_FSSCALINGMODE_NEAREST : DX_FSSCALINGMODE_BILINEAR, FALSE);

  LoadScreenFile();
  switch (ScreenModeOverride >= 0 ? ScreenModeOverride : ScreenFile.ScreenMode) {
    case 0:
      if (MessageBoxA(nullptr, PlayerReadsJapanese() ? kScreenQuestion : kScreenQuestionWithEnglish, "スクリーン設定",
                      MB_YESNO | MB_ICONQUESTION) == IDNO) {
        WindowScale = 0;
        ChangeWindowMode(TRUE);
      } else {
        WindowScale = 1;  // the platform starts full screen by default
      }
      break;
    case 1:
      WindowScale = 0;
      ChangeWindowMode(TRUE);
      break;
    case 2:
      WindowScale = 1;
      ChangeWindowMode(TRUE);
      break;
    default:
      WindowScale = 1;
      ChangeWindowMode(FALSE);
      break;
  }
  ScreenFile.WindowScale = WindowScale;
  SetGraphMode(640 * (WindowScale + 1), 480 * (WindowScale + 1), 16, 60);
  SetDrawMode(DX_DRAWMODE_NEAREST);
  SetDrawArea(0, 0, 640, 480);
  SetWindowUserCloseEnableFlag(FALSE);
}

int StartPlatform() {
  if (DxLib_Init() == -1) return -1;
  OffscreenScreen = MakeScreen(640, 480, FALSE);
  SetFrameScreen(OffscreenScreen);  // cleared, drawn whole and copied onto the back buffer every frame
  SetDrawScreen(OffscreenScreen);
  WindowWidth = 640 * (WindowScale + 1);
  WindowHeight = 480 * (WindowScale + 1);
  ResourcesLoaded = 0;
  LoadScoreFile();
  LoadConfigFile();
  return 0;
}

int RunFrame() {
  if (ClearDrawScreen(nullptr) != 0) return FRAME_FAILED;
  RunPlannedFrames();  // StepScene, once or as the replay theatre and the practice aids pace it
  if (CheckHitKey(KEY_INPUT_SPACE)) GameScene = SCENE_RESTART;
  DrawScene();
  DrawTheatre();
  ReleaseHeldSounds();
  PlayRequestedSounds();
  PlayRequestedRumble();
  UpdateFpsDisplay();

  SetDrawScreen(DX_SCREEN_BACK);
  DrawExtendGraph(0, 0, WindowWidth, WindowHeight, OffscreenScreen, FALSE);
  SetDrawScreen(OffscreenScreen);
  if (ScreenFlip() != 0) return FRAME_FAILED;

  if (GameScene == SCENE_RESTART) {
    GameScene = 0;  // the boot count-up reinitialises the whole game
  } else if (GameScene > SCENE_RESTART || CheckHitKey(KEY_INPUT_ESCAPE) || GetWindowUserCloseFlag(TRUE) == 1) {
    SaveScreenFile();
    SaveScoreFile();
    SaveConfigFile();
    return FRAME_SAVED_AND_QUIT;
  }
  return FRAME_CONTINUE;
}

namespace {
int LoopFrame() {
  if (RunFrame() != FRAME_CONTINUE) return 1;
  WaitNextFrame();
  return ProcessMessage() != 0;
}

void EndLoop() { DxLib_End(); }
}  // namespace

int RunGame() {
  SetupPlatform();
  if (StartPlatform() == -1) return -1;
  if (ProcessMessage() != 0) {
    DxLib_End();
    return 0;
  }
  return RunFrameLoop(LoopFrame, EndLoop);
}
