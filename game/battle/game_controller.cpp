/*
 * Runs one level from setup to result. Awake links the scene's parts and Start wires the buttons,
 * builds both armies and then shows what depends on them: prices, offers, popups and tutorial.
 * Until the fight, purchases change the board and the saved layout together. Fight() collects the
 * units, gives each the opposing team list and its callbacks, and deaths shrink those lists until
 * one is empty; Victory or Defeat then starts the coroutine that leads through ads and fade to the
 * result popup. A scene opened without a main controller plays too, but skips shell, rewards and
 * saved-progress steps.
 */
#include "game/battle/game_controller.h"

#include <algorithm>
#include <exception>

#include <glm/gtc/quaternion.hpp>

#include "game/battle/battle_audio.h"
#include "game/battle/level_base.h"
#include "game/battle/level_shell.h"
#include "game/board/field.h"
#include "game/config/game_config.h"
#include "game/config/game_info.h"
#include "game/data/boss_rsd.h"
#include "game/data/gem_manager.h"
#include "game/data/level_manager.h"
#include "game/enemies/boss_manager.h"
#include "game/enemies/environment_manager.h"
#include "game/enemies/field_enemy.h"
#include "game/enemies/place_holders.h"
#include "game/save/data_manager.h"
#include "game/save/record_json.h"
#include "game/units/unit_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/pool.h"
#include "platform/engine/tween.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/healthbar_overlay.h"
#include "platform/render/light.h"
#include "ui/widgets/win_confetti_effect.h"
#include "services/ads/advertisements.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "shell/main_controller.h"
#include "shell/my_func.h"

using engine::Debug;

namespace {

// The identity rotation; glm's constructor takes w first.
const glm::quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

// Whether the unit was on the team; a unit already gone changes nothing.
bool RemoveFrom(UnitList& team, Unit* unit) { return std::erase(team, unit) > 0; }

const char* BuyItemName(Race race) { return race == Race::Melee ? "BuyMelee0" : "BuyRanger0"; }
const char* AdPlacement(Race race) { return race == Race::Melee ? "BuyMelee" : "BuyRanger"; }

// The active units under t in the order GetComponentsInChildren<Unit> gives them, without
// a walk through each unit's own figure (no unit is built inside another).
void CollectUnits(const engine::Transform* t, std::vector<Unit*>& out) {
  const engine::GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  // If the list has grown, this object carries a Unit and its children are not searched.
  const size_t before = out.size();
  go->AppendComponents(out);
  if (out.size() > before) return;
  for (const engine::Transform* child : t->children()) CollectUnits(child, out);
}

}  // namespace

// ---- creation and level start

::MainController* GameController::MainControllerRef() const { return _mainController.Get(); }

// Null without a main controller as well as without a shell, so callers need to test one pointer
// only.
LevelShell* GameController::Shell() const { return _hasMainController ? LevelShell::Current() : nullptr; }

void GameController::Awake() {
  BaseController::Awake();
  _mainController = BaseController::MainController();
  _levelBase = engine::FindObjectOfType<LevelBase>(true);
  // Taken once here; later code reads this flag instead of testing the reference again.
  _hasMainController = static_cast<bool>(_mainController);
  if (_hasMainController) _mainController->Game = this;
  Debug::Log(std::string("Is Has Main Controller: ") + (_hasMainController ? "True" : "False"));
  // The board reads IsPlaying() through this pointer, so it has to be set before the board's
  // updates.
  if (field) field->gameController = this;
}

