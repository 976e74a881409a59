// score.dat from arbitrary bytes: loading it, the ranking page, the stage
// select, and a game's results that may enter the table.
#include "field/hud.h"
#include "frontend/ranking.h"
#include "fuzz_common.h"
#include "records/input.h"
#include "records/save_files.h"

KORVANE_FUZZ_INITIALIZE((std::vector<std::string>{
    FuzzWords({99, 13, 0, 28, 18, 8, 13, 0, 28, 18, 8, 13, 0, 28, 18, 8, 13, 0, 28, 18, 8, 13, 0, 28, 18, 8,
               50000, 40000, 30000, 20000, 10000, 5, 4, 3, 2, 1, 0}),
    FuzzWords({99, 1, 2, 3, 4, 5}),
}))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUpOnce();
  FuzzInRunDir inRunDir;
  std::memset(&ScoreFile, 0, sizeof ScoreFile);
  FuzzWriteFile("save/score.dat", data, size);
  LoadScoreFile();
  FUZZ_CHECK(ScoreFile.Magic == 99);

  UnlockedStages = ScoreFile.UnlockedStages;
  InitFrontEnd(UnlockedStages);
  FUZZ_CHECK(FrontEnd.SelectableStages >= 0 && FrontEnd.SelectableStages <= 5);
  InputState = InputStateRecord{};
  GameScene = SCENE_FRONT_END;
  MenuPage = PAGE_RANKING;
  RankingPage();
  FuzzCheckSprites(FrontEnd.Sprites, MENU_SPRITES);
  DrawFrontEnd();

  // Walk the stage select down and up: the cursor stays on a row.
  MenuPage = PAGE_STAGE_SELECT;
  for (int f = 0; f < 16; ++f) {
    InputState.MoveY = (f < 8) ? ((f & 1) ? 0 : 1) : ((f & 1) ? 0 : -1);
    StageSelectPage();
    FUZZ_CHECK(FrontEnd.Cursor >= 0 && FrontEnd.Cursor <= 6);
    FUZZ_CHECK(FrontEnd.Cursor <= FrontEnd.SelectableStages || FrontEnd.Cursor == 6);
  }
  DrawFrontEnd();

  // A finished game with a score taken from the file itself (one more than
  // rank 2, as far as an int goes).
  const int score = ScoreFile.Scores[2] < INT32_MAX ? ScoreFile.Scores[2] + 1 : INT32_MAX;
  const int k = FindRankPosition(ScoreFile, score, 3);
  FUZZ_CHECK(k >= 0 && k <= RANK_COUNT);
  const int name[5] = {0, 1, 2, 3, 4};
  InsertRanking(ScoreFile, k, name, score, 3);
  RankingPage();
  FuzzCheckSprites(FrontEnd.Sprites, MENU_SPRITES);
  return 0;
}
