// Runner aid: the pictures decoded on their first draw during play, which
// the game's hints ahead of time should leave few of. Each play frame that
// decoded pictures at a draw gets a line with the stage, its frame and the
// enemy sheets that frame showed for the first time (or the first time
// after an idle spell long enough for the picture to be dropped): the
// suspects, though a sheet decoded ahead shows up there too. A line with
// none was some other picture (bullets, the ship, the score, a caption).
#pragma once

#include <cstdio>

// Called after every frame with the pictures the frame decoded at a draw
// and whether it was a play frame.
void WatchDecodes(std::FILE* out, int frame, int decoded, bool inPlay);
// One line: the play-frame decodes in all and per stage.
void PrintDecodeSummary(std::FILE* out);
