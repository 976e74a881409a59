// The option page: shot and pause buttons, music and effect volumes, the
// screen mode, defaults and back.
#include "base/clamp.h"
#include "base/game_state.h"
#include "frontend/button_names.h"
#include "frontend/digits.h"
#include "frontend/front_end.h"
#include "frontend/sound.h"
#include "platform/platform.h"
#include "records/glyphs.h"
#include "records/input.h"
#include "records/save_files.h"

namespace {
// The order is that of the cursor: OptionPage compares these values with FrontEnd.Cursor, and
// OPTION_ROWS comes out as 7.
enum {
  ROW_SHOT = 0,
  ROW_PAUSE,
  ROW_MUSIC,
  ROW_EFFECTS,
  ROW_SCREEN,
  ROW_DEFAULTS,
  ROW_BACK,
  OPTION_ROWS,
};


// Runs the slider on one value, with Cursor lent to it for the frame.
int SlideValue(int value, int count) {
  // MenuSlider works on FrontEnd.Cursor, so the row is saved here and put back afterwards;
  // otherwise the slider value would become the selected row.
  const int row = FrontEnd.Cursor;
  FrontEnd.Cursor = value;
  MenuSlider(count);
  const int slid = FrontEnd.Cursor;
  FrontEnd.Cursor = row;
  return slid;
}

// The button's name as the player's hands know it: the pad's own name
// while the pad is in use, else the label of its key on the player's
// keyboard; the plain button number where neither picture has it.
int ButtonLabel(int number) {
  if (number < 1 || number > 12) return 0;
  const int plain = FrontEndGraphs.ButtonLabel[number - 1];
  if (IsPadInUse()) return FrontEndGraphs.PadButtonName[number - 1] ? FrontEndGraphs.PadButtonName[number - 1] : plain;
  char name[32];
  const int key = PadButtonKey(number);
  if (key < 0 || GetKeyLabel(key, name, sizeof name) != 0) return plain;
  const int cell = KeyLabelCell(name);
  return cell >= 0 && FrontEndGraphs.KeyLabel[cell] ? FrontEndGraphs.KeyLabel[cell] : plain;
}

// Up to three digits right-aligned at x 394, blank for leading zeros, and
// the arrows that say which way the slider can still go.
void SetVolumeSprites(int first, int y, int volume) {
  const int v = Clamp(volume, 0, 100);
  for (int i = 0; i < 3; ++i) {
    // For 7, places 1 and 2 go blank because 7 < 10 and 7 < 100. Place 0 is exempt, so a volume of
    // 0 still shows a digit.
    const bool leadingZero = i > 0 && v < (i == 1 ? 10 : 100);
    SetSprite(first + i, 394 - 12 * i, y, leadingZero ? DigitGlyph(DIGIT_BLANK) : DigitGlyphOf(v, i));
  }
  if (v > 0) SetSprite(first + 3, 344, y, FrontEndGraphs.LeftArrow);
  if (v < 100) SetSprite(first + 4, 428, y, FrontEndGraphs.Cursor);
}

void BuildOptionSprites() {
  for (MenuSpriteRecord& s : FrontEnd.Sprites) s = {NOWHERE, 0, 0};
  SetSprite(0, 428, 232, ButtonLabel(ShotButtonNumber(0)));
  SetSprite(1, 428, 256, ButtonLabel(PauseButtonNumber(0)));
  SetVolumeSprites(2, 280, MusicVolume);
  SetVolumeSprites(7, 304, EffectVolume);
}
}  // namespace

void OptionPage() {
  FrontEnd.CursorX = 200;
  MenuCursor(OPTION_ROWS, MENU_FIRST_ROW_Y, 0);
  const int r = MenuConfirm();
  FrontEnd.Confirmed = r;

  switch (FrontEnd.Cursor) {
    case ROW_SHOT: {
      const int before = InputState.ShotMask;
      CaptureShotButton(ShotButtonNumber(1));
      // The mask is compared so that the sound marks a changed button and not each frame spent on
      // the row.
      if (InputState.ShotMask != before) SoundRequest[SOUND_CONFIRM] = 1;
      break;
    }
    case ROW_PAUSE: {
      const int before = InputState.PauseMask;
      CapturePauseButton(PauseButtonNumber(4));
      if (InputState.PauseMask != before) SoundRequest[SOUND_CONFIRM] = 1;
      break;
    }
    case ROW_MUSIC: {
      // 101 positions give 0..100. The clamp also pulls in a stored volume that was out of range
      // before sliding.
      const int v = Clamp(SlideValue(MusicVolume, 101), 0, 100);
      if (v != MusicVolume) {
        // Stored first, because ApplyMusicVolume reads MusicVolume.
        MusicVolume = v;
        ApplyMusicVolume();
      }
      break;
    }
    case ROW_EFFECTS: {
      const int v = Clamp(SlideValue(EffectVolume, 101), 0, 100);
      if (v != EffectVolume) {
        EffectVolume = v;
        ApplyEffectVolume();
      }
      break;
    }
    case ROW_SCREEN:
      FrontEnd.ScreenModeCopy = Clamp(SlideValue(FrontEnd.ScreenModeCopy, 4), 0, 3);
      break;
    case ROW_DEFAULTS:
      if (r != 0) {
        SoundRequest[SOUND_CONFIRM] = 1;
        ResetShotButton();
        ResetPauseButton();
        MusicVolume = 50;
        EffectVolume = 50;
        FrontEnd.ScreenModeCopy = 0;
        ApplyMusicVolume();
        ApplyEffectVolume();
      }
      break;
    case ROW_BACK:
      if (r != 0) {
        SoundRequest[SOUND_CONFIRM] = 1;
        // Until the back row is confirmed the choice stays in ScreenModeCopy; it is copied over
        // before SaveConfigFile runs.
        ScreenFile.ScreenMode = FrontEnd.ScreenModeCopy;
        FrontEnd.Cursor = 0;
        MenuPage = PAGE_TITLE;
        ApplyMusicVolume();
        ApplyEffectVolume();
        SaveConfigFile();
      }
      break;
    default:
      break;
  }
  // Built after the switch so that the sprites show this frame's changes.
  BuildOptionSprites();
}
