// The names the option page shows for the shot and pause buttons: a pad's
// own names for its buttons 1..12 (data/graph/font_pad.png, one cell each)
// and the labels a key in a button's position can carry on the player's
// keyboard (data/graph/font_key.png). The pictures are drawn from these
// tables, and the page picks its cells by them.
#pragma once

enum {
  BUTTON_NAME_CELL_WIDTH = 40,
  BUTTON_NAME_CELL_HEIGHT = 12,
  PAD_BUTTON_NAMES = 12,
  KEY_LABELS = 51,
  KEY_LABELS_ACROSS = 17,
};

// In the order the pad fills buttons 1..12.
constexpr const char* kPadButtonNames[PAD_BUTTON_NAMES] = {"A",  "B",  "X",  "START", "LB", "RB",
                                                           "BACK", "Y", "LS", "RS", "LT", "RT"};

// Letters, digits and the punctuation keys of the letter rows, then the
// names of the keys that keep their label on every layout.
constexpr const char* kKeyLabels[KEY_LABELS] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q",
    "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7",
    "8", "9", ";", "'", ",", ".", "/", "[", "]", "-", "=", "`", "\\", "#", "SHIFT", "CTRL", "TAB",
};

// The cell of font_key.png for a key name as the platform gives it ("Y",
// "Left Shift"), or -1 when the picture has none.
int KeyLabelCell(const char* keyName);
