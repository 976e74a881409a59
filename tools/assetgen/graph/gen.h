// Shared declarations of the picture generator: the drawing context of one
// picture, cell helpers, the palette, shading, text and a fixed random source.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

#include "shell/sheet_table.h"

// ------------------------------------------------------------ colours

struct Rgb {
  double r, g, b;
};
constexpr Rgb Hex(uint32_t v) {
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);  // toward white
Rgb Darker(Rgb c, double t);   // toward the outline colour
void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// One ramp of four tones: outline-side dark, shadow, base, highlight.
struct Ramp {
  Rgb dark, shadow, base, light;
};
Ramp MakeRamp(Rgb base);

namespace pal {
constexpr Rgb Ink = Hex(0x120e1c);       // outlines everywhere
constexpr Rgb White = Hex(0xf4f6ff);
// Player: cool blue and silver.
constexpr Rgb PlayerHull = Hex(0x4f7fd8);
constexpr Rgb PlayerSilver = Hex(0xb8c4dc);
constexpr Rgb Canopy = Hex(0x3ee8ff);
constexpr Rgb Engine = Hex(0xffb23e);
// Enemies: olive, rust, steel; bosses: crimson and steel.
constexpr Rgb Olive = Hex(0x6f7d3a);
constexpr Rgb Rust = Hex(0xb0502c);
constexpr Rgb Steel = Hex(0x7c8494);
constexpr Rgb Crimson = Hex(0xa82a3c);
constexpr Rgb Sand = Hex(0xc8a76a);
constexpr Rgb Violet = Hex(0x6a4aa8);
constexpr Rgb Glow = Hex(0xff5a3c);      // enemy lamps and vents
// Bullets and fire.
constexpr Rgb BulletPink = Hex(0xff3caa);
constexpr Rgb BulletOrange = Hex(0xff8a1e);
constexpr Rgb BulletCyan = Hex(0x35d8ff);
constexpr Rgb BulletGreen = Hex(0x7dff4a);
constexpr Rgb Fire1 = Hex(0xfff4b0);
constexpr Rgb Fire2 = Hex(0xffc23a);
constexpr Rgb Fire3 = Hex(0xf0601e);
constexpr Rgb Fire4 = Hex(0x9a1e1a);
constexpr Rgb Smoke = Hex(0x4a4450);
// Text.
constexpr Rgb TextGold = Hex(0xffd866);
constexpr Rgb TextBlue = Hex(0x9fd8ff);
constexpr Rgb TextDim = Hex(0x6a7088);
}  // namespace pal

// ------------------------------------------------------------ random

// Small fixed generator (xorshift32) so every run draws the same pictures.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
  uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }  // 0 .. <1
  double Range(double a, double b) { return a + (b - a) * Unit(); }
  int Int(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};
uint32_t HashString(const std::string& s);

// ------------------------------------------------------------ the picture

// One picture being drawn: its table entry and a transparent ARGB surface of
// exactly the table's size.
struct Picture {
  const SheetInfo* info;
  std::string name;  // file name without folder and ".png", e.g. "jiki_001"
  cairo_surface_t* surface;
  cairo_t* cr;
};

// Top-left corner of a cell in the picture.
void CellOrigin(const SheetInfo& s, int cell, double* x, double* y);
// Runs fn(cr, cell) with the origin moved to the cell's centre and drawing
// clipped to the cell, for every cell the game cuts out.
using CellFn = std::function<void(cairo_t*, int cell)>;
void ForEachCell(Picture& p, const CellFn& fn);
void InCell(Picture& p, int cell, const std::function<void(cairo_t*)>& fn);
// Copies cell `from` onto cell `to` brightened into the being-hit look.
void FlashCopy(Picture& p, int from, int to);
// Copies cell `from` onto cell `to` unchanged.
void CopyCell(Picture& p, int from, int to);

// ------------------------------------------------------------ shading

using PathFn = std::function<void(cairo_t*)>;
// Fills a shape in the house style: highlight rim toward the upper left,
// shadow rim toward the lower right, a flat base between, then an ink outline.
void ShadeShape(cairo_t* cr, const PathFn& shape, const Ramp& ramp, double rim = 2.5,
                double outline = 2.0);
// Only the ink outline of a shape (when the shading was drawn already).
void OutlineShape(cairo_t* cr, const PathFn& shape, double width = 2.0);
// A shadow of a shape, offset toward the lower right, in ink at alpha
// (ground objects and ground machines).
void DropShadow(cairo_t* cr, const PathFn& shape, double dx, double dy, double alpha);
// A soft round glow: colour at the centre fading to transparent at radius r.
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha = 1.0);
// Round lamp with a dark rim and a white hot spot.
void Lamp(cairo_t* cr, double x, double y, double r, Rgb c);
// Path helpers.
void PathPolygon(cairo_t* cr, const double* xy, int points);
void PathMirrored(cairo_t* cr, const double* xy, int points);  // x mirrored half outline
void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void PathEllipse(cairo_t* cr, double x, double y, double rx, double ry);

// ------------------------------------------------------------ text

enum class Font { Sans, Condensed, Mono, Serif };
enum class Align { Left, Center, Right };
// Draws one line with its baseline box top at y: ink outline, then a fill
// from `top` to `bottom` colour (vertical two-tone split).
void DrawLabel(cairo_t* cr, const std::string& text, double x, double y, double size, Font font,
               Align align, Rgb top, Rgb bottom, double outline = 2.0, double alpha = 1.0);
// Width of a line in pixels.
double LabelWidth(cairo_t* cr, const std::string& text, double size, Font font);
// Fits the size so the text is at most maxWidth wide.
double FitSize(cairo_t* cr, const std::string& text, double size, Font font, double maxWidth);

// ------------------------------------------------------------ groups

// Each group draws the pictures it knows and returns false for the others.
bool DrawShipGroup(Picture& p);
bool DrawBulletGroup(Picture& p);
bool DrawEffectGroup(Picture& p);
bool DrawEnemyGroup(Picture& p);
bool DrawBossGroup(Picture& p);
bool DrawTextGroup(Picture& p);
bool DrawScreenGroup(Picture& p);
bool DrawBackgroundGroup(Picture& p);
// The player ship, level, centred at the origin (for the border art).
void DrawShipArt(cairo_t* cr, double scale);

// The group a picture belongs to in the gallery.
const char* GroupOf(const std::string& name);
// Contact sheets: one PNG per group with cell borders and indices.
int CheckSeams(const std::string& pictureDir);
// Bullet contrast per stage, and sprite sheets whose animation cells repeat.
int CheckBullets(const std::string& pictureDir);
int CheckCells(const std::string& pictureDir);
// The being-hit look on a fixture row of hull tones (flash_check.cpp); 1 on a fault.
int CheckFlash();
int WriteGallery(const std::string& pictureDir, const std::string& outDir);
// The game's desktop icon at the usual sizes: outDir/hicolor/NxN/apps/korvane.png.
bool DrawIcons(const std::string& outDir);
