#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "field_fixture.h"
#include "platform/platform.h"
#include "records/replay_record.h"

namespace {

class PlayerTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    for (int i = 0; i < PLAYER_SPRITE_CELLS; ++i) PlayerState.SpriteHandles[i] = 101 + i;
  }
  // The ship's part of one play frame, in the frame's order.
  static int Frame(int hits = 0) {
    PlayerHitCount = hits;
    UpdatePlayer(StageNumber - 1);
    const int over = UpdatePlayerDeath();
    UpdateEffects();
    return over;
  }
  static void Hold(int moveX, int moveY) {
    InputState.MoveX = moveX;
    InputState.MoveY = moveY;
    InputState.Diagonal = moveX != 0 && moveY != 0;
  }
};

TEST_F(PlayerTest, MovesAtFixedSpeedsAndStaysInside) {
  struct Case {
    int x, y, moveX, moveY, endX, endY, facing;
  } cases[] = {
      {300, 300, 1, 1, 304, 304, 2},   // diagonal: 4 per axis
      {300, 300, 1, 0, 305, 300, 2},   // straight: 5
      {300, 300, -1, -1, 296, 296, 0},
      {300, 300, 0, 1, 300, 305, 1},
      {156, 300, -1, 0, 154, 300, 0},  // clamped to x 154, not 151
      {484, 300, 1, 0, 486, 300, 2},
      {300, 44, 0, -1, 300, 42, 1},
      {300, 436, 0, 1, 300, 438, 1},
  };
  for (const Case& c : cases) {
    PlaceShip(c.x, c.y);
    Hold(c.moveX, c.moveY);
    Frame();
    EXPECT_EQ(PlayerState.X, c.endX) << c.x << "," << c.y;
    EXPECT_EQ(PlayerState.Y, c.endY) << c.x << "," << c.y;
    EXPECT_EQ(PlayerState.FacingCell, c.facing);
    EXPECT_EQ(PlayerState.GraphHandle, 101 + c.facing);
    EXPECT_EQ(PlayerState.HitTop, c.endY - 5);
    EXPECT_EQ(PlayerState.HitRight, c.endX + 5);
  }
}

// After the reset the first play frame starts the entry flight: 5 pixels a
// frame for 18 frames, then 2, under control on the 33rd frame at y 380.
TEST_F(PlayerTest, EntryFlightTimeline) {
  Hold(1, 0);  // input is ignored while flying in
  for (int frame = 1; frame <= 33; ++frame) {
    Frame();
    const int expectedY = frame <= 18 ? 500 - 5 * frame : (frame < 33 ? 410 - 2 * (frame - 18) : 380);
    EXPECT_EQ(PlayerState.X, 320) << frame;
    EXPECT_EQ(PlayerState.Y, expectedY) << frame;
    EXPECT_EQ(PlayerState.Controllable, frame == 33 ? 1 : 0) << frame;
    EXPECT_EQ(PlayerState.HitTop, expectedY - 5) << frame;
  }
  EXPECT_EQ(PlayerState.EntryTimer, PLAYER_NO_ENTRY);
  EXPECT_EQ(PlayerState.StageStartX[0], -999);  // taken before the flight began
  EXPECT_EQ(PlayerState.StageStartY[0], 0);
  Frame();
  EXPECT_EQ(PlayerState.X, 325);
}

// The whole sequence from the hit frame h, frame by frame.
TEST_F(PlayerTest, DeathAndRespawnTimeline) {
  const bool realRand = SRand(1234) == 0;
  std::mt19937 mt(1234);
  auto expectedRand = [&mt](int max) { return static_cast<int>((uint64_t{mt()} * uint64_t(max + 1)) >> 32); };

  PlaceShip(250, 300);
  ShipsInStock = 4;
  EXPECT_EQ(Frame(2), 0);  // frame h: a bullet and a body count as one destruction
  const PlayerStateRecord& p = PlayerState;
  EXPECT_EQ(p.DeathTimer, 119);
  EXPECT_EQ(p.InvincibleTimer, 240);
  EXPECT_EQ(p.Controllable, 0);
  EXPECT_EQ(NoMissFlag, 0);
  EXPECT_EQ(p.GraphHandle, 104);
  EXPECT_EQ(Effects[0].Kind, EFFECT_SHIP_BLAST);
  EXPECT_EQ(Effects[0].X, 250);
  EXPECT_EQ(Effects[1].Kind, EFFECT_BLAST_SMALL);  // the silent small blast
  EXPECT_EQ(Effects[1].LastCell, 16);
  EXPECT_EQ(SoundRequest[SOUND_SHIP_BLAST], 1);
  EXPECT_EQ(SoundRequest[SOUND_SMALL_BLAST], 0);
  EXPECT_EQ(EffectCursor, 2);

  for (int f = 1; f <= 240; ++f) {
    SCOPED_TRACE(f);
    ClearSounds();
    const int cursor = EffectCursor;
    const int ry = realRand && f <= 18 ? expectedRand(128) - 64 : 0;
    const int rx = realRand && f <= 18 ? expectedRand(128) - 64 : 0;
    EXPECT_EQ(Frame(0), 0);
    const int t = 119 - f;
    EXPECT_EQ(p.DeathTimer, t > 0 ? t : 0);
    EXPECT_EQ(p.InvincibleTimer, 240 - f);
    if (f <= 18) {  // one scattered blast per frame, silent kind 1 when t % 6 is 0
      EXPECT_EQ(EffectCursor, cursor + 1);
      EXPECT_EQ(Effects[cursor].Kind, t % 6 == 0 ? EFFECT_BLAST_SMALL : EFFECT_BLAST_TINY);
      EXPECT_EQ(Effects[cursor].LastCell, t % 6 == 0 ? 16 : 12);
      if (realRand) {
        EXPECT_EQ(Effects[cursor].X, 250 + rx);
        EXPECT_EQ(Effects[cursor].Y, 300 + ry);
      }
    } else {
      EXPECT_EQ(EffectCursor, cursor);
    }
    EXPECT_EQ(SoundRequest[SOUND_SMALL_BLAST], 0);
    if (f <= 59) {
      EXPECT_EQ(p.GraphHandle, 104);  // the ship is not shown
      EXPECT_EQ(p.X, 250);
    }
    if (f == 59) {
      EXPECT_EQ(ShipsInStock, 3);
      EXPECT_EQ(p.EntryTimer, 0);
    }
    if (f == 60) {
      EXPECT_EQ(p.Y, 495);  // the entry flight starts from below
    }
    if (f >= 60 && f < 92) {
      EXPECT_EQ(p.Controllable, 0);
    }
    if (f == 92) {
      EXPECT_EQ(p.Controllable, 1);
      EXPECT_EQ(p.Y, 380);
    }
  }
  EXPECT_EQ(ShipsInStock, 3);
  EXPECT_EQ(p.InvincibleTimer, 0);
}

