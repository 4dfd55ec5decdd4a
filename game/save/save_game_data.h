// SaveGameData: the game progress (counters, tutorial and collection progress, the
// layout of the player's board). Plain fields changed in memory by the game; stored as
// JSON under "SaveGameData" only when loaded or created and when the application pauses
// or quits (DataManager::SaveGame).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/save/date_time.h"
#include "game/units/unit_types.h"

class SaveGameData {
 public:
  int32_t NumLevelCompleted = 0;
  int32_t NumVideoAdView = 0;
  int32_t NumInterAdView = 0;
  int32_t UserActiveSession = 0;
  int32_t UserActiveDay = 0;
  DateTime LastActiveDateTime = DateTime::MinValue();
  DateTime LastOfflineDateTime = DateTime::MinValue();
  std::vector<int32_t> tutorialComplete;
  bool justDefeated = false;
  int32_t humanOwned = 0;
  int32_t beastOwned = 1;
  int32_t lastFreeUnitLevel = 0;
  int32_t defeatTimes = 0;
  bool receiveFreeSpin = false;
  std::vector<int32_t> humanUnlocked{0};
  std::vector<int32_t> beastUnlocked{0};
  std::vector<int32_t> bossPopupClosed;
  // Board layout: cell index -> unit on that cell; a cell not listed is empty.
  std::map<int32_t, UnitEntity> Units;
  // The cells of the player's board, numbered 0 to BoardCells - 1. A stored entry for any
  // other number is not read (the stored text is kept aside whole).
  static constexpr int32_t BoardCells = 15;

  bool operator==(const SaveGameData&) const = default;

  nlohmann::ordered_json ToJson() const;
  // The units on the board by cell, as the record and the automation's state write them.
  nlohmann::ordered_json UnitsJson() const;
  static SaveGameData FromJson(const nlohmann::ordered_json& object, std::vector<std::string>& problems);
};
