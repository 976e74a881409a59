// A replay slot file from arbitrary bytes: the slot list in both modes, the
// replay stage page and a playback start from every row.
#include "field/hud.h"
#include "fuzz_common.h"
#include "records/input.h"
#include "records/replay_files.h"
#include "records/replay_record.h"

// Writes each input to disk as the first replay slot's file, then lists, draws and loads it
// through the game's own calls. A file that LoadReplay refuses ends the run there. Otherwise shot
// is pressed on rows 0 to 6 of the stage page, and any game that starts must have its stage,
// ships, score and extends in range.
KORVANE_FUZZ_INITIALIZE((std::vector<std::string>{
    FuzzWords({99, 1, 2, 3, 4, 5, 12345, 777, 0, 0, 320, 320, 200, 0, 0, 0, 380, 380, 300, 0, 0, 0, 0, 2, 4, 4, 3,
               0, 0, 0, 0, 100, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + std::string(64, '\x10'),
}))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUpOnce();
  FuzzInRunDir inRunDir;
  std::memset(&Replay, 0, sizeof Replay);
  FuzzWriteFile("replay/replay_01.dat", data, size);
  InitReplayList();
  for (int mode = REPLAY_LIST_BROWSING; mode <= REPLAY_LIST_SAVING; ++mode) {
    BuildReplayList(mode);
    for (const ReplaySlotRecord& slot : ReplayList.Slots) {
      FuzzCheckGraph(slot.Number.Graph);
      FuzzCheckSprites(slot.NameSprites, 5);
      FuzzCheckSprites(slot.ScoreSprites, 7);
      FuzzCheckGraph(slot.StageSprite.Graph);
    }
    DrawReplayList(mode);
  }
  if (LoadReplay(0) != 0) return 0;

  const ReplayFile loaded = Replay;
  for (int row = 0; row <= 6; ++row) {
    // Replay is a global that each pass works on, so the loaded copy goes back before every row.
    Replay = loaded;
    InputState = InputStateRecord{};
    GameScene = SCENE_FRONT_END;
    MenuPage = PAGE_REPLAY_STAGE;
    ReplayPlayback = 0;
    InitFrontEnd(0);
    FrontEnd.ConfirmHeld = 0;
    FrontEnd.Cursor = row;
    InputState.Shot = 1;
    ReplayStagePage();
    FuzzCheckSprites(FrontEnd.Sprites, MENU_SPRITES);
    DrawFrontEnd();
    if (GameScene == SCENE_PLAY) {
      // With FirstStage 2 and LastStage 4, only rows 2 to 4 may start, giving StageNumber 3 to 5.
      // Row 6 must never start.
      FUZZ_CHECK(row >= loaded.FirstStage && row <= loaded.LastStage && row < 6);
      FUZZ_CHECK(StageNumber == row + 1);
      FUZZ_CHECK(ShipsInStock >= 0 && ShipsInStock <= MAX_SHIPS_IN_STOCK);
      FUZZ_CHECK(Score >= 0 && Score <= MAX_SCORE);
      FUZZ_CHECK(ExtendsGiven >= 0);
    }
  }
  return 0;
}
