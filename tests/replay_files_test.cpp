// Replay slot files: the byte layout, damaged files, saving from a finished
// game, the slot list and the replay pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "base/game_state.h"
#include "base/sound_requests.h"
#include "field/hud.h"
#include "field/player.h"
#include "field/replay_save.h"
#include "fixture_bytes.h"
#include "frontend/front_end.h"
#include "frontend/replay_list.h"
#include "frontend/sound.h"
#include "records/glyphs.h"
#include "records/input.h"
#include "records/replay_files.h"
#include "records/replay_record.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {
// Magic 99; name 1,2,3,41,42; final score 0x00bc614e (12345678); seed
// 0x80000001 (negative); stage select 1; all cleared 0; start x 320 and
// -999 x5; start y 380, 0 x5; first stage 2; last stage 4; ships 9,8,7,6,5,4;
// scores 0, 100, 0x10000, 3, 2, 1; extends 0,0,1,2,3,4.
const char* const kReplayHead =
    "63000000"
    "01000000 02000000 03000000 29000000 2a000000"
    "4e61bc00 01000080 01000000 00000000"
    "40010000 19fcffff 19fcffff 19fcffff 19fcffff 19fcffff"
    "7c010000 00000000 00000000 00000000 00000000 00000000"
    "02000000 04000000"
    "09000000 08000000 07000000 06000000 05000000 04000000"
    "00000000 64000000 00000100 03000000 02000000 01000000"
    "00000000 00000000 01000000 02000000 03000000 04000000";

std::string ReplayFixture() {
  std::string bytes = HexBytes(kReplayHead);
  bytes.resize(REPLAY_FILE_BYTES, '\0');
  bytes[168 + 0] = 0x10;                            // stage 1, frame 0: shot
  bytes[168 + 42000 * 2 + 7] = 0x1a;                // stage 3, frame 7
  bytes[168 + 42000 * 5 + 41999] = static_cast<char>(0xff);  // stage 6 end mark
  return bytes;
}

constexpr int kDigitBase = 1000, kDimBase = 1100, kNameBase = 2000, kAllClear = 902;

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = EnterScratchRunDir();
    ResourcesLoaded = 1;
    for (int i = 0; i < DIGIT_GLYPHS; ++i) DigitGlyphs[i] = kDigitBase + i;
    for (int i = 0; i < DIGIT_GLYPHS; ++i) DimDigitGlyphs[i] = kDimBase + i;
    for (int i = 0; i < NAME_GLYPHS; ++i) NameFont[i] = kNameBase + i;
    ReplayListGraphs.AllClear = kAllClear;
  }
  void TearDown() override {
    ResourcesLoaded = 0;
    LeaveScratchRunDir(dir_);
  }
  void WriteSlot(int slot, const std::string& bytes) {
    char path[64];
    ReplaySlotPath(slot, path, sizeof path);
    WriteBytes(path, bytes.data(), bytes.size());
  }
  std::string dir_;
};
}  // namespace

TEST_F(ReplayTest, FileLayoutRoundTrip) {
  const std::string bytes = ReplayFixture();
  WriteSlot(3, bytes);
  ASSERT_EQ(LoadReplay(3), 0);
  EXPECT_EQ(Replay.Magic, 99);
  EXPECT_EQ(Replay.Name[3], 41);
  EXPECT_EQ(Replay.FinalScore, 12345678);
  EXPECT_EQ(Replay.Seed, static_cast<int32_t>(0x80000001u));
  EXPECT_EQ(Replay.StageSelect, 1);
  EXPECT_EQ(Replay.StartX[0], 320);
  EXPECT_EQ(Replay.StartX[5], -999);
  EXPECT_EQ(Replay.StartY[0], 380);
  EXPECT_EQ(Replay.FirstStage, 2);
  EXPECT_EQ(Replay.LastStage, 4);
  EXPECT_EQ(Replay.ShipsAtStage[5], 4);
  EXPECT_EQ(Replay.ScoreAtStage[2], 65536);
  EXPECT_EQ(Replay.ExtendsAtStage[5], 4);
  EXPECT_EQ(Replay.Input[0][0], 0x10);
  EXPECT_EQ(Replay.Input[2][7], 0x1a);
  EXPECT_EQ(Replay.Input[5][41999], 0xff);

  ASSERT_EQ(WriteReplayFile(7), 0);
  EXPECT_EQ(ReadBytes("replay/replay_08.dat"), bytes);
  char path[64];
  ReplaySlotPath(8, path, sizeof path);
  EXPECT_STREQ(path, "replay/replay_09.dat");
  ReplaySlotPath(9, path, sizeof path);
  EXPECT_STREQ(path, "");
  EXPECT_EQ(LoadReplay(9), -1);
  EXPECT_EQ(LoadReplay(-1), -1);
  EXPECT_EQ(WriteReplayFile(9), -1);
}

