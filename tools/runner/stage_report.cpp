#include "stage_report.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "base/game_state.h"
#include "bot.h"
#include "enemies/enemy_pool.h"
#include "field/enemy_bullets.h"
#include "field/hud.h"
#include "field/player.h"
#include "keep_alive.h"
#include "platform/platform.h"
#include "runner_session.h"
#include "shell/fps_display.h"
#include "shell/main_loop.h"
#include "stage_plans.h"
#include "stages/stage_script.h"
#include "start_seed.h"
#include "start_stage.h"

namespace {

enum {
  REPORT_STAGES = 6,
  WINDOW = 600,              // frames in one 10-second stretch
  MAX_WINDOWS = 32,          // stage 6 reaches its boss at frame 15700
  MAX_BOSS_WINDOWS = 64,
  STALL_FRAMES = 20000,      // no timeline progress: the bot cannot finish it
  GAME_FRAMES = 6 * 42000 + 40000,
  STAND_IN_SHIPS = 2,        // a stand-in practice game never runs out of ships
  MAX_GAPS = 512,
};

// The stand-in's reactions (frames a bullet goes unseen) and margins.
constexpr int kReactions[] = {12, 15, 18};
constexpr int kReactionCount = 3;
constexpr int kTitleReactions[] = {12, 15, 18, 24};
constexpr int kTitleReactionCount = 4;
constexpr int kMargins[] = {5, 6, 7, 8};
constexpr int kMarginCount = 4;
// Each margin is played with its bursts starting on every frame of the bot's
// 12-frame burst cycle, so that a stage's figure rests on 48 different games
// per reaction (a gentle stage's on more than a handful of hits).
constexpr int kPhaseCount = 12;

struct StageMeasure {
  int Reached, Cleared, Deaths;
  int BossSeen, BossFrames;
  long long EnemySum[MAX_WINDOWS], BulletSum[MAX_WINDOWS];
  int WindowFrames[MAX_WINDOWS];
  long long BossBulletSum[MAX_BOSS_WINDOWS];
  int BossWindowFrames[MAX_BOSS_WINDOWS];
  int SectionHits[PLAN_MAX_SECTIONS], SectionFrames[PLAN_MAX_SECTIONS];  // before the boss
};

// Cleared with memset and sent between processes byte by byte, so it and StageMeasure must stay
// plain data without pointers, strings or containers.
struct RunResult {
  int Ok;
  int LastStage;  // the stage in play when the game ended (7: the ending)
  int GameOver, Stalled;
  StageMeasure Stage[REPORT_STAGES];
};

struct Job {
  int StartStage;  // 0: a game from the title
  int Seed;
  bool KeepAlive;
  RunResult Result;
  int Reaction = 0, Margin = 4, Phase = 0;  // the bot's; a stand-in has Reaction > 0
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

void PlayOne(Job& job, const std::string& dir) {
  RunResult& r = job.Result;
  std::memset(&r, 0, sizeof r);
  if (!StartHeadlessGame(dir, false, false)) return;
  BotState bot;
  bot.ReplaySlot = -1;
  bot.ReactionFrames = job.Reaction;
  bot.Margin = job.Margin;
  bot.FirePhase = job.Phase;
  // A stand-in's practice game is measured up to its boss, however often it
  // is hit on the way.
  const bool toBoss = job.Reaction > 0 && job.StartStage > 0;
  bool started = false;
  int lastDeathTimer = 0, timelineMax = -1, lastProgress = 0, stage = 0;
  for (int frame = 1; frame <= GAME_FRAMES; ++frame) {
    BotChooseKeys(bot);
    const int shift = PinClockForSeed(job.Seed);
    StartStageWhenTitleShows(job.StartStage);
    if (job.KeepAlive) KeepShipAlive();
    if (toBoss && ShipsInStock < STAND_IN_SHIPS) ShipsInStock = STAND_IN_SHIPS;
    const int result = RunFrame();
    ReleaseClockForSeed(shift);
    if (result != FRAME_CONTINUE) break;

    if (!started && InStage()) started = true;
    if (started) {
      if (GameOver != 0) r.GameOver = 1;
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
        timelineMax = -1;
      }
      StageMeasure& m = r.Stage[stage - 1];
      m.Reached = 1;
      if (StageClearActive) m.Cleared = 1;
      if (BossPresent) m.BossSeen = 1;
      if (toBoss && m.BossSeen) break;
      const bool beforeBoss = !m.BossSeen && !StageClearActive && StageFrame >= 0;
      const int section = PlanSectionAt(PlanOfStage(stage), StageFrame);
      if (PlayerState.DeathTimer > 0 && lastDeathTimer == 0) {
        m.Deaths += 1;
        if (beforeBoss) m.SectionHits[section] += 1;
      }
      lastDeathTimer = PlayerState.DeathTimer;
      if (beforeBoss) m.SectionFrames[section] += 1;
      if (BossPresent) {
        const int w = m.BossFrames / WINDOW;
        if (w < MAX_BOSS_WINDOWS) {
          m.BossBulletSum[w] += BulletsOnScreen();
          m.BossWindowFrames[w] += 1;
        }
        m.BossFrames += 1;
      } else if (beforeBoss) {
        const int w = StageFrame / WINDOW;
        if (w < MAX_WINDOWS) {
          m.EnemySum[w] += EnemiesOnScreen();
          m.BulletSum[w] += BulletsOnScreen();
          m.WindowFrames[w] += 1;
        }
      }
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
        r.Stalled = 1;
        bot.Sit = 1;
        lastProgress = frame;
      }
    }
    WaitNextFrame();
    if (ProcessMessage() != 0) break;
  }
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

// Hits per minute over a set of stand-in games of one stage: of the whole
// run before the boss (section -1) or of one section; the hits themselves
// are added to *count when asked. half 0 or 1 takes the games of the even or
// the odd burst phases only: two halves of the sample, whose difference
// shows how steady the figure is.
double HitsPerMinute(const std::vector<Job>& list, int stage, int reaction, int section, long long* count = nullptr,
                     int half = -1) {
  long long hits = 0, frames = 0;
  for (const Job& j : list) {
    if (j.StartStage != stage || j.Reaction != reaction || !j.Result.Ok) continue;
    if (half >= 0 && j.Phase % 2 != half) continue;
    const StageMeasure& m = j.Result.Stage[stage - 1];
    for (int s = 0; s < PLAN_MAX_SECTIONS; ++s)
      if (section < 0 || s == section) hits += m.SectionHits[s], frames += m.SectionFrames[s];
  }
  if (count) *count += hits;
  return frames > 0 ? hits * 3600.0 / frames : 0.0;
}

void PrintStandIn(const std::vector<Job>& list, const StageReportOptions& o) {
  std::printf("\nstand-in: the bot blind to bullets younger than R frames, margins 5-8 px, bursts at %d phases\n"
              "(%d games per R), ships topped up; hits per minute of the timeline before the boss\n",
              kPhaseCount, kPhaseCount * kMarginCount);
  std::printf("stage |  R=12  R=15  R=18 |  mean | hits | even/odd phases | busiest section / mean\n");
  for (int stage = o.FirstStage; stage <= o.LastStage; ++stage) {
    double mean = 0, worst = 0;
    int worstSection = 0;
    long long hits = 0;
    const StagePlan& plan = PlanOfStage(stage);
    std::printf("  %d   |", stage);
    for (int r = 0; r < kReactionCount; ++r) {
      const double h = HitsPerMinute(list, stage, kReactions[r], -1, &hits);
      mean += h / kReactionCount;
      std::printf(" %5.2f", h);
    }
    for (int s = 0; s < plan.Count; ++s) {
      double h = 0;
      for (int r = 0; r < kReactionCount; ++r) h += HitsPerMinute(list, stage, kReactions[r], s) / kReactionCount;
      if (h > worst) worst = h, worstSection = s;
    }
    double halves[2] = {0, 0};
    for (int half = 0; half < 2; ++half)
      for (int r = 0; r < kReactionCount; ++r)
        halves[half] += HitsPerMinute(list, stage, kReactions[r], -1, nullptr, half) / kReactionCount;
    std::printf(" | %5.2f | %4lld |     %4.2f %4.2f   | %.1f (%s)\n", mean, hits, halves[0], halves[1],
                mean > 0 ? worst / mean : 0.0, plan.Sections[worstSection].Name);
  }
  for (int stage = o.FirstStage; stage <= o.LastStage; ++stage) {
    const StagePlan& plan = PlanOfStage(stage);
    std::printf("stage %d sections (from frame: hits per minute at R=12/15/18)\n", stage);
    for (int s = 0; s < plan.Count; ++s) {
      std::printf("  %5d %-20s", plan.Sections[s].From, plan.Sections[s].Name);
      for (int r = 0; r < kReactionCount; ++r) std::printf(" %5.2f", HitsPerMinute(list, stage, kReactions[r], s));
      std::printf("\n");
    }
  }
  std::printf("stand-in from the title (4 ships), margins 5 6 7 8: the stage each game ended in (7: all clear)\n");
  for (int r = 0; r < kTitleReactionCount; ++r) {
    std::printf("  R=%d (%d ms):", kTitleReactions[r], kTitleReactions[r] * 50 / 3);
    for (const Job& j : list)
      if (j.StartStage == 0 && j.Reaction == kTitleReactions[r]) std::printf(" %d", j.Result.Ok ? j.Result.LastStage : 0);
    std::printf("\n");
  }
}

// The frame a stage's boss is spawned in: its first SetBossPresent.
int BossFrameOf(const StageTimeline& t) {
  for (int i = 0; i < t.Count; ++i)
    if (t.Events[i].Op == OP_SET_BOSS_PRESENT) return t.Events[i].Frame;
  return 1 << 30;
}

// A plan whose sections are out of order or start after the boss has gone
// out of step with its timeline.
bool PlanInStep(int stage) {
  const StagePlan& plan = PlanOfStage(stage);
  const int boss = BossFrameOf(TimelineOfStage(stage));
  for (int s = 0; s < plan.Count; ++s)
    if (plan.Sections[s].From >= boss || (s > 0 && plan.Sections[s].From <= plan.Sections[s - 1].From)) return false;
  return true;
}

// The spread of the gaps between a stage's spawn frames before its boss.
void PrintGaps(int stage) {
  const StageTimeline& t = TimelineOfStage(stage);
  const int bossFrame = BossFrameOf(t);
  int frames[MAX_GAPS + 1], n = 0;
  for (int i = 0; i < t.Count && n <= MAX_GAPS; ++i) {
    const StageEvent& e = t.Events[i];
    if (e.Op != OP_SPAWN || e.Frame >= bossFrame) continue;
    if (n == 0 || frames[n - 1] != e.Frame) frames[n++] = e.Frame;
  }
  int gaps[MAX_GAPS], g = 0, longest = 0, longestAt = 0;
  for (int i = 1; i < n; ++i) {
    gaps[g] = frames[i] - frames[i - 1];
    if (gaps[g] > longest) longest = gaps[g], longestAt = frames[i - 1];
    ++g;
  }
  int commonest = 0, most = 0;
  for (int i = 0; i < g; ++i) {
    int k = 0;
    for (int j = 0; j < g; ++j) k += gaps[j] == gaps[i];
    if (k > most || (k == most && gaps[i] < commonest)) most = k, commonest = gaps[i];
  }
  std::printf("  %d   | %5d | %4d x%-3d %4.0f%% | %5d @%5d\n", stage, g, commonest, most, g ? most * 100.0 / g : 0.0,
              longest, longestAt);
}

}  // namespace

