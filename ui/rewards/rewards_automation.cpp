#include "ui/rewards/rewards_automation.h"

#include "platform/engine/automation.h"
#include "platform/gui/graphic.h"
#include "ui/popups/popup_controller.h"
#include "ui/rewards/offline_progress.h"
#include "ui/rewards/popup_offline_earning.h"

namespace {
nlohmann::ordered_json Text(const engine::Text* t) { return t ? nlohmann::ordered_json(t->text) : nullptr; }

nlohmann::ordered_json OfflineState() {
  const auto& last = OfflineProgress::Last();
  if (!last) return nullptr;
  nlohmann::ordered_json j;
  j["minutes"] = last->minutes;
  j["paidMinutes"] = last->paidMinutes;
  j["gemPerMinute"] = last->gemPerMinute;
  j["gems"] = last->gems;
  j["shown"] = last->shown;
  j["reason"] = last->reason;
  return j;
}

nlohmann::ordered_json OfflinePopupState() {
  PopupController* popups = PopupController::Current();
  PopupOfflineEarning* popup = popups ? popups->PopupOfflineEarning : nullptr;
  if (!popup || !popup->IsShowing()) return nullptr;
  nlohmann::ordered_json j;
  j["gem"] = popup->GemOffline();
  j["gemText"] = Text(popup->gemOfflineText);
  j["collectMoreText"] = Text(popup->collectMoreText);
  j["collected"] = popup->IsCollected();
  return j;
}
}  // namespace

nlohmann::ordered_json RewardsState() {
  nlohmann::ordered_json j;
  j["offline"] = OfflineState();
  j["offlinePopup"] = OfflinePopupState();
  return j;
}

void RegisterRewardsAutomation() {
  engine::Automation::RegisterStateField("rewards", [] { return RewardsState(); });
}
