// The save files under hostile conditions: files the player cannot read or
// write, links, FIFOs, a second running copy, a full disk, and an exit in
// the boot frames. Cases about permissions run as a user other than root
// (the user nobody, in a child process) when the tests run as root.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/game_state.h"
#include "fixture_bytes.h"
#include "frontend/replay_list.h"
#include "frontend/sound.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "records/glyphs.h"
#include "records/input.h"
#include "records/record_io.h"
#include "records/replay_files.h"
#include "records/replay_record.h"
#include "records/run_folder_lock.h"
#include "records/save_files.h"
#include "shell/main_loop.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {
// The player's table: a first entry of 4,972,480 and stages unlocked up to 4.
const char* const kPlayerScores =
    "63000000"
    "01000000 02000000 03000000 04000000 05000000"
    "0a000000 0b000000 0c000000 0d000000 0e000000"
    "29000000 2a000000 00000000 1c000000 12000000"
    "14000000 15000000 16000000 17000000 18000000"
    "1e000000 1f000000 20000000 21000000 22000000"
    "c0584b00 40420f00 a0860100 10270000 00000000"
    "06000000 06000000 03000000 02000000 01000000"
    "04000000";
// Shot button 2, pause button 9, music 75, effects 30.
const char* const kPlayerConfig = "63000000 20000000 00100000 4b000000 1e000000 01000000";
// Window mode 2.
const char* const kPlayerScreen = "63000000 02000000 01000000";

struct SaveFixture {
  const char* path;
  const char* hex;
};
const SaveFixture kSaves[] = {
    {"save/score.dat", kPlayerScores},
    {"save/config.dat", kPlayerConfig},
    {"save/screen.dat", kPlayerScreen},
};

void WriteHex(const std::string& path, const char* hex) {
  const std::string bytes = HexBytes(hex);
  WriteBytes(path, bytes.data(), bytes.size());
}

// What the game does with its three files in a run: read them at start,
// hand them to the game, write them at exit.
void LoadAndSaveAll() {
  LoadScreenFile();
  LoadScoreFile();
  LoadConfigFile();
  ResourcesLoaded = 1;
  UnlockedStages = ScoreFile.UnlockedStages;
  InputState.ShotMask = ConfigFile.ShotMask;
  InputState.PauseMask = ConfigFile.PauseMask;
  MusicVolume = ConfigFile.MusicVolume;
  EffectVolume = ConfigFile.EffectVolume;
  SaveScreenFile();
  SaveScoreFile();
  SaveConfigFile();
}

mode_t ModeOf(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// The bytes of a file the tests made, also when its mode lets its owner not
// read it and the tests run as that owner rather than as root: read with the
// owner's read bit set for the moment, the mode then put back.
std::string BytesOfOwnFile(const std::string& path) {
  const mode_t mode = ModeOf(path);
  const bool lend = geteuid() != 0 && (mode & S_IRUSR) == 0;
  if (lend && chmod(path.c_str(), mode | S_IRUSR) != 0) return "(cannot read " + path + ")";
  const std::string bytes = ReadBytes(path);
  if (lend) (void)!chmod(path.c_str(), mode);
  return bytes;
}

class SaveFileSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = EnterScratchRunDir();
    ReleaseSaveFolder();
    // The player's game must reach its run folder.
    chmod(dir_.c_str(), 0755);
    uid_t uid = 0;
    gid_t gid = 0;
    if (PlayerUser(&uid, &gid)) (void)!chown("save", uid, gid);
  }
  void TearDown() override {
    ResourcesLoaded = 0;
    ReleaseSaveFolder();
    chmod("save", 0755);
    LeaveScratchRunDir(dir_);
  }
  // A file of the player's user.
  void GiveToPlayer(const std::string& path, mode_t mode) {
    uid_t uid = 0;
    gid_t gid = 0;
    ASSERT_TRUE(PlayerUser(&uid, &gid));
    ASSERT_EQ(lchown(path.c_str(), uid, gid), 0);
    if (!fs::is_symlink(path)) {
      ASSERT_EQ(chmod(path.c_str(), mode), 0);
    }
  }
  std::string dir_;
};
}  // namespace

