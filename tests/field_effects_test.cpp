/*
 * Spawns effects into a ring of 100 slots, steps them with UpdateEffects and reads back the slots,
 * the per-layer lists and the sound requests. Lifetimes and drift are counted in updates, so the
 * tests step one update at a time. They read fixed slot numbers, which works because each test
 * begins with an empty ring and the cursor at slot 0.
 */
#include <gtest/gtest.h>

#include "field_fixture.h"

namespace {

class EffectsTest : public FieldTest {};

// Cell c shows during updates c * Delay + 1 .. (c + 1) * Delay; the slot is
// freed in update (LastCell + 1) * Delay.
TEST_F(EffectsTest, LifetimesFollowTheKindTable) {
  struct Case {
    int kind, lastCell, delay, layer, sound, freedAt;
  } cases[] = {
      {20, 6, 1, 3, 15, 7},   // hit spark: six cells on six frames, free after the 7th
      {0, 12, 2, 1, -1, 26},  // 8 pictures, then 10 invisible updates
      {3, 26, 2, 1, 8, 54},
      {21, 30, 3, 3, -1, 93}, // stage caption: 90 frames, 2 blank updates
      {27, 52, 3, 3, -1, 159},
      {10, 2, 1, 2, -1, 3},
      {7, 16, 2, 1, -1, 34},  // kind 1 without its sound
      {1, 16, 2, 1, 6, 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Each case reads slot 0, so the cursor has to be back at the start before the next spawn.
    ClearEffects();
    ClearSounds();
    SpawnEffect(200, 100, c.kind, 0);
    EXPECT_EQ(Effects[0].LastCell, c.lastCell);
    EXPECT_EQ(Effects[0].Delay, c.delay);
    EXPECT_EQ(Effects[0].Layer, c.layer);
    for (int s = 0; s < 20; ++s) EXPECT_EQ(SoundRequest[s], s == c.sound ? 1 : 0) << s;
    for (int u = 1; u <= c.freedAt; ++u) {
      UpdateEffects();
      EXPECT_EQ(EffectLists.Count[c.layer - 1], 1) << u;  // listed also in the update that frees it
      if (u < c.freedAt) {
        EXPECT_EQ(Effects[0].Layer, c.layer) << u;
        // With a delay of 2 the cell is still 0 after update 1 and becomes 1 after update 2.
        EXPECT_EQ(Effects[0].AnimCell, u / c.delay) << u;
      }
    }
    EXPECT_EQ(Effects[0].Layer, 0);
    EXPECT_EQ(Effects[0].X, -999);
    // The lists are rebuilt by each update, so the freed slot drops out only one update later.
    UpdateEffects();
    EXPECT_EQ(EffectLists.Count[c.layer - 1], 0);
  }
  EXPECT_EQ(Effects[0].Kind, 1);  // kind 7 is stored as kind 1
}

TEST_F(EffectsTest, HandleShownIsTheCellBeforeTheStep) {
  // A different handle for each cell lets GraphHandle tell which cell was shown.
  for (int c = 0; c < 6; ++c) EffectGraphs[20][c] = 500 + c;
  SpawnEffect(200, 100, 20, 0);
  for (int u = 0; u < 6; ++u) {
    UpdateEffects();
    EXPECT_EQ(Effects[0].GraphHandle, 500 + u);
  }
  // The graph table is global, so the made-up handles are taken out again.
  for (int c = 0; c < 6; ++c) EffectGraphs[20][c] = 0;
}

TEST_F(EffectsTest, ScrollingEffectsDriftWithTheGround) {
  Background.GroundIsA = 0;
  Background.ScrollSpeedB = 100;
  Background.ScrollSpeedA = 300;
  SpawnEffect(200, 100, 9, 1);
  SpawnEffect(250, 100, 9, 0);
  for (int u = 1; u <= 5; ++u) {
    UpdateEffects();
    EXPECT_EQ(Effects[0].Y, 100 + u);
    EXPECT_EQ(Effects[1].Y, 100);
  }
  Background.GroundIsA = 1;
  // The fraction survives between updates: 10500 becomes 10650, then 10800, which reads as 108.
  Background.ScrollSpeedA = 150;
  UpdateEffects();
  UpdateEffects();
  EXPECT_EQ(Effects[0].Y, 108);  // 10500 + 300 hundredths
  EXPECT_EQ(Effects[0].X, 200);
}

TEST_F(EffectsTest, RingOverwritesTheFirstOnThe101st) {
  for (int i = 0; i < 101; ++i) SpawnEffect(i, 50, 0, 0);
  EXPECT_EQ(EffectCursor, 1);
  EXPECT_EQ(Effects[0].X, 100);
  EXPECT_EQ(Effects[1].X, 1);
  UpdateEffects();
  EXPECT_EQ(EffectLists.Count[0], 100);
}

TEST_F(EffectsTest, ListsKeepSlotOrderPerLayer) {
  SpawnEffect(1, 1, 20, 0);  // layer 3
  SpawnEffect(2, 2, 0, 0);   // layer 1
  SpawnEffect(3, 3, 11, 0);  // layer 2
  SpawnEffect(4, 4, 0, 0);   // layer 1
  UpdateEffects();
  EXPECT_EQ(EffectLists.Count[0], 2);
  // The lists hold slot numbers, not kinds: the two layer 1 effects sit in slots 1 and 3.
  EXPECT_EQ(EffectLists.Slots[0][0], 1);
  EXPECT_EQ(EffectLists.Slots[0][1], 3);
  EXPECT_EQ(EffectLists.Count[1], 1);
  EXPECT_EQ(EffectLists.Slots[1][0], 2);
  EXPECT_EQ(EffectLists.Slots[2][0], 0);
}

TEST_F(EffectsTest, UnknownKindTakesASlotButShowsNothing) {
  SpawnEffect(10, 10, 8, 0);
  SpawnEffect(10, 10, 77, 0);
  SpawnEffect(10, 10, -3, 0);
  EXPECT_EQ(EffectCursor, 3);
  UpdateEffects();
  for (int l = 0; l < 3; ++l) EXPECT_EQ(EffectLists.Count[l], 0);
}

}  // namespace
