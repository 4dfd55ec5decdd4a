/*
 * Exposes the live save records to automation as a JSON snapshot together with a version number.
 * DataState builds the snapshot afresh on each call, while DataVersion compares the records with
 * copies kept from its last update. Settings take part in neither, so changing them does not move
 * the version.
 */
#include "game/save/data_automation.h"

#include <cstdint>

#include "game/save/data_manager.h"
#include "platform/engine/automation.h"

namespace {
using Json = engine::Automation::Json;

Json DataState() {
  DataManager& dm = DataManager::Instance();
  const UserData& u = dm.UserData;
  const SaveGameData& s = dm.SaveGameData;
  Json user = u.ToJson();
  Json save;
  save["NumLevelCompleted"] = s.NumLevelCompleted;
  save["NumVideoAdView"] = s.NumVideoAdView;
  save["NumInterAdView"] = s.NumInterAdView;
  save["justDefeated"] = s.justDefeated;
  save["humanOwned"] = s.humanOwned;
  save["beastOwned"] = s.beastOwned;
  save["lastFreeUnitLevel"] = s.lastFreeUnitLevel;
  save["defeatTimes"] = s.defeatTimes;
  save["receiveFreeSpin"] = s.receiveFreeSpin;
  save["tutorialComplete"] = s.tutorialComplete;
  save["humanUnlocked"] = s.humanUnlocked;
  save["beastUnlocked"] = s.beastUnlocked;
  save["bossPopupClosed"] = s.bossPopupClosed;
  save["LastOfflineDateTime"] = s.LastOfflineDateTime.ToRoundTripString();
  Json result;
  result["user"] = std::move(user);
  result["save"] = std::move(save);
  // The board is put beside "save" and not inside it, as an object keyed by cell number.
  result["units"] = s.UnitsJson();
  return result;
}

// The game changes the progress record's fields in place: the version moves whenever the
// records differ from the ones the last value was made from (compared, never guessed).
uint64_t DataVersion() {
  struct Seen {
    UserData::Record user;
    SaveGameData save;
    uint64_t version = 0;
  };
  // Lives across calls; version 0 means that no copies have been taken yet.
  static Seen seen;
  DataManager& dm = DataManager::Instance();
  // The test for 0 makes the first call return 1 even when the records equal newly created ones.
  if (seen.version == 0 || !(dm.UserData.record() == seen.user) || !(dm.SaveGameData == seen.save)) {
    // Both copies are renewed together, so changes to both records between two calls raise the
    // version by one.
    seen.user = dm.UserData.record();
    seen.save = dm.SaveGameData;
    ++seen.version;
  }
  return seen.version;
}
}  // namespace

void RegisterDataAutomation() { engine::Automation::RegisterStateField("data", DataState, DataVersion); }
