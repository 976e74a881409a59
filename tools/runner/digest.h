// The digest of one game: how many frames each stage took, the score and
// ships at its end and a hash of the game state after its last frame, and
// how the game ended. A recorded game and the playback of its replay give
// the same digest text; so do all builds of the game.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The hash of every state record that belongs to the play itself: it leaves
// out what legitimately differs between a game and its playback or between
// two run folders (menus, the live pad, the replay record, the ranking and
// settings, the high score and its display, the stage-select progress).
uint64_t PlayStateHash();

struct StageDigest {
  int Stage;  // 1..6, 99 for the ending
  int Frames;
  int Score;
  int Ships;
  uint64_t Hash;
};

struct GameDigest {
  std::vector<StageDigest> Stages;
  bool Started = false;
  bool Finished = false;
  std::string End;
  // The stage in progress.
  StageDigest Current{};
  int TimelineMax = 0;         // the furthest StageFrame reached in it
  int LastProgressFrame = 0;   // runner frame of the last advance of the timeline
  int BossFrames = 0;          // frames with BossPresent set in this stage
  bool ClearRunning = false;   // the stage-clear tally ran in the last play frame
  std::string Stall;           // where the game first made no progress, if it did
};

// After every frame: follows the game from its first play frame to the
// moment it leaves play (results or restart).
void ObserveFrame(GameDigest& d, int runnerFrame);
// True when the game has been in play without its timeline advancing for
// stallFrames frames (a boss that cannot die, a ship parked forever).
bool Stalled(const GameDigest& d, int runnerFrame, int stallFrames);
// Notes, once, where the game stands as the place it stalled; the digest
// keeps it as a line of its own (a playback notes it at the same place).
void NoteStall(GameDigest& d);
// Ends the digest where the game stands, with the reason.
void StopDigest(GameDigest& d, const std::string& reason);
// Where the game stands, for messages: "stage 1 timeline frame 5120 (boss present)".
std::string WhereText(const GameDigest& d);
std::string FormatDigest(const GameDigest& d);