// A file the player cannot read may hold the player's table: the game plays
// with the defaults and never writes over it, whoever owns it and whatever
// the folder allows. A read-only file is not replaced either.
TEST_F(SaveFileSafetyTest, FilesThePlayerCannotReadOrWriteStayAsTheyAre) {
  uid_t uid = 0;
  gid_t gid = 0;
  if (!PlayerUser(&uid, &gid)) GTEST_SKIP() << "no user other than root to play as";
  struct Case {
    const char* what;
    mode_t mode;
    bool ownedByRoot;
  } cases[] = {
      {"another user's private file", 0600, true},
      {"the player's read-only file", 0444, false},
      {"the player's write-only file", 0200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.ownedByRoot && geteuid() != 0) {  // only root can give a file to another user
      std::printf("[ SKIPPED  ] %s: needs root to make\n", c.what);
      continue;
    }
    for (const SaveFixture& f : kSaves) {
      WriteHex(f.path, f.hex);
      if (!c.ownedByRoot) {
        GiveToPlayer(f.path, c.mode);
      } else {
        ASSERT_EQ(chmod(f.path, c.mode), 0);
      }
    }
    EXPECT_EQ(RunInChild(true, [] {
                LoadAndSaveAll();
                // Whatever it read, the game changed its table before the exit.
                ScoreFile.Scores[0] = 1;
                SaveScoreFile();
              }),
              "");
    for (const SaveFixture& f : kSaves) {
      SCOPED_TRACE(f.path);
      EXPECT_EQ(ModeOf(f.path), c.mode);
      struct stat st;
      ASSERT_EQ(stat(f.path, &st), 0);
      EXPECT_EQ(st.st_uid, c.ownedByRoot ? 0 : uid);
      EXPECT_EQ(BytesOfOwnFile(f.path), HexBytes(f.hex));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator("save"), fs::directory_iterator{}), 3);
  }
}

// Written over: the file keeps its mode, a link to another name in the
// save folder stays a link and its target gets the record, a link out of
// the folder is left alone with its target, and a folder the player cannot
// write leaves the old files whole with no temporary file behind.
TEST_F(SaveFileSafetyTest, WritingKeepsModesAndFollowsLinksInTheFolderOnly) {
  uid_t uid = 0;
  gid_t gid = 0;
  if (!PlayerUser(&uid, &gid)) GTEST_SKIP() << "no user to play as";
  fs::create_directory("elsewhere");
  (void)!chown("elsewhere", uid, gid);
  WriteBytes("save/score.dat", "x", 1);  // damaged: replaced by the defaults
  GiveToPlayer("save/score.dat", 0640);
  WriteHex("save/config-main.dat", kPlayerConfig);
  GiveToPlayer("save/config-main.dat", 0604);
  fs::create_symlink("config-main.dat", "save/config.dat");
  GiveToPlayer("save/config.dat", 0);
  WriteHex("elsewhere/screen.dat", kPlayerScreen);
  GiveToPlayer("elsewhere/screen.dat", 0644);
  fs::create_symlink("../elsewhere/screen.dat", "save/screen.dat");
  GiveToPlayer("save/screen.dat", 0);
  EXPECT_EQ(RunInChild(true, [] {
              LoadAndSaveAll();
              if (ScreenFile.ScreenMode != 0) _exit(1);  // not read either: the defaults
              MusicVolume = 99;
              SaveConfigFile();
            }),
            "");
  EXPECT_EQ(ModeOf("save/score.dat"), 0640u);
  EXPECT_EQ(ReadBytes("save/score.dat").size(), 148u);
  EXPECT_EQ(static_cast<unsigned char>(ReadBytes("save/score.dat")[104]), 0x50);  // 50000: the defaults
  EXPECT_TRUE(fs::is_symlink("save/config.dat"));
  EXPECT_EQ(ModeOf("save/config-main.dat"), 0604u);
  EXPECT_EQ(ReadBytes("save/config-main.dat")[12], 99);
  EXPECT_TRUE(fs::is_symlink("save/screen.dat"));
  EXPECT_EQ(ReadBytes("elsewhere/screen.dat"), HexBytes(kPlayerScreen));
  fs::remove("save/config.dat");
  fs::remove("save/screen.dat");
  fs::rename("save/config-main.dat", "save/config.dat");

  // A folder the player cannot write: nothing changes, nothing is left.
  const std::string before = ReadBytes("save/score.dat");
  ASSERT_EQ(chmod("save", 0555), 0);
  EXPECT_EQ(RunInChild(true, [] {
              LoadScoreFile();
              ResourcesLoaded = 1;
              UnlockedStages = 6;
              SaveScoreFile();
            }),
            "");
  chmod("save", 0755);
  EXPECT_EQ(ReadBytes("save/score.dat"), before);
  EXPECT_EQ(std::distance(fs::directory_iterator("save"), fs::directory_iterator{}), 2);
}