TEST_F(ReplayTest, DamagedFiles) {
  const std::string good = ReplayFixture();
  // Missing, foreign, or shorter than four bytes: not a replay. A single
  // byte 99 must not pass for the magic number.
  EXPECT_EQ(LoadReplay(0), -1);
  EXPECT_EQ(Replay.Magic, 1);
  const std::string cases[] = {std::string("c", 1), std::string("c\0\0", 3), std::string(),
                               std::string("b\0\0\0", 4) + good.substr(4)};
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    WriteSlot(0, bytes);
    EXPECT_EQ(LoadReplay(0), -1);
    EXPECT_EQ(Replay.Magic, 1);
  }

  // Truncated with a good magic: a replay, holding the earlier bytes beyond
  // what was read.
  std::memset(&Replay, 0x22, sizeof Replay);
  WriteSlot(0, good.substr(0, 30));
  EXPECT_EQ(LoadReplay(0), 0);
  EXPECT_EQ(Replay.Seed & 0xffff, 0x0001);
  EXPECT_EQ(Replay.Seed & 0xffff0000, 0x22220000);
  EXPECT_EQ(Replay.Input[0][0], 0x22);

  // Oversized: its first 252168 bytes count.
  WriteSlot(0, good + std::string(5000, '\x5a'));
  EXPECT_EQ(LoadReplay(0), 0);
  EXPECT_EQ(Replay.Input[5][41999], 0xff);
}

TEST_F(ReplayTest, SaveTakesTheFinishedGame) {
  std::memset(&Replay, 0, sizeof Replay);
  Replay.FirstStage = 4;  // the game's own first stage is what the file records
  GameFirstStage = 1;
  Replay.Input[1][3] = 4;
  Score = 4321;
  RandomSeed = -12;
  StageSelectGame = 0;
  StageNumber = 3;
  for (int s = 0; s < 6; ++s) {
    PlayerState.StageStartX[s] = 300 + s;
    PlayerState.StageStartY[s] = 200 + s;
    ShipsAtStage[s] = s;
    ScoreAtStage[s] = 1000 * s;
    ExtendsAtStage[s] = s / 2;
  }
  const int name[5] = {5, 6, 7, 8, 9};
  SaveReplay(name, 4);
  std::memset(&Replay, 0, sizeof Replay);
  ASSERT_EQ(LoadReplay(4), 0);
  EXPECT_EQ(Replay.Name[4], 9);
  EXPECT_EQ(Replay.FinalScore, 4321);
  EXPECT_EQ(Replay.Seed, -12);
  EXPECT_EQ(Replay.StageSelect, 0);
  EXPECT_EQ(Replay.AllCleared, 0);
  EXPECT_EQ(Replay.FirstStage, 1);
  EXPECT_EQ(Replay.LastStage, 2);
  EXPECT_EQ(Replay.StartX[4], 304);
  EXPECT_EQ(Replay.StartY[5], 205);
  EXPECT_EQ(Replay.ScoreAtStage[3], 3000);
  EXPECT_EQ(Replay.ExtendsAtStage[5], 2);
  EXPECT_EQ(Replay.Input[1][3], 4);

  // After the ending: all cleared, last stage 6. Saving over a slot replaces it.
  StageNumber = 99;
  StageSelectGame = 1;
  SaveReplay(name, 4);
  ASSERT_EQ(LoadReplay(4), 0);
  EXPECT_EQ(Replay.AllCleared, 1);
  EXPECT_EQ(Replay.LastStage, 5);
  EXPECT_EQ(Replay.StageSelect, 1);

  SaveReplay(name, 9);  // no such slot
  EXPECT_FALSE(fs::exists("replay/replay_10.dat"));
}

