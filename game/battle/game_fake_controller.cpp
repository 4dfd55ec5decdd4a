/*
 * Turns placeholders under unitsRoot into two armies at scene start and runs the timed steps after
 * a fight. Start feeds each placeholder through CreateUnit, which copies a catalogue prefab and
 * dresses it for its side; player units then go onto the board. When the fight is over, ResultStep
 * sets two independent timers, one for the fade-out and one for the popup.
 */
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
  // Skips GameController::Start on purpose: the base set-up would build armies from the tables and
  // the saved layout.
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
    // A placeholder whose level and race have no prefab yields null and is left out; the rest are
    // still placed.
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
  // The catalogue can't be null here, since a null one leaves prefab empty and returns above.
  unit->stat = catalog->GetUnitStat(level, race);
  // The caller's scale is ignored; size comes from the level alone, so level 4 gives 1 + 0.05 * 4
  // = 1.2.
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

void GameFakeController::FadeOutLater() {
  // The level may be torn down during the delay, so the callback holds a Ref and tests it instead
  // of capturing this.
  engine::Ref<GameFakeController> self(this);
  CallAfterDelay::Create(kFadeOutDelay, [self] {
    if (GameFakeController* c = self.Get())
      if (LevelBase* host = c->levelBase()) host->FadeOut();
  });
}

void GameFakeController::ResultStep(bool win) {
  FadeOutLater();
  if (!_hasMainController) return;
  // Fade-out starts at 2.0 and the popup follows at 2.5, half a second later. The callback
  // captures only win and looks the shell up when it fires, so it doesn't need this controller to
  // be alive.
  CallAfterDelay::Create(kResultDelay, [win] {
    if (LevelShell* shell = LevelShell::Current()) {
      if (win) shell->ShowVictory(false);
      else shell->ShowDefeat(false);
    }
  });
}
