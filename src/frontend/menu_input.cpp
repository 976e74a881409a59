// The cursor, slider and confirmation mechanics every front-end page uses.
#include "base/game_state.h"
#include "frontend/front_end.h"
#include "frontend/key_repeat.h"
#include "frontend/sound.h"
#include "records/input.h"

namespace {
// MenuConfirm reads this copy and not InputState, so MenuCursor or MenuSlider has to run before it
// in the frame.
void CopyMenuInput() {
  FrontEnd.MoveX = InputState.MoveX;
  FrontEnd.MoveY = InputState.MoveY;
  FrontEnd.Diagonal = InputState.Diagonal;
  FrontEnd.Shot = InputState.Shot;
  FrontEnd.Pause = InputState.Pause;
}

// While blocked, KeyRepeatStep is not called, so a held direction keeps its Delay and Counter and
// carries on from there.
int MenuInputBlocked() { return FrontEnd.Diagonal || FrontEnd.Shot || FrontEnd.Pause; }
}  // namespace

void MenuCursor(int count, int baseY, int noWrap) {
  CopyMenuInput();
  if (count > 0 && !MenuInputBlocked()) {
    if (KeyRepeatStep(FrontEnd.Down, FrontEnd.MoveY > 0)) {
      if (FrontEnd.Cursor < count - 1 || noWrap == 0) {
        SoundRequest[SOUND_CURSOR] = 1;
        FrontEnd.Cursor = (FrontEnd.Cursor + 1) % count;
      }
    }
    if (KeyRepeatStep(FrontEnd.Up, FrontEnd.MoveY < 0)) {
      if (FrontEnd.Cursor > 0 || noWrap == 0) {
        SoundRequest[SOUND_CURSOR] = 1;
        FrontEnd.Cursor = (FrontEnd.Cursor + count - 1) % count;
      }
    }
  }
  // Worked out even when input is blocked, so the position follows a Cursor that a page has set
  // itself.
  FrontEnd.CursorY = baseY + FrontEnd.Cursor * FrontEnd.RowSpacing;
}

// Stops at 0 and count - 1 instead of wrapping; a count of 101 gives 0..100.
void MenuSlider(int count) {
  CopyMenuInput();
  if (MenuInputBlocked()) return;
  if (KeyRepeatStep(FrontEnd.Right, FrontEnd.MoveX > 0)) {
    if (FrontEnd.Cursor < count - 1) {
      SoundRequest[SOUND_CURSOR] = 1;
      FrontEnd.Cursor += 1;
    }
  }
  if (KeyRepeatStep(FrontEnd.Left, FrontEnd.MoveX < 0)) {
    if (FrontEnd.Cursor > 0) {
      SoundRequest[SOUND_CURSOR] = 1;
      FrontEnd.Cursor -= 1;
    }
  }
}

// Returns the row plus 1, so that 0 can mean no confirmation. ConfirmHeld lets one press through
// until shot is released.
int MenuConfirm() {
  if (FrontEnd.Shot != 1) {
    FrontEnd.ConfirmHeld = 0;
    return 0;
  }
  if (FrontEnd.ConfirmHeld) return 0;
  FrontEnd.ConfirmHeld = 1;
  // The option page requests this sound itself, on its defaults and back rows.
  if (MenuPage != PAGE_OPTIONS) SoundRequest[SOUND_CONFIRM] = 1;
  return FrontEnd.Cursor + 1;
}
