// A native question box. Text and caption are UTF-8 as given.
#include "platform/platform.h"
#include "platform/platform_internal.h"

// Yes/No boxes answer IDYES or IDNO (also when the box cannot be shown or
// is closed without an answer); any other kind shows one OK button and
// answers 1. A headless run shows nothing and answers IDNO.
int MessageBoxA(void* /*owner*/, const char* text, const char* caption, unsigned type) {
  if (Platform.Headless) return IDNO;
  const bool yesNo = (type & 0xF) == MB_YESNO;
  const SDL_MessageBoxButtonData yesNoButtons[2] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"},
  };
  const SDL_MessageBoxButtonData okButton[1] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"},
  };
  SDL_MessageBoxData box = {};
  box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  box.window = Platform.Window;
  box.title = caption ? caption : "";
  box.message = text ? text : "";
  box.numbuttons = yesNo ? 2 : 1;
  box.buttons = yesNo ? yesNoButtons : okButton;
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) return yesNo ? IDNO : 1;
  return pressed;
}
