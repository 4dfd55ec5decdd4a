/*
 * Lets the player choose one of two races and places a free level-0 unit of it on the board. Show
 * checks the battle state and clears the previous choice, OnMelee and OnRanger record a choice and
 * enable the claim button, and OnClaim acts on it. The battle state is checked again at claim
 * time, because it can change while the popup is open. Only a successful placement is written to
 * the save data.
 */
#include "ui/rewards/popup_free_unit.h"

#include "game/battle/game_controller.h"
#include "game/board/field.h"
#include "game/save/data_manager.h"
#include "game/units/unit.h"
#include "game/units/unit_manager.h"
#include "platform/gui/graphic.h"
#include "ui/widgets/unit_templates.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/gui/selectable.h"
#include "services/ads/advertisements.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_alert.h"
#include "ui/popups/popup_controller.h"

namespace {
GameController* Game() {
  ::MainController* main = BaseController::MainController();
  return main ? main->Game.Get() : nullptr;
}

void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// Uses the avatar of the race's level-0 template; if the catalog, template or avatar is missing,
// the image keeps its present sprite.
void ShowPortrait(engine::Image* image, Race race) {
  UnitManager* catalog = UnitManager::Instance();
  const Unit* unit = catalog ? UnitTemplates::Get(catalog->GetUnit(0, race)) : nullptr;
  if (image && unit && unit->avatar) image->sprite = unit->avatar;
}
}  // namespace

void PopupFreeUnit::Awake() {
  PopupBase::Awake();
  if (_wired) return;
  // Set on the first Awake, so one click never runs a handler twice.
  _wired = true;
  if (meleeUnit) meleeUnit->onClick.AddListener([this] { OnMelee(); });
  if (rangerUnit) rangerUnit->onClick.AddListener([this] { OnRanger(); });
  if (claimButton) claimButton->onClick.AddListener([this] { OnClaim(); });
}

void PopupFreeUnit::Show() {
  GameController* game = Game();
  engine::Debug::Log(std::string("=== Game Controller Is Playing? ") + (game && game->IsPlaying() ? "True" : "False"));
  // Leaves before any state is touched, so a refused call neither opens the popup nor clears a
  // choice.
  if (!game || game->IsPlaying() || !game->field || game->field->IsFull()) return;
  // Melee is just a starting value here; _chosen is what tells whether the player has picked, and
  // OnClaim relies on it.
  _selected = Race::Melee;
  _chosen = false;
  SetShown(meleeSelectedFrame, false);
  SetShown(rangerSelectedFrame, false);
  if (claimButton) claimButton->interactable = false;
  ShowPortrait(meleeAvatar, Race::Melee);
  ShowPortrait(rangerAvatar, Race::Ranger);
  PopupBase::Show();
}

void PopupFreeUnit::OnMelee() {
  SetShown(meleeSelectedFrame, true);
  SetShown(rangerSelectedFrame, false);
  _selected = Race::Melee;
  _chosen = true;
  if (claimButton) claimButton->interactable = true;
}

// Mirror of OnMelee: each sets both frames, so the player can change the choice freely before
// claiming and only one frame is lit.
void PopupFreeUnit::OnRanger() {
  SetShown(meleeSelectedFrame, false);
  SetShown(rangerSelectedFrame, true);
  _selected = Race::Ranger;
  _chosen = true;
  if (claimButton) claimButton->interactable = true;
}

void PopupFreeUnit::OnClaim() {
  if (!_chosen) return;
  // The callback is empty: placing the unit does not hang on it and goes on as soon as this call
  // returns.
  Advertisements::Instance()->ShowInterstitial(kPosition, std::function<void()>([] {}));
  GameController* game = Game();
  // The level may have moved on under the popup (a fight begun through a shortcut).
  const bool placed = game && !game->IsPlaying() && game->TryBuyUnit(0, _selected);
  // Closes on success and failure alike, and before the alert is opened.
  Hide();
  if (placed) {
    auto& data = DataManager::Instance();
    // Written only after a placement, so a failed claim leaves the recorded level as it was.
    data.SaveGameData.lastFreeUnitLevel = data.UserData.CurrentLevel();
    engine::Debug::Log(std::string("Free unit: a level-0 ") + ToString(_selected) +
                       " unit placed");
    return;
  }
  PopupController* popups = PopupController::Current();
  // Without an alert popup the message still reaches the log.
  if (popups && popups->PopupAlert) popups->PopupAlert->Show(kFullBoardMessage);
  else engine::Debug::LogWarning(kFullBoardMessage);
}
