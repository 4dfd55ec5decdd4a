// IBattleController: what the merge board needs from the battle controller of its level
// scene — whether a fight runs, creating the merged unit, refreshing the buy buttons and
// writing the board into the saved layout. GameController and GameFakeController
// implement it.
#pragma once

#include <glm/vec3.hpp>

#include "game/units/unit_types.h"

class Unit;

class IBattleController {
 public:
  virtual ~IBattleController() = default;

  virtual bool IsPlaying() const = 0;
  // Creates a unit from the catalog under the level's units root; scale is not applied.
  virtual Unit* CreateUnit(int level, Race race, const glm::vec3& position, const glm::vec3& scale, Team team,
                           bool isMerge) = 0;
  virtual void UpdateButtonStatus() = 0;
  // Rebuilds the saved board layout from the board's cells.
  virtual void Save() = 0;
};
