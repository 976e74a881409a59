#include "shell/game_folders.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/data_path.h"
#include "platform/platform.h"
#include "records/run_folder_lock.h"

namespace fs = std::filesystem;

namespace {

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder of the player's alone: a real folder (not a link to one), owned
// by the player, which no one else may write in.
bool IsOwnFolder(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string Normal(const std::string& path) {
  std::string s = fs::path(path).lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string ExeDir() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  buf[n] = 0;
  return fs::path(buf).parent_path().string();
}

std::string CurrentDir() {
  std::error_code ec;
  const fs::path p = fs::current_path(ec);
  return ec ? std::string(".") : p.string();
}

}  // namespace

bool HasGameData(const std::string& dir) {
  return IsFolder(dir + "/graph") && IsFolder(dir + "/sound") && IsFolder(dir + "/bgm");
}

bool HasSaveFolders(const std::string& dir) { return IsFolder(dir + "/save") && IsFolder(dir + "/replay"); }

bool IsOwnRunFolder(const std::string& dir) {
  return IsOwnFolder(dir) && IsOwnFolder(dir + "/save") && IsOwnFolder(dir + "/replay");
}

std::string PlayerFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && xdgDataHome[0] == '/') return Normal(std::string(xdgDataHome) + "/korvane");
  std::string h = home ? home : "";
  if (h.empty()) {
    if (const passwd* pw = getpwuid(getuid())) h = pw->pw_dir ? pw->pw_dir : "";
  }
  if (h.empty()) return "";
  return Normal(h + "/.local/share/korvane");
}

int MakePrivateFolders(const std::string& root, std::string* error) {
  if (root.empty() || root[0] != '/') {
    if (error) *error = "no home folder";
    return -1;
  }
  std::string path;
  const std::string whole = root + "/";
  for (size_t i = 1; i <= whole.size(); ++i) {
    if (i < whole.size() && whole[i] != '/') continue;
    path = whole.substr(0, i);
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
      if (error) *error = path + ": " + std::strerror(errno);
      return -1;
    }
  }
  for (const char* sub : {"/save", "/replay"}) {
    const std::string p = root + sub;
    if (mkdir(p.c_str(), 0700) != 0 && errno != EEXIST) {
      if (error) *error = p + ": " + std::strerror(errno);
      return -1;
    }
  }
  if (!HasSaveFolders(root)) {
    if (error) *error = root + ": save/ or replay/ is not a folder";
    return -1;
  }
  for (const std::string& p : {root, root + "/save", root + "/replay"}) {
    if (!IsOwnFolder(p)) {
      if (error) *error = p + ": not a folder of this user's alone (another owner, a link, or writable by others)";
      return -1;
    }
  }
  return 0;
}

GameFolders FindGameFolders(const FolderPlaces& places) {
  GameFolders f{"", "", false, {}};
  std::vector<std::string> candidates = {places.Cwd + "/data"};
  if (!places.ExeDir.empty()) {
    candidates.push_back(places.ExeDir + "/data");
    candidates.push_back(places.ExeDir + "/../share/games/korvane");
  }
  if (!places.InstallDataDir.empty()) candidates.push_back(places.InstallDataDir);
  for (const std::string& c : candidates) {
    const std::string dir = Normal(c);
    bool seen = false;
    for (const std::string& l : f.Looked) seen = seen || l == dir;
    if (seen) continue;
    f.Looked.push_back(dir);
    if (f.DataDir.empty() && HasGameData(dir)) f.DataDir = dir;
  }

  for (const std::string& dir : {places.Cwd, places.ExeDir}) {
    if (!dir.empty() && IsOwnRunFolder(dir)) {
      f.SaveRoot = Normal(dir);
      f.RunFolder = true;
      return f;
    }
  }
  f.SaveRoot = PlayerFolder(places.XdgDataHome, places.Home);
  return f;
}

std::string MissingDataText(const GameFolders& folders) {
  std::string text = "Korvane cannot start: its pictures, sounds and music (the folders graph/, sound/ and bgm/) "
                     "were not found. Looked in:\n";
  for (const std::string& l : folders.Looked) text += "  " + l + "\n";
  text += "Reinstall the game, or build it with ./korvane.sh play.";
  return text;
}

int EnterGameFolders(const char* installDataDir) {
  const FolderPlaces places = {CurrentDir(), ExeDir(), installDataDir ? installDataDir : "",
                               std::getenv("XDG_DATA_HOME"), std::getenv("HOME")};
  const GameFolders f = FindGameFolders(places);
  if (f.DataDir.empty()) {
    const std::string text = MissingDataText(f);
    std::fprintf(stderr, "korvane: %s\n", text.c_str());
    if (!IsHeadlessMode()) MessageBoxA(nullptr, text.c_str(), "Korvane", 0);
    return 1;
  }
  // Without a folder of its own the game reads and writes no record file
  // at all: the current folder's save/ and replay/, if any, are another's.
  std::string error;
  SetNoSaveFolder(0);
  if (!f.RunFolder && MakePrivateFolders(f.SaveRoot, &error) != 0) {
    std::fprintf(stderr, "korvane: cannot make the save folder (%s); nothing will be saved\n", error.c_str());
    SetNoSaveFolder(1);
  } else if (chdir(f.SaveRoot.c_str()) != 0) {
    std::fprintf(stderr, "korvane: cannot enter %s: %s; nothing will be saved\n", f.SaveRoot.c_str(),
                 std::strerror(errno));
    SetNoSaveFolder(1);
  }
  SetDataFolder(f.DataDir.c_str());
  return 0;
}
