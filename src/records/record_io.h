// Reading and writing the game's fixed-layout record files: sequences of
// little-endian 32-bit words (and, for replays, a byte area after them).
//
// A record file is named by its folder and its name in it ("save/score.dat").
// Only the player's own regular files in that folder are read or written: a
// symbolic link is followed only to another name in the same folder, and a
// link that leaves the folder, or a file another user owns, is left alone.
#pragma once
#include <cstdint>

enum {
  RECORD_MISSING = -1,     // no such file (or no such folder)
  RECORD_UNREADABLE = -2,  // something is there but cannot be read as a file
  RECORD_FOREIGN = -3,     // a link out of the folder, or a file of another user
};

// Reads up to byteCount bytes of the file over the record's current bytes
// (held as little-endian words in memory order of the record). Returns the
// number of bytes read, RECORD_MISSING, RECORD_UNREADABLE for a file that
// exists but is not a regular file or cannot be opened or read (a FIFO or a
// device is never opened in a way that could wait), or RECORD_FOREIGN.
// Without a save folder (run_folder_lock.h) every file is missing.
int ReadRecordFile(const char* path, int32_t* words, int wordCount, uint8_t* tail, int tailBytes);

// Writes the record to a temporary file of a name of its own in the same
// folder (the name holds the writer's process id) and renames it over the
// old one, so a crash, a full disk or a second writer never leaves a
// half-written file. A new file gets mode 0600 whatever the umask; a file
// written over keeps its permission bits, less write permission for others.
// A file that is not a regular file of the player's, cannot be both read and
// written by the player, or lies behind a link out of the folder is left
// alone, and nothing is written while another running copy of the game
// holds the save folder or when there is no save folder (run_folder_lock.h).
// Returns 0, or -1 (silently).
int WriteRecordFile(const char* path, const int32_t* words, int wordCount, const uint8_t* tail, int tailBytes);

// Removes from the folder the temporary files the writer above left when its
// process was killed mid-write: only names of its own pattern, files of the
// player's, whose process is no longer running.
void RemoveStaleTemporaries(const char* folder);

void EncodeWordsLE(const int32_t* words, int wordCount, uint8_t* out);
void DecodeWordsLE(const uint8_t* in, int byteCount, int32_t* words);
