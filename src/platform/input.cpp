// Keyboard and game controller: CheckHitKey and the pad word of
// GetJoypadInputState, with the keyboard's pad table and keys held by a
// script.
#include "platform/graph_tables.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/platform_internal.h"

namespace {

// Our key codes to SDL's scancodes (physical key positions).
constexpr SDL_Scancode kScancodes[KEY_INPUT_COUNT] = {
    SDL_SCANCODE_UNKNOWN,
    SDL_SCANCODE_ESCAPE, SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN, SDL_SCANCODE_TAB,
    SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LCTRL,
    SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT,
    SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_8,
    SDL_SCANCODE_A, SDL_SCANCODE_B, SDL_SCANCODE_C, SDL_SCANCODE_D, SDL_SCANCODE_E, SDL_SCANCODE_F,
    SDL_SCANCODE_G, SDL_SCANCODE_H, SDL_SCANCODE_I, SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L,
    SDL_SCANCODE_M, SDL_SCANCODE_N, SDL_SCANCODE_O, SDL_SCANCODE_P, SDL_SCANCODE_Q, SDL_SCANCODE_R,
    SDL_SCANCODE_S, SDL_SCANCODE_T, SDL_SCANCODE_U, SDL_SCANCODE_V, SDL_SCANCODE_W, SDL_SCANCODE_X,
    SDL_SCANCODE_Y, SDL_SCANCODE_Z,
    SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_4,
};

// The keys of each pad bit (bit n of the pad word), -1 = none.
constexpr int kPadBits = 16;
constexpr int kKeysPerBit = 4;
constexpr int kDefaultPadKeys[kPadBits][kKeysPerBit] = {
    {KEY_INPUT_NUMPAD2, KEY_INPUT_DOWN, -1, -1},   // down
    {KEY_INPUT_NUMPAD4, KEY_INPUT_LEFT, -1, -1},   // left
    {KEY_INPUT_NUMPAD6, KEY_INPUT_RIGHT, -1, -1},  // right
    {KEY_INPUT_NUMPAD8, KEY_INPUT_UP, -1, -1},     // up
    {KEY_INPUT_Z, -1, -1, -1},                     // button 1
    {KEY_INPUT_X, -1, -1, -1},
    {KEY_INPUT_C, -1, -1, -1},
    {KEY_INPUT_A, -1, -1, -1},
    {KEY_INPUT_S, -1, -1, -1},
    {KEY_INPUT_D, -1, -1, -1},
    {KEY_INPUT_Q, -1, -1, -1},
    {KEY_INPUT_W, -1, -1, -1},                     // button 8
    {-1, -1, -1, -1},                              // buttons 9..12: none until assigned
    {-1, -1, -1, -1},
    {-1, -1, -1, -1},
    {-1, -1, -1, -1},
};

// Controller buttons in the order they fill buttons 1..10; the triggers
// give buttons 11 and 12. Start fills button 4, the default pause button,
// so that a pad pauses with Start as players expect; Y fills button 8.
constexpr SDL_GameControllerButton kPadButtons[10] = {
    SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};
constexpr int kStickDeadZone = 32767 / 3;
constexpr int kTriggerThreshold = 32767 / 2;

int PadKeys[kPadBits][kKeysPerBit];
unsigned char InjectedKeys[KEY_INPUT_COUNT];
SDL_GameController* Controller = nullptr;
int TestPadIndex = -1;     // SDL's virtual pad of AttachTestPad, -1: none
int PlayInterrupted = 0;   // the focus went or the pad in use was pulled out
int PadLastUsed = 0;       // the latest new press came from the pad
int LastKeyboardBits = 0;  // the pad word's two sources at the latest read
int LastControllerBits = 0;
int RumbleEnabled = 1;     // process-wide: --no-rumble turns it off for the run
RumbleNote LastRumble = {0, 0, 0};

void ResetPadKeys() {
  for (int b = 0; b < kPadBits; ++b)
    for (int k = 0; k < kKeysPerBit; ++k) PadKeys[b][k] = kDefaultPadKeys[b][k];
}

struct PadKeysInit {
  PadKeysInit() { ResetPadKeys(); }
} padKeysInit;

bool KeyHeld(const Uint8* keyboard, int numKeys, int key) {
  if (key <= KEY_INPUT_NONE || key >= KEY_INPUT_COUNT) return false;
  if (InjectedKeys[key]) return true;
  const int scancode = kScancodes[key];
  return keyboard && scancode < numKeys && keyboard[scancode];
}

// The keyboard is read from the system once a frame: every key asked about
// in one frame comes from the same reading (the replay theatre alone asks
// about nine), and each reading costs a round of the window system's
// events.
unsigned PumpedAtFlip = ~0u;

const Uint8* PumpedKeyboard(int* numKeys) {
  *numKeys = 0;
  if (!Platform.Initialised) return nullptr;
  if (PumpedAtFlip != FlipCount) {
    SDL_PumpEvents();
    PumpedAtFlip = FlipCount;
  }
  return SDL_GetKeyboardState(numKeys);
}

void OpenFirstController() {
  if (Controller || !Platform.ControllersReady) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    Controller = SDL_GameControllerOpen(i);
    if (Controller) {
      PadLastUsed = 1;  // a pad just plugged in is the one in use until a key is pressed
      LastControllerBits = 0;
      return;
    }
  }
}

