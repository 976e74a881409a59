// Playing a replay file unseen, as a player starts it: the file is slot 1
// of the run folder, and the title, the replay list, the slot, the stage's
// row and its confirming press lead into the playback. The runner's replay
// verification and the game's video export both play replays so.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One frame of the main loop with its pacing (free on the fake clock).
// Returns RunFrame's result; FRAME_FAILED also when the messages end.
int StepGame();

// The file's bytes, at most one more than a replay holds (a longer file
// shows as too long without being read whole). Only a regular file is read:
// a device or a FIFO could give bytes without end or none at all. Returns
// "" or what is wrong.
std::string ReadReplayBytes(const std::string& path, std::vector<uint8_t>& out);
// Checks a replay file's bytes before anything plays them. Returns "" when
// they can be a recording of this game, else what is wrong.
std::string CheckReplayBytes(const std::vector<uint8_t>& bytes);
// The header's words of checked bytes.
int ReplayBytesFirstStage(const std::vector<uint8_t>& bytes);  // stage index 0..5
int ReplayBytesLastStage(const std::vector<uint8_t>& bytes);
int ReplayBytesFinalScore(const std::vector<uint8_t>& bytes);

// What the caller does around each displayed frame of the playback; n counts
// them from 1, the frame of the confirming press that starts the playback
// (it runs the playback's first frame of play). Any hook may be null.
struct ReplayRunHooks {
  void* Context = nullptr;
  void (*MenuFrame)(void* context) = nullptr;           // after each frame on the way to the playback
  void (*BeforeFrame)(void* context, int n) = nullptr;  // keys to hold in it
  bool (*AfterFrame)(void* context, int n) = nullptr;   // false: stop here
};

// From the title (waiting for it after a restart), the replay of slot 1 from
// stage index `stage`, frame by frame until AfterFrame says stop, the loop
// ends or maxFrames displayed frames have run. False when the replay pages
// did not take the file (GameScene and MenuPage then say where it stood);
// *frameResult is the last frame's StepGame result.
bool PlayReplayFromTitle(int stage, int maxFrames, const ReplayRunHooks& hooks, int* frameResult);