void GameController::Start() {
  BaseController::Start();
  Advertisements::Instance()->ShowBannerCollapsible();

  WireFightButton();
  // Listeners and delayed calls can outlive the level. They hold a Ref, whose Get() is null once
  // the controller is gone, and not a bare `this`.
  engine::Ref<GameController> self(this);
  auto bind = [self](engine::Button* button, auto action) {
    if (button) button->onClick.AddListener([self, action] {
      if (GameController* c = self.Get()) action(*c);
    });
  };
  LevelBase* host = levelBase();
  bind(buyBeastGemButton, [](GameController& c) { c.BuyWithGems(Race::Melee); });
  bind(buyHumanGemButton, [](GameController& c) { c.BuyWithGems(Race::Ranger); });
  if (host) {
    bind(host->buyMeleeAd, [](GameController& c) { c.BuyByAd(Race::Melee); });
    bind(host->buyRangerAd, [](GameController& c) { c.BuyByAd(Race::Ranger); });
    bind(host->btnDeleteMode, [](GameController& c) { c.EnterDeleteMode(); });
    bind(host->btnStopDeleteMode, [](GameController& c) { c.LeaveDeleteMode(); });
  }

  // The armies come first: the button state depends on whether the board is full, and the offers
  // need the highest unit levels found here.
  _maxima = CreateArmies();
  UpdateButtonStatus();
  if (!isTestMode)
    if (EnvironmentManager* environment = EnvironmentManager::Instance()) environment->CheckEnvironment();

  LevelShell* shell = Shell();
  // Tested before the shell so that a scene opened on its own ends here quietly; the warning below
  // is for a running game that lacks its shell.
  if (!_hasMainController) return;
  if (!shell) {
    Debug::LogWarning("GameController: no game shell registered; rewards, offers and tutorial are skipped");
    return;
  }

  const GameConfig& config = GameConfig::Instance();
  auto& save = DataManager::Instance().SaveGameData;
  // CurrentLevel() counts from 0, while level tables and displayed names count from 1: a value of
  // 4 means level 5, hence the `level + 1` below.
  int level = DataManager::Instance().UserData.CurrentLevel();
  shell->CheckAndShowReward();

  // The boss popup looks one level number ahead of the zero-based counter and stays away once that
  // number is in the closed list.
  if (config.enableBoss && !isBossMode && BossRsd::Instance().CheckBoss(level + 1) &&
      std::find(save.bossPopupClosed.begin(), save.bossPopupClosed.end(), level + 1) == save.bossPopupClosed.end())
    shell->ShowBossPopup();

  if (config.enableOffer && level >= config.levelsForShowOffer) CheckOffers(_maxima);

  // With levelEnableDelete at 5 the button appears from a counter of 4 on; below that, or with the
  // feature off, it is hidden.
  if (host && host->btnDeleteMode)
    SetShown(host->btnDeleteMode, config.enableDelete && level + 1 >= config.levelEnableDelete);

  if (shell->HasTutorial()) {
    // The level may be gone when the delay ends, so the controller is tested and the shell and
    // level are read again at that time.
    engine::Tweens::DelayedCall(kTutorialDelay, [self] {
      if (!self) return;
      if (LevelShell* s = LevelShell::Current()) s->CheckTutorial(DataManager::Instance().UserData.CurrentLevel());
    }, true);
  }
}

void GameController::WireFightButton() {
  if (!fightButton) return;
  engine::Ref<GameController> self(this);
  fightButton->onClick.AddListener([self] {
    if (GameController* c = self.Get()) c->Fight();
  });
}

void GameController::CheckOffers(const Maxima& maxima) {
  // Used below without a test: Start() calls this only after it has found a shell.
  LevelShell* shell = Shell();
  LevelBase* host = levelBase();
  Debug::Log("Max melee level: " + std::to_string(maxima.melee));
  Debug::Log("Max ranger level: " + std::to_string(maxima.ranger));
  // Both offers are placed before any early return, since they stand in the scene even when no
  // popup follows. The results tell whether each race has an offer to show.
  bool hasMelee = shell->PlaceOffer(maxima.melee, Race::Melee, host && host->meleeOffer ? host->meleeOffer->transform() : nullptr);
  bool hasRanger = shell->PlaceOffer(maxima.ranger, Race::Ranger, host && host->rangerOffer ? host->rangerOffer->transform() : nullptr);

  auto& save = DataManager::Instance().SaveGameData;
  int k = GameConfig::Instance().defeatedTimesForShowOffer;
  // Also keeps the remainder below from dividing by zero.
  if (k <= 0) {
    Debug::LogWarning("GameController: defeatedTimesForShowOffer must be positive, no automatic offer");
    return;
  }
  // A full board has no cell for an offered unit.
  if (field && field->IsFull()) return;
  // The popup follows a defeat, at intervals: with k = 3 it comes after defeats 1, 4 and 7 in a
  // row, since a win sets the count back to 0.
  if (!save.justDefeated || save.defeatTimes % k != 1) return;
  // The race with the higher level is offered; a tie goes to melee. If that race has no offer, the
  // other is not tried.
  bool melee = maxima.melee >= maxima.ranger;
  if (!(melee ? hasMelee : hasRanger)) return;
  int offerLevel = melee ? maxima.melee : maxima.ranger;
  Race race = melee ? Race::Melee : Race::Ranger;
  // The event is logged only when the shell reports that the popup was shown.
  if (!shell->ShowOfferPopup(offerLevel, race)) return;
  if (KXAnalytics* analytics = KXMOD::Analytics()) {
    int level = DataManager::Instance().UserData.CurrentLevel();
    analytics->LogEvent("unit_offer_show", KXAnalytics::TextParameters{
                                               {"offer_name", ToString(race) + " " + std::to_string(offerLevel)},
                                               {"level_name", std::to_string(level + 1)},
                                               {"offer_show_type", "auto_show"}});
  }
}

// ---- building the armies

