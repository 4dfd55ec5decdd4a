#include "game/save/data_automation.h"

#include "game/save/data_manager.h"
#include "platform/engine/automation.h"

void RegisterDataAutomation() {
  engine::Automation::RegisterStateField("data", [] {
    DataManager& dm = DataManager::Instance();
    const UserData& u = dm.UserData;
    const SaveGameData& s = dm.SaveGameData;
    engine::Automation::Json user = u.ToJson();
    engine::Automation::Json save;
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
    engine::Automation::Json result;
    result["user"] = std::move(user);
    result["save"] = std::move(save);
    result["units"] = s.ToJson()["Units"];
    return result;
  });
}
