// The game's window icon, drawn in code: a swept-wing fighter seen from
// above, nose up, with its cockpit and engine flame, outlined on a
// transparent ground.
#include "platform/platform_internal.h"

namespace {

constexpr int kSize = 32;

enum IconPart { kNone, kHull, kWing, kCockpit, kFlame };

// Distances are doubled so the centre line x = 15.5 stays in integers.
IconPart PartAt(int x, int y) {
  const int dx2 = x * 2 - 31 < 0 ? 31 - x * 2 : x * 2 - 31;  // 2 * |x - 15.5|
  const int cx2 = dx2, cy2 = y * 2 - 22;                       // from the cockpit centre (15.5, 11)
  if (cx2 * cx2 * 9 + cy2 * cy2 * 4 <= 4 * 9 * 4) return kCockpit;  // 2 x 3 half-axes
  if (y >= 4 && y <= 26 && dx2 <= (y - 2) / 2 + 1) return kHull;
  if (y >= 14 && y <= 24 && dx2 <= (y - 12) * 5 / 2 && dx2 <= 28) return kWing;
  if (y >= 27 && y <= 30 && dx2 <= (31 - y) * 2) return kFlame;
  return kNone;
}

Uint32 Colour(IconPart part) {
  switch (part) {
    case kHull: return 0xFFD8DCE8u;
    case kWing: return 0xFF5A78B8u;
    case kCockpit: return 0xFF48E0F0u;
    case kFlame: return 0xFFFFA030u;
    default: return 0x00000000u;
  }
}

}  // namespace

SDL_Surface* CreateGameIcon() {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return nullptr;
  for (int y = 0; y < kSize; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(icon->pixels) + y * icon->pitch);
    for (int x = 0; x < kSize; ++x) {
      const IconPart part = PartAt(x, y);
      Uint32 colour = Colour(part);
      if (part == kNone) {  // a dark outline around every part but the flame
        for (int n = 0; n < 4 && colour == 0; ++n) {
          const int nx = x + (n == 0) - (n == 1), ny = y + (n == 2) - (n == 3);
          if (nx >= 0 && ny >= 0 && nx < kSize && ny < kSize) {
            const IconPart near = PartAt(nx, ny);
            if (near != kNone && near != kFlame) colour = 0xFF182038u;
          }
        }
      }
      row[x] = colour;
    }
  }
  return icon;
}
