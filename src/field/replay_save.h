// The bridge between a game and its replay record: what the finished game
// puts into the record besides the input, and what a replay gives back.
#pragma once

// Completes the record from the finished game and writes it to the slot.
void SaveReplay(const int* name, int slot);

// Copies the record's per-stage snapshots back into the game's arrays.
void RestoreStageSnapshots();