// A FIFO, a folder or a device in a file's place is not a save file: start-up
// goes on at once with the defaults and the exit leaves the thing alone.
TEST_F(SaveFileSafetyTest, OnlyRegularFilesAreRead) {
  ASSERT_EQ(mkfifo("save/score.dat", 0644), 0);
  ASSERT_EQ(mkfifo("save/config.dat", 0644), 0);
  fs::create_directory("save/screen.dat");
  ASSERT_EQ(mkfifo("replay/replay_01.dat", 0644), 0);
  fs::create_symlink("/dev/zero", "replay/replay_02.dat");
  EXPECT_EQ(RunInChild(false, [] {
              LoadAndSaveAll();
              if (ScoreFile.Scores[0] != 50000 || ConfigFile.ShotMask != 16 || ScreenFile.ScreenMode != 0) _exit(1);
              if (LoadReplay(0) != REPLAY_SLOT_NOT_OURS || LoadReplay(1) != REPLAY_SLOT_NOT_OURS) _exit(2);
            }),
            "");
  EXPECT_TRUE(fs::is_fifo("save/score.dat"));
  EXPECT_TRUE(fs::is_fifo("save/config.dat"));
  EXPECT_TRUE(fs::is_directory("save/screen.dat"));
}

// Two copies of the game in one folder: the second says so and writes
// nothing, so neither can leave the other a broken file.
TEST_F(SaveFileSafetyTest, ASecondCopyRunsWithoutSaving) {
  WriteHex("save/score.dat", kPlayerScores);
  const int other = open("save", O_RDONLY | O_DIRECTORY);  // the first copy's hold
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  ::testing::internal::CaptureStderr();
  LoadScreenFile();
  LoadScoreFile();
  LoadConfigFile();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("another copy"), std::string::npos) << said;
  ResourcesLoaded = 1;
  UnlockedStages = 6;
  SaveScreenFile();
  SaveScoreFile();
  SaveConfigFile();
  EXPECT_EQ(WriteReplayFile(0), -1);
  EXPECT_EQ(ReadBytes("save/score.dat"), HexBytes(kPlayerScores));
  EXPECT_FALSE(fs::exists("save/config.dat"));
  EXPECT_FALSE(fs::exists("replay/replay_01.dat"));

  // Once the folder is free, a new run saves.
  close(other);
  ReleaseSaveFolder();
  LoadScoreFile();
  SaveScoreFile();
  EXPECT_EQ(static_cast<unsigned char>(ReadBytes("save/score.dat")[144]), 6);
}

// Writers never share a temporary name: another writer's unfinished file,
// even at the name a plain ".tmp" would take, is neither cut nor moved.
TEST_F(SaveFileSafetyTest, TemporaryNamesAreOwnPerWriter) {
  WriteBytes("save/config.dat.tmp", "half", 4);
  WriteBytes("save/score.dat.tmp", "half", 4);
  SetDefaultConfigFile();
  SetDefaultScoreFile();
  SaveConfigFile();
  SaveScoreFile();
  EXPECT_EQ(ReadBytes("save/config.dat.tmp"), "half");
  EXPECT_EQ(ReadBytes("save/score.dat.tmp"), "half");
  EXPECT_EQ(ReadBytes("save/config.dat").size(), 24u);
  EXPECT_EQ(ReadBytes("save/score.dat").size(), 148u);
  EXPECT_EQ(std::distance(fs::directory_iterator("save"), fs::directory_iterator{}), 4);
}

