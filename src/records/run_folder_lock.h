// One running game writes a run folder's save and replay files. The first
// copy started in a folder holds a lock on its save folder until it ends; a
// second copy started there says so once and runs without saving anything.
#pragma once

// Claims the save folder of the current directory (once per folder; later
// calls answer from the first). 1 when this copy may write its files, 0 when
// another running copy holds them, or when the folder cannot be locked (then
// it says so once). A missing save folder is never locked: nothing can be
// written there anyway. The copy that claims a folder first clears the
// temporary files that killed writers left in save/ and replay/.
int SavingAllowed();

// Gives the claim up (the lock goes with the process otherwise).
void ReleaseSaveFolder();

// A start that found no folder for its saves: no record file is read or
// written in this run at all (1), or the current folder's again (0).
void SetNoSaveFolder(int none);
int HasSaveFolder();
