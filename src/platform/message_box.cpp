// A native question box. Text and caption are UTF-8 as given.
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/system.h"

namespace {

// The first of the variables that is set and not empty, or "".
const char* FirstSet(const char* const* names, int count) {
  for (int i = 0; i < count; ++i) {
    const char* v = std::getenv(names[i]);
    if (v && *v) return v;
  }
  return "";
}

// The box takes its fonts from the locale the environment names (the X11
// box sets it from the environment while it is up): in one that is not
// UTF-8 (C, POSIX, nothing set, or a locale the machine lacks) it finds no
// font for anything beyond ASCII and draws the Japanese text as nothing.
// There it is shown in C.UTF-8, which every glibc has; the environment is
// put back as it was afterwards.
class Utf8ForTheBox {
 public:
  Utf8ForTheBox() {
    if (SysEnvironmentLocaleIsUtf8()) return;
    const char* old = std::getenv("LC_ALL");
    hadOld_ = old != nullptr;
    if (old) old_ = old;
    SysSetEnv("LC_ALL", "C.UTF-8");
    changed_ = true;
  }
  ~Utf8ForTheBox() {
    if (!changed_) return;
    SysSetEnv("LC_ALL", hadOld_ ? old_.c_str() : nullptr);
  }
  Utf8ForTheBox(const Utf8ForTheBox&) = delete;
  Utf8ForTheBox& operator=(const Utf8ForTheBox&) = delete;

 private:
  bool changed_ = false;
  bool hadOld_ = false;
  std::string old_;
};

}  // namespace

int PlayerReadsJapanese() {
  const int system = SysDisplayLanguageIsJapanese();
  if (system >= 0) return system;
  static const char* const kMessageLocale[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  static const char* const kLanguageList[1] = {"LANGUAGE"};
  const char* locale = FirstSet(kMessageLocale, 3);
  const char* language = locale;
  // GNU's list of preferred languages counts for any locale but C.
  const bool plainC = *locale == 0 || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
  if (!plainC && *FirstSet(kLanguageList, 1)) language = FirstSet(kLanguageList, 1);
  return std::strncmp(language, "ja", 2) == 0 && (language[2] == 0 || std::strchr("_.@:", language[2]))
             ? 1
             : 0;
}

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
  int shown;
  {
    const Utf8ForTheBox utf8;
    // The game asks its questions before its window opens, when nothing is
    // there to save: a request to stop takes the box away and ends the game.
    const int beforeWindow = !Platform.Initialised;
    if (beforeWindow) SysStopEndsQuestion(1);
    shown = SDL_ShowMessageBox(&box, &pressed);
    if (beforeWindow) SysStopEndsQuestion(0);
  }
  if (shown != 0 || pressed < 0) return yesNo ? IDNO : 1;
  return pressed;
}