GameController::Maxima GameController::CreateArmies() {
  Maxima maxima;
  if (isTestMode) {
    CreateTestArmies();
    return maxima;
  }
  int n = DataManager::Instance().UserData.CurrentLevel() + 1;
  // Creating an enemy appends it to this list, so entries of an earlier build have to go first.
  _enemyTeam.clear();
  if (isBossMode) {
    for (const BossData& boss : BossRsd::Instance().GetBossData(n)) CreateBossUnit(boss);
  } else if (const LevelDOB* row = LevelManager::Instance().GetLevelData(n)) {
    Debug::Log(row->ToString());
    std::vector<std::string> cells = row->ToList();
    for (size_t i = 0; i < cells.size(); ++i) {
      // Empty cells are skipped without shifting the rest: the unit in cell 5 stands on enemy
      // position 5 even if cells 0 to 4 are empty.
      if (cells[i].empty()) continue;
      // The race comes from the cell's first letter, M for melee and anything else for ranger; the
      // parsed entity supplies the level.
      Race race = cells[i][0] == 'M' ? Race::Melee : Race::Ranger;
      auto entity = LevelDOB::ParseCell(cells[i]);
      if (!entity) {
        Debug::LogWarning("GameController: level " + std::to_string(n) + " cell '" + cells[i] + "' is not a unit");
        continue;
      }
      glm::vec3 position{0.0f};
      if (!fieldEnemy || !fieldEnemy->TryGetPosition(static_cast<int>(i), position)) {
        Debug::LogWarning("GameController: no enemy position " + std::to_string(i));
        continue;
      }
      CreateUnit(entity->level, race, position, glm::vec3(1.0f), Team::Enemy, false);
      // The maxima cover both sides: saved player units raise the same two numbers afterwards.
      int& maximum = race == Race::Melee ? maxima.melee : maxima.ranger;
      maximum = std::max(maximum, entity->level);
    }
  } else {
    Debug::LogError("GameController: the level table has no row for level " + std::to_string(n));
  }
  CreateSavedPlayerUnits(maxima);

  // Neither maximum falls below one less than the configured minimum. With minOfferUnitLevel at 4
  // the floor is 3, so maxima of 1 and 6 become 3 and 6.
  int floor = GameConfig::Instance().minOfferUnitLevel - 1;
  maxima.melee = std::max(maxima.melee, floor);
  maxima.ranger = std::max(maxima.ranger, floor);
  return maxima;
}

void GameController::CreateTestArmies() {
  _enemyTeam.clear();
  engine::GameObject* root = unitsRoot;
  // Both armies are laid out as placeholders under this root, so without it there is nothing to
  // create.
  if (!root) return;
  if (isBossMode) {
    for (auto* holder : root->GetComponentsInChildren<BossPlaceHolder>())
      CreateBossUnit(BossData(holder->boss, holder->health, holder->dmg), holder->transform()->position());
  } else {
    for (auto* holder : root->GetComponentsInChildren<EnemyPlaceHolder>())
      CreateUnit(holder->entity.level, holder->entity.race, holder->transform()->position(), glm::vec3(1.0f),
                 Team::Enemy, false);
  }
  _playerTeam.clear();
  for (auto* holder : root->GetComponentsInChildren<PlayerPlaceHolder>()) {
    Unit* unit = CreateUnit(holder->entity.level, holder->entity.race, holder->transform()->position(),
                            glm::vec3(1.0f), Team::Player, false);
    // A unit without a board still stands at its placeholder and can fight; it just occupies no
    // cell.
    if (unit && field) field->PlaceUnit(unit);
  }
}

static_assert(SaveGameData::BoardCells == Field::kCells, "the saved layout numbers the board's cells");

void GameController::CreateSavedPlayerUnits(Maxima& maxima) {
  // A copy: placing units never rewrites the layout, but a unit's creation may log.
  auto units = DataManager::Instance().SaveGameData.Units;
  // An entry that cannot be placed is skipped with a warning and does not stop the others. It
  // remains in the saved layout until Save() rebuilds it or a purchase takes that cell.
  for (auto& [index, entity] : units) {
    // Only a cell of the board: GetPlaceableBox(-1) would mean "the first free cell".
    PlaceBox* box = field && index >= 0 ? field->GetPlaceableBox(index) : nullptr;
    if (!box) {
      Debug::LogWarning("GameController: the saved unit on cell " + std::to_string(index) + " has no cell");
      continue;
    }
    if (box->unit()) {
      Debug::LogWarning("GameController: the saved unit on cell " + std::to_string(index) +
                        " finds the cell taken; it is not placed");
      continue;
    }
    Unit* unit = CreateUnit(entity.level, entity.race, box->transform()->position(), glm::vec3(1.0f), Team::Player,
                            false);
    if (!unit) continue;
    // The box takes the unit only after creation has succeeded, so a missing template leaves the
    // cell free.
    box->PlaceUnit(unit);
    int& maximum = entity.race == Race::Melee ? maxima.melee : maxima.ranger;
    maximum = std::max(maximum, entity.level);
  }
}

// ---- creating units

Unit* GameController::CopyTemplate(const engine::PrefabPtr& prefab, const glm::vec3& position, Team team) {
  // The copy hangs under unitsRoot, because FightingUnits() searches there when the fight begins.
  engine::GameObject* go = engine::Instantiate(prefab, unitsRoot ? unitsRoot->transform() : nullptr);
  if (!go) return nullptr;
  // The AI tasks tell friend from foe by this tag, so it has to agree with the `team` field set
  // below.
  go->SetTag(ToString(team));
  go->transform()->SetPosition(position);
  Unit* unit = go->GetComponent<Unit>();
  if (!unit) {
    Debug::LogError("GameController: template '" + go->name() + "' has no Unit");
    // The copy is removed so that no figure without a Unit stays in the scene.
    engine::Destroy(go);
    return nullptr;
  }
  unit->team = team;
  return unit;
}

