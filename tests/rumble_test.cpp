// The pad's rumble: the ship's blast asks for a short pulse, a boss's last
// blast for a long one, the main loop sends the strongest of a frame to the
// pad once, and --no-rumble sends nothing. Rumble is output: the game plays
// the same frames with it on or off. The platform notes the last request it
// sent on, as a pad would have got it, also with no pad plugged in.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sstream>
#include <vector>

#include "base/game_state.h"
#include "field/effects.h"
#include "field/player.h"
#include "frontend/front_end.h"
#include "frontend/rumble.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "shell/fps_display.h"
#include "shell/main_loop.h"
#include "shell/state_hash.h"
#include "test_env.h"

namespace {

// The state of play alone: not the menus, the live input or the replay
// record, which differ between two scratch folders' games.
uint64_t PlayHash() {
  static const char* const kOutside[] = {"MenuPage", "ReplayPlayback", "InputState", "Replay",    "ScoreFile",
                                         "FrontEnd", "Grid",           "Results",    "ReplayList", "ConfigFile"};
  const StateBlock* blocks = nullptr;
  const int n = GetStateBlocks(&blocks);
  uint64_t h = 0xcbf29ce484222325ULL;
  for (int i = 0; i < n; ++i) {
    bool outside = false;
    for (const char* name : kOutside) outside = outside || std::strcmp(name, blocks[i].Name) == 0;
    if (!outside) h = HashBytes(h, blocks[i].Data, blocks[i].Size);
  }
  return h;
}

// What a child wrote: whether the hit was taken, then per frame the state's
// hash and the rumble requests sent so far.
struct Played {
  bool HitTaken = false;
  std::vector<std::string> Hashes;
  std::vector<int> Rumbles;
};

Played ReadPlayed(const std::string& path) {
  Played p;
  std::istringstream in(ReadBytes(path));
  std::string first, hash;
  int rumbles = 0;
  std::getline(in, first);
  p.HitTaken = first == "hit";
  while (in >> hash >> rumbles) {
    p.Hashes.push_back(hash);
    p.Rumbles.push_back(rumbles);
  }
  return p;
}

class RumbleTest : public HeadlessGameTest {
 public:
  void TearDown() override {
    SetRumbleEnabled(1);
    HeadlessGameTest::TearDown();
  }
  static void Step() {
    RunFrame();
    WaitNextFrame();
    ProcessMessage();
  }
  static void StartPlay() {
    for (int i = 0; i < 30 && GameScene != SCENE_FRONT_END; ++i) Step();
    ASSERT_EQ(GameScene, SCENE_FRONT_END);
    StartTitleGame();
    RandomSeed = 4242;  // the same game whatever the clock read
    SRand(RandomSeed);
    Step();
    ASSERT_EQ(GameScene, SCENE_PLAY);
  }
  // Plays until the ship has been hit (forced from frame 200 on, once its
  // start's shield is down) and its blast is long gone, noting the state hash and the rumble count of every frame.
  static void PlayThroughAHit(std::vector<uint64_t>* hashes, std::vector<int>* rumbles) {
    StartPlay();
    bool hit = false;
    for (int f = 0; f < 400; ++f) {
      if (!hit && f >= 200 && PlayerState.DeathTimer == 0 && PlayerState.InvincibleTimer == 0) {
        PlayerHitCount += 1;
        hit = true;
      }
      Step();
      hashes->push_back(PlayHash());
      rumbles->push_back(GetLastRumble().Count);
    }
  }
};

}  // namespace

TEST_F(RumbleTest, BlastsAskForTheirPulseAndTheStrongestOfAFrameIsSent) {
  struct Case {
    const char* what;
    std::vector<int> kinds;  // effects spawned in one frame
    int sent;                // the kind of rumble sent, RUMBLE_NONE for none
  } cases[] = {
      {"the ship's blast", {EFFECT_SHIP_BLAST}, RUMBLE_SHIP_HIT},
      {"a boss's last blast", {EFFECT_BOSS_BLAST}, RUMBLE_BOSS_DOWN},
      {"both: the boss's wins", {EFFECT_BOSS_BLAST, EFFECT_SHIP_BLAST}, RUMBLE_BOSS_DOWN},
      {"an enemy's large blast", {EFFECT_BLAST_LARGE, EFFECT_BLAST_SMALL, EFFECT_HIT_SPARK}, RUMBLE_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = GetLastRumble().Count;
    for (int kind : c.kinds) SpawnEffect(320, 240, kind, 0);
    PlayRequestedRumble();
    PlayRequestedRumble();  // a request is sent once
    const RumbleNote note = GetLastRumble();
    EXPECT_EQ(RumbleRequest, RUMBLE_NONE);
    if (c.sent == RUMBLE_NONE) {
      EXPECT_EQ(note.Count, before);
      continue;
    }
    EXPECT_EQ(note.Count, before + 1);
    EXPECT_EQ(note.Strength, RumblePulseOf(c.sent).Strength);
    EXPECT_EQ(note.Milliseconds, RumblePulseOf(c.sent).Milliseconds);
  }
  // The boss's pulse is the longer and the stronger.
  EXPECT_GT(RumblePulseOf(RUMBLE_BOSS_DOWN).Milliseconds, RumblePulseOf(RUMBLE_SHIP_HIT).Milliseconds);
  EXPECT_GE(RumblePulseOf(RUMBLE_BOSS_DOWN).Strength, RumblePulseOf(RUMBLE_SHIP_HIT).Strength);
}

TEST_F(RumbleTest, AHitInPlayPulsesOnceAndTheGameIsTheSameWithRumbleOff) {
  // The same game twice, in two children of this process: once with rumble
  // on, once off. Each writes its frames' hashes and rumble counts. The
  // platform is ended before the fork and each child starts its own the
  // way this test's start did (so the pictures' handles are the same in
  // both): a fork copies only the forking thread, and a lock the sound
  // device's thread held at that moment would stay held in the child.
  DxLib_End();
  ResourcesLoaded = 0;
  auto start = [] {
    SetHeadlessMode(1);
    SetFakeClock(1, 0);
    ClearInjectedKeys();
    GameScene = 0;
    SetupPlatform();
    return StartPlatform();
  };
  for (int on = 1; on >= 0; --on) {
    const std::string error = RunInChild(false, [on, start] {
      if (start() != 0) std::_Exit(3);
      SetRumbleEnabled(on);
      std::vector<uint64_t> hashes;
      std::vector<int> rumbles;
      RumbleTest::PlayThroughAHit(&hashes, &rumbles);
      const bool hitTaken = PlayerState.DeathTimer + PlayerState.InvincibleTimer > 0;
      std::string out(hitTaken ? "hit\n" : "no hit\n");
      for (size_t i = 0; i < hashes.size(); ++i)
        out += std::to_string(hashes[i]) + " " + std::to_string(rumbles[i]) + "\n";
      WriteBytes(on ? "on.txt" : "off.txt", out.data(), out.size());
    });
    ASSERT_EQ(error, "");
  }
  ASSERT_EQ(start(), 0);  // as the fixture's end expects it
  const Played on = ReadPlayed("on.txt"), off = ReadPlayed("off.txt");
  EXPECT_TRUE(on.HitTaken);
  ASSERT_FALSE(on.Rumbles.empty());
  EXPECT_EQ(on.Rumbles.front(), 0);
  EXPECT_EQ(on.Rumbles.back(), 1);  // one pulse for the one hit
  EXPECT_EQ(off.Rumbles.back(), 0);  // off: nothing sent
  EXPECT_EQ(on.Hashes, off.Hashes);
}
