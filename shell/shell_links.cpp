#include "shell/shell_links.h"

#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "services/cross_promo/kx_cross_promo.h"
#include "shell/main_controller.h"
#include "ui/hud/gem_box.h"
#include "ui/hud/ui_game_controller.h"
#include "ui/popups/popup_controller.h"
#include "ui/rewards/popup_free_unit.h"

namespace ShellLinks {

// The HUD registers itself as MainController::UIGame when it is built; until then the
// shell has no counter or title to update.
void HudShowGem(MainController& main, bool animate) {
  UIGameController* hud = main.UIGame.Get();
  if (!hud) return;
  if (animate) hud->UpdateGemBox();
  else if (hud->GemBox) hud->GemBox->UpdateGemImmediately(DataManager::Instance().UserData.Gem());
}

void HudSetLevel(MainController& main, bool finished, int32_t currentLevel) {
  UIGameController* hud = main.UIGame.Get();
  if (!hud) return;
  if (finished) hud->SetUIComingSoon();
  else hud->SetUIOnPlaying();
  hud->SetLevelTitle(currentLevel);
}

void HudSetBoss(MainController& main, bool finished) {
  UIGameController* hud = main.UIGame.Get();
  if (!hud) return;
  if (finished) hud->SetUIComingSoon();
  else hud->SetUIOnPlaying();
  hud->SetLevelBoss();
}

void ShowRatePopup(PopupController& popups) {
  if (!popups.PopupRate) {
    engine::Debug::LogWarning("Popup: no rating popup in this build");
    return;
  }
}

void ShowFreeUnitPopup(PopupController& popups) {
  if (!popups.PopupFreeUnit) {
    engine::Debug::LogWarning("Popup: no free-unit popup in this build");
    return;
  }
  popups.PopupFreeUnit->Show();
}

void StartCrossPromo() {
  // Every fetch-done event: the first starts cross promotion, later ones let it take the
  // server domain fetched since. The game answers shows and clicks with nothing of its own.
  KXCrossPromo::Initialize(false);
  KXCrossPromo::OnAdFrameShow() = [](const AdInfo&) {};
  KXCrossPromo::OnAdListShow() = [](const AdInfo&) {};
  KXCrossPromo::OnAdFrameClick() = [](const AdInfo&) {};
  KXCrossPromo::OnAdListClick() = [](const AdInfo&) {};
}

}  // namespace ShellLinks