// A full disk in the middle of a write: the old file stays whole and no
// temporary file is left.
TEST_F(SaveFileSafetyTest, FullDiskKeepsTheOldFile) {
  WriteHex("save/score.dat", kPlayerScores);
  WriteHex("save/config.dat", kPlayerConfig);
  EXPECT_EQ(RunInChild(false, [] {
              std::signal(SIGXFSZ, SIG_IGN);
              const rlimit small = {100, 100};  // below the score file, above the config file
              setrlimit(RLIMIT_FSIZE, &small);
              LoadScoreFile();
              LoadConfigFile();
              ResourcesLoaded = 1;
              UnlockedStages = 1;
              MusicVolume = 1;
              SaveScoreFile();
              SaveConfigFile();
            }),
            "");
  EXPECT_EQ(ReadBytes("save/score.dat"), HexBytes(kPlayerScores));
  EXPECT_EQ(ReadBytes("save/config.dat")[12], 1);
  EXPECT_EQ(std::distance(fs::directory_iterator("save"), fs::directory_iterator{}), 2);
}

// Links out of the save and replay folders, whatever they point at: no
// file is written through them, they stay links, a slot behind one is
// listed as taken by something else (dimmed in both lists), and a link to
// another name in the same folder still works.
TEST_F(SaveFileSafetyTest, LinksOutOfTheFoldersAreNeverWrittenThrough) {
  WriteBytes("victim", "the player's notes", 18);
  const std::string victim = dir_ + "/victim";
  const struct {
    const char* link;
    std::string target;
  } links[] = {
      {"save/score.dat", "../victim"},      {"save/config.dat", victim},       {"save/screen.dat", "./../victim"},
      {"replay/replay_02.dat", victim},     {"replay/replay_05.dat", "../victim"},
  };
  for (const auto& l : links) fs::create_symlink(l.target, l.link);
  WriteBytes("replay/mine.dat", "", 0);
  fs::create_symlink("mine.dat", "replay/replay_07.dat");  // in the folder: followed
  LoadAndSaveAll();
  Replay.Magic = 99;
  for (int slot : {1, 4, 6}) WriteReplayFile(slot);
  for (const auto& l : links) {
    SCOPED_TRACE(l.link);
    EXPECT_TRUE(fs::is_symlink(l.link));
  }
  EXPECT_EQ(ReadBytes("victim"), "the player's notes");
  EXPECT_TRUE(fs::is_symlink("replay/replay_07.dat"));
  EXPECT_EQ(ReadBytes("replay/mine.dat").size(), static_cast<size_t>(REPLAY_FILE_BYTES));

  ResourcesLoaded = 1;  // no pictures: the list's glyphs are set here
  for (int i = 0; i < DIGIT_GLYPHS; ++i) DigitGlyphs[i] = 100 + i;
  for (int i = 0; i < DIGIT_GLYPHS; ++i) DimDigitGlyphs[i] = 200 + i;
  InitReplayList();
  EXPECT_EQ(ReplayList.ReplaySlotEmpty[0], SLOT_EMPTY);
  EXPECT_EQ(ReplayList.ReplaySlotEmpty[1], SLOT_NOT_OURS);
  EXPECT_EQ(ReplayList.ReplaySlotEmpty[4], SLOT_NOT_OURS);
  EXPECT_EQ(ReplayList.ReplaySlotEmpty[6], SLOT_FILLED);
  BuildReplayList(REPLAY_LIST_SAVING);
  EXPECT_EQ(ReplayList.Slots[0].Number.Graph, 101);  // free to save into
  EXPECT_EQ(ReplayList.Slots[1].Number.Graph, 202);  // taken: dimmed
}

