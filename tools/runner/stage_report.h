// --stage-report: the level designer's table. For each stage it plays bot
// games on several seeds and prints
//   - how busy the stage is: enemies and enemy bullets on screen, averaged
//     over each 10-second stretch (600 frames) of the timeline before the
//     boss, as the mean over those stretches and the busiest one (with the
//     frame it starts at), and the enemy bullets during the boss fight;
//     measured with keep-alive, so every stage is seen to its end;
//   - how hard it is: ships lost in the stage by the bot without keep-alive,
//     one game per seed;
// both in practice games started at the stage (9 ships); and, when asked,
// a whole game from the title without keep-alive per seed: the stage it
// reached and the ships it lost in each.
// With the stand-in, a person stood in for by the bot blind to bullets
// younger than 12, 15 or 18 frames (200-300 ms of reaction) keeping a 5-8 px
// margin: its hits per minute before each boss, per stage and per section of
// the stage's plan (practice games whose ships are topped up so every game
// reaches the boss), and how far it gets in whole games from the title.
// Each reaction is played at every margin with the bursts on each of the 12
// frames of the bot's burst cycle (48 games); the table gives the hits a
// figure rests on and the figure from the even and from the odd phases
// alone, whose difference shows how steady it is.
// Every stage also gets the spread of its gaps between spawn frames before
// the boss (read from the timeline, no game played).
// Every game runs in a child process of its own in a scratch run folder.
#pragma once
#include <string>

struct StageReportOptions {
  std::string Dir;     // run folder holding data/
  int Seeds = 4;       // games per measure
  int FirstSeed = 1;   // seeds FirstSeed, FirstSeed + 1, ...
  int Jobs = 1;        // games played at once
  int FirstStage = 1, LastStage = 6;  // the stages measured
  bool TitleGames = false;  // also whole games from the title
  bool Windows = false;     // also print every 10-second stretch of each stage
  bool StandIn = false;     // also the stand-in's tables
};

int RunStageReport(const StageReportOptions& options);
