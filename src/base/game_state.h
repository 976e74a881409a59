// The variables of the game in progress and the scene values.
#pragma once

enum SceneValue {
  SCENE_BOOT_LAST = 5,
  SCENE_INIT = 6,
  SCENE_FRONT_END = 10,
  SCENE_PLAY = 100,
  SCENE_ENDING = 150,
  SCENE_RESULTS = 200,
  SCENE_RESTART = 9000,
  SCENE_QUIT = 9999,
};

enum MenuPageValue {
  PAGE_TITLE = 0,
  PAGE_STAGE_SELECT = 2,
  PAGE_REPLAY_LIST = 3,
  PAGE_RANKING = 4,
  PAGE_OPTIONS = 5,
  PAGE_REPLAY_STAGE = 6,
};

extern int GameScene;
extern int MenuPage;
extern int StageNumber;       // 1..6 in play, 99 during the ending
extern int InputFrame;        // frame within the stage for recording and playback
extern int StageFrame;        // frame within the stage for the timeline
extern int ReplayPlayback;
extern int StageSelectGame;
extern int StageClearActive;
extern int Paused;
extern int GameOver;
extern int PlayerHitCount;
extern int NoMissFlag;
extern int RandomSeed;
extern int GameFirstStage;    // stage index the game in progress began at; its replay records it
extern int UnlockedStages;
extern int GameOverTimer;
extern unsigned char ResourcesLoaded;
