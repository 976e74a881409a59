// Glyph sets used for every number and name on screen (loaded once with the
// replay list's pictures).
#pragma once

enum { DIGIT_GLYPHS = 11, DIGIT_BLANK = 10, NAME_GLYPHS = 42, NAME_BLANK = 42 };

extern int DigitGlyphs[DIGIT_GLYPHS];     // bright digits 0..9 and a blank
extern int DimDigitGlyphs[DIGIT_GLYPHS];  // the same, dimmed
extern int NameFont[NAME_GLYPHS];         // name-entry characters; 41 marks an emptied position

// Safe lookups: a code outside the set gives 0, which draws nothing.
int DigitGlyph(int digit);
int NameGlyph(int code);
