/*
 * Converts the progress record to JSON and back. The member names written by ToJson must match
 * those read by FromJson, because an unmatched name is ignored on loading and the field silently
 * keeps its creation value. Simple fields go through RecordReader, while the board has its own
 * pair, UnitsJson and ReadUnits. Problems from both paths gather in the one reader and reach the
 * caller together.
 */
#include "game/save/save_game_data.h"


#include "game/save/record_json.h"
#include "platform/engine/json_text.h"
#include "platform/engine/number_text.h"

nlohmann::ordered_json SaveGameData::ToJson() const {
  nlohmann::ordered_json j;
  j["NumLevelCompleted"] = NumLevelCompleted;
  j["NumVideoAdView"] = NumVideoAdView;
  j["NumInterAdView"] = NumInterAdView;
  j["UserActiveSession"] = UserActiveSession;
  j["UserActiveDay"] = UserActiveDay;
  j["LastActiveDateTime"] = LastActiveDateTime.ToRoundTripString();
  j["LastOfflineDateTime"] = LastOfflineDateTime.ToRoundTripString();
  j["tutorialComplete"] = tutorialComplete;
  j["justDefeated"] = justDefeated;
  j["humanOwned"] = humanOwned;
  j["beastOwned"] = beastOwned;
  j["lastFreeUnitLevel"] = lastFreeUnitLevel;
  j["defeatTimes"] = defeatTimes;
  j["receiveFreeSpin"] = receiveFreeSpin;
  j["humanUnlocked"] = humanUnlocked;
  j["beastUnlocked"] = beastUnlocked;
  j["bossPopupClosed"] = bossPopupClosed;
  j["Units"] = UnitsJson();
  return j;
}

nlohmann::ordered_json SaveGameData::UnitsJson() const {
  auto units = nlohmann::ordered_json::object();
  // JSON keys must be text, so cell 7 is stored under "7". ReadUnits accepts just this spelling.
  for (auto& [cell, entity] : Units) units[std::to_string(cell)] = entity;
  return units;
}

namespace {

void ReadUnits(RecordReader& r, std::map<int32_t, UnitEntity>& units) {
  const auto* m = r.Member("Units");
  if (!m) return;
  if (!m->is_object()) {
    r.Problem("Units is not an object of cells");
    return;
  }
  // Built aside, so a Units member of the wrong kind leaves the board as it was.
  std::map<int32_t, UnitEntity> read;
  for (auto& [key, value] : m->items()) {
    // Cell numbers are written as plain decimal text: "-1", "15" or "01" name no cell.
    auto cell = engine::ParseInteger(key, 0, SaveGameData::BoardCells - 1);
    // Printing the number back and comparing refuses other spellings, so two different keys can
    // never claim the same cell.
    if (!cell || std::to_string(*cell) != key) {
      r.Problem("Units entry \"" + key + "\" names no cell of the board (0 to " +
                std::to_string(SaveGameData::BoardCells - 1) + ")");
      // Only this entry is dropped; the rest of the board still loads.
      continue;
    }
    std::vector<std::string> wrong;
    UnitEntity entity = UnitEntity::FromJson(value, wrong);
    // A unit with any problem is refused whole, so no half-read unit with creation values lands on
    // the board.
    if (!wrong.empty()) {
      r.Problem("Units entry \"" + key + "\" is not a cell with a unit: " + engine::DumpJson(value).substr(0, 60));
      continue;
    }
    read[static_cast<int32_t>(*cell)] = entity;
  }
  // Replaces the board even when some entries were refused: with one bad entry among three, the
  // other two remain.
  units = std::move(read);
}

}  // namespace

SaveGameData SaveGameData::FromJson(const nlohmann::ordered_json& object, std::vector<std::string>& problems) {
  // Starts from creation values, which stand for every member that is absent or refused.
  SaveGameData d;
  RecordReader r(object);
  // ReadCount is for numbers that later grow by one and also refuses negatives; plain Read takes
  // the full range of the field's type.
  r.ReadCount("NumLevelCompleted", d.NumLevelCompleted);
  r.ReadCount("NumVideoAdView", d.NumVideoAdView);
  r.ReadCount("NumInterAdView", d.NumInterAdView);
  r.Read("UserActiveSession", d.UserActiveSession);
  r.Read("UserActiveDay", d.UserActiveDay);
  r.Read("LastActiveDateTime", d.LastActiveDateTime);
  r.Read("LastOfflineDateTime", d.LastOfflineDateTime);
  r.Read("tutorialComplete", d.tutorialComplete);
  r.Read("justDefeated", d.justDefeated);
  r.ReadCount("humanOwned", d.humanOwned);
  r.ReadCount("beastOwned", d.beastOwned);
  r.Read("lastFreeUnitLevel", d.lastFreeUnitLevel);
  r.ReadCount("defeatTimes", d.defeatTimes);
  r.Read("receiveFreeSpin", d.receiveFreeSpin);
  r.Read("humanUnlocked", d.humanUnlocked);
  r.Read("beastUnlocked", d.beastUnlocked);
  r.Read("bossPopupClosed", d.bossPopupClosed);
  ReadUnits(r, d.Units);
  // Assigned, not appended, so anything already in the caller's list is replaced.
  problems = r.Problems();
  return d;
}
