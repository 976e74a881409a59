// One running game writes a run folder's save and replay files. The first
// copy started in a folder holds a lock on its save folder until it ends; a
// second copy started there says so once and runs without saving anything.
#pragma once

// Claims the save folder of the current directory (once per folder; later
// calls answer from the first). 1 when this copy may write its files, 0 when
// another running copy holds them. A missing save folder is never locked:
// nothing can be written there anyway.
int SavingAllowed();

// Gives the claim up (the lock goes with the process otherwise).
void ReleaseSaveFolder();