int ControllerBits() {
  if (!Controller) return 0;
  int bits = 0;
  const int x = SDL_GameControllerGetAxis(Controller, SDL_CONTROLLER_AXIS_LEFTX);
  const int y = SDL_GameControllerGetAxis(Controller, SDL_CONTROLLER_AXIS_LEFTY);
  if (y > kStickDeadZone || SDL_GameControllerGetButton(Controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) bits |= PAD_INPUT_DOWN;
  if (x < -kStickDeadZone || SDL_GameControllerGetButton(Controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) bits |= PAD_INPUT_LEFT;
  if (x > kStickDeadZone || SDL_GameControllerGetButton(Controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) bits |= PAD_INPUT_RIGHT;
  if (y < -kStickDeadZone || SDL_GameControllerGetButton(Controller, SDL_CONTROLLER_BUTTON_DPAD_UP)) bits |= PAD_INPUT_UP;
  for (int i = 0; i < 10; ++i)
    if (SDL_GameControllerGetButton(Controller, kPadButtons[i])) bits |= PAD_INPUT_1 << i;
  if (SDL_GameControllerGetAxis(Controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerThreshold) bits |= PAD_INPUT_11;
  if (SDL_GameControllerGetAxis(Controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerThreshold) bits |= PAD_INPUT_12;
  return bits;
}

}  // namespace

void InputStartup() {
  PumpedAtFlip = ~0u;  // the flips count from 0 again
  LastRumble = RumbleNote{0, 0, 0};
  PlayInterrupted = 0;
  PadLastUsed = 0;
  LastKeyboardBits = 0;
  LastControllerBits = 0;
  OpenFirstController();
}

void InputShutdown() {
  if (Controller) SDL_GameControllerClose(Controller);
  Controller = nullptr;
  if (TestPadIndex >= 0) DetachTestPad();
  ResetPadKeys();
  ClearInjectedKeys();
  PlayInterrupted = 0;
  PadLastUsed = 0;
}

// Controllers plugged in or pulled out while the game runs, and the window
// losing the keyboard focus: the player has let go of the game.
void InputHandleEvent(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    OpenFirstController();
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && Controller &&
             SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(Controller)) == event.cdevice.which) {
    SDL_GameControllerClose(Controller);
    Controller = nullptr;
    PadLastUsed = 0;
    PlayInterrupted = 1;
    OpenFirstController();
  } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    PlayInterrupted = 1;
  }
}

int TakePlayInterruption() {
  const int interrupted = PlayInterrupted;
  PlayInterrupted = 0;
  return interrupted;
}

int IsPadInUse() { return Controller && PadLastUsed ? 1 : 0; }

int CheckHitKey(int key) {
  int numKeys;
  const Uint8* keyboard = PumpedKeyboard(&numKeys);
  return KeyHeld(keyboard, numKeys, key) ? 1 : 0;
}

int GetJoypadInputState(int inputType) {
  if (inputType != DX_INPUT_KEY_PAD1) return 0;
  int numKeys;
  const Uint8* keyboard = PumpedKeyboard(&numKeys);
  int bits = 0;
  for (int b = 0; b < kPadBits; ++b)
    for (int k = 0; k < kKeysPerBit; ++k)
      if (KeyHeld(keyboard, numKeys, PadKeys[b][k])) bits |= 1 << b;
  const int controllerBits = ControllerBits();
  // Whichever gave the latest new press is the one the player uses.
  if (controllerBits & ~LastControllerBits) PadLastUsed = 1;
  if (bits & ~LastKeyboardBits) PadLastUsed = 0;
  LastKeyboardBits = bits;
  LastControllerBits = controllerBits;
  return bits | controllerBits;
}

int PadButtonKey(int button) {
  if (button < 1 || button > 12) return -1;
  return PadKeys[4 + button - 1][0];
}

// Without a video driver SDL knows no keyboard layout. Before the game's
// own start-up (for --help) the window system is asked once, when there is
// one to ask; SDL's video stays up then until the program ends.
static bool KeyboardLayoutReady() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  static int asked = 0;  // 1: up, -1: no window system
  if (asked == 0) {
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const bool windowSystem = (x11 && *x11) || (wayland && *wayland);
    asked = windowSystem && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? 1 : -1;
  }
  return asked == 1;
}

