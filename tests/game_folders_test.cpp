// Where the game looks for its data and keeps its saves, its command line,
// and the screen options that last one start.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/data_path.h"
#include "platform/platform.h"
#include "records/replay_files.h"
#include "records/replay_record.h"
#include "records/run_folder_lock.h"
#include "records/save_files.h"
#include "shell/game_folders.h"
#include "shell/main_loop.h"
#include "shell/start_options.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder for building folder layouts; removed at the end.
class Tree {
 public:
  Tree() {
    char tmpl[] = "/tmp/korvane-folders-XXXXXX";
    root_ = mkdtemp(tmpl) ? tmpl : "";
  }
  ~Tree() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  std::string Path(const std::string& rel) const { return rel.empty() ? root_ : root_ + "/" + rel; }
  // Folders of mode 0755 whatever the umask (a run folder must not be
  // writable by the group).
  void Dirs(std::initializer_list<const char*> rels) const {
    for (const char* r : rels) {
      fs::create_directories(Path(r));
      for (fs::path p = Path(r); p.string().size() > root_.size(); p = p.parent_path()) chmod(p.c_str(), 0755);
    }
  }
  void GameData(const std::string& rel) const {
    for (const char* sub : {"/graph", "/sound", "/bgm"}) fs::create_directories(Path(rel) + sub);
  }

 private:
  std::string root_;
};

// Permission bits of path, or -1 when stat fails. Since -1 & 077 is 077, a folder that was never
// made also fails a check that group and others have no access.
int Mode(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

}  // namespace

// ---------------------------------------------------------------- command line

TEST(StartOptions, Table) {
  struct Case {
    std::vector<const char*> args;
    int action, screenMode, headlessFrames;
  } cases[] = {
      {{}, START_PLAY, -1, 0},
      {{"--window"}, START_PLAY, 1, 0},
      {{"--window2x"}, START_PLAY, 2, 0},
      {{"--fullscreen"}, START_PLAY, 3, 0},
      {{"--fullscreen", "--window"}, START_PLAY, 1, 0},  // the last one counts
      {{"--headless", "300", "--window2x"}, START_PLAY, 2, 300},
      {{"--help"}, START_HELP, -1, 0},
      {{"--window", "-h"}, START_HELP, 1, 0},
      {{"--version", "--bogus"}, START_VERSION, -1, 0},
      {{"--bogus"}, START_BAD, -1, 0},
      {{"window"}, START_BAD, -1, 0},
      {{"--headless"}, START_BAD, -1, 0},
      {{"--headless", "0"}, START_BAD, -1, 0},
      {{"--headless", "-5"}, START_BAD, -1, 0},
      {{"--headless", "12x"}, START_BAD, -1, 0},
      {{"--headless", "99999999999"}, START_BAD, -1, 0},
      {{"--export-video", "r.dat", "v.mp4"}, START_EXPORT_VIDEO, -1, 0},
      {{"--export-video", "r.dat", "v.mp4", "--from-stage", "3", "--video-2x"}, START_EXPORT_VIDEO, -1, 0},
      {{"--export-video", "r.dat"}, START_BAD, -1, 0},
      {{"--export-video", "r.dat", "v.mp4", "--from-stage", "7"}, START_BAD, -1, 0},
      {{"--export-video", "r.dat", "v.mp4", "--from-stage", "0"}, START_BAD, -1, 0},
      {{"--from-stage", "2"}, START_BAD, -1, 0},  // only an export starts at a stage
      {{"--video-2x", "--window"}, START_BAD, -1, 0},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"korvane"};
    std::string trace;
    for (const char* a : c.args) {
      argv.push_back(a);
      trace += std::string(a) + " ";
    }
    SCOPED_TRACE(trace);
    const StartOptions o = ParseStartOptions(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(o.Action, c.action);
    if (c.action == START_BAD) {
      EXPECT_NE(o.Bad[0], 0);
      continue;
    }
    EXPECT_EQ(o.ScreenMode, c.screenMode);
    EXPECT_EQ(o.HeadlessFrames, c.headlessFrames);
  }
}

