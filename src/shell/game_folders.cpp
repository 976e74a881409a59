#include "shell/game_folders.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/data_path.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "records/run_folder_lock.h"

namespace {
constexpr int kPathBytes = 4096;

bool IsFolder(const std::string& path) { return SysPathKind(path.c_str(), nullptr) == SYS_FOLDER; }

// A folder of the player's alone: a real folder (not a link to one), owned
// by the player, which no one else may write in.
bool IsOwnFolder(const std::string& path) {
  SysEntry e;
  return SysPathEntry(path.c_str(), &e) == 0 && !e.Link && e.Kind == SYS_FOLDER && e.Own && (e.Mode & 022) == 0;
}

// The path without "." parts, doubled or trailing slashes, and with each
// "name/.." dropped (a ".." stays where nothing is left to drop, except at
// the root). Folders are parted by '/' on every system.
std::string Normal(const std::string& path) {
  const bool rooted = !path.empty() && path[0] == '/';
  std::vector<std::string> parts;
  size_t at = 0;
  while (at <= path.size()) {
    size_t end = path.find('/', at);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(at, end - at);
    at = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == ".." && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
      continue;
    }
    if (part == ".." && rooted) continue;
    parts.push_back(part);
  }
  std::string s = rooted ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) s += (i ? "/" : "") + parts[i];
  if (s.empty()) return path.empty() ? s : ".";
  return s;
}

std::string ExeDir() {
  char buf[kPathBytes];
  return SysProgramFolder(buf, sizeof buf) < 0 ? std::string() : std::string(buf);
}

std::string CurrentDir() {
  char buf[kPathBytes];
  return SysCurrentFolder(buf, sizeof buf) < 0 ? std::string(".") : std::string(buf);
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
  char buf[kPathBytes];
  if (SysAppDataFolder(buf, sizeof buf) > 0) return Normal(std::string(buf) + "/Korvane");
  if (xdgDataHome && xdgDataHome[0] == '/') return Normal(std::string(xdgDataHome) + "/korvane");
  std::string h = home ? home : "";
  if (h.empty() && SysAccountHome(buf, sizeof buf) > 0) h = buf;
  if (h.empty()) return "";
  return Normal(h + "/.local/share/korvane");
}

int MakePrivateFolders(const std::string& root, std::string* error) {
  if (!SysIsAbsolutePath(root.c_str())) {
    if (error) *error = "no home folder";
    return -1;
  }
  std::string path;
  const std::string whole = root + "/";
  for (size_t i = 1; i <= whole.size(); ++i) {
    if (i < whole.size() && whole[i] != '/') continue;
    path = whole.substr(0, i);
    // A drive's root ("C:/") answers as it likes; only a failure to make a
    // folder that is not there counts.
    if (SysMakeFolder(path.c_str()) != 0 && errno != EEXIST && !IsFolder(path)) {
      if (error) *error = path + ": " + std::strerror(errno);
      return -1;
    }
  }
  for (const char* sub : {"/save", "/replay"}) {
    const std::string p = root + sub;
    if (SysMakeFolder(p.c_str()) != 0 && errno != EEXIST) {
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
                               SysGetEnv("XDG_DATA_HOME"), SysGetEnv("HOME")};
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
  } else if (SysEnterFolder(f.SaveRoot.c_str()) != 0) {
    std::fprintf(stderr, "korvane: cannot enter %s: %s; nothing will be saved\n", f.SaveRoot.c_str(),
                 std::strerror(errno));
    SetNoSaveFolder(1);
  }
  SetDataFolder(f.DataDir.c_str());
  return 0;
}
