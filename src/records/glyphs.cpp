/*
 * Holds the glyph handle tables, zero until loaded; name code 42 lies past NameFont and gives 0.
 */
#include "records/glyphs.h"

int DigitGlyphs[DIGIT_GLYPHS];
int DimDigitGlyphs[DIGIT_GLYPHS];
int NameFont[NAME_GLYPHS];

int DigitGlyph(int digit) { return (digit >= 0 && digit < DIGIT_GLYPHS) ? DigitGlyphs[digit] : 0; }
int NameGlyph(int code) { return (code >= 0 && code < NAME_GLYPHS) ? NameFont[code] : 0; }
