// GameShell: the game shell as a level's battle controller sees it (LevelShell). It lives
// on the main controller's object, registers itself at creation and sends each request to
// the wallet, the HUD or the popups of the shell; a piece that is not on screen is skipped.
#pragma once

#include "game/battle/level_shell.h"
#include "shell/base_controller.h"

class GameShell : public BaseController, public LevelShell {
 public:
  // ---- wallet
  void SpendGem(int64_t amount) override;

  // ---- HUD
  void SetUIOnFight() override;
  void SetUIOnWin() override;
  void SetUIResult(bool win) override;
  void HideUIResult() override;
  void SetUIOnDelete() override;
  void SetUIOnPlayingImmediately() override;
  void SetButtonAdsTrigger(engine::GameObject* button) override;

  // ---- popups
  void ShowAlert(const std::string& text) override;
  void ShowBossPopup() override;
  // Without the result popups in the build the level's result is settled here: the
  // level's reward is paid and the next level (a win) or the same one (a loss) loads.
  void ShowVictory(bool isBossMode) override;
  void ShowDefeat(bool isBossMode) override;
  void ShowUnlockUnit(const engine::PrefabPtr& unitTemplate, const UnitStatPtr& stat) override;

  // ---- rewards
  void CheckAndShowReward() override;
  void StopReward() override;
  void ShowFloatGem(const glm::vec3& position, int64_t amount) override;

  // ---- unit offers
  bool PlaceOffer(int level, Race race, engine::Transform* anchor) override;
  bool ShowOfferPopup(int level, Race race) override;
  void ClearOfferAdsCount() override;

  // ---- tutorial
  bool HasTutorial() const override;
  void CheckTutorial(int currentLevel) override;

  void Awake() override;
  void OnDestroy() override;
};
