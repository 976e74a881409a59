#include "frontend/button_names.h"

#include <cstring>

namespace {
// The platform's names of the keys that keep their label everywhere.
struct LongName {
  const char* name;
  const char* label;
};
constexpr LongName kLongNames[] = {
    {"Left Shift", "SHIFT"}, {"Right Shift", "SHIFT"}, {"Left Ctrl", "CTRL"}, {"Right Ctrl", "CTRL"}, {"Tab", "TAB"},
};
}  // namespace

int KeyLabelCell(const char* keyName) {
  if (!keyName || !*keyName) return -1;
  const char* label = keyName;
  for (const LongName& n : kLongNames)
    if (std::strcmp(keyName, n.name) == 0) label = n.label;
  for (int i = 0; i < KEY_LABELS; ++i)
    if (std::strcmp(label, kKeyLabels[i]) == 0) return i;
  return -1;
}