int RunStageReport(const StageReportOptions& o) {
  const std::string dataDir = o.Dir + "/data";
  std::vector<Job> list;
  for (int stage = o.FirstStage; stage <= o.LastStage; ++stage)
    for (int s = 0; s < o.Seeds; ++s) list.push_back({stage, o.FirstSeed + s, true, {}});
  for (int stage = o.FirstStage; stage <= o.LastStage; ++stage)
    for (int s = 0; s < o.Seeds; ++s) list.push_back({stage, o.FirstSeed + s, false, {}});
  if (o.TitleGames)
    for (int s = 0; s < o.Seeds; ++s) list.push_back({0, o.FirstSeed + s, false, {}});
  // The bot plays the same game whatever the seed: the stand-in's spread
  // comes from its margins instead.
  if (o.StandIn) {
    for (int stage = o.FirstStage; stage <= o.LastStage; ++stage)
      for (int r = 0; r < kReactionCount; ++r)
        for (int m = 0; m < kMarginCount; ++m)
          for (int p = 0; p < kPhaseCount; ++p)
            list.push_back({stage, o.FirstSeed, false, {}, kReactions[r], kMargins[m], p});
    for (int r = 0; r < kTitleReactionCount; ++r)
      for (int m = 0; m < kMarginCount; ++m) list.push_back({0, o.FirstSeed, false, {}, kTitleReactions[r], kMargins[m]});
  }
  PlayAll(list, dataDir, o.Jobs < 1 ? 1 : o.Jobs);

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
      if (j.StartStage != stage || j.KeepAlive || j.Reaction > 0) continue;
      const StageMeasure& m = j.Result.Stage[stage - 1];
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
    if (d.Games < o.Seeds) ++failed;
  }
  if (o.TitleGames) std::printf("\nwhole games from the title, no keep-alive (4 ships): ships lost in stages 1..6\n");
  for (const Job& j : list) {
    if (j.StartStage != 0 || j.KeepAlive || j.Reaction > 0) continue;
    std::printf("  seed %d:", j.Seed);
    for (int s = 0; s < REPORT_STAGES; ++s) {
      const StageMeasure& m = j.Result.Stage[s];
      if (m.Reached) std::printf(" %d", m.Deaths);
      else std::printf(" .");
    }
    const RunResult& r = j.Result;
    if (!r.Ok) std::printf("  (did not start)\n");
    else if (r.LastStage > REPORT_STAGES) std::printf("  all clear\n");
    else std::printf("  %s in stage %d%s\n", r.GameOver ? "game over" : "ended", r.LastStage,
                     r.Stalled ? " (stalled at its boss)" : "");
  }
  if (o.StandIn) {
    PrintStandIn(list, o);
    for (const Job& j : list)
      if (j.Reaction > 0 && !j.Result.Ok) ++failed;
  }
  std::printf("\nspawn frames before the boss: gaps between them, the commonest gap (frames, times, share), the longest\n");
  std::printf("stage |  gaps | commonest      | longest @after\n");
  for (int stage = o.FirstStage; stage <= o.LastStage; ++stage) PrintGaps(stage);
  for (int stage = o.FirstStage; stage <= o.LastStage; ++stage)
    if (!PlanInStep(stage)) {
      std::printf("plan of stage %d out of step with its timeline: sections out of order or after the boss\n", stage);
      ++failed;
    }
  for (const Job& j : dense)
    if (j.Result.Stalled) std::printf("note: keep-alive game at stage %d seed %d stalled\n", j.StartStage, j.Seed);
  if (o.Windows) {
    std::printf("\n10-second stretches before the boss (enemies/bullets on screen, keep-alive games)\n");
    for (int stage = o.FirstStage; stage <= o.LastStage; ++stage) {
      const Density d = Combine(dense, stage);
      std::printf("stage %d:", stage);
      for (int w = 0; w < d.Windows; ++w) std::printf(" %d:%.1f/%.1f", w * WINDOW, d.EnemyWindow[w], d.BulletWindow[w]);
      std::printf("\n");
    }
  }
  std::fflush(stdout);
  return failed ? 1 : 0;
}