TEST(StartOptions, ExportVideoAndRumbleSwitches) {
  const char* argv[] = {"korvane", "--video-2x", "--export-video", "r.dat", "v.mp4", "--from-stage", "3"};
  const StartOptions o = ParseStartOptions(7, argv);
  ASSERT_EQ(o.Action, START_EXPORT_VIDEO);
  EXPECT_STREQ(o.ExportReplay, "r.dat");
  EXPECT_STREQ(o.ExportOut, "v.mp4");
  EXPECT_EQ(o.ExportStage, 3);
  EXPECT_EQ(o.ExportScale, 2);
  const char* plain[] = {"korvane", "--export-video", "r.dat", "v.mp4"};
  const StartOptions p = ParseStartOptions(4, plain);
  EXPECT_EQ(p.ExportStage, 0);
  EXPECT_EQ(p.ExportScale, 1);
  EXPECT_EQ(p.NoRumble, 0);
  const char* quiet[] = {"korvane", "--no-rumble", "--window"};
  const StartOptions q = ParseStartOptions(3, quiet);
  EXPECT_EQ(q.Action, START_PLAY);
  EXPECT_EQ(q.NoRumble, 1);
}

// ---------------------------------------------------------------- data file names

TEST(DataFilePath, MapsOnlyDataNamesOntoTheDataFolder) {
  // The size matters to the last row below: mapped, that name needs 71 characters and a
  // terminator, so it must come back empty and not cut short. Unmapped it would have fitted.
  char buf[64];
  SetDataFolder(nullptr);
  EXPECT_STREQ(DataFilePath("data/graph/a.png", buf, sizeof buf), "data/graph/a.png");

  SetDataFolder("/usr/share/korvane");
  // Only a leading "data/" is replaced, slash included: "database/x.png" and "/tmp/data/x.png"
  // pass through unchanged, as does a save file's name.
  struct Case {
    const char* name;
    const char* file;
  } cases[] = {
      {"data/graph/font_fps.png", "/usr/share/korvane/graph/font_fps.png"},
      {"data/bgm/a.ogg", "/usr/share/korvane/bgm/a.ogg"},
      {"save/score.dat", "save/score.dat"},
      {"database/x.png", "database/x.png"},
      {"/tmp/data/x.png", "/tmp/data/x.png"},
      {"data/graph/a_name_far_too_long_for_the_buffer_it_gets.png", ""},
  };
  for (const Case& c : cases) EXPECT_STREQ(DataFilePath(c.name, buf, sizeof buf), c.file) << c.name;
  // An empty folder name turns the mapping off just as null does, which also keeps this test's
  // folder from reaching later tests.
  SetDataFolder("");
  EXPECT_STREQ(DataFilePath("data/graph/a.png", buf, sizeof buf), "data/graph/a.png");
}

// The picture and sound loaders open what the game names through the data
// folder, from a current folder that has no data/ at all.
TEST(DataFilePath, LoadersReadFromTheDataFolder) {
  const fs::path data = fs::path(KORVANE_RUN_DIR) / "data";
  if (!fs::exists(data / "graph/font_fps.png") || !fs::exists(data / "sound"))
    GTEST_SKIP() << "no generated data in " << data;
  Tree t;
  const std::string old = fs::current_path().string();
  // The scratch folder is empty, so the load that fails below shows that the later one succeeds
  // through the data folder and not through the current one.
  fs::current_path(t.Path(""));
  SetHeadlessMode(1);
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(LoadGraph("data/graph/font_fps.png"), -1);  // nothing here
  SetDataFolder(fs::canonical(data).c_str());
  EXPECT_GT(LoadGraph("data/graph/font_fps.png"), 0);
  std::string wav;
  for (const auto& e : fs::directory_iterator(data / "sound"))
    if (e.path().extension() == ".wav") wav = "data/sound/" + e.path().filename().string();
  // Without a .wav among the generated sounds, only the picture loader is tested.
  if (!wav.empty()) {
    EXPECT_NE(LoadSoundMem(wav.c_str(), 1, -1), -1) << wav;
  }
  SetDataFolder(nullptr);
  DxLib_End();
  // Goes back before t is destroyed, so the current folder is not the one being removed.
  fs::current_path(old);
}

// ---------------------------------------------------------------- folders

