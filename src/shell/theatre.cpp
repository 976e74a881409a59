#include "shell/theatre.h"

#include "base/game_state.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "records/input.h"
#include "records/replay_record.h"
#include "shell/draw_scene.h"
#include "shell/scene.h"

TheatreRecord Theatre;

namespace {

// None of these keys gives a pad bit, nor is it Space or Escape.
constexpr int kActionKeys[THEATRE_ACTIONS] = {
    KEY_INPUT_1, KEY_INPUT_2, KEY_INPUT_3, KEY_INPUT_4,  // speeds 1x, 2x, 4x, 8x
    KEY_INPUT_P,                                          // stop / go on
    KEY_INPUT_N,                                          // one frame
    KEY_INPUT_I,                                          // recorded input
    KEY_INPUT_H,                                          // hit boxes
    KEY_INPUT_L,                                          // half speed
};
constexpr int kSpeeds[4] = {1, 2, 4, 8};

void (*UnshownFrameObserver)() = nullptr;

struct TheatreInit {
  TheatreInit() { ResetTheatre(); }
} theatreInit;

// Replay keys act only while a replay plays, aid keys only where the aids
// apply; a press outside changes nothing.
void ApplyPress(int action) {
  const int replay = ReplayTheatreActive();
  switch (action) {
    case THEATRE_SPEED_1:
    case THEATRE_SPEED_2:
    case THEATRE_SPEED_4:
    case THEATRE_SPEED_8:
      if (!replay) return;
      Theatre.Speed = kSpeeds[action - THEATRE_SPEED_1];
      Theatre.Stopped = 0;
      break;
    case THEATRE_STOP:
      if (replay) Theatre.Stopped = 1 - Theatre.Stopped;
      break;
    case THEATRE_STEP:
      if (!replay) return;
      if (Theatre.Stopped) Theatre.StepRequested = 1;
      else Theatre.Stopped = 1;
      break;
    case THEATRE_SHOW_INPUT:
      if (replay) Theatre.ShowInput = 1 - Theatre.ShowInput;
      break;
    case THEATRE_HIT_BOXES:
      if (PracticeAidsAvailable()) Theatre.ShowHitBoxes = 1 - Theatre.ShowHitBoxes;
      break;
    case THEATRE_HALF_SPEED:
      if (PracticeAidsAvailable()) {
        Theatre.HalfSpeed = 1 - Theatre.HalfSpeed;
        Theatre.HalfCredit = 0;
      }
      break;
    default:
      break;
  }
}

// Will the next frame of play take its input from the replay?
int ReplayFeedsNextFrame() {
  return GameScene == SCENE_PLAY && ReplayPlayback == 1 && Paused == 0 && GameOver == 0;
}

// Everything the main loop does after the scene step that changes the game:
// the drawing (with rendering off) and the end of the sound requests.
void FinishUnshownFrame() {
  const int rendering = IsRenderingEnabled();
  SetRenderingEnabled(0);
  DrawScene();
  SetRenderingEnabled(rendering);
  for (int i = 0; i < EFFECT_SLOTS; ++i) {
    if (SoundRequest[i] == 1) Theatre.HeldSounds[i] = 1;
    SoundRequest[i] = 0;
  }
  if (UnshownFrameObserver) UnshownFrameObserver();
}

}  // namespace

int TheatreKey(int action) { return action >= 0 && action < THEATRE_ACTIONS ? kActionKeys[action] : KEY_INPUT_NONE; }

int ReplayTheatreActive() { return GameScene == SCENE_PLAY && ReplayPlayback == 1; }

// A replay's own record says whether it was a stage-select game; the flag of
// the game in progress stays 0 in every playback.
int PracticeAidsAvailable() {
  if (GameScene != SCENE_PLAY) return 0;
  if (StageSelectGame == 1) return 1;
  return ReplayPlayback == 1 && Replay.StageSelect == 1;
}

void ResetTheatre() {
  Theatre = TheatreRecord{};
  Theatre.Speed = 1;
}

int PlanPlayFrames() {
  for (int a = 0; a < THEATRE_ACTIONS; ++a) {
    const int held = CheckHitKey(kActionKeys[a]);
    if (held && !Theatre.KeyWasHeld[a]) ApplyPress(a);
    Theatre.KeyWasHeld[a] = held;
  }
  const int replay = ReplayTheatreActive();
  if (!replay) {
    // Every replay starts at 1x and running, with nothing fed yet.
    Theatre.Speed = 1;
    Theatre.Stopped = 0;
    Theatre.StepRequested = 0;
    Theatre.FedValid = 0;
  }
  if (replay && Theatre.Stopped) {
    const int step = Theatre.StepRequested;
    Theatre.StepRequested = 0;
    return step;
  }
  const int pace = replay ? Theatre.Speed : 1;
  if (Theatre.HalfSpeed && PracticeAidsAvailable()) {
    Theatre.HalfCredit += pace;
    const int frames = Theatre.HalfCredit / 2;
    Theatre.HalfCredit %= 2;
    return frames;
  }
  return pace;
}

void RunPlannedFrames() {
  const int planned = PlanPlayFrames();
  Theatre.FramesRun = 0;
  for (int i = 0; i < planned; ++i) {
    if (i > 0) FinishUnshownFrame();
    const int wasFrontEnd = GameScene == SCENE_FRONT_END;
    int fed = ReplayFeedsNextFrame();
    StepScene();
    // The replay page starts playback and runs its first frame at once.
    if (wasFrontEnd && ReplayFeedsNextFrame()) fed = 1;
    Theatre.FramesRun += 1;
    if (fed) {
      Theatre.FedValid = 1;
      Theatre.FedMoveX = InputState.MoveX;
      Theatre.FedMoveY = InputState.MoveY;
      Theatre.FedShot = InputState.Shot;
    }
    if (GameScene != SCENE_PLAY) break;
  }
}

void ReleaseHeldSounds() {
  for (int i = 0; i < EFFECT_SLOTS; ++i) {
    if (Theatre.HeldSounds[i]) SoundRequest[i] = 1;
    Theatre.HeldSounds[i] = 0;
  }
}

void SetUnshownFrameObserver(void (*observer)()) { UnshownFrameObserver = observer; }
