// The replay theatre and the practice aids: how many frames of play each
// displayed frame runs, where the keys act, what the input overlay shows,
// and the sounds of frames that are not shown.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "field/theatre_draw.h"
#include "frontend/sound.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "records/input.h"
#include "records/replay_files.h"
#include "records/replay_record.h"
#include "shell/main_loop.h"
#include "shell/start_options.h"
#include "shell/theatre.h"
#include "shell/theatre_overlay.h"
#include "test_env.h"

namespace {

class TheatreTest : public HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    ResetTheatre();
  }
  void TearDown() override {
    ResetTheatre();
    HeadlessGameTest::TearDown();
  }

  // One displayed frame's plan with these actions' keys held (released
  // again for the next frame, so each entry is one press).
  int Plan(const std::vector<int>& actions) {
    ClearInjectedKeys();
    for (int a : actions) SetInjectedKey(TheatreKey(a), 1);
    const int frames = PlanPlayFrames();
    ClearInjectedKeys();
    return frames;
  }

  // Until the title page runs.
  void ReachTitle() {
    for (int i = 0; i < 20 && !(GameScene == SCENE_FRONT_END && MenuPage == PAGE_TITLE); ++i) RunFrames(1);
    ASSERT_EQ(GameScene, SCENE_FRONT_END);
  }

  void Tap(int key) {
    SetInjectedKey(key, 1);
    RunFrames(1);
    ClearInjectedKeys();
    RunFrames(1);
  }
};

// The game kinds the keys meet.
enum Kind { TITLE, NORMAL_GAME, PRACTICE_GAME, NORMAL_REPLAY, PRACTICE_REPLAY };

void Enter(Kind kind) {
  GameScene = kind == TITLE ? SCENE_FRONT_END : SCENE_PLAY;
  StageSelectGame = kind == PRACTICE_GAME ? 1 : 0;
  ReplayPlayback = kind == NORMAL_REPLAY || kind == PRACTICE_REPLAY ? 1 : 0;
  Replay.StageSelect = kind == PRACTICE_REPLAY ? 1 : 0;
}

}  // namespace

