// GameFakeController: the battle controller of a scene whose armies are laid out by hand
// with placeholders, on a FieldFake board. No tables, purchases, offers, delete mode,
// scenery change or tutorial: the player merges or rearranges and presses Fight, and the
// result popups follow without advertising. The gem and price buttons and the test and
// boss flags it inherits stay unused.
#pragma once

#include "game/battle/game_controller.h"

class GameFakeController : public GameController {
 public:
  // Game time from the end of the fight to the fade-out, and to the result popup.
  static constexpr float kFadeOutDelay = 2.0f;
  // Each level makes the figure this much bigger.
  static constexpr float kScalePerLevel = 0.05f;

  Unit* CreateUnit(int level, Race race, const glm::vec3& position, const glm::vec3& scale, Team team,
                   bool isMerge) override;
  Unit* CreateUnit(int level, Race race, const glm::vec3& position, const glm::vec3& scale, Team team) {
    return CreateUnit(level, race, position, scale, team, false);
  }
  bool TryBuyUnit(int level, Race race) override;
  void UpdateButtonStatus() override {}
  void Fight() override;

  void Start() override;

 protected:
  void Victory() override;
  void Defeat() override;

 private:
  void FadeOutLater();
};
