/*
 * Adapts the victory popup to a lost level by overriding its reward, its buttons and the
 * continuation left in the popup controller's FinalAction. By default that continuation restarts
 * the level; retry replaces it with one that loads the boss fight.
 */
#include "ui/popups/popup_defeat.h"

#include "game/config/const.h"
#include "game/data/boss_rsd.h"
#include "game/data/gem_manager.h"
#include "platform/engine/game_object.h"
#include "platform/gui/selectable.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_controller.h"

namespace {
LevelSceneManager* SceneManager() {
  ::MainController* main = BaseController::MainController();
  return main ? main->LevelSceneManager.Get() : nullptr;
}
}  // namespace

void PopupDefeat::Awake() {
  PopupVictory::Awake();
  // Guards the retry listener separately from whatever the base Awake wires, so a second Awake
  // cannot make one click pay twice.
  if (_retryWired) return;
  _retryWired = true;
  if (retryButton) retryButton->onClick.AddListener([this] { OnRetry(); });
}

int64_t PopupDefeat::BaseGems(bool isBossMode) const {
  return isBossMode ? BossRsd::Instance().GetGemLoseForLevel() : GemManager::Instance().GetGemLoseForLevel();
}

void PopupDefeat::SetFinalAction(bool) {
  PopupController* popups = PopupController::Current();
  if (!popups) return;
  // Captures nothing and looks the level manager up when run, so it does not depend on this popup
  // still existing.
  popups->FinalAction = [] {
    MarkBossPopupClosed();
    if (LevelSceneManager* levels = SceneManager()) levels->RestartLevel();
  };
}

void PopupDefeat::ShowButtons(bool isBossMode) {
  PopupVictory::ShowButtons(isBossMode);
  // Set both ways, so a retry button left visible by a boss loss is hidden after a normal one.
  if (retryButton) retryButton->gameObject()->SetActive(isBossMode);
}

void PopupDefeat::HideButtons() {
  PopupVictory::HideButtons();
  if (retryButton) retryButton->gameObject()->SetActive(false);
}

void PopupDefeat::OnRetry() {
  // Ignores clicks while a collection is under way, so the reward is not paid again.
  if (IsCollecting()) return;
  HideButtons();
  PlayCollect(false);
  if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->EarnVirtualCurrency(GemEarn, "Gem", PosName);
  // Replaces the restart continuation before the payment flow begins, so whatever runs FinalAction
  // afterwards finds the boss fight. Unlike the default, it does not call MarkBossPopupClosed.
  if (PopupController* popups = PopupController::Current())
    popups->FinalAction = [] {
      if (LevelSceneManager* levels = SceneManager()) levels->LoadBossLevel();
    };
  BeginCollecting();
  PayAfterAdFlow(GemEarn);
}
