// SDL's own memory: where the software renderer keeps a picture's pixels.
//
// On the machines the game is measured on, the first write to a freshly
// mapped page costs about 10 microseconds: 2.5 ms a megabyte. A picture's
// texture made on the game's thread paid that in the middle of a frame (SDL
// clears a new texture's pixels). So SDL's big blocks come from a small
// store of pages already in memory: the pages of textures dropped a moment
// ago (a background cell's pages serve the next cell), and pages the decode
// thread touched ahead of the textures it is about to hand over. Small
// blocks go to the C library as before.
#pragma once

#include <cstddef>

// Routes SDL's allocations here; done once, before SDL allocates anything
// (a static initialiser calls it; a later call does nothing).
void InstallSdlMemory();

// Pages for count textures of bytes pixels each, touched now (on the calling
// thread, the decode thread) and kept in the store for the game's thread to
// take when it makes those textures. Within the store's limit; nothing when
// SDL's memory is not routed here.
void PrepareTextureMemory(size_t bytes, int count);

// Gives back stored pages that have waited two seconds unused (called every
// 30 flips).
void TrimTextureMemory();

// Gives every stored page back to the system (at shutdown; tests).
void EmptyTextureMemoryStore();

// Bytes held in the store now, and bytes of fresh pages SDL's requests on
// the calling thread have mapped so far (for tests).
size_t StoredTextureMemory();
size_t FreshSdlMemoryHere();
