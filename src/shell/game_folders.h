// Where a start of the game finds its data and keeps its saves.
//
// Data (graph/, sound/, bgm/) is looked for in the current folder's data/,
// beside the binary (data/, then ../share/games/korvane, for a build tree or a
// moved installation) and in the install prefix's share folder. Saves go to
// a run folder when the current folder (or the binary's) has its own save/
// and replay/, as the build tree and the tests have; otherwise to the
// player's folder, $XDG_DATA_HOME/korvane (~/.local/share/korvane; on
// Windows %APPDATA%\Korvane), made on first start with save/ and replay/
// readable by the player alone.
#pragma once

#include <string>
#include <vector>

struct FolderPlaces {
  std::string Cwd;
  std::string ExeDir;          // the binary's folder
  std::string InstallDataDir;  // the install prefix's share/games/korvane
  const char* XdgDataHome;     // the environment's values, or nullptr
  const char* Home;
};

struct GameFolders {
  std::string DataDir;   // holds graph/, sound/ and bgm/; empty when none was found
  std::string SaveRoot;  // holds save/ and replay/
  bool RunFolder;        // SaveRoot already had its own save/ and replay/, the player's alone
  std::vector<std::string> Looked;  // the data folders tried, in order
};

bool HasGameData(const std::string& dir);
bool HasSaveFolders(const std::string& dir);
// dir, dir/save and dir/replay are real folders of the player's that no one
// else may write in.
bool IsOwnRunFolder(const std::string& dir);
// $XDG_DATA_HOME/korvane when that is an absolute path, else
// $HOME/.local/share/korvane (the password file's home when HOME is empty);
// on Windows %APPDATA%/Korvane.
std::string PlayerFolder(const char* xdgDataHome, const char* home);
// Makes root (and any missing parent), root/save and root/replay, each new
// one with mode 0700; folders already there are left as they are, but root,
// save and replay must be the player's alone (as IsOwnRunFolder). 0, or -1
// with the reason in *error.
int MakePrivateFolders(const std::string& root, std::string* error);
// Looks, creates nothing.
GameFolders FindGameFolders(const FolderPlaces& places);
// The message for a start without data: what is missing and where it looked.
std::string MissingDataText(const GameFolders& folders);

// The game binary's start-up: finds the folders, makes the player's save
// folders when needed, enters the save root (or, failing that, says that
// nothing will be saved and turns the record files off) and points the
// loaders at the data. Returns 0, or 1 after telling the player that the data is missing
// (on stderr, and in a message box unless the run is headless).
int EnterGameFolders(const char* installDataDir);
