// Where the picture, sound and music files are read from. The game names them
// by their place in a run folder ("data/graph/...", "data/sound/...",
// "data/bgm/..."); an installed game keeps them in its share folder, and the
// loaders map the names onto it here.
#pragma once

// dir holds graph/, sound/ and bgm/. nullptr or "" goes back to the run
// folder's own "data".
void SetDataFolder(const char* dir);

// The file to open for a name the game gives: the name itself, unless a data
// folder is set and the name starts with "data/"; then the folder followed by
// the rest of the name, written into buf. A result that does not fit gives ""
// (which opens nothing). Never allocates.
const char* DataFilePath(const char* path, char* buf, int size);
