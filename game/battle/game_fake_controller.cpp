#include "game/battle/game_fake_controller.h"

#include "game/battle/battle_audio.h"
#include "game/battle/level_base.h"
#include "game/battle/level_shell.h"
#include "game/board/field.h"
#include "game/enemies/place_holders.h"
#include "game/save/data_manager.h"
#include "game/save/record_json.h"
#include "game/units/unit_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/tween.h"
#include "platform/gui/selectable.h"
#include "platform/render/healthbar_overlay.h"
#include "shell/call_after_delay.h"

using engine::Debug;

void GameFakeController::Start() {
  BaseController::Start();
  WireFightButton();
  _enemyTeam.clear();
  _playerTeam.clear();
  if (!unitsRoot) return;
  for (auto* holder : unitsRoot->GetComponentsInChildren<EnemyPlaceHolder>())
    CreateUnit(holder->entity.level, holder->entity.race, holder->transform()->position(), glm::vec3(1.0f),
               Team::Enemy);
  for (auto* holder : unitsRoot->GetComponentsInChildren<PlayerPlaceHolder>()) {
    Unit* unit = CreateUnit(holder->entity.level, holder->entity.race, holder->transform()->position(),
                            glm::vec3(1.0f), Team::Player);
    if (unit && field) field->PlaceUnit(unit);
  }
}

Unit* GameFakeController::CreateUnit(int level, Race race, const glm::vec3& position, const glm::vec3&, Team team,
                                     bool) {
  UnitManager* catalog = UnitManager::Instance();
  engine::PrefabPtr prefab = catalog ? catalog->GetUnit(level, race) : nullptr;
  if (!prefab) {
    Debug::LogError("GameFakeController: no unit of level " + std::to_string(level) + " for " + ToString(race));
    return nullptr;
  }
  Unit* unit = CopyTemplate(prefab, position, team);
  if (!unit) return nullptr;
  unit->level = level;
  unit->stat = catalog->GetUnitStat(level, race);
  unit->transform()->SetLocalScale(glm::vec3(1.0f + kScalePerLevel * static_cast<float>(level)));

  if (team == Team::Enemy) {
    unit->RequestAHealthbar(EnemyHealthBarManager);
    TurnAround(unit);
    _enemyTeam.push_back(unit);
  } else {
    unit->RequestAHealthbar(PlayerHealthBarManager);
    if (_hasMainController) Unlock(level, race);
  }
  SpawnEffect(false, unit->transform()->position());
  return unit;
}

bool GameFakeController::TryBuyUnit(int level, Race race) {
  PlaceBox* box = field ? field->GetPlaceableBox(-1) : nullptr;
  if (!box) return false;
  Unit* unit = CreateUnit(level, race, box->transform()->position(), glm::vec3(1.0f), Team::Player);
  if (!unit) return false;
  box->PlaceUnit(unit);
  auto& save = DataManager::Instance().SaveGameData;
  save.Units[box->index] = UnitEntity(level, race);
  if (race == Race::Melee) {
    if (save.beastOwned < RecordReader::MaxCount) ++save.beastOwned;
    BattleAudio::PlayOneShot("Audios/PurchaseDino", 1.0f);
  } else {
    if (save.humanOwned < RecordReader::MaxCount) ++save.humanOwned;
    BattleAudio::PlayOneShot("Audios/PurchaseHuman", 1.0f);
  }
  return true;
}

void GameFakeController::Fight() {
  if (_playing) return;
  std::vector<Unit*> units = FightingUnits();
  if (!CanFight(units)) return;
  if (LevelShell* shell = Shell()) {
    shell->SetUIOnFight();
    shell->StopReward();
  }
  if (fightButton) fightButton->gameObject()->SetActive(false);
  if (field) field->Hide();
  WatchFight(units);
  WinIfNoEnemy();
}

void GameFakeController::FadeOutLater() {
  engine::Ref<GameFakeController> self(this);
  CallAfterDelay::Create(kFadeOutDelay, [self] {
    if (GameFakeController* c = self.Get())
      if (LevelBase* host = c->levelBase()) host->FadeOut();
  });
}

void GameFakeController::Victory() {
  if (!_playing) return;
  ClearFight();
  _playing = false;
  auto& save = DataManager::Instance().SaveGameData;
  save.justDefeated = false;
  Debug::Log("WIN");
  ShowConfetti();
  FadeOutLater();
  if (!_hasMainController) return;
  BattleAudio::PlayOneShot("Audios/Win", 1.0f);
  CallAfterDelay::Create(kResultDelay, [] {
    if (LevelShell* shell = LevelShell::Current()) shell->ShowVictory(false);
  });
  save.defeatTimes = 0;
  if (LevelShell* shell = Shell()) {
    shell->SetUIOnWin();
    shell->ClearOfferAdsCount();
  }
}

void GameFakeController::Defeat() {
  if (!_playing) return;
  ClearFight();
  _playing = false;
  auto& save = DataManager::Instance().SaveGameData;
  save.justDefeated = true;
  Debug::Log("LOSE");
  FadeOutLater();
  if (_hasMainController) {
    BattleAudio::PlayOneShot("Audios/Lose", 1.0f);
    CallAfterDelay::Create(kResultDelay, [] {
      if (LevelShell* shell = LevelShell::Current()) shell->ShowDefeat(false);
    });
  }
  ++save.defeatTimes;
}
