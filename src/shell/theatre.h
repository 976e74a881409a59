// The replay theatre and the practice aids: how many frames of play a
// displayed frame runs, the keys that choose it, and what they show.
//
// Replay theatre, while a replay plays: 1 2 3 4 run it at 1, 2, 4 or 8
// frames of play per displayed frame, P stops and restarts it, N steps one
// frame while it stands (and stops it while it runs), I shows the recorded
// input beside the play area.
// Practice aids, in stage-select games and in replays of them: H shows the
// hit boxes of the ship and the enemy bullets, L halves the speed (every
// frame of play shown twice).
//
// None of this is game state: it is never hashed nor saved, and the game's
// frames are the same at every speed. Frames of play that are not shown are
// still drawn with rendering off (the enemy drawing releases held enemies)
// and their sound requests are kept for the next displayed frame, so each
// effect starts at most once per displayed frame; music is never resampled.
#pragma once

#include "frontend/sound.h"

enum TheatreAction {
  THEATRE_SPEED_1 = 0,
  THEATRE_SPEED_2,
  THEATRE_SPEED_4,
  THEATRE_SPEED_8,
  THEATRE_STOP,
  THEATRE_STEP,
  THEATRE_SHOW_INPUT,
  THEATRE_HIT_BOXES,
  THEATRE_HALF_SPEED,
  THEATRE_ACTIONS,
};

struct TheatreRecord {
  int Speed;          // frames of play per displayed frame in a replay: 1, 2, 4, 8
  int Stopped;        // 1: the replay stands still
  int StepRequested;  // one frame to run while stopped
  int ShowInput;      // the recorded-input overlay
  int ShowHitBoxes;   // practice aid
  int HalfSpeed;      // practice aid
  int HalfCredit;     // half a frame of play owed by the half speed (0 or 1)
  int KeyWasHeld[THEATRE_ACTIONS];  // last displayed frame's keys, for press edges
  int FedValid;       // a replay fed the game its input since the replay began
  int FedMoveX, FedMoveY, FedShot;  // the input the replay fed last
  int FramesRun;      // frames of play in the last displayed frame
  int HeldSounds[EFFECT_SLOTS];     // requests of frames not shown yet
};

extern TheatreRecord Theatre;

// The key of each action (KEY_INPUT_...).
int TheatreKey(int action);

// A replay is playing (the play scene with playback).
int ReplayTheatreActive();
// The practice aids apply: a stage-select game, or the replay of one.
int PracticeAidsAvailable();

// Back to the start-up settings: 1x, running, every overlay and aid off.
void ResetTheatre();

// Reads the keys of this displayed frame and returns how many frames of play
// it runs: 1 outside replays and practice, 0..8 in them.
int PlanPlayFrames();

// The scene work of one displayed frame: StepScene as often as planned,
// stopping early when play ends. Every frame but the last is finished here
// as the main loop would finish it, without being shown.
void RunPlannedFrames();

// Puts the sound requests of frames not shown back for PlayRequestedSounds.
void ReleaseHeldSounds();

// Called after each frame of play that is not shown (tools that watch every
// frame, such as the runner's digest); null for none.
void SetUnshownFrameObserver(void (*observer)());