TEST_F(ReplayTest, SlotListShowsOnlyGlyphsOfItsTables) {
  std::string bytes = ReplayFixture();
  WriteSlot(0, bytes);
  // Slot 5: a damaged name, a negative score and an impossible last stage.
  const int32_t words[] = {99, 77, -1, 42, 41, 0, -50};
  std::memcpy(&bytes[0], words, 24);
  std::memcpy(&bytes[24], &words[6], 4);
  const int32_t badLast = 11;
  std::memcpy(&bytes[92], &badLast, 4);
  WriteSlot(4, bytes);
  // Slot 9: all cleared.
  const int32_t cleared = 1;
  std::memcpy(&bytes[36], &cleared, 4);
  WriteSlot(8, bytes);

  InitReplayList();
  for (int n = 0; n < 9; ++n) EXPECT_EQ(ReplayList.ReplaySlotEmpty[n], (n == 0 || n == 4 || n == 8) ? 0 : 1) << n;

  BuildReplayList(REPLAY_LIST_BROWSING);
  const ReplaySlotRecord& first = ReplayList.Slots[0];
  EXPECT_EQ(first.Number.Graph, kDigitBase + 1);
  EXPECT_EQ(first.Number.Y, 208);
  EXPECT_EQ(first.NameSprites[0].Graph, kNameBase + 1);
  EXPECT_EQ(first.NameSprites[4].Graph, 0);  // blank
  const int digits[7] = {8, 7, 6, 5, 4, 3, 2};  // 12345678 shows its last seven digits
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(first.ScoreSprites[i].Graph, kDigitBase + digits[i]);
    EXPECT_EQ(first.ScoreSprites[i].X, 392 - 12 * i);
  }
  EXPECT_EQ(first.StageSprite.Graph, kDigitBase + 5);  // last stage index 4
  EXPECT_EQ(first.StageSprite.X, 452);
  EXPECT_EQ(ReplayList.Slots[1].Number.Graph, kDimBase + 2);  // empty, browsing
  const ReplaySlotRecord& damaged = ReplayList.Slots[4];
  EXPECT_EQ(damaged.NameSprites[0].Graph, 0);
  EXPECT_EQ(damaged.NameSprites[1].Graph, 0);
  EXPECT_EQ(damaged.ScoreSprites[0].Graph, kDigitBase + DIGIT_BLANK);
  EXPECT_EQ(damaged.StageSprite.Graph, kDigitBase + DIGIT_BLANK);
  EXPECT_EQ(ReplayList.Slots[8].StageSprite.Graph, kAllClear);
  EXPECT_EQ(ReplayList.Slots[8].StageSprite.X, 440);

  BuildReplayList(REPLAY_LIST_SAVING);
  EXPECT_EQ(ReplayList.Slots[1].Number.Graph, kDigitBase + 2);
}

namespace {
class ReplayPagesTest : public ReplayTest {
 protected:
  void SetUp() override {
    ReplayTest::SetUp();
    GameScene = SCENE_FRONT_END;
    ReplayPlayback = 0;
    InitFrontEnd(0);
    for (int& r : SoundRequest) r = 0;
  }
  void Frame(int moveY, int shot) {
    InputState.MoveX = 0;
    InputState.MoveY = moveY;
    InputState.Diagonal = 0;
    InputState.Shot = shot;
    InputState.Pause = 0;
    if (MenuPage == PAGE_REPLAY_LIST) ReplayListPage();
    else if (MenuPage == PAGE_REPLAY_STAGE) ReplayStagePage();
  }
  void Confirm(int row) {
    FrontEnd.Cursor = row;
    Frame(0, 0);
    Frame(0, 1);
  }
};
}  // namespace

TEST_F(ReplayPagesTest, ListOpensFilledSlotsOnly) {
  WriteSlot(2, ReplayFixture());
  InitReplayList();
  MenuPage = PAGE_REPLAY_LIST;
  Confirm(0);  // empty
  EXPECT_EQ(MenuPage, PAGE_REPLAY_LIST);
  Confirm(2);
  EXPECT_EQ(MenuPage, PAGE_REPLAY_STAGE);
  EXPECT_EQ(FrontEnd.Cursor, 0);
  EXPECT_EQ(Replay.FirstStage, 2);

  // Back from the stage page, then the file vanishes before it is chosen.
  Confirm(6);
  EXPECT_EQ(MenuPage, PAGE_REPLAY_LIST);
  fs::remove("replay/replay_03.dat");
  Confirm(2);
  EXPECT_EQ(MenuPage, PAGE_REPLAY_LIST);
  EXPECT_EQ(ReplayList.ReplaySlotEmpty[2], 1);
  Confirm(9);
  EXPECT_EQ(MenuPage, PAGE_TITLE);
}

