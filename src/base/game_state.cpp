#include "base/game_state.h"

int GameScene = 0;
int MenuPage = 0;
int StageNumber = 0;
int InputFrame = 0;
int StageFrame = 0;
int ReplayPlayback = 0;
int StageSelectGame = 0;
int StageClearActive = 0;
int Paused = 0;
int GameOver = 0;
int PlayerHitCount = 0;
int NoMissFlag = 1;
int RandomSeed = 0;
int GameFirstStage = 0;
int UnlockedStages = 0;
int GameOverTimer = 0;
unsigned char ResourcesLoaded = 0;