Unit* GameController::CreateUnit(int level, Race race, const glm::vec3& position, const glm::vec3&, Team team,
                                 bool isMerge) {
  UnitManager* catalog = UnitManager::Instance();
  engine::PrefabPtr prefab = catalog ? catalog->GetUnit(level, race) : nullptr;
  // Covers both a missing catalog and an unknown level or race, which is why `catalog` needs no
  // further test below. Nothing has been created yet at this point.
  if (!prefab) {
    Debug::LogError("GameController: no unit of level " + std::to_string(level) + " for " + ToString(race));
    return nullptr;
  }
  Unit* unit = CopyTemplate(prefab, position, team);
  if (!unit) return nullptr;
  unit->level = level;
  unit->stat = catalog->GetUnitStat(level, race);

  // Enemies join their team list at creation. Player units do not, as they can still be merged or
  // deleted; WatchFight() collects them when the fight begins.
  if (team == Team::Enemy) {
    unit->RequestAHealthbar(EnemyHealthBarManager);
    TurnAround(unit);
    _enemyTeam.push_back(unit);
  } else {
    // The AI's overlap and ray queries look at the layer "Unit" only.
    MyFunc::ChangeLayers(unit->gameObject(), engine::LayerMask::NameToLayer("Unit"));
    unit->RequestAHealthbar(PlayerHealthBarManager);
    if (_hasMainController) {
      // Unlock() also records the level, so it has to run for each player unit, merged or not. A
      // first appearance plays the unlock sound in place of the merge sound.
      if (Unlock(level, race)) BattleAudio::PlayOneShot("Audios/HeroUnlock", 1.0f);
      else if (isMerge) BattleAudio::PlayOneShot("Audios/Merge", 1.0f);
    }
  }
  SpawnEffect(isMerge, unit->transform()->position());
  return unit;
}

// True only the first time a level of this race appears; the level is then added to the saved
// list, so the next call with the same values gives false.
bool GameController::Unlock(int level, Race race) {
  auto& save = DataManager::Instance().SaveGameData;
  std::vector<int32_t>* unlocked = race == Race::Ranger ? &save.humanUnlocked
                                   : race == Race::Melee ? &save.beastUnlocked
                                                         : nullptr;
  // A race other than the two counts as known.
  if (!unlocked || std::find(unlocked->begin(), unlocked->end(), level) != unlocked->end()) return false;
  unlocked->push_back(level);
  UnitManager* catalog = UnitManager::Instance();
  if (LevelShell* shell = Shell(); shell && catalog)
    shell->ShowUnlockUnit(catalog->GetUnit(level, race), catalog->GetUnitStat(level, race));
  return true;
}

