// Reading and writing the game's fixed-layout record files: sequences of
// little-endian 32-bit words (and, for replays, a byte area after them).
#pragma once
#include <cstdint>

// Reads up to byteCount bytes of the file over the record's current bytes
// (held as little-endian words in memory order of the record). Returns the
// number of bytes read, or -1 when the file does not open.
int ReadRecordFile(const char* path, int32_t* words, int wordCount, uint8_t* tail, int tailBytes);

// Writes the record to a temporary file in the same folder and renames it
// over the old one, so a crash or a full disk never leaves a half-written
// file. Returns 0, or -1 (silently) when the folder is missing or not
// writable.
int WriteRecordFile(const char* path, const int32_t* words, int wordCount, const uint8_t* tail, int tailBytes);

void EncodeWordsLE(const int32_t* words, int wordCount, uint8_t* out);
void DecodeWordsLE(const uint8_t* in, int byteCount, int32_t* words);
