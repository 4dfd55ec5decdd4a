// LevelShell: what a level's battle controller asks of the persistent game shell once a
// main controller is present — the gem wallet, the HUD, the popups, the rewards, the unit
// offers, the tutorial and the floating damage numbers. The shell registers its one
// implementation at start-up; a level scene opened on its own has none, and the
// controller skips every step that needs it.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "game/units/unit_stat.h"
#include "game/units/unit_types.h"
#include "platform/engine/resources.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LevelShell {
 public:
  virtual ~LevelShell() = default;

  // The registered shell, or nullptr. Registering again replaces it; Unregister only
  // clears it when it is the one registered.
  static LevelShell* Current();
  static void Register(LevelShell* shell);
  static void Unregister(LevelShell* shell);

  // ---- wallet
  virtual void SpendGem(int64_t amount) = 0;

  // ---- HUD
  virtual void SetUIOnFight() = 0;
  virtual void SetUIOnWin() = 0;
  virtual void SetUIResult(bool win) = 0;
  virtual void HideUIResult() = 0;
  virtual void SetUIOnDelete() = 0;
  virtual void SetUIOnPlayingImmediately() = 0;
  // The HUD's buttonAdsTrigger: the ad button whose video is being requested.
  virtual void SetButtonAdsTrigger(engine::GameObject* button) = 0;

  // ---- popups
  virtual void ShowAlert(const std::string& text) = 0;
  virtual void ShowBossPopup() = 0;
  virtual void ShowVictory(bool isBossMode) = 0;
  virtual void ShowDefeat(bool isBossMode) = 0;
  virtual void ShowUnlockUnit(const engine::PrefabPtr& unitTemplate, const UnitStatPtr& stat) = 0;

  // ---- rewards
  virtual void CheckAndShowReward() = 0;
  virtual void StopReward() = 0;
  // Spawns the pooled "FloatGem" at the point and shows the amount on it.
  virtual void ShowFloatGem(const glm::vec3& position, int64_t amount) = 0;

  // ---- unit offers
  // Places a copy of the offer for (level, race) under the anchor; false when there is
  // no such offer.
  virtual bool PlaceOffer(int level, Race race, engine::Transform* anchor) = 0;
  // Shows the offer for (level, race) in the offer popup; false when there is none.
  virtual bool ShowOfferPopup(int level, Race race) = 0;
  virtual void ClearOfferAdsCount() = 0;

  // ---- tutorial
  // Whether a tutorial manager exists; CheckTutorial runs its check for the zero-based level.
  virtual bool HasTutorial() const = 0;
  virtual void CheckTutorial(int currentLevel) = 0;
};