void GameController::TurnAround(Unit* unit) {
  // Multiplied on the right, the half turn is about the unit's own vertical axis and adds to the
  // template's rotation: a yaw of 30 degrees becomes 210.
  unit->transform()->SetRotation(unit->transform()->rotation() *
                                 glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void GameController::ShowConfetti() {
  LevelBase* host = levelBase();
  if (host && host->WinConfettiEffect) host->WinConfettiEffect->Show(false);
}

void GameController::SpawnEffect(bool isMerge, const glm::vec3& position) {
  LevelBase* host = levelBase();
  if (!host) return;
  // Held by reference, as both effects belong to the LevelBase; a level that sets none simply
  // shows none.
  const engine::PrefabPtr& effect = isMerge ? host->mergeUnitEffect : host->createUnitEffect;
  if (effect) engine::Pool::Spawn(effect, position, kNoRotation);
}

Unit* GameController::CreateBossUnit(const BossData& data) {
  Debug::Log("Create boss unit with data: " + data.ToString());
  glm::vec3 position{0.0f};
  // A boss without a position is still created, at the origin if none was written, so the level
  // keeps an enemy to beat.
  if (!fieldEnemy || !fieldEnemy->TryGetBossPosition(data.position, position))
    Debug::LogWarning("GameController: boss position " + std::to_string(data.position) + " is not on the field");
  return CreateBossUnit(data, position);
}

Unit* GameController::CreateBossUnit(const BossData& data, const glm::vec3& position) {
  BossManager* bosses = BossManager::Instance();
  engine::PrefabPtr prefab = bosses ? bosses->GetBoss(data.id) : nullptr;
  if (!prefab) {
    Debug::LogWarning("GameController: no boss template for id " + std::to_string(data.id));
    return nullptr;
  }
  // Bosses get their stats from the boss table and skip CreateUnit(), so no level is set and no
  // creation effect is played.
  Unit* unit = CopyTemplate(prefab, position, Team::Enemy);
  if (!unit) return nullptr;
  if (unit->stat) {
    // The template's own record, shared with every copy: the table's values win.
    unit->stat->health = data.health;
    unit->stat->damage = data.dmg;
    unit->stat->attackRate = static_cast<float>(data.attackRate);
  } else {
    Debug::LogError("GameController: boss template " + std::to_string(data.id) + " has no stat record");
  }
  unit->RequestAHealthbar(EnemyHealthBarManager);
  TurnAround(unit);
  _enemyTeam.push_back(unit);
  return unit;
}

// ---- the board and buying

void GameController::Save() {
  auto& units = DataManager::Instance().SaveGameData.Units;
  // Cleared first, so that cells emptied by a move, merge or deletion do not keep their old entry.
  units.clear();
  if (!field) return;
  for (size_t i = 0; i < field->placeableBoxes.size(); ++i) {
    PlaceBox* box = field->placeableBoxes[i].Get();
    if (!box) continue;
    // The key is the cell's index in the board's list, the same number CreateSavedPlayerUnits()
    // uses to find the cell again.
    if (Unit* unit = box->unit()) units[static_cast<int32_t>(i)] = UnitEntity(unit->level, unit->race);
  }
}

bool GameController::TryBuyUnit(int level, Race race) {
  // Index -1 asks for the first free cell; null means that the board is full.
  PlaceBox* box = field ? field->GetPlaceableBox(-1) : nullptr;
  if (!box) return false;
  // Creation comes before any saved value changes, so a failure leaves layout and counts as they
  // were. Payment is the caller's part: this method takes no gems.
  Unit* unit = CreateUnit(level, race, box->transform()->position(), glm::vec3(1.0f), Team::Player, false);
  if (!unit) return false;
  box->PlaceUnit(unit);
  auto& save = DataManager::Instance().SaveGameData;
  save.Units[box->index] = UnitEntity(level, race);
  if (race == Race::Melee) {
    // The count stops at MaxCount and does not grow beyond it.
    if (save.beastOwned < RecordReader::MaxCount) ++save.beastOwned;
    BattleAudio::PlayOneShot("Audios/PurchaseDino", 1.0f);
  } else {
    if (save.humanOwned < RecordReader::MaxCount) ++save.humanOwned;
    BattleAudio::PlayOneShot("Audios/PurchaseHuman", 1.0f);
  }
  // Last, since the new unit may have filled the board and the owned counts have changed.
  UpdateButtonStatus();
  return true;
}

void GameController::BuyWithGems(Race race) {
  // A click can still arrive after the fight has begun; the board is closed by then.
  if (_playing) return;
  // A scene opened on its own has no purse, so the unit is free.
  if (!_hasMainController) {
    TryBuyUnit(0, race);
    return;
  }
  LevelShell* shell = Shell();
  // Read before the purchase, which raises the owned count; the amount tested is the amount
  // charged.
  int64_t price = GemManager::Instance().GetPriceOfUnit(race);
  // The gems are tested first, then the unit is placed, and only then is the price taken, so a
  // failed placement costs nothing.
  if (DataManager::Instance().UserData.Gem() < price) {
    if (shell) shell->ShowAlert("Not enough money");
    else Debug::LogWarning("Not enough money");
  } else if (!TryBuyUnit(0, race)) {
    if (shell) shell->ShowAlert("No more space left");
    else Debug::LogWarning("No more space left");
  } else {
    if (shell) shell->SpendGem(price);
    else Debug::LogError("GameController: no game shell to take the price of a unit");
    if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->SpendVirtualCurrency(price, "Gem", BuyItemName(race));
    // TryBuyUnit() refreshed the buttons before the gems were spent; this second call shows what
    // the smaller balance can still pay for.
    UpdateButtonStatus();
  }
}

void GameController::BuyByAd(Race race) {
  if (_playing) return;
  LevelBase* host = levelBase();
  if (LevelShell* shell = Shell())
    shell->SetButtonAdsTrigger(host ? (race == Race::Melee ? host->buyMeleeAd : host->buyRangerAd)->gameObject()
                                    : nullptr);
  // The ad may finish after the level has been left. The reward is then still logged, but no unit
  // is placed.
  engine::Ref<GameController> self(this);
  std::string placement = AdPlacement(race);
  Advertisements::Instance()->ShowRewardedVideo(placement, [self, race, placement](bool success) {
    if (!success) return;
    if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->AdVideoRewarded(placement, "Unit");
    if (GameController* controller = self.Get()) controller->TryBuyUnit(0, race);
  });
}

void GameController::UpdateButtonStatus() {
  GemManager& gems = GemManager::Instance();
  int64_t meleePrice = gems.GetPriceOfUnit(Race::Melee);
  int64_t rangerPrice = gems.GetPriceOfUnit(Race::Ranger);
  if (buyBeastPriceText) buyBeastPriceText->text = MyFunc::FormatMoney(meleePrice);
  if (buyHumanPriceText) buyHumanPriceText->text = MyFunc::FormatMoney(rangerPrice);

  LevelBase* host = levelBase();
  engine::Button* meleeAd = host ? host->buyMeleeAd : nullptr;
  engine::Button* rangerAd = host ? host->buyRangerAd : nullptr;
  engine::GameObject* meleeOffer = host ? host->meleeOffer : nullptr;
  engine::GameObject* rangerOffer = host ? host->rangerOffer : nullptr;

  // A full board hides every way to get a unit, whatever the balance, and returns before the rules
  // below can show one again.
  if (field && field->IsFull()) {
    SetShown(buyBeastGemButton, false);
    SetShown(buyHumanGemButton, false);
    SetShown(meleeAd, false);
    SetShown(rangerAd, false);
    SetShown(meleeOffer, false);
    SetShown(rangerOffer, false);
    return;
  }
  int64_t g = DataManager::Instance().UserData.Gem();
  // In tutorial levels a gem button that is too dear is hidden and the ad buttons are left as they
  // are, so no ad takes its place.
  if (DataManager::Instance().UserData.CurrentLevel() < GameConfig::Instance().levelForTutorial) {
    if (g < meleePrice) SetShown(buyBeastGemButton, false);
    if (g < rangerPrice) SetShown(buyHumanGemButton, false);
  } else {
    // For each race one of the two buttons is shown: at a price of 100, a balance of 99 shows the
    // ad button and a balance of 100 the gem button.
    SetShown(meleeAd, g < meleePrice);
    SetShown(buyBeastGemButton, g >= meleePrice);
    SetShown(rangerAd, g < rangerPrice);
    SetShown(buyHumanGemButton, g >= rangerPrice);
  }
  SetShown(meleeOffer, true);
  SetShown(rangerOffer, true);
}

void GameController::CheckForNewUnit(int, Race) {}

// ---- button layouts and delete mode

void GameController::SetShown(engine::Component* element, bool shown) {
  // Overloaded for components and objects; both pass over null, so layouts need not test each
  // optional element.
  if (element) element->gameObject()->SetActive(shown);
}
void GameController::SetShown(engine::GameObject* element, bool shown) {
  if (element) element->SetActive(shown);
}

void GameController::HideBuildButtons() {
  SetShown(fightButton, false);
  SetShown(buyBeastGemButton, false);
  SetShown(buyHumanGemButton, false);
  if (LevelBase* host = levelBase()) {
    SetShown(host->buyMeleeAd, false);
    SetShown(host->buyRangerAd, false);
    SetShown(host->meleeOffer, false);
    SetShown(host->rangerOffer, false);
    SetShown(host->btnDeleteMode, false);
  }
}

void GameController::SetUIFight() {
  HideBuildButtons();
  if (field) field->Hide();
}

void GameController::SetUIDelete() {
  LevelBase* host = levelBase();
  if (host) {
    // Noted before HideBuildButtons() below, which would make both read as hidden. activeSelf() is
    // the button's own switch, whatever its parents' state.
    _meleeAdBeforeDelete = host->buyMeleeAd && host->buyMeleeAd->gameObject()->activeSelf();
    _rangerAdBeforeDelete = host->buyRangerAd && host->buyRangerAd->gameObject()->activeSelf();
  }
  HideBuildButtons();
  if (host) {
    SetShown(host->deleteZone, true);
    SetShown(host->btnStopDeleteMode, true);
  }
  if (LevelShell* shell = Shell()) shell->SetUIOnDelete();
}

void GameController::SetUIDefault() {
  LevelBase* host = levelBase();
  SetShown(fightButton, true);
  if (host) {
    SetShown(host->meleeOffer, true);
    SetShown(host->rangerOffer, true);
    // UpdateButtonStatus() leaves the ad buttons alone in tutorial levels, so their earlier state
    // is restored here. In later levels that call decides anew and may hide them again.
    if (_meleeAdBeforeDelete) SetShown(host->buyMeleeAd, true);
    if (_rangerAdBeforeDelete) SetShown(host->buyRangerAd, true);
    _meleeAdBeforeDelete = _rangerAdBeforeDelete = false;
  }
  UpdateButtonStatus();
  if (host) {
    SetShown(host->btnDeleteMode, true);
    SetShown(host->deleteZone, false);
    SetShown(host->btnStopDeleteMode, false);
  }
  if (LevelShell* shell = Shell()) shell->SetUIOnPlayingImmediately();
}

void GameController::EnterDeleteMode() {
  // The layout changes first, while the ad buttons still show the state to be remembered;
  // LeaveDeleteMode() undoes these steps.
  SetUIDelete();
  if (field) field->isDeleteMode = true;
  if (LevelBase* host = levelBase()) {
    if (host->defaultLight) host->defaultLight->intensity = kDeleteModeLightIntensity;
    SetShown(host->highlightLight, true);
  }
  if (LevelShell* shell = Shell()) shell->StopReward();
}

void GameController::LeaveDeleteMode() {
  SetUIDefault();
  if (field) field->isDeleteMode = false;
  if (LevelBase* host = levelBase()) {
    // Set to full strength, not to a remembered value, so a level's default light is taken to
    // stand at 1.0 outside delete mode.
    if (host->defaultLight) host->defaultLight->intensity = 1.0f;
    SetShown(host->highlightLight, false);
  }
  if (LevelShell* shell = Shell()) shell->CheckAndShowReward();
}

// ---- the fight

void GameController::Fight() {
  if (_playing) return;
  // Collected and tested before anything changes, so a refused fight leaves buttons, board and
  // rewards as they were.
  std::vector<Unit*> units = FightingUnits();
  if (!CanFight(units)) return;
  if (LevelShell* shell = Shell()) {
    shell->SetUIOnFight();
    shell->StopReward();
  }
  SetUIFight();
  WatchFight(units);
  // Fight speed lasts until ResultSequence() sets the scale back to 1.
  engine::Time::SetTimeScale(static_cast<float>(GameInfo::speed));
  // Has to follow WatchFight(): Victory() does nothing unless the fight is marked as running.
  WinIfNoEnemy();
}

std::vector<Unit*> GameController::FightingUnits() const {
  std::vector<Unit*> units;
  // Searched afresh on each call, so merged, bought and deleted units are accounted for without a
  // list to maintain.
  if (unitsRoot) CollectUnits(unitsRoot->transform(), units);
  return units;
}

bool GameController::HasPlayerUnit(const std::vector<Unit*>& units) {
  for (Unit* unit : units)
    if (unit->team == Team::Player) return true;
  return false;
}

// A fight without a player unit would never end: it does not begin, and the player can
// still buy.
bool GameController::CanFight(const std::vector<Unit*>& units) const {
  if (HasPlayerUnit(units)) return true;
  Debug::LogWarning("No unit on the board: the fight does not start");
  return false;
}

// A level without enemies (a broken table row) is won at once rather than never ending.
void GameController::WinIfNoEnemy() {
  if (!_playing || !_enemyTeam.empty()) return;
  Debug::LogWarning("No enemy in this level: the fight is won at once");
  Victory();
}

void GameController::WatchFight(const std::vector<Unit*>& units) {
  // Rebuilt from the units now in the scene; purchases and merges do not keep this list up to
  // date.
  _playerTeam.clear();
  for (Unit* unit : units)
    if (unit->team == Team::Player) _playerTeam.push_back(unit);

  _playing = true;
  // Unlike _playing, this is not reset when the fight ends, which tells "not fought yet" from
  // "already over".
  _fightStarted = true;
  // The board stops updating, so no unit can be dragged during the fight.
  if (field) field->SetEnabled(false);
  engine::Ref<GameController> self(this);
  for (Unit* unit : units) {
    // The team lists themselves, so a death is seen by every unit of the other side.
    unit->UpdateEnemiesList(unit->team == Team::Enemy ? &_playerTeam : &_enemyTeam);
    // The AI is enabled after the unit has its enemy list, so its first search has something to
    // look through.
    unit->EnableAI();
    unit->OnHit = [self](Unit* hit, Unit* attacker) {
      if (GameController* c = self.Get()) c->OnUnitHit(hit, attacker);
    };
    unit->OnDie = [self](Unit* dead) {
      if (GameController* c = self.Get()) c->OnUnitDie(dead);
    };
  }
}

void GameController::OnUnitHit(Unit* unit, Unit* attacker) {
  if (!_hasMainController || !unit || !attacker) return;
  // The floating number is decoration: an exception here is logged and must not break off the hit
  // that is being carried out.
  try {
    LevelShell* shell = Shell();
    if (!shell || !attacker->stat) return;
    glm::vec3 at = MyFunc::GetRandomPosition(unit->transform()->position(), kFloatGemSpread, 0.0f, kFloatGemSpread);
    shell->ShowFloatGem(at, attacker->stat->damage);
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("GameController: floating damage failed: ") + e.what());
  } catch (...) {
    Debug::LogWarning("GameController: floating damage failed");
  }
}

void GameController::OnUnitDie(Unit* unit) {
  // Deaths reported after the fight has been decided are ignored.
  if (!_playing || !unit) return;
  if (unit->team == Team::Enemy) {
    // The result of the removal matters: a second report for the same unit removes nothing and
    // cannot end the fight again. With three enemies, the first two deaths only shorten the list
    // and the third wins.
    if (RemoveFrom(_enemyTeam, unit) && _enemyTeam.empty()) {
      Debug::Log("--- All enemy die");
      Victory();
    }
  } else {
    if (RemoveFrom(_playerTeam, unit) && _playerTeam.empty()) {
      Debug::Log("--- All unit of player die");
      Defeat();
    }
  }
}

void GameController::Victory() {
  // Together with the reset below, this lets a fight end only once, as a win or a loss.
  if (!_playing) return;
  ClearFight();
  _playing = false;
  auto& save = DataManager::Instance().SaveGameData;
  save.justDefeated = false;
  Debug::Log("WIN");
  ShowConfetti();
  if (_hasMainController) BattleAudio::PlayOneShot("Audios/Win", 1.0f);
  // Runs before defeatTimes is reset below, because the LevelEnd event reports how many defeats
  // came before this win.
  ResultStep(true);
  if (!_hasMainController) return;
  save.defeatTimes = 0;
  if (LevelShell* shell = Shell()) {
    shell->SetUIOnWin();
    shell->ClearOfferAdsCount();
  }
}

void GameController::Defeat() {
  if (!_playing) return;
  ClearFight();
  _playing = false;
  auto& save = DataManager::Instance().SaveGameData;
  // CheckOffers() reads this flag and the count below when the level is next started.
  save.justDefeated = true;
  Debug::Log("LOSE");
  if (_hasMainController) BattleAudio::PlayOneShot("Audios/Lose", 1.0f);
  ResultStep(false);
  // Counted after the result step and capped; a later win sets it back to 0.
  if (save.defeatTimes < RecordReader::MaxCount) ++save.defeatTimes;
}

void GameController::ResultStep(bool win) {
  if (!_hasMainController) return;
  StartCoroutine(ResultSequence(kResultDelay, win));
  // Analytics gets a level end for wins only; a defeat starts the result sequence and nothing
  // more.
  if (!win) return;
  if (KXAnalytics* analytics = KXMOD::Analytics())
    analytics->LevelEnd(DataManager::Instance().UserData.CurrentLevel() + 1,
                        DataManager::Instance().SaveGameData.defeatTimes);
}

void GameController::ClearFight() {
  // Survivors lose their callbacks, so nothing they do now reaches the controller. The unit whose
  // death ended the fight has already left its list, so the OnDie that is still running is not
  // cleared under itself.
  for (UnitList* team : {&_enemyTeam, &_playerTeam})
    for (Unit* unit : *team) {
      unit->OnDie = nullptr;
      unit->OnHit = nullptr;
    }
  // Pooled effects stay for the delay so that the last ones can play out. The call captures
  // nothing and so does not depend on this controller.
  engine::Tweens::DelayedCall(kDespawnDelay, [] { engine::Pool::DespawnAll(); }, false);
}

engine::Coroutine GameController::ResultSequence(float delay, bool win) {
  // Copied before the wait, so one and the same flow decides both the steps before and after it.
  std::string flow = GameConfig::Instance().adFlow;
  if (flow == "ad_2")
    if (LevelShell* shell = Shell()) shell->SetUIResult(win);
  co_await engine::WaitForSeconds(delay);
  // Reset after the wait, so the end of the fight still plays at fight speed while ads, fade and
  // popup run at normal speed.
  engine::Time::SetTimeScale(1.0f);

  engine::Ref<GameController> self(this);
  std::string placement = win ? "Victory" : "Defeat";
  auto fadeThenPopup = [self, win] {
    // Each stage ends in a callback that may come after the level is gone, so the controller is
    // looked up again at every step.
    GameController* c = self.Get();
    if (!c) return;
    if (LevelBase* host = c->levelBase()) {
      host->FadeOut([self, win] {
        if (GameController* again = self.Get()) again->ShowResultPopup(win);
      });
    } else {
      c->ShowResultPopup(win);
    }
  };
  // The three orders: "ad_2" shows the result screen, then the ad, the fade and the popup; "ad_3"
  // has the fade and popup without an ad; any other value fades first, then shows the ad and the
  // popup.
  if (flow == "ad_2") {
    Advertisements::Instance()->ShowInterstitial(placement, [self, fadeThenPopup] {
      // The result screen stays up behind the ad and is taken down when the ad reports back.
      if (GameController* c = self.Get())
        if (LevelShell* shell = c->Shell()) shell->HideUIResult();
      fadeThenPopup();
    });
  } else if (flow == "ad_3") {
    fadeThenPopup();
  } else {
    auto popupAfterAd = [self, win, placement] {
      Advertisements::Instance()->ShowInterstitial(placement, [self, win] {
        if (GameController* c = self.Get()) c->ShowResultPopup(win);
      });
    };
    if (LevelBase* host = levelBase()) host->FadeOut(popupAfterAd);
    else popupAfterAd();
  }
}

void GameController::ShowResultPopup(bool win) {
  LevelShell* shell = Shell();
  // Without a shell there is no popup, and the sequence ends here.
  if (!shell) return;
  if (win) shell->ShowVictory(isBossMode);
  else shell->ShowDefeat(isBossMode);
}

void GameController::Restart() {
  // Loading the scene again creates a new controller, whose Start() rebuilds both armies from the
  // tables and the saved layout.
  if (engine::Scene* scene = engine::SceneManager::GetActiveScene())
    engine::SceneManager::LoadScene(scene->name());
}

// ---- lookups for designer-bound callbacks

Unit* GameController::GetUnit(int placeBoxId) const {
  PlaceBox* box = field ? field->GetPlaceableBox(placeBoxId) : nullptr;
  return box ? box->unit() : nullptr;
}

Unit* GameController::GetFirstUnit(Race race) const {
  // This list is filled when a fight begins and loses its dead, so the search covers living
  // fighters and finds nothing before the first fight.
  for (Unit* unit : _playerTeam)
    if (unit && unit->race == race) return unit;
  return nullptr;
}
