// --stage N: the runner starts a practice game at stage N (1..6) as soon as
// the title page shows, as the stage select would, whatever stages the save
// file has unlocked.
#pragma once

// Call before each frame; starts the game once. Returns true in the frame
// it did.
bool StartStageWhenTitleShows(int stage);
