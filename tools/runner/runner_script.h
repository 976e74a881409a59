// Scripted keys for the runner: frame ranges with the keys held in them.
#pragma once
#include <string>
#include <vector>

struct KeyHold {
  int from, to;  // frames, inclusive, counting from 1
  int key;       // a KeyCode of the platform layer
  int period;    // 0: held throughout; else tapped: held the first half of every period
};

struct KeyScript {
  std::vector<KeyHold> holds;
};

int KeyCodeByName(const std::string& name);  // 0 when unknown
bool LoadKeyScript(const std::string& path, KeyScript* script, std::string* err);
// "FROM-TO:KEY+KEY" (one range, one or more keys). A key written KEY/N is
// tapped instead of held: down for the first half of every N frames.
bool ParseHoldText(const std::string& text, KeyScript* script, std::string* err);
// True when a range of the script covers the frame.
bool KeyScriptCovers(const KeyScript& script, int frame);
// Sets the injected keys for this frame.
void ApplyKeyScript(const KeyScript& script, int frame);
