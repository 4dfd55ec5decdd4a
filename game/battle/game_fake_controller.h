// GameFakeController: the battle controller of a scene whose armies are laid out by hand
// with placeholders, on a FieldFake board. No tables, purchases, offers, delete mode,
// scenery change or tutorial: the player merges or rearranges and presses Fight, and the
// result popups follow without advertising. It overrides only what differs from the
// battle controller: the armies' set-up, the button refresh (none) and the result step.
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
  void UpdateButtonStatus() override {}

  void Start() override;

 protected:
  // Fades the level out, then shows the result popup straight away (no advertising).
  void ResultStep(bool win) override;

 private:
  void FadeOutLater();
};
