#include "shell/shell_links.h"

#include "platform/engine/debug.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_controller.h"

namespace ShellLinks {

// The HUD registers itself as MainController::UIGame when it is built; until then the
// shell has no counter or title to update.
void HudShowGem(MainController& main, bool) {
  if (!main.UIGame) return;
}

void HudSetLevel(MainController& main, bool, int32_t) {
  if (!main.UIGame) return;
}

void HudSetBoss(MainController& main, bool) {
  if (!main.UIGame) return;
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
}

void StartCrossPromo() {}

}  // namespace ShellLinks
