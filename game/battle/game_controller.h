// GameController: the referee of a level scene. At level start it builds the enemy army
// (level table, boss table or hand-laid placeholders) and the player's army from the
// saved board layout and offers the buy, delete and offer options; Fight hands both
// armies to their behaviour trees and watches the death reports until one side is gone;
// then the result sequence runs. It also keeps the saved layout in step with the board.
// Steps that need the game shell (wallet, HUD, popups, rewards, analytics, result
// sounds) run only when a main controller is present; a level opened on its own plays
// with free purchases.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/battle/i_battle_controller.h"
#include "game/data/boss_data.h"
#include "game/units/unit.h"
#include "shell/base_controller.h"

namespace engine {
class Button;
class HealthbarOverlay;
class Text;
}  // namespace engine
class Field;
class FieldEnemy;
class LevelBase;
class LevelShell;

class GameController : public BaseController, public IBattleController {
 public:
  using LiveListOwner = GameController;  // found through _live, not by walking the objects
  // Game time between the end of a fight and the result popup.
  static constexpr float kResultDelay = 2.5f;
  // Game time before the pooled projectiles and effects are taken back after a fight.
  static constexpr float kDespawnDelay = 0.25f;
  // Real time before the tutorial looks at the level.
  static constexpr float kTutorialDelay = 0.25f;
  // Spread of a floating damage number around the hit unit, on the ground axes.
  static constexpr float kFloatGemSpread = 0.4f;
  static constexpr float kDeleteModeLightIntensity = 0.4f;

  // The highest unit level of each race seen while building the armies, floored at
  // minOfferUnitLevel - 1.
  struct Maxima {
    int melee = 0;
    int ranger = 0;
  };

  // ---- authored in the level scene
  engine::GameObject* unitsRoot = nullptr;
  Field* field = nullptr;
  FieldEnemy* fieldEnemy = nullptr;
  engine::HealthbarOverlay* PlayerHealthBarManager = nullptr;
  engine::HealthbarOverlay* EnemyHealthBarManager = nullptr;
  engine::Button* fightButton = nullptr;
  engine::Button* buyBeastGemButton = nullptr;
  engine::Text* buyBeastPriceText = nullptr;
  engine::Button* buyHumanGemButton = nullptr;
  engine::Text* buyHumanPriceText = nullptr;
  bool isTestMode = false;
  bool isBossMode = false;

  // ---- state
  bool IsPlaying() const override { return _playing; }
  bool HasMainController() const { return _hasMainController; }
  // Whether Fight has begun in this scene (before it every unit stands unhurt).
  bool FightStarted() const { return _fightStarted; }
  ::MainController* MainControllerRef() const;
  LevelBase* levelBase() const { return _levelBase.Get(); }
  const UnitList& playerTeam() const { return _playerTeam; }
  const UnitList& enemyTeam() const { return _enemyTeam; }
  const Maxima& maxima() const { return _maxima; }
  // The active units under unitsRoot, in the order GetComponentsInChildren<Unit> gives
  // them (what a fight takes, what the automation reports and what the balance bot weighs).
  std::vector<Unit*> FightingUnits() const;
  // Only death reports end a fight, so a fight needs a player unit to end.
  static bool HasPlayerUnit(const std::vector<Unit*>& units);

  // ---- operations
  virtual void Fight();
  void Restart();
  Unit* CreateUnit(int level, Race race, const glm::vec3& position, const glm::vec3& scale, Team team,
                   bool isMerge) override;
  Unit* CreateBossUnit(const BossData& data);
  Unit* CreateBossUnit(const BossData& data, const glm::vec3& position);
  void Save() override;
  virtual bool TryBuyUnit(int level, Race race);
  void UpdateButtonStatus() override;
  void CheckForNewUnit(int level, Race race);
  // Hides the fight, buy, offer and delete-mode buttons (fight and delete layouts).
  void HideBuildButtons();
  void SetUIFight();
  void SetUIDelete();
  void SetUIDefault();
  Unit* GetUnit(int placeBoxId) const;
  Unit* GetFirstUnit(Race race) const;

  // ---- the buttons' actions
  void BuyWithGems(Race race);
  void BuyByAd(Race race);
  void EnterDeleteMode();
  void LeaveDeleteMode();

  // ---- the fight's reports (OnHit / OnDie of every unit)
  void OnUnitHit(Unit* unit, Unit* attacker);
  void OnUnitDie(Unit* unit);

  void Awake() override;
  void Start() override;

 protected:
  void Victory();
  void Defeat();
  // What follows a won or lost fight once its end is logged and sounded: the result
  // sequence through the advertising flow (and the level-end report), with a main
  // controller. A controller with other result steps overrides this alone.
  virtual void ResultStep(bool win);
  void ClearFight();
  void WireFightButton();
  void WatchFight(const std::vector<Unit*>& units);
  // HasPlayerUnit with a warning in the log when there is none.
  bool CanFight(const std::vector<Unit*>& units) const;
  void WinIfNoEnemy();
  void ShowConfetti();
  // Half a turn about the vertical axis: enemies face the player's side.
  static void TurnAround(Unit* unit);
  Unit* CopyTemplate(const engine::PrefabPtr& prefab, const glm::vec3& position, Team team);
  void SpawnEffect(bool isMerge, const glm::vec3& position);
  // Adds a first-time level to the race's unlocked list; true when it was new.
  bool Unlock(int level, Race race);
  LevelShell* Shell() const;

  engine::Ref<::MainController> _mainController;
  engine::Ref<LevelBase> _levelBase;
  bool _hasMainController = false;
  bool _playing = false;
  bool _fightStarted = false;
  UnitList _playerTeam;
  UnitList _enemyTeam;

 private:
  Maxima CreateArmies();
  void CreateTestArmies();
  void CreateLevelEnemies(int levelNumber);
  void CreateSavedPlayerUnits(Maxima& maxima);
  void CheckOffers(const Maxima& maxima);
  engine::Coroutine ResultSequence(float delay, bool win);
  void ShowResultPopup(bool win);
  void SetShown(engine::Component* element, bool shown);
  void SetShown(engine::GameObject* element, bool shown);

  Maxima _maxima;
  // Ad-buy buttons shown when delete mode began; the refresh of the tutorial levels
  // never shows them, so leaving delete mode brings these back.
  bool _meleeAdBeforeDelete = false;
  bool _rangerAdBeforeDelete = false;
  engine::LiveList<GameController> _live{this};
};
