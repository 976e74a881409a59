// The headless runner: drives the real game loop without a person. It runs
// the frames with keys held from a script or chosen by the bot, writes PNG
// screenshots of chosen frames, prints state hashes and game digests,
// verifies replay files and measures speed.
//
//   korvane_runner [--dir DIR] [--frames N] [--script FILE] [--hold FROM-TO:KEY+KEY]...
//                  [--shot FRAME:FILE.png]... [--hash-every N] [--hash-final]
//                  [--no-draw] [--real-clock] [--bench] [--keepalive] [--watch N] [--watch-span F/V]... [--watch-set S:A-B]... [--stage N]
//                  [--bot | --bot-sit] [--bot-slot N] [--bot-reaction N] [--bot-margin N] [--stall N] [--digest] [--digest-out FILE] [--seed N]
//                  [--audio-out FILE.wav] [--decode-log]
//   korvane_runner --stage-report [--stages A-B] [--seeds N] [--first-seed N] [--jobs N] [--windows] [--title-games] [--stand-in] [--dir DIR]
//   korvane_runner --verify FILE [--from-stage N|all] [--dir DIR] [--stall N] [--digest-out FILE] [--keepalive]
//                  [--script FILE] [--hold FROM-TO:KEY+KEY]... [--shot FRAME:FILE.png]...
//   korvane_runner --bench-table [--dir DIR] [--bench-seconds N]
//   korvane_runner [--frame-times] [--title-line] [--input-probe N] [--window] [--window-size WxH]
//
// --decode-log prints every play frame that decoded pictures on their first
// draw, with the enemy sheets it showed anew, and a total at the end (see
// decode_watch.h).
// --audio-out writes the game's sound, mixed by its own mixer, frame by
// frame into a WAV file (see audio_capture.h).
// --stage N starts a practice game at stage N when the title shows.
// --seed N (0..1000000000): a game started from the front end draws N as its
// seed instead of the clock reading (fake clock only); its replay records it.
// --stage-report plays bot games on several seeds and prints, per stage, the
// enemies and bullets on screen per 10 seconds and the ships lost, and with
// --stand-in the hits per minute of a stand-in for a person (see
// stage_report.h).
// Script lines: "FROM TO KEY [KEY...]" holds the keys from frame FROM to
// frame TO inclusive (frames count from 1; keys A..Z, 1..4, arrows, ...); KEY/N taps the key instead (down
// for the first half of every N frames); '#' starts a comment.
// --keepalive keeps the ship from being destroyed (a test aid of the runner
// only); --watch N logs the kinds seen, boss and stage events, and a status
// line every N frames (0: events only); --watch-span F/V (repeatable) the
// stretches in which kind F/V stands on the play field; --watch-set S:A-B
// (repeatable) the stretch held by the fighting enemies that stage S's
// timeline frames A..B bring on (a set piece with its escorts). --bot plays instead of a script: it starts a game from the title,
// plays it, and in the results enters a name and saves the replay into slot
// N (1..9, 0 declines; default 1); --bot-sit never moves the ship, so its
// games end early; with --script or --hold the frames they cover take their
// keys instead of the bot's. --bot-reaction N makes it the stand-in for a person:
// bullets younger than N frames are not seen; --bot-margin N the pixels it
// keeps clear (default 4). --stall N: a game whose stage timeline has not moved for
// N frames (default 36000) is stuck; the digest says where. A bot game
// without keep-alive then stops dodging so that it ends and reaches the
// results; any other run stops there.
// --digest prints the digest of the first game played; --verify plays a
// replay file in a scratch run folder and prints its digest (exit 3: damaged
// or foreign file, 4: not played as recorded); --from-stage N plays it from
// stage N as well, and every stage that playback plays must end with the
// frames, score and ships the whole playback ends it with; --from-stage all
// plays it from every recorded stage so, with a line per stage played from
// each later start after the whole playback's digest; with --script or --hold it
// holds those keys during the playback (frames counted from its first
// displayed frame): the replay theatre's 1 2 3 4 P N I and the practice aids'
// H L, and prints how many displayed frames the frames of play took; --shot
// then draws the playback and saves those displayed frames. --bench-table prints the
// benchmark table (N: seconds of its paced game in a real window, 300 by
// default); --frame-times, --title-line and --input-probe N (N key presses
// in a real window: input to picture, present spacing, sound placement; see
// input_probe.h) are its probes, --window runs
// the game in a real window as the game binary opens it; --window-size WxH
// then sizes that window as a player would.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "audio_capture.h"
#include "base/game_state.h"
#include "bench.h"
#include "bot.h"
#include "decode_watch.h"
#include "digest.h"
#include "input_probe.h"
#include "keep_alive.h"
#include "platform/platform.h"
#include "platform/platform_hooks.h"
#include "platform/system.h"
#include "replay_verify.h"
#include "runner_script.h"
#include "runner_session.h"
#include "shell/fps_display.h"
#include "shell/main_loop.h"
#include "shell/state_hash.h"
#include "shell/theatre.h"
#include "stage_report.h"
#include "stage_watch.h"
#include "start_seed.h"
#include "start_stage.h"
#include "theatre_watch.h"