TEST_F(ReplayPagesTest, StagePageStartsOnlyRecordedStages) {
  // Recorded stages 3..5 (indexes 2..4).
  WriteSlot(0, ReplayFixture());
  ASSERT_EQ(LoadReplay(0), 0);
  MenuPage = PAGE_REPLAY_STAGE;
  for (int row : {0, 1, 5}) {
    Confirm(row);
    EXPECT_EQ(GameScene, SCENE_FRONT_END) << row;
  }
  Score = 0;
  Confirm(3);
  EXPECT_EQ(GameScene, SCENE_PLAY);
  EXPECT_EQ(ReplayPlayback, 1);
  EXPECT_EQ(StageNumber, 4);
  EXPECT_EQ(RandomSeed, static_cast<int32_t>(0x80000001u));
  EXPECT_EQ(ShipsInStock, 6);  // the snapshot of stage 4
  EXPECT_EQ(Score, 3);
  EXPECT_EQ(ExtendsGiven, 2);
  // The record still says where its game began; the game begins at stage 4.
  EXPECT_EQ(Replay.FirstStage, 2);
  EXPECT_EQ(GameFirstStage, 3);
  EXPECT_EQ(PlayerState.StageStartX[0], 320);
  EXPECT_EQ(PlayerState.StageStartY[0], 380);
  EXPECT_EQ(ShipsAtStage[0], 9);
  EXPECT_EQ(ScoreAtStage[2], 65536);
  EXPECT_EQ(SoundRequest[SOUND_ARPEGGIO], 1);
}

TEST_F(ReplayPagesTest, DamagedRangeAndSnapshotsStayInBounds) {
  std::string bytes = ReplayFixture();
  const int32_t first = -3, last = 40, ships = 1000000000, score = -7;
  std::memcpy(&bytes[88], &first, 4);
  std::memcpy(&bytes[92], &last, 4);
  std::memcpy(&bytes[96], &ships, 4);
  std::memcpy(&bytes[120], &score, 4);
  WriteSlot(0, bytes);
  ASSERT_EQ(LoadReplay(0), 0);
  MenuPage = PAGE_REPLAY_STAGE;
  Frame(0, 0);
  Confirm(0);
  EXPECT_EQ(GameScene, SCENE_PLAY);
  EXPECT_EQ(StageNumber, 1);
  EXPECT_EQ(ShipsInStock, MAX_SHIPS_IN_STOCK);
  EXPECT_EQ(Score, 0);

  // A range with no stage in it leaves only back.
  GameScene = SCENE_FRONT_END;
  ReplayPlayback = 0;
  Replay.FirstStage = 4;
  Replay.LastStage = 1;
  for (int row = 0; row < 6; ++row) Confirm(row);
  EXPECT_EQ(GameScene, SCENE_FRONT_END);
  Confirm(6);
  EXPECT_EQ(MenuPage, PAGE_REPLAY_LIST);
}

// A damaged file's start positions: the stages the ship is placed in start
// inside the play area (or on the entry line below it); entries no stage of
// the playback uses stay as recorded.
TEST_F(ReplayPagesTest, StartPositionsOfPlacedStagesStayInThePlayArea) {
  std::string bytes = ReplayFixture();  // stages 3..5 recorded (indexes 2..4)
  const int32_t xs[6] = {7, 8, INT32_MAX, INT32_MAX, -5000, INT32_MIN};
  const int32_t ys[6] = {9, 10, INT32_MIN, INT32_MIN, 300, INT32_MAX};
  std::memcpy(&bytes[40], xs, sizeof xs);
  std::memcpy(&bytes[64], ys, sizeof ys);
  WriteSlot(0, bytes);
  ASSERT_EQ(LoadReplay(0), 0);
  MenuPage = PAGE_REPLAY_STAGE;
  Frame(0, 0);
  Confirm(2);
  ASSERT_EQ(GameScene, SCENE_PLAY);
  struct Want {
    int x, y;
  } want[6] = {{7, 9}, {8, 10}, {INT32_MAX, INT32_MIN}, {512, 16}, {128, 300}, {INT32_MIN, INT32_MAX}};
  for (int s = 0; s < 6; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(PlayerState.StageStartX[s], want[s].x);
    EXPECT_EQ(PlayerState.StageStartY[s], want[s].y);
  }
  // Stage 4 begins where its start puts the ship, and the ship moves from there.
  InputState = InputStateRecord{};
  InputState.MoveX = 1;
  InputState.MoveY = -1;
  InputState.Diagonal = 1;
  UpdatePlayer(3);
  EXPECT_EQ(PlayerState.X, 486);
  EXPECT_EQ(PlayerState.Y, 42);
}