// Each row presses keys one displayed frame after another and names the
// frames of play each displayed frame runs.
TEST_F(TheatreTest, FramesOfPlayPerDisplayedFrame) {
  constexpr int S1 = THEATRE_SPEED_1, S2 = THEATRE_SPEED_2, S4 = THEATRE_SPEED_4, S8 = THEATRE_SPEED_8;
  constexpr int STOP = THEATRE_STOP, STEP = THEATRE_STEP, BOXES = THEATRE_HIT_BOXES, HALF = THEATRE_HALF_SPEED;
  struct Step {
    std::vector<int> keys;  // owned: a braced list in an aggregate would not outlive the table
    int frames;
  };
  struct Case {
    const char* name;
    Kind kind;
    std::vector<Step> steps;
    int hitBoxes;  // Theatre.ShowHitBoxes afterwards
  };
  const Case cases[] = {
      {"title: nothing applies", TITLE, {{{S8}, 1}, {{HALF}, 1}, {{STOP}, 1}, {{}, 1}}, 0},
      {"normal game: no theatre, no aids", NORMAL_GAME, {{{S8}, 1}, {{HALF, BOXES}, 1}, {{STOP}, 1}, {{}, 1}, {{}, 1}}, 0},
      {"replay of a normal game: speeds, no aids", NORMAL_REPLAY,
       {{{S8}, 8}, {{}, 8}, {{HALF, BOXES}, 8}, {{S2}, 2}, {{S4}, 4}, {{S1}, 1}}, 0},
      {"replay: stop, step, go on", NORMAL_REPLAY,
       {{{S4}, 4}, {{STOP}, 0}, {{}, 0}, {{STEP}, 1}, {{}, 0}, {{STEP}, 1}, {{STEP}, 0} /* held: one step */,
        {{STOP}, 4}}, 0},
      {"replay: the step key stops a running replay", NORMAL_REPLAY, {{{STEP}, 0}, {{}, 0}, {{STEP}, 1}, {{S8}, 8}}, 0},
      {"practice game: half speed shows each frame twice", PRACTICE_GAME,
       {{{HALF, BOXES}, 0}, {{}, 1}, {{}, 0}, {{S8}, 1}, {{}, 0}, {{HALF}, 1}, {{}, 1}}, 1},
      {"replay of a practice game: half of each speed", PRACTICE_REPLAY,
       {{{S8, HALF}, 4}, {{}, 4}, {{S2}, 1}, {{S1}, 0}, {{}, 1}, {{}, 0}, {{BOXES}, 1}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTheatre();
    Enter(c.kind);
    int n = 0;
    for (const Step& s : c.steps) {
      EXPECT_EQ(Plan(s.keys), s.frames) << "displayed frame " << ++n;
    }
    EXPECT_EQ(Theatre.ShowHitBoxes, c.hitBoxes);
  }
}

// Aids switched on in practice stay off wherever they do not apply: a normal
// game after it runs every frame once and shows no hit boxes.
TEST_F(TheatreTest, AidsSetInPracticeDoNothingInNormalGames) {
  Enter(PRACTICE_GAME);
  Plan({THEATRE_HALF_SPEED, THEATRE_HIT_BOXES});
  ASSERT_EQ(Theatre.HalfSpeed, 1);
  for (Kind kind : {NORMAL_GAME, NORMAL_REPLAY}) {
    Enter(kind);
    EXPECT_EQ(PracticeAidsAvailable(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Plan({}), 1);
  }
  // A replay left behind starts again at 1x and running.
  Enter(NORMAL_REPLAY);
  Plan({THEATRE_SPEED_8});
  Plan({THEATRE_STOP});
  Enter(TITLE);
  Plan({});
  Enter(NORMAL_REPLAY);
  EXPECT_EQ(Plan({}), 1);
}

namespace {

// Stage 1 input that goes through every direction, with and without the shot.
uint8_t PatternByte(int f) {
  static const uint8_t kDirections[9] = {0, 1, 2, 4, 8, 1 | 2, 1 | 4, 8 | 2, 8 | 4};
  return static_cast<uint8_t>(kDirections[(f / 3) % 9] | ((f / 7) % 2) * 16);
}

uint32_t Pixel(const std::vector<uint32_t>& px, int x, int y) { return px[static_cast<size_t>(y) * 640 + x] & 0xffffff; }

}  // namespace

// A replay with a known recording, started the way a player starts it: the
// overlay shows, displayed frame by displayed frame, the byte the replay fed
// the game last, at 1x and at 8x.
TEST_F(TheatreTest, OverlayShowsTheRecordedInput) {
  ReachTitle();
  std::memset(&Replay, 0, sizeof Replay);
  Replay.Magic = 99;
  Replay.FirstStage = Replay.LastStage = 0;
  Replay.ShipsAtStage[0] = 4;
  for (int f = 0; f < 3000; ++f) Replay.Input[0][f] = PatternByte(f);
  ASSERT_EQ(WriteReplayFile(0), 0);
  GameScene = SCENE_RESTART;  // the replay list reads the slot again
  RunFrames(1);
  ReachTitle();
  for (int key : {KEY_INPUT_DOWN, KEY_INPUT_DOWN, KEY_INPUT_Z, KEY_INPUT_Z}) Tap(key);
  ASSERT_EQ(MenuPage, PAGE_REPLAY_STAGE);
  SetInjectedKey(KEY_INPUT_Z, 1);
  RunFrames(1);
  ClearInjectedKeys();
  ASSERT_EQ(ReplayTheatreActive(), 1);
  EXPECT_EQ(Theatre.FedValid, 1);  // the first frame of playback already fed it

  SetInjectedKey(TheatreKey(THEATRE_SHOW_INPUT), 1);
  RunFrames(1);
  ClearInjectedKeys();
  ASSERT_EQ(Theatre.ShowInput, 1);
  std::vector<uint32_t> px(640 * 480);
  for (int n = 0; n < 60; ++n) {
    if (n == 30) {
      SetInjectedKey(TheatreKey(THEATRE_SPEED_8), 1);
      RunFrames(1);
      ClearInjectedKeys();
      ASSERT_EQ(Theatre.FramesRun, 8);
    }
    RunFrames(1);
    const uint8_t fed = Replay.Input[0][InputFrame - 1];
    int mx, my, diag, shot;
    DecodeInputByte(fed, &mx, &my, &diag, &shot);
    SCOPED_TRACE(testing::Message() << "displayed frame " << n << " byte " << int(fed));
    ASSERT_EQ(ReadScreenPixels(OffscreenScreen, px.data(), 640, 480), 0);
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        const int x = THEATRE_CELL_X + THEATRE_CELL_STEP * col + THEATRE_CELL / 2;
        const int y = THEATRE_CELL_Y + THEATRE_CELL_STEP * row + THEATRE_CELL / 2;
        const bool lit = col - 1 == mx && row - 1 == my;
        const bool centre = col == 1 && row == 1;
        const unsigned litColour = centre ? THEATRE_FRAME_COLOUR : THEATRE_DIRECTION_COLOUR;
        EXPECT_EQ(Pixel(px, x, y), lit ? litColour : THEATRE_PANEL_COLOUR) << "cell " << col << "," << row;
      }
    EXPECT_EQ(Pixel(px, THEATRE_SHOT_X + THEATRE_CELL / 2, THEATRE_SHOT_Y + THEATRE_CELL / 2),
              shot ? THEATRE_SHOT_COLOUR : THEATRE_PANEL_COLOUR);
  }
}

// At 8x every effect requested in any of the eight frames is started once
// in the displayed frame, never once per frame of play.
TEST_F(TheatreTest, EffectsStartAtMostOncePerDisplayedFrame) {
  ReachTitle();
  Enter(NORMAL_REPLAY);
  SetInjectedKey(TheatreKey(THEATRE_SPEED_8), 1);
  PlanPlayFrames();
  ClearInjectedKeys();
  ASSERT_EQ(Theatre.Speed, 8);
  // What the unshown frames asked for waits for the shown one.
  std::memset(Theatre.HeldSounds, 0, sizeof Theatre.HeldSounds);
  for (int i = 0; i < EFFECT_SLOTS; ++i) SoundRequest[i] = 0;
  Theatre.HeldSounds[3] = 1;  // asked for by an unshown frame only
  Theatre.HeldSounds[5] = 1;  // by an unshown frame and the shown one
  SoundRequest[SOUND_SHIP_BLAST] = 1;
  SoundRequest[SOUND_BOSS_BLAST] = 1;        // by the shown frame only
  ReleaseHeldSounds();
  SoundInfo probe{};
  ASSERT_EQ(GetSoundInfo(EffectSound[3], &probe), 0);
  ASSERT_EQ(GetSoundInfo(EffectSound[5], &probe), 0);
  ASSERT_EQ(GetSoundInfo(EffectSound[9], &probe), 0);
  int before[EFFECT_SLOTS];
  for (int i = 0; i < EFFECT_SLOTS; ++i) {
    SoundInfo info{};
    before[i] = GetSoundInfo(EffectSound[i], &info) == 0 ? info.PlayCount : 0;
  }
  PlayRequestedSounds();
  for (int i = 0; i < EFFECT_SLOTS; ++i) {
    SoundInfo info{};
    if (GetSoundInfo(EffectSound[i], &info) != 0) continue;
    EXPECT_EQ(info.PlayCount - before[i], i == 3 || i == 5 || i == 9 ? 1 : 0) << "effect " << i;
    EXPECT_EQ(Theatre.HeldSounds[i], 0);
  }
}

// No theatre or aid key gives a pad bit (so none can steer, shoot, pause or
// be given to the shot or pause button), and none is Space or Escape.
TEST_F(TheatreTest, KeysNeverCollideWithTheGamesKeys) {
  ReachTitle();  // the game's keys for buttons 9..12 are set by now
  for (int a = 0; a < THEATRE_ACTIONS; ++a) {
    const int key = TheatreKey(a);
    SCOPED_TRACE(a);
    EXPECT_NE(key, KEY_INPUT_NONE);
    EXPECT_NE(key, KEY_INPUT_SPACE);
    EXPECT_NE(key, KEY_INPUT_ESCAPE);
    ClearInjectedKeys();
    SetInjectedKey(key, 1);
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY_PAD1), 0);
    for (int b = 0; b < a; ++b) EXPECT_NE(TheatreKey(b), key);
  }
  ClearInjectedKeys();
}

// Every option the game takes and every theatre and aid key is in --help.
TEST(TheatreHelp, UsageNamesEveryOptionAndKey) {
  const std::string help = StartUsageText();
  const char* const options[] = {"--window", "--window2x", "--fullscreen", "--help", "-h", "--version"};
  for (const char* o : options) {
    const char* argv[] = {"korvane", o};
    EXPECT_NE(ParseStartOptions(2, argv).Action, START_BAD) << o;
    EXPECT_NE(help.find(std::string(" ") + o), std::string::npos) << o;
  }
  const char* argv[] = {"korvane", "--headless", "5"};
  EXPECT_EQ(ParseStartOptions(3, argv).HeadlessFrames, 5);
  EXPECT_NE(help.find("--headless N"), std::string::npos);
  for (const char* line : {"  1 2 3 4 ", "  P ", "  N ", "  I ", "  H ", "  L "})
    EXPECT_NE(help.find(line), std::string::npos) << line;
}
