// DataManager: owns the player's three records for the whole run and stores them in
// PlayerPrefs ("UserData", "SettingData", "SaveGameData"). Profile and settings are
// written on every change; the progress record when loaded or created and when the
// main controller calls SaveGame (pause, quit). Created on first access, one per engine.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/save/save_game_data.h"
#include "game/save/setting_data.h"
#include "game/save/user_data.h"

class DataManager {
 public:
  static DataManager& Instance();

  ::SaveGameData SaveGameData;
  ::UserData UserData;
  ::SettingData SettingData;
  // Run in order after every save of the profile / the settings.
  std::vector<std::function<void()>> OnUserChangeCallback;
  std::vector<std::function<void()>> OnSettingChangeCallback;

  void SaveUserData();
  void SaveSetting();
  void SaveGame();
  void SaveGame(const ::SaveGameData& record);

  // Suffix of the key under which a stored text that could not be read is kept.
  static constexpr const char* UnreadableSuffix = ".unreadable";

  // Loads the three records; use Instance().
  DataManager();
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;
};
