#include "platform/platform_hooks.h"
#include "runner_script.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/platform.h"

namespace {
struct KeyName {
  const char* name;
  int key;
};
const KeyName kKeys[] = {
    {"ESCAPE", KEY_INPUT_ESCAPE}, {"SPACE", KEY_INPUT_SPACE}, {"RETURN", KEY_INPUT_RETURN},
    {"TAB", KEY_INPUT_TAB}, {"LSHIFT", KEY_INPUT_LSHIFT}, {"LCONTROL", KEY_INPUT_LCONTROL},
    {"UP", KEY_INPUT_UP}, {"DOWN", KEY_INPUT_DOWN}, {"LEFT", KEY_INPUT_LEFT}, {"RIGHT", KEY_INPUT_RIGHT},
    {"NUMPAD2", KEY_INPUT_NUMPAD2}, {"NUMPAD4", KEY_INPUT_NUMPAD4}, {"NUMPAD6", KEY_INPUT_NUMPAD6},
    {"NUMPAD8", KEY_INPUT_NUMPAD8},
};
}  // namespace

// Names are case sensitive. Letters and the digits 1 to 4 are found by offset, so their platform
// key codes must be consecutive.
int KeyCodeByName(const std::string& name) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return KEY_INPUT_A + (name[0] - 'A');
  if (name.size() == 1 && name[0] >= '1' && name[0] <= '4') return KEY_INPUT_1 + (name[0] - '1');
  for (const KeyName& k : kKeys)
    if (name == k.name) return k.key;
  return 0;
}

static bool AddHold(int from, int to, const std::string& token, KeyScript* script, std::string* err) {
  const size_t slash = token.find('/');
  const std::string keyName = token.substr(0, slash);
  const int period = slash == std::string::npos ? 0 : std::atoi(token.c_str() + slash + 1);
  const int key = KeyCodeByName(keyName);
  // A period of 1 is refused because half of it rounds down to 0 and the key would never go down.
  // KEY/0 is the same as a plain KEY.
  if (key == 0 || period < 0 || period == 1) {
    *err = "bad key " + token;
    return false;
  }
  script->holds.push_back({from, to, key, period});
  return true;
}

bool LoadKeyScript(const std::string& path, KeyScript* script, std::string* err) {
  std::ifstream in(path);
  if (!in) {
    *err = "cannot read " + path;
    return false;
  }
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream ls(line);
    int from = 0, to = 0;
    // Blank lines and lines holding only a comment end here without an error.
    if (!(ls >> from)) continue;
    if (!(ls >> to)) {
      *err = path + ":" + std::to_string(lineNo) + ": expected FROM TO KEY...";
      return false;
    }
    std::string key;
    while (ls >> key)
      if (!AddHold(from, to, key, script, err)) return false;
  }
  return true;
}

bool ParseHoldText(const std::string& text, KeyScript* script, std::string* err) {
  const size_t dash = text.find('-'), colon = text.find(':');
  if (dash == std::string::npos || colon == std::string::npos || colon < dash) {
    *err = "bad --hold " + text;
    return false;
  }
  const int from = std::atoi(text.substr(0, dash).c_str());
  const int to = std::atoi(text.substr(dash + 1, colon - dash - 1).c_str());
  std::string keys = text.substr(colon + 1);
  size_t start = 0;
  // The <= lets an empty last key through to AddHold, which refuses it: "5-9:" and "5-9:Z+" are
  // errors.
  while (start <= keys.size()) {
    const size_t plus = keys.find('+', start);
    const std::string k = keys.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    if (!AddHold(from, to, k, script, err)) return false;
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  return true;
}

bool KeyScriptCovers(const KeyScript& script, int frame) {
  for (const KeyHold& h : script.holds)
    if (frame >= h.from && frame <= h.to) return true;
  return false;
}

// Starts from no keys, so a key is released once no hold covers it; overlapping holds add up. With
// from 10 and period 6 the key is down in frames 10 to 12, up in 13 to 15 and down again at 16.
void ApplyKeyScript(const KeyScript& script, int frame) {
  ClearInjectedKeys();
  for (const KeyHold& h : script.holds)
    if (frame >= h.from && frame <= h.to && (h.period == 0 || (frame - h.from) % h.period < h.period / 2))
      SetInjectedKey(h.key, 1);
}