// A file another user put into the player's folders is not the game's: it
// is neither read nor replaced, and keeps its owner and bytes.
TEST_F(SaveFileSafetyTest, AnotherUsersFilesAreNotReplaced) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to be a second user (nobody) as well as the player";
  ASSERT_EQ(chown("replay", 65534, 65534), 0);  // the other user may write in both folders
  ASSERT_EQ(RunInChild(true, [] {
              const std::string config = HexBytes(kPlayerConfig), score = HexBytes(kPlayerScores);
              WriteBytes("save/config.dat", config.data(), config.size());
              WriteBytes("save/score.dat", score.data(), score.size());
              WriteBytes("replay/replay_03.dat", "theirs", 6);
              chmod("save/config.dat", 0666);
              chmod("save/score.dat", 0666);
              chmod("replay/replay_03.dat", 0666);
            }),
            "");
  LoadAndSaveAll();
  EXPECT_EQ(ScoreFile.Scores[0], 50000);  // the defaults: the file was not read
  Replay.Magic = 99;
  EXPECT_EQ(WriteReplayFile(2), -1);
  for (const char* path : {"save/config.dat", "save/score.dat", "replay/replay_03.dat"}) {
    SCOPED_TRACE(path);
    struct stat st;
    ASSERT_EQ(stat(path, &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
  }
  EXPECT_EQ(ReadBytes("save/config.dat"), HexBytes(kPlayerConfig));
  EXPECT_EQ(ReadBytes("replay/replay_03.dat"), "theirs");
  EXPECT_EQ(ReadBytes("save/screen.dat").size(), 12u);  // the game's own file is still made
}

// A replay slot the player cannot read may hold one of the player's
// replays: as with the save files, it is listed as not the game's and
// never written over.
TEST_F(SaveFileSafetyTest, UnreadableReplaySlotsStayAsTheyAre) {
  uid_t uid = 0;
  gid_t gid = 0;
  if (!PlayerUser(&uid, &gid)) GTEST_SKIP() << "no user to play as";
  ASSERT_EQ(chown("replay", uid, gid), 0);
  WriteBytes("replay/replay_03.dat", "a replay", 8);
  GiveToPlayer("replay/replay_03.dat", 0200);
  EXPECT_EQ(RunInChild(true, [] {
              ResourcesLoaded = 1;
              InitReplayList();
              if (ReplayList.ReplaySlotEmpty[2] != SLOT_NOT_OURS) _exit(1);
              Replay.Magic = 99;
              if (WriteReplayFile(2) != -1) _exit(2);
              if (WriteReplayFile(3) != 0) _exit(3);  // a free slot still saves
            }),
            "");
  EXPECT_EQ(ModeOf("replay/replay_03.dat"), 0200u);
  chmod("replay/replay_03.dat", 0600);  // to read it back (as its player when not root)
  EXPECT_EQ(ReadBytes("replay/replay_03.dat"), "a replay");
  EXPECT_EQ(ReadBytes("replay/replay_04.dat").size(), static_cast<size_t>(REPLAY_FILE_BYTES));
}

// Whatever the umask, a file the game makes is the player's alone; one
// that others could write in keeps its mode less that.
TEST_F(SaveFileSafetyTest, FilesAreMadePrivateWhateverTheUmask) {
  WriteHex("save/config.dat", kPlayerConfig);
  ASSERT_EQ(chmod("save/config.dat", 0666), 0);
  EXPECT_EQ(RunInChild(false, [] {
              umask(0);
              LoadAndSaveAll();
              Replay.Magic = 99;
              if (WriteReplayFile(0) != 0) _exit(1);
            }),
            "");
  EXPECT_EQ(ModeOf("save/score.dat"), 0600u);
  EXPECT_EQ(ModeOf("save/screen.dat"), 0600u);
  EXPECT_EQ(ModeOf("replay/replay_01.dat"), 0600u);
  EXPECT_EQ(ModeOf("save/config.dat"), 0644u);
}

// The temporary files of writers that were killed mid-write go at the next
// start; those of a writer still running, and every other name, stay.
TEST_F(SaveFileSafetyTest, KilledWritersTemporaryFilesAreRemovedAtStart) {
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  ASSERT_GT(dead, 0);
  waitpid(dead, nullptr, 0);
  const std::string d = std::to_string(dead), me = std::to_string(getpid());
  WriteBytes("victim", "kept", 4);
  const std::vector<std::string> stale = {"save/score.dat." + d + "-0.tmp", "save/config.dat." + d + "-17.tmp",
                                          "replay/replay_04.dat." + d + "-2.tmp"};
  const std::vector<std::string> kept = {"save/screen.dat." + me + "-0.tmp",  // a running writer's
                                         "save/score.dat.tmp", "save/notes." + d + "-0.tmp",
                                         "save/score.dat." + d + ".tmp", "save/score.dat." + d + "-x.tmp",
                                         "replay/replay_01.dat"};
  for (const auto& p : stale) WriteBytes(p, "half", 4);
  for (const auto& p : kept) WriteBytes(p, "half", 4);
  fs::create_symlink("../victim", "save/config.dat." + d + "-3.tmp");  // a link is not a file of ours
  LoadScoreFile();  // the start claims the folder
  for (const auto& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
  for (const auto& p : kept) EXPECT_EQ(ReadBytes(p), "half") << p;
  EXPECT_TRUE(fs::is_symlink("save/config.dat." + d + "-3.tmp"));
  EXPECT_EQ(ReadBytes("victim"), "kept");
}

// A save folder the player may write but not list (mode 0300) cannot be
// locked itself; its run folder still is, so of two copies only the first
// saves, and the second says so.
TEST_F(SaveFileSafetyTest, OnlyOneCopySavesWhateverTheSaveFolderMode) {
  uid_t uid = 0;
  gid_t gid = 0;
  if (!PlayerUser(&uid, &gid)) GTEST_SKIP() << "no user to play as";
  ASSERT_EQ(chmod("save", 0300), 0);
  int holding[2], release[2];
  ASSERT_EQ(pipe(holding), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t first = StartChild(true, [&] {
    const char answer = SavingAllowed() ? 'y' : 'n';
    (void)!write(holding[1], &answer, 1);
    char c;
    (void)!read(release[0], &c, 1);
  });
  ASSERT_GT(first, 0);
  char answer = 0;
  ASSERT_EQ(read(holding[0], &answer, 1), 1);
  EXPECT_EQ(answer, 'y');
  const std::string second = RunInChild(true, [] {
    ::testing::internal::CaptureStderr();
    LoadAndSaveAll();
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (said.find("another copy") == std::string::npos) _exit(1);
  });
  (void)!write(release[1], "x", 1);
  EXPECT_EQ(WaitChild(first), "");
  EXPECT_EQ(second, "");
  chmod("save", 0755);
  EXPECT_FALSE(fs::exists("save/score.dat"));
  EXPECT_FALSE(fs::exists("save/config.dat"));
  for (int fd : {holding[0], holding[1], release[0], release[1]}) close(fd);
}

// Escape or the close button during the boot count-up, before the game has
// taken the files' values: the files are written back as they were read.
TEST(SaveFilesAtBoot, ExitBeforeTheFirstInitialisationKeepsTheFiles) {
  for (int frames : {1, 5}) {
    SCOPED_TRACE(frames);
    const std::string dir = EnterScratchRunDir();
    for (const SaveFixture& f : kSaves) WriteHex(f.path, f.hex);
    SetHeadlessMode(1);
    SetFakeClock(1, 0);
    ResourcesLoaded = 0;
    GameScene = 0;
    SetupPlatform();
    ASSERT_EQ(StartPlatform(), 0);
    int r = FRAME_CONTINUE;
    for (int i = 1; i < frames && r == FRAME_CONTINUE; ++i) r = RunFrame();
    SetInjectedKey(KEY_INPUT_ESCAPE, 1);
    if (r == FRAME_CONTINUE) r = RunFrame();
    ClearInjectedKeys();
    EXPECT_EQ(r, FRAME_SAVED_AND_QUIT);
    DxLib_End();
    ResourcesLoaded = 0;
    for (const SaveFixture& f : kSaves) EXPECT_EQ(ReadBytes(f.path), HexBytes(f.hex)) << f.path;
    LeaveScratchRunDir(dir);
  }
}