namespace {

struct Shot {
  int frame;
  std::string path;
};

void Usage() {
  std::fprintf(stderr,
               "usage: korvane_runner [--dir DIR] [--frames N] [--script FILE] [--hold FROM-TO:KEY+KEY]\n"
               "                      [--shot FRAME:FILE.png] [--hash-every N] [--hash-final]\n"
               "                      [--no-draw] [--real-clock] [--bench] [--keepalive] [--watch N] [--watch-span F/V]... [--watch-set S:A-B]... [--stage N]\n"
               "                      [--bot | --bot-sit] [--bot-slot N] [--bot-reaction N] [--bot-margin N] [--stall N] [--digest] [--digest-out FILE] [--seed N]\n"
               "                      [--audio-out FILE.wav] [--decode-log]\n"
               "       korvane_runner --stage-report [--stages A-B] [--seeds N] [--first-seed N] [--jobs N] [--windows] [--title-games] [--stand-in] [--dir DIR]\n"
               "       korvane_runner --verify FILE [--from-stage N|all] [--dir DIR] [--stall N] [--digest-out FILE] [--keepalive]\n"
               "                      [--script FILE] [--hold FROM-TO:KEY+KEY]... [--shot FRAME:FILE.png]...\n"
               "       korvane_runner --bench-table [--dir DIR] [--bench-seconds N]\n"
               "       korvane_runner [--frame-times] [--title-line] [--input-probe N] [--window] [--window-size WxH]\n"
               "                      (the benchmark's probes, in a real window)\n");
}

}  // namespace

