// The music and effect files of the game and the loop start of each track.
// The sound generator in tools/assetgen/sound reads this same table, so the
// files it writes and the slots the game loads cannot drift apart.
#pragma once

struct MusicSlotEntry {
  const char* Path;
  int LoopStartMs;  // -1: played once
};

inline constexpr int MusicFileCount = 12;
inline constexpr MusicSlotEntry MusicSlotTable[MusicFileCount] = {
    {"data/bgm/stage1.ogg", 12832},   {"data/bgm/stage2.ogg", 15113},    {"data/bgm/stage3.ogg", 12443},
    {"data/bgm/stage4.ogg", 11530},   {"data/bgm/stage5.ogg", 9773},     {"data/bgm/stage6.ogg", 23030},
    {"data/bgm/boss.ogg", 421},       {"data/bgm/lastboss2.ogg", 6695},  {"data/bgm/clear.ogg", -1},
    {"data/bgm/gameover.ogg", -1},    {"data/bgm/ending.ogg", 14440},    {"data/bgm/nameentry.ogg", 17737},
};

inline constexpr int EffectFileCount = 20;
inline constexpr const char* EffectFileTable[EffectFileCount] = {
    "data/sound/shot_001.wav", "data/sound/shot_002.wav", "data/sound/shot_003.wav", "data/sound/shot_004.wav",
    nullptr,                   "data/sound/bomb_001.wav", "data/sound/bomb_002.wav", "data/sound/bomb_003.wav",
    "data/sound/bomb_004.wav", "data/sound/bomb_005.wav", "data/sound/efe_001.wav",  "data/sound/efe_002.wav",
    "data/sound/efe_003.wav",  "data/sound/efe_004.wav",  "data/sound/efe_005.wav",  "data/sound/hit_001.wav",
    "data/sound/menu_001.wav", "data/sound/menu_002.wav", "data/sound/lifeup.wav",   nullptr,
};