TEST_F(PlayerTest, InvincibilityIgnoresHitsAndBlinksOneFrameInFour) {
  PlaceShip(300, 300);
  PlayerState.InvincibleTimer = 30;
  int blinks = 0;
  for (int f = 1; f <= 12; ++f) {
    EXPECT_EQ(Frame(1), 0);
    EXPECT_EQ(PlayerState.DeathTimer, 0);
    const bool blink = f % 4 == 0;
    blinks += blink;
    EXPECT_EQ(PlayerState.GraphHandle, blink ? 106 : 102) << f;
  }
  EXPECT_EQ(blinks, 3);
  EXPECT_EQ(NoMissFlag, 1);
  EXPECT_EQ(EffectCursor, 0);
}

TEST_F(PlayerTest, LastShipLostEndsTheGameOnceAtFrameH59) {
  PlaceShip(300, 300);
  ShipsInStock = 0;
  Frame(1);
  for (int f = 1; f <= 70; ++f) {
    const int over = Frame(0);
    EXPECT_EQ(over, f == 59 ? 1 : 0) << f;
  }
  EXPECT_EQ(ShipsInStock, 0);
  EXPECT_NE(PlayerState.EntryTimer, 0);  // no entry flight
}

TEST_F(PlayerTest, StageStartPositionRecordedAndReplayed) {
  // Live game: the start of stage 2 is recorded from where the ship is.
  PlaceShip(200, 250);
  StageNumber = 2;
  Frame();
  EXPECT_EQ(PlayerState.StageStartSaved[1], 1);
  EXPECT_EQ(PlayerState.StageStartX[1], 200);
  EXPECT_EQ(PlayerState.StageStartY[1], 250);

  // Playback from stage 3 of a game that began at stage 1: the ship is put at
  // the recorded position under control, with no entry flight.
  ResetPlayer();
  ReplayPlayback = 1;
  Replay.FirstStage = 0;
  PlayerState.StageStartX[2] = 333;
  PlayerState.StageStartY[2] = 222;
  StageNumber = 3;
  Frame();
  EXPECT_EQ(PlayerState.X, 333);
  EXPECT_EQ(PlayerState.Y, 222);
  EXPECT_EQ(PlayerState.Controllable, 1);

  // Playback of the stage the recording began with: the entry flight runs.
  ResetPlayer();
  Replay.FirstStage = 2;
  Frame();
  EXPECT_EQ(PlayerState.Y, 495);
  EXPECT_EQ(PlayerState.Controllable, 0);
  ReplayPlayback = 0;
}

TEST_F(PlayerTest, EndingFlightWaypointsAndClimb) {
  PlaceShip(300, 380);
  for (StageFrame = 0; StageFrame <= 548; ++StageFrame) RunEndingFlight();
  EXPECT_EQ(PlayerState.X, 320);
  EXPECT_EQ(PlayerState.Y, 400);
  EXPECT_EQ(PlayerState.InvincibleTimer, 99999);
  RunEndingFlight();  // 549: one pixel down
  EXPECT_EQ(PlayerState.Y, 401);
  ++StageFrame;
  for (int i = 0; i < 3; ++i, ++StageFrame) RunEndingFlight();  // 550..552: up 8 a frame
  EXPECT_EQ(PlayerState.Y, 377);
  for (; StageFrame < 740; ++StageFrame) RunEndingFlight();
  EXPECT_EQ(PlayerState.Y, -100);
  for (; StageFrame <= 1100; ++StageFrame) RunEndingFlight();
  EXPECT_EQ(PlayerState.Y, 300);
  EXPECT_EQ(PlayerState.GraphHandle, 103);  // banking right from 1100
}

}  // namespace
