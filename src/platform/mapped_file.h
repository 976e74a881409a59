// A data file mapped read-only into memory instead of read into a buffer.
// Nothing is copied when it is opened: its pages come from the system's file
// cache when first read, and count against the game's memory only then.
#pragma once

#include <cstddef>

struct MappedFile {
  const unsigned char* Data;  // nullptr when nothing is mapped
  size_t Size;
};

// Maps a regular file of 1 to maxBytes bytes. 0, or -1 with *why naming the
// reason (a missing or unreadable file, not a regular file, an empty one,
// too large, a failed mapping) for the caller's one line.
int MapDataFile(const char* path, size_t maxBytes, MappedFile* out, const char** why);

// Unmaps it (nothing for an empty record) and clears the record.
void UnmapDataFile(MappedFile* file);

// Gives back the pages of the file read so far: they leave the game's
// resident memory (the system's file cache keeps them) and are read again,
// unchanged, if the data is touched later. For a file read once in a while,
// such as a picture decoded at a stage's start.
void ForgetReadPages(const MappedFile& file);
