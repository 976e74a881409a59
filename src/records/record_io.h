// Reading and writing the game's fixed-layout record files: sequences of
// little-endian 32-bit words (and, for replays, a byte area after them).
#pragma once
#include <cstdint>

enum {
  RECORD_MISSING = -1,     // no such file (or no such folder)
  RECORD_UNREADABLE = -2,  // something is there but cannot be read as a file
};

// Reads up to byteCount bytes of the file over the record's current bytes
// (held as little-endian words in memory order of the record). Returns the
// number of bytes read, RECORD_MISSING, or RECORD_UNREADABLE for a file that
// exists but is not a regular file or cannot be opened or read (a FIFO or a
// device is never opened in a way that could wait).
int ReadRecordFile(const char* path, int32_t* words, int wordCount, uint8_t* tail, int tailBytes);

// Writes the record to a temporary file of a name of its own in the same
// folder and renames it over the old one, so a crash, a full disk or a second
// writer never leaves a half-written file. A symbolic link is written
// through to its target, and the file keeps its permission bits. A file that
// is not a regular file or cannot be opened for writing is left alone, and
// nothing is written while another running copy of the game holds the save
// folder (run_folder_lock.h). Returns 0, or -1 (silently).
int WriteRecordFile(const char* path, const int32_t* words, int wordCount, const uint8_t* tail, int tailBytes);

void EncodeWordsLE(const int32_t* words, int wordCount, uint8_t* out);
void DecodeWordsLE(const uint8_t* in, int byteCount, int32_t* words);
