/*
 * Forwards what a level's battle code asks for to whichever shell piece handles it. Each request
 * looks its target up afresh, through the main controller, the current PopupController or a
 * manager's Instance, and keeps no pointer between calls, so pieces may come and go with the
 * scenes. Most requests do nothing when their target is missing; alerts fall back to the log, and
 * results are settled directly so that the game still moves on.
 */
#include "shell/game_shell.h"

#include "tutorial/tutorial_manager.h"

#include "game/data/boss_rsd.h"
#include "game/data/gem_manager.h"
#include "platform/engine/debug.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"
#include "ui/hud/ui_game_controller.h"
#include "ui/popups/popup_alert.h"
#include "ui/popups/popup_boss.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_defeat.h"
#include "ui/popups/popup_victory.h"
#include "ui/offers/offer_manager.h"
#include "ui/offers/popup_offer.h"
#include "ui/offers/unit_offer_item.h"
#include "ui/rewards/reward_hooks.h"

using engine::Debug;

namespace {

// May be null, and so may each popup it holds, which is why callers test both before showing
// anything.
PopupController* Popups() { return PopupController::Current(); }

// Settles a result without a result popup: pays the level's reward, then moves on.
void SettleResult(bool win, bool isBossMode) {
  ::MainController* main = BaseController::MainController();
  // A level scene opened on its own has no main controller, hence no wallet to pay and no level to
  // load.
  if (!main) return;
  // The amount is read before the level manager moves on, so it belongs to the level just played
  // and not to the next one.
  int64_t gems = isBossMode ? (win ? BossRsd::Instance().GetGemWinForLevel() : BossRsd::Instance().GetGemLoseForLevel())
                            : (win ? GemManager::Instance().GetGemWinForLevel() : GemManager::Instance().GetGemLoseForLevel());
  Debug::Log(std::string("Result: ") + (win ? "victory" : "defeat") + ", paying " + std::to_string(gems));
  main->AddGem(gems);
  // The gems are already paid at this point; without a level manager the scene simply stays.
  LevelSceneManager* levels = main->LevelSceneManager.Get();
  if (!levels) return;
  if (win) levels->WinLevel();
  else levels->RestartLevel();
}

}  // namespace

void GameShell::Awake() {
  BaseController::Awake();
  // Registration makes this object reachable as the LevelShell; OnDestroy withdraws it, so the two
  // calls must stay paired.
  LevelShell::Register(this);
}

void GameShell::OnDestroy() {
  BaseController::OnDestroy();
  LevelShell::Unregister(this);
}

// ---- wallet

void GameShell::SpendGem(int64_t amount) {
  if (::MainController* main = BaseController::MainController()) main->SpendGem(amount);
}

// ---- HUD: the HUD registers itself as MainController::UIGame; without it there is no
// layout to switch.


namespace {
// Null when either the main controller or its HUD is missing, so the methods below need a single
// test.
UIGameController* Hud() {
  ::MainController* main = BaseController::MainController();
  return main ? main->UIGame.Get() : nullptr;
}
}  // namespace

void GameShell::SetUIOnFight() {
  if (UIGameController* hud = Hud()) hud->SetUIOnFight();
}
void GameShell::SetUIOnWin() {
  if (UIGameController* hud = Hud()) hud->SetUIOnWin();
}
void GameShell::SetUIResult(bool win) {
  if (UIGameController* hud = Hud()) hud->SetUIResult(win);
}
void GameShell::HideUIResult() {
  if (UIGameController* hud = Hud()) hud->HideUIResult();
}
void GameShell::SetUIOnDelete() {
  if (UIGameController* hud = Hud()) hud->SetUIOnDelete();
}
void GameShell::SetUIOnPlayingImmediately() {
  if (UIGameController* hud = Hud()) hud->SetUIOnPlayingImmediately();
}
void GameShell::SetButtonAdsTrigger(engine::GameObject* button) {
  // Held as an engine reference, not a raw pointer, because the button belongs to the caller and
  // may be destroyed before the HUD.
  if (UIGameController* hud = Hud()) hud->buttonAdsTrigger = engine::Ref<engine::GameObject>(button);
}

// ---- popups

void GameShell::ShowAlert(const std::string& text) {
  // The text is never lost: without a popup it goes to the log as a warning.
  PopupController* popups = Popups();
  if (popups && popups->PopupAlert) popups->PopupAlert->Show(text);
  else Debug::LogWarning(text);
}

void GameShell::ShowBossPopup() {
  PopupController* popups = Popups();
  if (popups && popups->PopupBoss) popups->PopupBoss->Show();
}

// Exactly one of the two paths runs. The popup takes over the whole result when it exists;
// settling here as well would pay the reward and change the level a second time.
void GameShell::ShowVictory(bool isBossMode) {
  PopupController* popups = Popups();
  if (popups && popups->PopupVictory) popups->PopupVictory->Show(isBossMode);
  else SettleResult(true, isBossMode);
}

void GameShell::ShowDefeat(bool isBossMode) {
  PopupController* popups = Popups();
  if (popups && popups->PopupDefeat) popups->PopupDefeat->Show(isBossMode);
  else SettleResult(false, isBossMode);
}

void GameShell::ShowUnlockUnit(const engine::PrefabPtr& unitTemplate, const UnitStatPtr& stat) {
  RewardHooks::ShowUnlockUnit(unitTemplate, stat);
}

// ---- rewards (ui/rewards), offers and the tutorial: their controllers plug in here.

void GameShell::CheckAndShowReward() { RewardHooks::CheckAndShowReward(); }
void GameShell::StopReward() { RewardHooks::StopReward(); }
void GameShell::ShowFloatGem(const glm::vec3& position, int64_t amount) { RewardHooks::ShowFloatGem(position, amount); }
// Asks whether a tutorial manager exists at this moment, not whether a tutorial is running.
bool GameShell::HasTutorial() const { return TutorialManager::Instance() != nullptr; }
void GameShell::CheckTutorial(int currentLevel) {
  if (TutorialManager* manager = TutorialManager::Instance()) manager->CheckTutorial(currentLevel);
}

// ---- unit offers: the offer manager of the shell holds them, the offer popup shows them.

bool GameShell::PlaceOffer(int level, Race race, engine::Transform* anchor) {
  OfferManager* offers = OfferManager::Instance();
  UnitOfferItem* offer = offers ? offers->GetOffer(level, race) : nullptr;
  // False means that no offer exists for this level and race, or that there is no offer manager.
  if (!offer) return false;
  if (!anchor) Debug::LogWarning("GameShell: no anchor for the " + offer->OfferName() + " offer; it is not placed");
  else offers->PlaceOffer(*offer, anchor);
  // True reports that an offer exists, even when a missing anchor kept it from being placed.
  return true;
}

bool GameShell::ShowOfferPopup(int level, Race race) {
  OfferManager* offers = OfferManager::Instance();
  UnitOfferItem* offer = offers ? offers->GetOffer(level, race) : nullptr;
  PopupController* popups = Popups();
  // Stricter than PlaceOffer: true is returned only after Show has been called, so a missing popup
  // also gives false.
  if (!offer || !popups || !popups->PopupOffer) return false;
  popups->PopupOffer->Show(offer);
  return true;
}

void GameShell::ClearOfferAdsCount() {
  if (OfferManager* offers = OfferManager::Instance()) offers->ClearOfferAdsCount();
}
