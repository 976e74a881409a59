#include "decode_watch.h"

#include "base/game_state.h"
#include "enemies/enemy_pool.h"
#include "enemies/enemy_sprites.h"

namespace {

// A picture not drawn for this many frames may have been dropped, so its
// next draw may decode it again.
constexpr int kIdleFrames = 180;

int LastShown[EnemySpriteSets];  // frame + 1 of the set's last showing; 0: never
int InPlay = 0;
int PerStage[8];  // 1..6, 7: the ending

const char* SheetPath(int set) {
  for (int i = 0; i < EnemySheetCount; ++i)
    if (EnemySheets[i].Set == set) return EnemySheets[i].Path;
  return "?";
}

}  // namespace

void WatchDecodes(std::FILE* out, int frame, int decoded, bool inPlay) {
  const bool report = inPlay && decoded > 0;
  if (report) {
    InPlay += decoded;
    PerStage[StageNumber >= 1 && StageNumber <= 6 ? StageNumber : 7] += decoded;
    std::fprintf(out, "decode frame %d stage %d sf %d: %d picture(s) at draw; enemy sheets shown anew:", frame,
                 StageNumber, StageFrame, decoded);
  }
  int named = 0;
  for (int family = 0; family < EnemyFamilyCount; ++family)
    for (int n = 0; n < FamilyListCount[family]; ++n) {
      const int set = Enemies[FamilyList[family][n]].SpriteSet;
      if (set < 0 || set >= EnemySpriteSets) continue;
      // A set last listed in frame 100 is stored as 101: frame 280 gives 180 and is not fresh,
      // frame 281 gives 181 and is.
      const bool fresh = LastShown[set] == 0 || frame + 1 - LastShown[set] > kIdleFrames;
      if (report && fresh) {
        std::fprintf(out, " set %d %s (%d/%d)", set, SheetPath(set), Enemies[FamilyList[family][n]].Family,
                     Enemies[FamilyList[family][n]].Variant);
        ++named;
      }
      // Stored on unreported frames too, and at once, so a second enemy of the same set is not
      // named again in this frame.
      LastShown[set] = frame + 1;
    }
  if (report) std::fprintf(out, named ? "\n" : " none\n");
}

void PrintDecodeSummary(std::FILE* out) {
  std::fprintf(out, "decode in play %d (stages 1-6:", InPlay);
  for (int s = 1; s <= 6; ++s) std::fprintf(out, " %d", PerStage[s]);
  std::fprintf(out, "; ending %d)\n", PerStage[7]);
}
