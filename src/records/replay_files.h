// The nine replay slot files, replay/replay_01.dat .. replay_09.dat, and the
// copies between the replay record and the game's per-stage snapshots.
#pragma once

enum { REPLAY_SLOTS = 9 };

// LoadReplay's answer for a slot whose file is there but is not the game's
// to use: unreadable, not a regular file, of another user, or a link out of
// the replay folder. Such a slot is listed as taken by something else and
// never written over.
enum { REPLAY_SLOT_NOT_OURS = -2 };

// The slot's file name; an empty string for a slot outside 0..8.
void ReplaySlotPath(int slot, char* out, int size);

// Reads the slot's file over the replay record. Magic is 99 afterwards for
// a valid file and 1 for a missing, short (under 4 bytes) or foreign one.
// Returns 0 for a valid file, REPLAY_SLOT_NOT_OURS (see above), else -1.
// Slots outside 0..8 do nothing.
int LoadReplay(int slot);

// Writes the replay record as it stands into the slot's file (atomically:
// temporary file and rename); a file the player cannot read and write, or
// one that is not the game's (see above), stays as it is. Returns 0, or -1
// silently.
int WriteReplayFile(int slot);