int main(int argc, char** argv) {
  SysBinaryOutput();  // digests and hashes byte for byte on every system
  std::string dir = ExeDir();
  int frames = -1;
  int hashEvery = 0;
  int watchEvery = -1;
  bool hashFinal = false, drawing = true, realClock = false, bench = false, keepAlive = false;
  bool useBot = false, sit = false, printDigest = false, benchTable = false, frameTimes = false, titleLine = false;
  int botReaction = 0, botMargin = -1;
  int botSlot = 1, stallFrames = 36000, startStage = 0, seed = -1, benchSeconds = 0;
  bool window = false;
  bool decodeLog = false;
  int windowW = 0, windowH = 0;
  int inputProbe = 0;
  bool stageReport = false;
  StageReportOptions report;
  std::string digestOut;
  std::string audioOut;
  VerifyOptions verify;
  std::vector<Shot> shots;
  KeyScript script;

  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--dir") dir = next();
    else if (a == "--frames") frames = std::atoi(next().c_str());
    else if (a == "--script") {
      std::string err;
      if (!LoadKeyScript(next(), &script, &err)) {
        std::fprintf(stderr, "runner: %s\n", err.c_str());
        return 2;
      }
    } else if (a == "--hold") {
      std::string err;
      if (!ParseHoldText(next(), &script, &err)) {
        std::fprintf(stderr, "runner: %s\n", err.c_str());
        return 2;
      }
    } else if (a == "--shot") {
      const std::string v = next();
      const size_t colon = v.find(':');
      if (colon == std::string::npos) {
        Usage();
        return 2;
      }
      shots.push_back({std::atoi(v.substr(0, colon).c_str()), v.substr(colon + 1)});
    } else if (a == "--hash-every") hashEvery = std::atoi(next().c_str());
    else if (a == "--hash-final") hashFinal = true;
    else if (a == "--no-draw") drawing = false;
    else if (a == "--real-clock") realClock = true;
    else if (a == "--bench") bench = true;
    else if (a == "--keepalive") keepAlive = true;
    else if (a == "--stage") startStage = std::atoi(next().c_str());
    else if (a == "--watch") watchEvery = std::atoi(next().c_str());
    else if (a == "--watch-span") {
      int family = 0, variant = 0;
      if (std::sscanf(next().c_str(), "%d/%d", &family, &variant) != 2) {
        Usage();
        return 2;
      }
      WatchSpanOf(family, variant);
      if (watchEvery < 0) watchEvery = 0;
    } else if (a == "--watch-set") {
      int stage = 0, first = 0, last = 0;
      if (std::sscanf(next().c_str(), "%d:%d-%d", &stage, &first, &last) != 3) {
        Usage();
        return 2;
      }
      WatchSetPiece(stage, first, last);
      if (watchEvery < 0) watchEvery = 0;
    }
    else if (a == "--bot") useBot = true;
    else if (a == "--bot-sit") useBot = sit = true;
    else if (a == "--bot-slot") botSlot = std::atoi(next().c_str());
    else if (a == "--bot-reaction") botReaction = std::max(0, std::atoi(next().c_str()));
    else if (a == "--bot-margin") botMargin = std::max(0, std::atoi(next().c_str()));
    else if (a == "--stall") stallFrames = std::atoi(next().c_str());
    else if (a == "--digest") printDigest = true;
    else if (a == "--digest-out") digestOut = next();
    else if (a == "--audio-out") audioOut = next();
    else if (a == "--decode-log") decodeLog = true;
    else if (a == "--verify") verify.File = next();
    else if (a == "--from-stage") {
      const std::string v = next();
      const int n = std::atoi(v.c_str());
      verify.FromStage = v == "all" ? VERIFY_EVERY_STAGE : n < 0 ? 7 : n;  // a negative number is out of range too
    }
    else if (a == "--bench-table") benchTable = true;
    else if (a == "--seed") seed = std::max(-2, std::atoi(next().c_str()));
    else if (a == "--stage-report") stageReport = true;
    else if (a == "--seeds") report.Seeds = std::atoi(next().c_str());
    else if (a == "--first-seed") report.FirstSeed = std::atoi(next().c_str());
    else if (a == "--jobs") report.Jobs = std::atoi(next().c_str());
    else if (a == "--windows") report.Windows = true;
    else if (a == "--title-games") report.TitleGames = true;
    else if (a == "--stand-in") report.StandIn = true;
    else if (a == "--stages") {
      const std::string v = next();
      const size_t dash = v.find('-');
      report.FirstStage = std::atoi(v.c_str());
      report.LastStage = dash == std::string::npos ? report.FirstStage : std::atoi(v.c_str() + dash + 1);
    }
    else if (a == "--frame-times") frameTimes = true;
    else if (a == "--title-line") titleLine = true;
    else if (a == "--input-probe") inputProbe = std::atoi(next().c_str());
    else if (a == "--window") window = true;
    else if (a == "--window-size") {
      window = true;
      if (std::sscanf(next().c_str(), "%dx%d", &windowW, &windowH) != 2) {
        Usage();
        return 2;
      }
    }
    else if (a == "--bench-seconds") benchSeconds = std::atoi(next().c_str());
    else {
      Usage();
      return 2;
    }
  }
  if (botSlot < 0 || botSlot > 9 || verify.FromStage < VERIFY_EVERY_STAGE || verify.FromStage > 6 || startStage < 0 ||
      startStage > 6 || seed < -1 || seed > 1000000000 || (seed >= 0 && realClock) || report.Seeds < 1 || report.Seeds > 50 ||
      report.FirstSeed < 0 || report.FirstSeed > 1000000000 - report.Seeds || report.FirstStage < 1 ||
      report.LastStage > 6 || report.FirstStage > report.LastStage) {
    Usage();
    return 2;
  }
  if (stageReport) {
    report.Dir = dir;
    return RunStageReport(report);
  }

  if (!verify.File.empty()) {
    verify.StallFrames = stallFrames;
    verify.DigestOut = digestOut;
    verify.Drawing = false;
    verify.KeepAlive = keepAlive;
    if (frames > 0) verify.MaxFrames = frames;
    verify.Keys = script;
    for (const Shot& s : shots) verify.Shots.push_back({s.frame, s.path});
    return RunReplayVerify(verify, dir + "/data");
  }
  if (benchTable) return RunBenchTable(argv[0], dir, benchSeconds > 0 ? benchSeconds : 300);

  // A bot or digest run plays a whole game unless told otherwise.
  if (frames < 0) frames = (useBot || printDigest || !digestOut.empty()) ? 6 * 42000 + 40000 : 600;
  if (window) {
    if (!realClock) SetFakeClock(1, 0);
    if (!StartWindowGame(dir) || (windowW > 0 && ResizeWindow(windowW, windowH) != 0)) {
      std::fprintf(stderr, "runner: no window\n");
      return 1;
    }
  } else if (!StartHeadlessGame(dir, drawing, realClock)) {
    return 1;
  }
  if (inputProbe > 0 && !StartInputProbe(inputProbe)) {
    std::fprintf(stderr, "runner: the input probe needs an X display and libXtst\n");
    StopHeadlessGame();
    return 1;
  }
  AudioCapture audio;
  if (!audioOut.empty() && !StartAudioCapture(audio, audioOut)) {
    std::fprintf(stderr, "runner: cannot write %s\n", audioOut.c_str());
    StopHeadlessGame();
    return 1;
  }

  BotState bot;
  bot.ReplaySlot = botSlot - 1;
  bot.Sit = sit ? 1 : 0;
  bot.ReactionFrames = botReaction;
  if (botMargin >= 0) bot.Margin = botMargin;
  GameDigest digest;
  const bool wantDigest = useBot || printDigest || !digestOut.empty();
  const auto t0 = std::chrono::steady_clock::now();
  int frame = 0;
  int result = FRAME_CONTINUE;
  std::string stopReason;
  FrameTimes times;
  FrameProbe probe;
  bool titleShown = false;
  // Frames of play the digest has seen: one per displayed frame, unless the
  // replay theatre or the practice aids run several or none in one.
  int playFrame = 0;
  if (wantDigest) WatchUnshownFrames(&digest, &playFrame, keepAlive);
  while (frame < frames) {
    ++frame;
    if (useBot) BotChooseKeys(bot);
    // With the bot, the frames a script's range covers take its keys instead
    // (a recorded game that differs from the bot's own where it is told to).
    if (!useBot || KeyScriptCovers(script, frame)) ApplyKeyScript(script, frame);
    const int clockShift = seed >= 0 ? PinClockForSeed(seed) : 0;
    StartStageWhenTitleShows(startStage);
    if (keepAlive) KeepShipAlive();
    const bool playBefore = GameScene == SCENE_PLAY || GameScene == SCENE_ENDING;
    BeginFrameProbe(probe);
    const int decodesBefore = GetPictureDecodeCount();
    result = RunFrame();
    ReleaseClockForSeed(clockShift);
    CaptureFrameAudio(audio);
    if (frameTimes) EndFrameProbe(probe, times, frame, playBefore || GameScene == SCENE_PLAY || GameScene == SCENE_ENDING);
    if (inputProbe > 0) ObserveInputProbeFrame(GameScene == SCENE_PLAY);
    if (decodeLog)
      WatchDecodes(stdout, frame, GetPictureDecodeCount() - decodesBefore,
                   playBefore || GameScene == SCENE_PLAY || GameScene == SCENE_ENDING);
    if (titleLine && frame == 1) {
      std::printf("picture\n");
      std::fflush(stdout);
    }
    if (titleLine && GameScene == SCENE_FRONT_END && !titleShown) {
      std::printf("title\n");
      std::fflush(stdout);
      titleShown = true;
    }
    for (const Shot& s : shots)
      if (s.frame == frame && SaveScreenPNG(OffscreenScreen, s.path.c_str()) != 0)
        std::fprintf(stderr, "runner: could not write %s\n", s.path.c_str());
    if (hashEvery > 0 && frame % hashEvery == 0)
      std::printf("frame %d scene %d hash %016" PRIx64 "\n", frame, GameScene, HashGameState());
    if (watchEvery >= 0) WatchStage(stdout, frame, watchEvery);
    if (wantDigest && Theatre.FramesRun > 0) {
      ObserveFrame(digest, ++playFrame);
      if (frameTimes && times.SlowestFrame == frame) times.SlowestWhere = WhereText(digest);
      if (frameTimes && times.SlowestCpuFrame == frame) times.SlowestCpuWhere = WhereText(digest);
      if (frameTimes && times.LatestFrame == frame) times.LatestWhere = WhereText(digest);
      // A stuck game (a boss that cannot die yet): the bot without keep-alive
      // gives up and lets the game end, so it still reaches the results;
      // anything else stops here.
      if (Stalled(digest, playFrame, stallFrames)) {
        const bool giveUp = useBot && !keepAlive && digest.Stall.empty();
        NoteStall(digest);
        if (giveUp) {
          bot.Sit = 1;
        } else if (!useBot || keepAlive || Stalled(digest, playFrame, 3 * stallFrames)) {
          stopReason = "no progress for " + std::to_string(playFrame - digest.LastProgressFrame) + " frames";
          StopDigest(digest, stopReason);
          // The bot's game never reaches its results: its replay is saved
          // here instead, so that it can be verified all the same.
          if (useBot && !keepAlive && bot.ReplaySlot >= 0) SaveBotReplay(bot);
          break;
        }
      }
      // A game is over once its results have led back to the title.
      if (digest.Finished && GameScene == SCENE_FRONT_END) break;
    }
    if (result != FRAME_CONTINUE) break;
    if (frameTimes) WaitNextFrameProbed(probe);
    else WaitNextFrame();  // free on the fake clock
    if (ProcessMessage() != 0) break;
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  StopWatchingUnshownFrames();
  if (inputProbe > 0) FinishInputProbe();

  if (watchEvery >= 0) PrintKindsSeen(stdout);
  if (decodeLog) PrintDecodeSummary(stdout);
  if (hashFinal) std::printf("final frame %d scene %d hash %016" PRIx64 "\n", frame, GameScene, HashGameState());
  if (wantDigest) {
    if (!digest.Finished) StopDigest(digest, frame >= frames ? "frame limit" : "the loop ended");
    const std::string text = FormatDigest(digest);
    if (printDigest || useBot) std::fputs(text.c_str(), stdout);
    if (!digestOut.empty()) {
      std::ofstream out(digestOut, std::ios::binary);
      out << text;
    }
    if (!stopReason.empty()) std::fprintf(stderr, "runner: %s\n", digest.End.c_str());
  }
  if (frameTimes) PrintFrameTimes(times);
  if (bench)
    std::printf("bench frames %d drawing %s seconds %.3f fps %.1f\n", frame, drawing ? "on" : "off", secs,
                secs > 0 ? frame / secs : 0.0);
  if (result == FRAME_SAVED_AND_QUIT) std::printf("quit after frame %d (files saved)\n", frame);
  if (result == FRAME_FAILED) std::printf("frame %d failed\n", frame);
  StopAudioCapture(audio);
  StopHeadlessGame();
  return result == FRAME_FAILED ? 1 : 0;
}
