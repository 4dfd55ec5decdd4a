/*
 * Polls every frame until the rule for the flyer holds, then sets isShowing, which ends the
 * polling. CheckAndShowReward clears that flag, so the next frame can offer the flyer again; Stop
 * leaves the flag alone, so a flyer stopped after it was shown stays away until then. Awake
 * publishes the controller on MainController, where the reward hooks and the automation look it
 * up.
 */
#include "ui/rewards/reward_controller.h"

#include "game/battle/game_controller.h"
#include "game/config/game_config.h"
#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "services/ads/advertisements.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_debug.h"
#include "ui/rewards/lucky_reward.h"

bool RewardController::ShouldShow(bool justDefeated, bool rewardedAvailable, int currentLevel, int levelForTutorial) {
  // The level bound is inclusive: with levelForTutorial 3, level 3 passes and level 2 does not.
  return justDefeated && rewardedAvailable && currentLevel >= levelForTutorial;
}

void RewardController::Awake() {
  BaseController::Awake();
  if (::MainController* main = BaseController::MainController())
    main->RewardController = engine::Ref<RewardController>(this);
}

void RewardController::Start() {
  BaseController::Start();
  PopupController* popups = PopupController::Current();
  if (popups && popups->PopupDebug) {
    engine::Ref<RewardController> self(this);
    popups->PopupDebug->LuckyRewardSwitch = [self](bool on) {
      if (RewardController* controller = self.Get()) controller->Switch(on);
    };
  }
}

void RewardController::OnDestroy() {
  ::MainController* main = BaseController::MainController();
  // Withdraws only its own registration; a newer controller that has already registered keeps its
  // place.
  if (main && main->RewardController.Get() == this) main->RewardController = nullptr;
  BaseController::OnDestroy();
}

bool RewardController::RewardedAvailable() const {
  if (IsRewardedAvailable) return IsRewardedAvailable();
  Advertisements* ads = Advertisements::Existing();
  // No ad manager yet counts as no video, and none is created by asking.
  return ads && ads->IsRewardVideoAvailable();
}

void RewardController::Update() {
  if (isShowing || !reward) return;
  const auto& save = DataManager::Instance().SaveGameData;
  // The cheap checks first: the ad manager is only asked after a defeat.
  if (!save.justDefeated) return;
  // Only while the level waits for the player: not behind the result of the fight just lost.
  ::MainController* main = BaseController::MainController();
  GameController* game = main ? main->Game.Get() : nullptr;
  if (!game || game->FightStarted()) return;
  const int level = DataManager::Instance().UserData.CurrentLevel();
  if (!ShouldShow(save.justDefeated, RewardedAvailable(), level, GameConfig::Instance().levelForTutorial)) return;
  engine::Debug::Log("===> LuckyReward available");
  reward->gameObject()->SetActive(true);
  reward->Show();
  isShowing = true;
}

void RewardController::CheckAndShowReward() {
  if (reward) reward->RestartAndStop();
  isShowing = false;
}

void RewardController::Stop() {
  if (reward) reward->Stop();
}

void RewardController::Switch(bool on) {
  if (on) {
    // While the controller is disabled, RewardHooks::CheckAndShowReward passes it by, so a level
    // start does not undo the off switch.
    SetEnabled(true);
    CheckAndShowReward();
  } else {
    Stop();
    SetEnabled(false);
  }
}
