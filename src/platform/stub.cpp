// Placeholders until the SDL layer is in: every operation fails or does nothing.
#include "platform/platform.h"

__attribute__((weak)) void SetHeadlessMode(int /*headless*/) {  }
__attribute__((weak)) int IsHeadlessMode() { return 0; }
__attribute__((weak)) int DxLib_Init() { return -1; }
__attribute__((weak)) int DxLib_End() { return -1; }
__attribute__((weak)) int SetMainWindowText(const char* /*title*/) { return -1; }
__attribute__((weak)) int SetWindowIconID(int /*id*/) { return -1; }
__attribute__((weak)) int ChangeWindowMode(int /*windowed*/) { return -1; }
__attribute__((weak)) int SetGraphMode(int /*width*/, int /*height*/, int /*colorBits*/, int /*refreshRate*/) { return -1; }
__attribute__((weak)) int SetFullScreenScalingMode(int /*scalingMode*/, int /*fitScaling*/) { return -1; }
__attribute__((weak)) int GetDisplayModeNum() { return 0; }
__attribute__((weak)) DisplayModeData GetDisplayMode(int /*index*/) { return {}; }
__attribute__((weak)) int SetWindowUserCloseEnableFlag(int /*enable*/) { return -1; }
__attribute__((weak)) int GetWindowUserCloseFlag(int /*stateResetFlag*/) { return 0; }
__attribute__((weak)) int ProcessMessage() { return 0; }
__attribute__((weak)) int MessageBoxA(void* /*owner*/, const char* /*text*/, const char* /*caption*/, unsigned /*type*/) { return -1; }
__attribute__((weak)) int LoadGraph(const char* /*path*/) { return -1; }
__attribute__((weak)) int LoadDivGraph(const char* /*path*/, int /*allNum*/, int /*xNum*/, int /*yNum*/, int /*w*/, int /*h*/, int* /*handles*/) { return -1; }
__attribute__((weak)) int GetGraphSize(int /*handle*/, int* /*w*/, int* /*h*/) { return -1; }
__attribute__((weak)) int DrawGraph(int /*x*/, int /*y*/, int /*handle*/, int /*transFlag*/) { return -1; }
__attribute__((weak)) int DrawRotaGraph(int /*x*/, int /*y*/, double /*scale*/, double /*angle*/, int /*handle*/, int /*transFlag*/, int /*turnFlag*/) { return -1; }
__attribute__((weak)) int DrawExtendGraph(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*handle*/, int /*transFlag*/) { return -1; }
__attribute__((weak)) int SetDrawBright(int /*red*/, int /*green*/, int /*blue*/) { return -1; }
__attribute__((weak)) int SetDrawArea(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) { return -1; }
__attribute__((weak)) int SetDrawMode(int /*mode*/) { return -1; }
__attribute__((weak)) int MakeScreen(int /*w*/, int /*h*/, int /*useAlpha*/) { return -1; }
__attribute__((weak)) int SetDrawScreen(int /*screen*/) { return -1; }
__attribute__((weak)) int ClearDrawScreen(const void* /*rect*/) { return 0; }
__attribute__((weak)) int ScreenFlip() { return 0; }
__attribute__((weak)) int ReadScreenPixels(int /*screen*/, uint32_t* /*out*/, int /*w*/, int /*h*/) { return -1; }
__attribute__((weak)) int SaveScreenPNG(int /*screen*/, const char* /*path*/) { return -1; }
__attribute__((weak)) int GetGraphLoadLog(GraphLoadRecord* /*out*/, int /*max*/) { return 0; }
__attribute__((weak)) int CheckHitKey(int /*key*/) { return 0; }
__attribute__((weak)) int GetJoypadInputState(int /*inputType*/) { return 0; }
__attribute__((weak)) int SetJoypadInputToKeyInput(int /*inputType*/, int /*padInput*/, int /*key1*/, int /*key2*/, int /*key3*/, int /*key4*/) { return -1; }
__attribute__((weak)) void SetInjectedKey(int /*key*/, int /*down*/) {  }
__attribute__((weak)) void ClearInjectedKeys() {  }
__attribute__((weak)) int GetNowCount() { return 0; }
__attribute__((weak)) int Sleep(int /*ms*/) { return -1; }
__attribute__((weak)) void SetFakeClock(int /*enabled*/, int /*startMs*/) {  }
__attribute__((weak)) void AdvanceFakeClock(int /*ms*/) {  }
__attribute__((weak)) int GetSleepTotalMs() { return 0; }
__attribute__((weak)) int SRand(int /*seed*/) { return -1; }
__attribute__((weak)) int GetRand(int /*max*/) { return 0; }
__attribute__((weak)) int SetCreateSoundDataType(int /*type*/) { return -1; }
__attribute__((weak)) int LoadSoundMem(const char* /*path*/, int /*bufferNum*/, int /*unionHandle*/) { return -1; }
__attribute__((weak)) int SetLoopPosSoundMem(int /*loopTimeMs*/, int /*handle*/) { return -1; }
__attribute__((weak)) int PlaySoundMem(int /*handle*/, int /*playType*/, int /*topPositionFlag*/) { return -1; }
__attribute__((weak)) int StopSoundMem(int /*handle*/) { return -1; }
__attribute__((weak)) int ChangeVolumeSoundMem(int /*volume*/, int /*handle*/) { return -1; }
__attribute__((weak)) int CheckSoundMem(int /*handle*/) { return -1; }
