/*
 * Plays many bot games in parallel and prints a table of how crowded and how deadly each stage is.
 * A list of jobs is built first, then each job is played in a forked child inside its own scratch
 * folder, and the child sends its measurements back to the parent as raw bytes through a pipe. The
 * parent merges the keep-alive games into densities per stage and takes the ships lost from the
 * games without keep-alive. Game state is global, which is why games run side by side as processes
 * and are measured only inside the child.
 */
#include "stage_report.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "bot.h"
#include "enemies/enemy_pool.h"
#include "field/enemy_bullets.h"
#include "field/player.h"
#include "keep_alive.h"
#include "platform/platform.h"
#include "runner_session.h"
#include "shell/fps_display.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"
#include "stages/stage_script.h"
#include "start_seed.h"
#include "start_stage.h"

namespace {

enum {
  REPORT_STAGES = 6,
  WINDOW = 600,              // frames in one 10-second stretch
  // 32 windows cover 19200 frames; frame 15700 falls in window 26.
  MAX_WINDOWS = 32,          // stage 6 reaches its boss at frame 15700
  MAX_BOSS_WINDOWS = 64,
  STALL_FRAMES = 20000,      // no timeline progress: the bot cannot finish it
  GAME_FRAMES = 6 * 42000 + 40000,
};

// Sums over the frames of one stage in one game. Each sum has a frame count beside it, so means
// can be formed later across games.
struct StageMeasure {
  int Reached, Cleared, Deaths;
  int BossSeen, BossFrames;
  long long EnemySum[MAX_WINDOWS], BulletSum[MAX_WINDOWS];
  int WindowFrames[MAX_WINDOWS];
  long long BossBulletSum[MAX_BOSS_WINDOWS];
  int BossWindowFrames[MAX_BOSS_WINDOWS];
};

// Cleared with memset and sent between processes byte by byte, so it and StageMeasure must stay
// plain data without pointers, strings or containers.
struct RunResult {
  int Ok;
  int LastStage;  // the stage in play when the game ended (7: the ending)
  int GameOver, Stalled;
  StageMeasure Stage[REPORT_STAGES];
};

// One game to play. The parent's copy of Result is filled in by PlayAll once the child has
// reported.
struct Job {
  int StartStage;  // 0: a game from the title
  int Seed;
  bool KeepAlive;
  RunResult Result;
};

// Fighting enemies whose centre is inside the play field: spawners, ground
// scenery, turrets and other parts, and the bosses are left out.
int EnemiesOnScreen() {
  int n = 0;
  for (const EnemyRecord& e : Enemies) {
    // What remains is the odd families up to 11 with a variant below 100.
    if (e.Alive != 1 || e.Variant >= 100 || e.Family % 2 == 0 || e.Family > 11) continue;
    if (e.X < 128 || e.X > 512 || e.Y < 16 || e.Y > 464) continue;
    ++n;
  }
  return n;
}

// Counts live bullets wherever they are; unlike the enemy count it has no position test.
int BulletsOnScreen() {
  int n = 0;
  for (const EnemyBulletRecord& b : EnemyBullets) n += b.Alive == 1;
  return n;
}

// Also guards the array index: Stage[stage - 1] is used only while this holds.
bool InStage() { return GameScene == SCENE_PLAY && StageNumber >= 1 && StageNumber <= REPORT_STAGES; }

// Plays one game from the title to its end and fills job.Result. It enters dir and starts the
// platform, so PlayAll calls it in a child process.
void PlayOne(Job& job, const std::string& dir) {
  RunResult& r = job.Result;
  std::memset(&r, 0, sizeof r);
  // The result is already zeroed, so a failed start reports Ok as 0.
  if (!StartHeadlessGame(dir, false, false)) return;
  BotState bot;
  // A negative slot means no replay is saved, as with --bot-slot 0.
  bot.ReplaySlot = -1;
  bool started = false;
  int lastDeathTimer = 0, timelineMax = -1, lastProgress = 0, stage = 0;
  for (int frame = 1; frame <= GAME_FRAMES; ++frame) {
    BotChooseKeys(bot);
    // The clock is shifted only around this frame and put back right after RunFrame, before the
    // result is looked at.
    const int shift = PinClockForSeed(job.Seed);
    StartStageWhenTitleShows(job.StartStage);
    if (job.KeepAlive) KeepShipAlive();
    const int result = RunFrame();
    ReleaseClockForSeed(shift);
    if (result != FRAME_CONTINUE) break;

    // Title and menu frames before the first stage frame are not measured.
    if (!started && InStage()) started = true;
    if (started) {
      if (GameOver != 0) r.GameOver = 1;
      // Leaving the stages ends the measurement: the ending is recorded as stage 7, anything else
      // as the last stage played.
      if (!InStage()) {
        r.LastStage = GameScene == SCENE_ENDING ? REPORT_STAGES + 1 : stage;
        break;
      }
      if (StageNumber != stage) {
        if (job.StartStage > 0 && stage != 0) {  // a practice run measures its own stage only
          r.LastStage = StageNumber;
          break;
        }
        stage = StageNumber;
        // The new stage's timeline starts low again; without this reset its frames would not count
        // as progress until they passed the old maximum.
        timelineMax = -1;
      }
      StageMeasure& m = r.Stage[stage - 1];
      m.Reached = 1;
      if (StageClearActive) m.Cleared = 1;
      // Counts only the step from zero to a running timer, so a death lasting many frames counts
      // once.
      if (PlayerState.DeathTimer > 0 && lastDeathTimer == 0) m.Deaths += 1;
      lastDeathTimer = PlayerState.DeathTimer;
      if (BossPresent) m.BossSeen = 1;
      if (BossPresent) {
        // Boss windows count frames with a boss present, not timeline frames: the 1250th such
        // frame has index 1249 and lands in window 2. Frames past the last window still raise
        // BossFrames but are not summed.
        const int w = m.BossFrames / WINDOW;
        if (w < MAX_BOSS_WINDOWS) {
          m.BossBulletSum[w] += BulletsOnScreen();
          m.BossWindowFrames[w] += 1;
        }
        // BossSeen stays set, so the timeline windows below do not resume if the boss goes away.
        m.BossFrames += 1;
      } else if (!m.BossSeen && !StageClearActive && StageFrame >= 0) {
        const int w = StageFrame / WINDOW;
        if (w < MAX_WINDOWS) {
          m.EnemySum[w] += EnemiesOnScreen();
          m.BulletSum[w] += BulletsOnScreen();
          m.WindowFrames[w] += 1;
        }
      }
      // Progress means a new highest StageFrame; a timeline that stands still or steps back does
      // not reset the stall count.
      if (StageFrame > timelineMax) {
        timelineMax = StageFrame;
        lastProgress = frame;
      } else if (frame - lastProgress >= STALL_FRAMES) {
        // A boss the bot cannot destroy: with keep-alive nothing more can
        // be learnt; without it the bot stops dodging so the game ends.
        if (job.KeepAlive || r.Stalled) {
          r.LastStage = stage;
          r.Stalled = 1;
          break;
        }
        // The first stall gives the game another 20000 frames with the bot sitting still. The flag
        // lasts for the whole game, so a second stall ends it, even in a later stage.
        r.Stalled = 1;
        bot.Sit = 1;
        lastProgress = frame;
      }
    }
    WaitNextFrame();
    if (ProcessMessage() != 0) break;
  }
  // Covers the ways out of the loop that set no stage, such as the frame limit or a frame that
  // ends the game. It stays 0 if no stage was reached.
  if (r.LastStage == 0) r.LastStage = stage;
  r.Ok = started ? 1 : 0;
  StopHeadlessGame();
}

// Plays every job, up to jobs at once, each in a child process.
void PlayAll(std::vector<Job>& list, const std::string& dataDir, int jobs) {
  // A child in progress: the read end of its pipe, its place in the job list, and the scratch
  // folder the parent removes afterwards.
  struct Running {
    pid_t Pid;
    int Fd;
    size_t Index;
    std::string Dir;
  };
  std::vector<Running> running;
  size_t next = 0, done = 0;
  while (done < list.size()) {
    while (next < list.size() && static_cast<int>(running.size()) < jobs) {
      int fds[2];
      const std::string dir = MakeScratchRunDir(dataDir);
      if (dir.empty() || pipe(fds) != 0) {
        std::fprintf(stderr, "runner: no scratch folder or pipe for a report game\n");
        list[next].Result.Ok = 0;
        ++next, ++done;
        continue;
      }
      // Empties the buffer before fork copies it, so pending text cannot be printed by both
      // processes.
      std::fflush(stdout);
      const pid_t pid = fork();
      if (pid == 0) {
        close(fds[0]);
        PlayOne(list[next], dir);
        // The child changed only its own copy of the list, so the result has to travel through the
        // pipe. A write may take fewer bytes than asked, hence the loop.
        const char* p = reinterpret_cast<const char*>(&list[next].Result);
        size_t left = sizeof(RunResult);
        while (left > 0) {
          const ssize_t n = write(fds[1], p, left);
          if (n <= 0) break;
          p += n;
          left -= static_cast<size_t>(n);
        }
        // Leaves without running the exit handlers or flushing the stdio buffers inherited from
        // the parent.
        _exit(0);
      }
      // The parent must drop its write end, or the read below would never see the end of the data
      // from a child that died early. Doing it before the next fork also keeps later children from
      // inheriting it.
      close(fds[1]);
      running.push_back({pid, fds[0], next, dir});
      ++next;
    }
    // With jobs at least 1, nothing running here means the remaining games could not be started
    // and are already marked as failed.
    if (running.empty()) break;
    // Read the first child's result to its end (it fits in the pipe, so the
    // child never waits on us), then reap it.
    Running c = running.front();
    // Children are collected in starting order. One that finishes early keeps its place until
    // those before it are done.
    running.erase(running.begin());
    RunResult& out = list[c.Index].Result;
    std::memset(&out, 0, sizeof out);
    char* p = reinterpret_cast<char*>(&out);
    size_t got = 0;
    while (got < sizeof out) {
      const ssize_t n = read(c.Fd, p + got, sizeof out - got);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    // A partial result is thrown away whole; the zeros make the game count as not played.
    if (got != sizeof out) std::memset(&out, 0, sizeof out);
    close(c.Fd);
    waitpid(c.Pid, nullptr, 0);
    RemoveScratchRunDir(c.Dir);
    ++done;
  }
}

// Merged figures for one stage. A peak frame of -1 means no window qualified as a peak, and
// Windows is one more than the last window with data.
struct Density {
  double EnemyMean = 0, EnemyPeak = 0, BulletMean = 0, BulletPeak = 0, BossMean = 0, BossPeak = 0;
  int EnemyPeakFrame = -1, BulletPeakFrame = -1, Games = 0;
  double EnemyWindow[MAX_WINDOWS] = {}, BulletWindow[MAX_WINDOWS] = {};
  int Windows = 0;
};

// Window means over all games; a stretch shorter than half a window (the
// last one before the boss) counts in the means but not as a peak.
Density Combine(const std::vector<Job>& list, int stage) {
  Density d;
  long long enemies[MAX_WINDOWS] = {}, bullets[MAX_WINDOWS] = {}, boss[MAX_BOSS_WINDOWS] = {};
  long long frames[MAX_WINDOWS] = {}, bossFrames[MAX_BOSS_WINDOWS] = {};
  long long eAll = 0, bAll = 0, fAll = 0, bossAll = 0, bossFAll = 0;
  for (const Job& j : list) {
    const StageMeasure& m = j.Result.Stage[stage - 1];
    if (!j.Result.Ok || !m.Reached) continue;
    // Sums are added before dividing, so games weigh by their frames: 1200 enemies over 600 frames
    // and 900 over 300 give 2100 / 900 = 2.3, not the 2.5 of averaging 2 and 3.
    d.Games += 1;
    for (int w = 0; w < MAX_WINDOWS; ++w) {
      enemies[w] += m.EnemySum[w], bullets[w] += m.BulletSum[w], frames[w] += m.WindowFrames[w];
      eAll += m.EnemySum[w], bAll += m.BulletSum[w], fAll += m.WindowFrames[w];
    }
    for (int w = 0; w < MAX_BOSS_WINDOWS; ++w) {
      boss[w] += m.BossBulletSum[w], bossFrames[w] += m.BossWindowFrames[w];
      bossAll += m.BossBulletSum[w], bossFAll += m.BossWindowFrames[w];
    }
  }
  if (fAll > 0) d.EnemyMean = double(eAll) / fAll, d.BulletMean = double(bAll) / fAll;
  if (bossFAll > 0) d.BossMean = double(bossAll) / bossFAll;
  // With 3 games a full window holds 1800 frames, so a peak needs at least 900.
  const long long half = d.Games * WINDOW / 2;
  for (int w = 0; w < MAX_WINDOWS; ++w) {
    if (frames[w] == 0) continue;
    d.Windows = w + 1;
    d.EnemyWindow[w] = double(enemies[w]) / frames[w];
    d.BulletWindow[w] = double(bullets[w]) / frames[w];
    if (frames[w] < half) continue;
    // The strict comparison keeps the earliest window on a tie. The frame stored is the window's
    // start, 1800 for window 3.
    if (d.EnemyWindow[w] > d.EnemyPeak) d.EnemyPeak = d.EnemyWindow[w], d.EnemyPeakFrame = w * WINDOW;
    if (d.BulletWindow[w] > d.BulletPeak) d.BulletPeak = d.BulletWindow[w], d.BulletPeakFrame = w * WINDOW;
  }
  // With no games half is 0 and empty windows get as far as the division; 0.0 / 0 is not a number,
  // the comparison fails and the peak stays 0.
  for (int w = 0; w < MAX_BOSS_WINDOWS; ++w)
    if (bossFrames[w] >= half && double(boss[w]) / bossFrames[w] > d.BossPeak)
      d.BossPeak = double(boss[w]) / bossFrames[w];
  return d;
}

}  // namespace

// Returns 1 if a practice game of any stage gave no result, else 0.
int RunStageReport(const StageReportOptions& o) {
  const std::string dataDir = o.Dir + "/data";
  std::vector<Job> list;
  // Each stage and seed is played twice, first with keep-alive for the densities, then without it
  // for the ships lost. Stages 1-6 with 5 seeds make 60 games, and the title games add 5 more.
  for (int stage = o.FirstStage; stage <= o.LastStage; ++stage)
    for (int s = 0; s < o.Seeds; ++s) list.push_back({stage, o.FirstSeed + s, true, {}});
  for (int stage = o.FirstStage; stage <= o.LastStage; ++stage)
    for (int s = 0; s < o.Seeds; ++s) list.push_back({stage, o.FirstSeed + s, false, {}});
  if (o.TitleGames)
    for (int s = 0; s < o.Seeds; ++s) list.push_back({0, o.FirstSeed + s, false, {}});
  PlayAll(list, dataDir, o.Jobs < 1 ? 1 : o.Jobs);

  // Copied only after PlayAll, when the results are filled in.
  std::vector<Job> dense;
  for (const Job& j : list)
    if (j.KeepAlive) dense.push_back(j);
  std::printf("stage report: seeds %d..%d, bot player\n", o.FirstSeed, o.FirstSeed + o.Seeds - 1);
  std::printf("on screen: mean of each 10 s stretch of the timeline before the boss (keep-alive);\n"
              "ships lost: bot without keep-alive; both in practice games from that stage, one per seed\n\n");
  std::printf("stage | enemies mean  peak @frame | bullets mean  peak @frame | boss bullets mean peak | ships lost per seed  mean | cleared\n");
  int failed = 0;
  for (int stage = o.FirstStage; stage <= o.LastStage; ++stage) {
    const Density d = Combine(dense, stage);
    std::string lost;
    int sum = 0, games = 0, cleared = 0;
    for (const Job& j : list) {
      // Title games have StartStage 0 and so never match a stage here.
      if (j.StartStage != stage || j.KeepAlive) continue;
      const StageMeasure& m = j.Result.Stage[stage - 1];
      // A game without a result prints a dash and stays out of the mean and the cleared count.
      if (!j.Result.Ok || !m.Reached) {
        lost += " -";
        ++failed;
        continue;
      }
      lost += " " + std::to_string(m.Deaths);
      sum += m.Deaths, ++games, cleared += m.Cleared;
    }
    std::printf("  %d   |      %5.1f %5.1f @%5d |      %5.1f %5.1f @%5d |            %5.1f %4.1f |%-20s %4.1f | %d/%d\n",
                stage, d.EnemyMean, d.EnemyPeak, d.EnemyPeakFrame, d.BulletMean, d.BulletPeak,
                d.BulletPeakFrame, d.BossMean, d.BossPeak, lost.c_str(), games ? double(sum) / games : 0.0,
                cleared, games);
    // Missing keep-alive games add one failure per stage, however many are missing.
    if (d.Games < o.Seeds) ++failed;
  }
  if (o.TitleGames) std::printf("\nwhole games from the title, no keep-alive (4 ships): ships lost in stages 1..6\n");
  for (const Job& j : list) {
    if (j.StartStage != 0 || j.KeepAlive) continue;
    std::printf("  seed %d:", j.Seed);
    for (int s = 0; s < REPORT_STAGES; ++s) {
      const StageMeasure& m = j.Result.Stage[s];
      // A dot marks a stage the game did not reach, as opposed to 0 ships lost in it.
      if (m.Reached) std::printf(" %d", m.Deaths);
      else std::printf(" .");
    }
    const RunResult& r = j.Result;
    if (!r.Ok) std::printf("  (did not start)\n");
    else if (r.LastStage > REPORT_STAGES) std::printf("  all clear\n");
    else std::printf("  %s in stage %d%s\n", r.GameOver ? "game over" : "ended", r.LastStage,
                     r.Stalled ? " (stalled at its boss)" : "");
  }
  for (const Job& j : dense)
    if (j.Result.Stalled) std::printf("note: keep-alive game at stage %d seed %d stalled\n", j.StartStage, j.Seed);
  if (o.Windows) {
    std::printf("\n10-second stretches before the boss (enemies/bullets on screen, keep-alive games)\n");
    for (int stage = o.FirstStage; stage <= o.LastStage; ++stage) {
      const Density d = Combine(dense, stage);
      std::printf("stage %d:", stage);
      // Each entry reads start frame:enemies/bullets, so 1800:4.2/31.0 is the window from frame
      // 1800 to 2399.
      for (int w = 0; w < d.Windows; ++w) std::printf(" %d:%.1f/%.1f", w * WINDOW, d.EnemyWindow[w], d.BulletWindow[w]);
      std::printf("\n");
    }
  }
  std::fflush(stdout);
  return failed ? 1 : 0;
}
