// Numbers drawn glyph by glyph: digit i (0 = ones) of a value.
#pragma once

#include "records/glyphs.h"

// Digit i of value, 0..9; -1 for a negative value (which has no glyph).
inline int DecimalDigit(int value, int i) {
  static const int kPowersOfTen[10] = {1, 10, 100, 1000, 10000, 100000, 1000000,
                                       10000000, 100000000, 1000000000};
  if (value < 0 || i < 0 || i > 9) return -1;
  return (value / kPowersOfTen[i]) % 10;
}

// The glyph of digit i of value; a negative value shows blanks.
inline int DigitGlyphOf(int value, int i) {
  const int d = DecimalDigit(value, i);
  return d < 0 ? DigitGlyph(DIGIT_BLANK) : DigitGlyph(d);
}
