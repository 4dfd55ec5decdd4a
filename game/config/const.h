// The game's fixed values: CONST (screen, storage keys, unit constants), ConfigGame
// (start-up tuning of the shell) and DATA_RESOURCES (resource paths of audio clips and
// data assets).
#pragma once

#include <cstdint>

// Groups compile-time constants into three structs that are never filled at run time; code reads
// them by qualified name. The storage keys identify data already saved on a device, so renaming
// one makes the earlier data unreachable under the new name.
struct CONST {
  static constexpr int32_t CANVAS_WIDTH = 1080;
  static constexpr int32_t CANVAS_HEIGHT = 1920;

  static constexpr const char* PLAYER_PREF_USER_DATA = "UserData";
  static constexpr const char* PLAYER_PREF_SETTING_DATA = "SettingData";
  static constexpr const char* PLAYER_PREF_SAVE_GAME_DATA = "SaveGameData";

  static constexpr const char* VERSION_NAME = "0.0";
  static constexpr int32_t VERSION_CODE = 1;
  static constexpr int32_t MAX_UNIT_LEVEL = 11;  // unit levels per race
  static constexpr float CELL_X = 1.0f;          // board cell spacing along the ground
  static constexpr float CELL_Z = 1.5f;
};

// LastestVersionCode is a separate constant from CONST::VERSION_CODE; both are 1, and changing one
// does not change the other.
struct ConfigGame {
  static constexpr int32_t LastestVersionCode = 1;
  static constexpr int32_t LevelStartCheckInternet = 5;
  static constexpr bool CheckOnlyInternetReachAbility = true;
  static constexpr bool EnableCrossPromo = true;
  static constexpr int32_t LevelForStartShowCrossPromo = 2;
};

struct DATA_RESOURCES {
  struct AUDIO {
    // The clip paths below spell out this prefix in full, because plain character pointers cannot
    // be joined at compile time. Changing BASE alone leaves them as they are.
    static constexpr const char* BASE = "Audios/";
    static constexpr const char* MUSIC_BACKGROUND = "Audios/Bg";
    static constexpr const char* CLICK = "Audios/Click";
    static constexpr const char* WIN = "Audios/Win";
    static constexpr const char* LOSE = "Audios/Lose";
    static constexpr const char* FORTUNE_WHEEL = "Audios/FortuneWheel";
    static constexpr const char* COLLECT_COIN = "Audios/CoinCollect";
    static constexpr const char* PURCHASE_HUMAN = "Audios/PurchaseHuman";
    static constexpr const char* PURCHASE_DINO = "Audios/PurchaseDino";
    static constexpr const char* MERGE = "Audios/Merge";
    static constexpr const char* LUCKY_REWARD = "Audios/LuckyReward";
    static constexpr const char* HERO_UNLOCK = "Audios/HeroUnlock";
  };
  struct DATA {
    static constexpr const char* BASE = "Data/";
  };
  // These three are bare names, without the "Data/" prefix held in DATA::BASE.
  static constexpr const char* GEM_RSD_ASSET = "TarnwickRSD";
  static constexpr const char* LEVEL_RSD_ASSET = "LevelRSD";
  static constexpr const char* BOSS_RSD_ASSET = "BossRSD";
};
