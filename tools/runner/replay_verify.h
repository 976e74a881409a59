// Replay verification: a replay slot file played headless at full speed from
// any recorded stage, with the digest of the playback on standard output.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runner_script.h"

enum VerifyExit {
  VERIFY_OK = 0,
  VERIFY_PLATFORM_FAILED = 1,
  VERIFY_BAD_FILE = 3,        // damaged, or not a replay of this game
  VERIFY_NOT_REPRODUCED = 4,  // plays, but not as recorded: it does not end as its
                              // header says, or a stage played from a later start
                              // ends otherwise than played from the first
};

enum { VERIFY_EVERY_STAGE = -1 };

struct VerifyOptions {
  std::string File;
  int FromStage = 0;      // 1..6; 0: the first recorded stage; VERIFY_EVERY_STAGE: the
                          // first, then each later one, every one compared with the first
  bool Drawing = false;
  bool KeepAlive = false;  // a game recorded with --keepalive plays back with it too
  int StallFrames = 36000;
  int MaxFrames = 6 * 42000 + 20000;
  std::string DigestOut;  // also write the digest here
  // Keys held during the playback, frames counted from its first displayed
  // frame (the replay theatre's and the practice aids' keys), and pictures
  // of displayed frames of it (drawn only when asked for).
  KeyScript Keys;
  std::vector<std::pair<int, std::string>> Shots;
};

// Plays the file from its first recorded stage, which must end as recorded,
// and, asked for a later stage, from that stage too: every stage that
// playback plays must end as the whole playback ends it (frames, score,
// ships), and the game the same way. The digest of the playback asked for
// goes to standard output; with VERIFY_EVERY_STAGE, the whole playback's,
// then a line per stage played from each later start.
// dataDir: the data/ folder to play with. Returns a VerifyExit value.
int RunReplayVerify(const VerifyOptions& opt, const std::string& dataDir);