int GetKeyLabel(int key, char* out, int size) {
  if (!out || size < 1) return -1;
  out[0] = 0;
  if (key <= KEY_INPUT_NONE || key >= KEY_INPUT_COUNT || !KeyboardLayoutReady()) return -1;
  const char* name = SDL_GetKeyName(SDL_GetKeyFromScancode(kScancodes[key]));
  if (!name || !*name) return -1;
  SDL_strlcpy(out, name, static_cast<size_t>(size));
  return 0;
}

int SendWindowFocusLost() {
  SDL_Event event = {};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  event.window.windowID = Platform.Window ? SDL_GetWindowID(Platform.Window) : 0;
  return SDL_PushEvent(&event) == 1 ? 0 : -1;
}

// The test pad is SDL's virtual game controller: plugging it in and pulling
// it out send the same events as a real one.
int AttachTestPad() {
  if (!Platform.Initialised || TestPadIndex >= 0) return -1;
  if (!Platform.ControllersReady) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return -1;
    Platform.ControllersReady = 1;
  }
  SDL_VirtualJoystickDesc desc = {};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Korvane test pad";
  TestPadIndex = SDL_JoystickAttachVirtualEx(&desc);
  return TestPadIndex >= 0 ? 0 : -1;
}

int SetTestPadButton(int button, int down) {
  if (TestPadIndex < 0 || !Controller || button < 1 || button > 12) return -1;
  SDL_Joystick* joystick = SDL_GameControllerGetJoystick(Controller);
  const Sint16 pull = down ? 32767 : 0;
  int ok;
  if (button == 11) ok = SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, pull);
  else if (button == 12) ok = SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, pull);
  else ok = SDL_JoystickSetVirtualButton(joystick, kPadButtons[button - 1], down ? 1 : 0);
  SDL_GameControllerUpdate();  // held from now on, as the pad says at the next read
  return ok == 0 ? 0 : -1;
}

int DetachTestPad() {
  if (TestPadIndex < 0) return -1;
  const int ok = SDL_JoystickDetachVirtual(TestPadIndex);
  TestPadIndex = -1;
  return ok == 0 ? 0 : -1;
}

// padInput is one pad bit; its keys are all replaced.
int SetJoypadInputToKeyInput(int inputType, int padInput, int key1, int key2, int key3, int key4) {
  if (inputType != DX_INPUT_KEY_PAD1) return -1;
  int bit = -1;
  for (int b = 0; b < kPadBits; ++b)
    if (padInput == (1 << b)) bit = b;
  if (bit < 0) return -1;
  const int keys[kKeysPerBit] = {key1, key2, key3, key4};
  for (int k = 0; k < kKeysPerBit; ++k)
    PadKeys[bit][k] = keys[k] > KEY_INPUT_NONE && keys[k] < KEY_INPUT_COUNT ? keys[k] : -1;
  return 0;
}

void SetInjectedKey(int key, int down) {
  if (key > KEY_INPUT_NONE && key < KEY_INPUT_COUNT) InjectedKeys[key] = down ? 1 : 0;
}

void ClearInjectedKeys() {
  for (int k = 0; k < KEY_INPUT_COUNT; ++k) InjectedKeys[k] = 0;
}

void SetRumbleEnabled(int enabled) { RumbleEnabled = enabled ? 1 : 0; }

int RumblePad(int strength, int ms) {
  if (!RumbleEnabled) return -1;
  strength = strength < 0 ? 0 : strength > 100 ? 100 : strength;
  ms = ms < 0 ? 0 : ms;
  LastRumble = RumbleNote{LastRumble.Count + 1, strength, ms};
  if (!Controller) return -1;
  const Uint16 level = static_cast<Uint16>(strength * 0xFFFF / 100);
  // The low (heavy) motor at the strength, the high one a little under it.
  return SDL_GameControllerRumble(Controller, level, static_cast<Uint16>(level * 3 / 4), static_cast<Uint32>(ms)) == 0
             ? 0
             : -1;
}

RumbleNote GetLastRumble() { return LastRumble; }