TEST(GameFolders, PlayerFolderFollowsXdgThenHome) {
  // An absolute xdg wins, and a trailing slash on either path must not be doubled in the result.
  struct Case {
    const char* xdg;
    const char* home;
    const char* want;
  } cases[] = {
      {"/x/data", "/home/p", "/x/data/korvane"},
      {"/x/data/", "/home/p", "/x/data/korvane"},
      {"relative/data", "/home/p", "/home/p/.local/share/korvane"},  // not absolute: ignored
      {"", "/home/p", "/home/p/.local/share/korvane"},
      {nullptr, "/home/p/", "/home/p/.local/share/korvane"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerFolder(c.xdg, c.home), c.want) << (c.xdg ? c.xdg : "(unset)");
  // Without HOME the password file's home is used.
  const std::string fromPasswd = PlayerFolder(nullptr, "");
  // An empty result is accepted, for an account whose home cannot be found.
  if (!fromPasswd.empty()) {
    EXPECT_TRUE(fromPasswd.ends_with("/.local/share/korvane")) << fromPasswd;
  }
}

TEST(GameFolders, SearchOrder) {
  // cwd, the binary's folder, a share folder beside it and the install prefix.
  struct Case {
    const char* what;
    std::vector<const char*> dirs;  // besides the four base folders
    std::vector<const char*> data;  // folders given graph/, sound/ and bgm/
    const char* wantData;           // relative to the tree; "" = none found
    const char* wantSaves;          // relative to the tree; "xdg" = the player's folder
  } cases[] = {
      {"build run folder as the current folder", {"cwd/save", "cwd/replay"}, {"cwd/data", "prefix"}, "cwd/data",
       "cwd"},
      {"installed, started from elsewhere", {}, {"inst/share/games/korvane", "prefix"}, "inst/share/games/korvane",
       "xdg"},
      {"binary beside a run folder's data", {"inst/games/save", "inst/games/replay"}, {"inst/games/data"},
       "inst/games/data", "inst/games"},
      {"only the install prefix", {}, {"prefix"}, "prefix", "xdg"},
      {"a run folder's saves win over the player's folder", {"cwd/save", "cwd/replay"}, {"prefix"}, "prefix",
       "cwd"},
      {"save/ without replay/ is no run folder", {"cwd/save"}, {"prefix"}, "prefix", "xdg"},
      {"a data folder lacking bgm/ does not count", {"cwd/data/graph", "cwd/data/sound"}, {"prefix"}, "prefix",
       "xdg"},
      {"nothing anywhere", {"cwd/save", "cwd/replay"}, {}, "", "cwd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t;
    t.Dirs({"cwd", "inst/games", "prefix", "xdg"});
    for (const char* d : c.dirs) t.Dirs({d});
    for (const char* d : c.data) t.GameData(d);
    const std::string xdg = t.Path("xdg");
    const FolderPlaces places = {t.Path("cwd"), t.Path("inst/games"), t.Path("prefix"), xdg.c_str(), "/nohome"};
    const GameFolders f = FindGameFolders(places);
    EXPECT_EQ(f.DataDir, c.wantData[0] ? t.Path(c.wantData) : "");
    const std::string saves = std::strcmp(c.wantSaves, "xdg") == 0 ? t.Path("xdg/korvane") : t.Path(c.wantSaves);
    EXPECT_EQ(f.SaveRoot, saves);
    EXPECT_EQ(f.RunFolder, std::strcmp(c.wantSaves, "xdg") != 0);
    const std::vector<std::string> looked = {t.Path("cwd/data"), t.Path("inst/games/data"),
                                             t.Path("inst/share/games/korvane"), t.Path("prefix")};
    EXPECT_EQ(f.Looked, looked);
    EXPECT_FALSE(fs::exists(t.Path("xdg/korvane")));  // looking creates nothing
  }
}

TEST(GameFolders, MissingDataMessageNamesEveryFolderLookedIn) {
  GameFolders f{"", "/h/.local/share/korvane", false, {"/w/data", "/opt/k/bin/data", "/opt/k/share/korvane"}};
  const std::string text = MissingDataText(f);
  // The indent and line end tie the match to the full path, so a longer path that merely begins
  // with this one does not count.
  for (const std::string& l : f.Looked) EXPECT_NE(text.find("  " + l + "\n"), std::string::npos) << l;
  EXPECT_NE(text.find("graph/"), std::string::npos);
}

TEST(GameFolders, PrivateFoldersAreMadeOnceAndLeftAlone) {
  Tree t;
  // Not even home exists yet, so every parent on the way has to be created, and those are checked
  // for privacy as well.
  const std::string root = t.Path("home/.local/share/korvane");
  std::string error;
  ASSERT_EQ(MakePrivateFolders(root, &error), 0) << error;
  for (const char* sub : {"home/.local", "home/.local/share", "home/.local/share/korvane",
                          "home/.local/share/korvane/save", "home/.local/share/korvane/replay"})
    EXPECT_EQ(Mode(t.Path(sub)) & 077, 0) << sub;
  // A player who opened the folder up keeps it so; a second start is fine.
  chmod(root.c_str(), 0755);
  ASSERT_EQ(MakePrivateFolders(root, &error), 0) << error;
  EXPECT_EQ(Mode(root), 0755);

  // A file where a folder belongs, and a relative root, are refused with a reason.
  t.Dirs({"other"});
  // A plain file takes the name of the save folder, so the root itself is fine and the failure
  // comes from inside it.
  std::FILE* f = std::fopen(t.Path("other/save").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  // Emptied first, so any text found afterwards comes from the refused call.
  error.clear();
  EXPECT_EQ(MakePrivateFolders(t.Path("other"), &error), -1);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(MakePrivateFolders("relative/korvane", &error), -1);
}

// The player's folder comes out private whatever the umask: one that lets
// the group write (002, common where each user has a group of their own)
// or everyone (000) changes nothing, so the game keeps its saves there.
TEST(GameFolders, PrivateFoldersArePrivateWhateverTheUmask) {
  for (const mode_t mask : {002, 000, 022, 077}) {
    SCOPED_TRACE(testing::Message() << "umask 0" << std::oct << mask);
    Tree t;
    const std::string root = t.Path("xdg/korvane");
    std::string error;
    const mode_t was = umask(mask);
    const int made = MakePrivateFolders(root, &error);
    umask(was);
    ASSERT_EQ(made, 0) << error;
    for (const char* sub : {"xdg", "xdg/korvane", "xdg/korvane/save", "xdg/korvane/replay"})
      EXPECT_EQ(Mode(t.Path(sub)), 0700) << sub;
    EXPECT_TRUE(IsOwnRunFolder(root));
  }
}

// A run folder is the player's own: a folder someone else owns or may
// write in, or save/ or replay/ that are links or open to others, is no
// run folder, and the saves go to the player's folder instead.
TEST(GameFolders, OnlyThePlayersOwnFolderIsARunFolder) {
  struct Case {
    const char* what;
    const char* chmodPath;  // relative to cwd; "" for none
    int mode;
    bool linkSave;       // save/ a link to a folder of the player's
    bool otherOwner;     // cwd owned by another user (root only)
    bool runFolder;
  } cases[] = {
      {"the player's own", "", 0, false, false, true},
      {"a folder anyone may write in, as /tmp", ".", 01777, false, false, false},
      {"a folder the group may write in", ".", 0775, false, false, false},
      {"replay/ open to others", "replay", 0777, false, false, false},
      {"save/ a link", "", 0, true, false, false},
      {"another user's folder", "", 0, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.otherOwner && geteuid() != 0) continue;  // only root can give a folder away
    Tree t;
    t.Dirs({"cwd/replay", "mine", "xdg"});
    chmod(t.Path("cwd").c_str(), 0755);
    if (c.linkSave)
      fs::create_directory_symlink(t.Path("mine"), t.Path("cwd/save"));
    else
      t.Dirs({"cwd/save"});
    if (c.chmodPath[0]) {
      ASSERT_EQ(chmod(t.Path(std::string("cwd/") + c.chmodPath).c_str(), c.mode), 0);
    }
    if (c.otherOwner) {
      ASSERT_EQ(chown(t.Path("cwd").c_str(), 65534, 65534), 0);
    }
    const std::string xdg = t.Path("xdg");
    const FolderPlaces places = {t.Path("cwd"), "", "", xdg.c_str(), "/nohome"};
    const GameFolders f = FindGameFolders(places);
    EXPECT_EQ(f.RunFolder, c.runFolder);
    EXPECT_EQ(f.SaveRoot, c.runFolder ? t.Path("cwd") : t.Path("xdg/korvane"));
  }
}

// Another user plants save/ and replay/ in a shared folder, with links to
// the player's files; the player starts the game there. When the player's
// own folder cannot be made either, nothing at all is read or written: not
// the planted files, not the files they point at.
TEST(GameFolders, WithoutAFolderOfItsOwnNothingIsWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to be a second user (nobody) as well as the player";
  Tree t;
  t.Dirs({"shared", "home"});
  t.GameData("install");
  ASSERT_EQ(chmod(t.Path("shared").c_str(), 01777), 0);
  ASSERT_EQ(chmod(t.Path("").c_str(), 0755), 0);
  const std::string profile = t.Path("home/.profile");
  std::FILE* pf = std::fopen(profile.c_str(), "w");
  ASSERT_NE(pf, nullptr);
  std::fputs("the player's profile\n", pf);
  std::fclose(pf);
  const std::string shared = t.Path("shared");
  ASSERT_EQ(RunInChild(true, [&] {
              if (mkdir((shared + "/save").c_str(), 0777) != 0 || mkdir((shared + "/replay").c_str(), 0777) != 0)
                _exit(1);
              chmod((shared + "/save").c_str(), 0777);
              chmod((shared + "/replay").c_str(), 0777);
              if (symlink(profile.c_str(), (shared + "/save/config.dat").c_str()) != 0) _exit(2);
              if (symlink(profile.c_str(), (shared + "/replay/replay_01.dat").c_str()) != 0) _exit(3);
            }),
            "");
  // $XDG_DATA_HOME under a file: the player's folder cannot be made.
  const std::string blocked = t.Path("home/file");
  std::fclose(std::fopen(blocked.c_str(), "w"));
  const std::string xdg = blocked + "/data";
  const std::string oldCwd = fs::current_path().string();
  ASSERT_EQ(chdir(shared.c_str()), 0);
  setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  ::testing::internal::CaptureStderr();
  const int entered = EnterGameFolders(t.Path("install").c_str());
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(entered, 0);
  EXPECT_NE(said.find("nothing will be saved"), std::string::npos) << said;
  LoadScreenFile();
  LoadScoreFile();
  LoadConfigFile();
  SaveScreenFile();
  SaveScoreFile();
  SaveConfigFile();
  Replay.Magic = 99;
  WriteReplayFile(0);
  WriteReplayFile(1);
  ASSERT_EQ(chdir(oldCwd.c_str()), 0);
  unsetenv("XDG_DATA_HOME");
  SetDataFolder(nullptr);
  SetNoSaveFolder(0);
  std::vector<std::string> found;
  for (const char* sub : {"shared/save", "shared/replay"})
    for (const auto& e : fs::directory_iterator(t.Path(sub))) found.push_back(e.path().filename().string());
  EXPECT_EQ(found, (std::vector<std::string>{"config.dat", "replay_01.dat"}));  // the two links alone
  EXPECT_EQ(ReadBytes(profile), "the player's profile\n");
}

// ---------------------------------------------------------------- screen options

// A screen option picks the display of this start; the saved mode (and so
// the question of mode 0 at the next start) stays as it was.
TEST(ScreenOption, ThisStartOnly) {
  // Modes 2 and 3 give scale 1 and mode 1 gives 0. An option outranks the saved mode, as in {3, 1,
  // 0}; -1 means no option, so {2, -1, 1} takes its scale from the saved 2.
  struct Case {
    int savedMode, option, wantScale;
  } cases[] = {
      {0, 1, 0}, {0, 2, 1}, {0, 3, 1}, {3, 1, 0}, {1, 3, 1}, {2, -1, 1}, {1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "saved " << c.savedMode << " option " << c.option);
    const std::string dir = EnterScratchRunDir();
    // The record is the magic 99, the mode and the window scale. The scale starts at 0, so a 1
    // read back later was put there by this start.
    const int32_t words[3] = {99, c.savedMode, 0};
    WriteBytes("save/screen.dat", words, sizeof words);
    SetHeadlessMode(1);
    // Has to be set before SetupPlatform, which picks the display, and is reset straight after so
    // that neither the save nor the next case sees it.
    ScreenModeOverride = c.option;
    SetupPlatform();
    ScreenModeOverride = -1;
    EXPECT_EQ(WindowScale, c.wantScale);
    SaveScreenFile();
    const std::string b = ReadBytes("save/screen.dat");
    ASSERT_EQ(b.size(), 12u);
    int32_t saved[3];
    std::memcpy(saved, b.data(), 12);
    // The two words part ways here: {0, 3, 1} turns 99, 0, 0 into 99, 0, 1, keeping the mode from
    // before while the scale follows the option.
    EXPECT_EQ(saved[1], c.savedMode);
    EXPECT_EQ(saved[2], c.wantScale);
    // Each case starts the platform anew, so it is shut down before its scratch folder is left.
    DxLib_End();
    LeaveScratchRunDir(dir);
  }
}
