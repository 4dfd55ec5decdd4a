// Scene placeholders that let a designer lay out a test battle by hand: a boss, an enemy
// unit, or a player unit (placed on the nearest board cell) at the placeholder's spot.
// They create nothing themselves; the battle controller's test mode reads them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/units/unit_types.h"
#include "platform/engine/engine.h"

class BossPlaceHolder : public engine::Behaviour {
 public:
  // The designers' drop-down: (shown name, boss id).
  static const std::vector<std::pair<std::string, int>>& BossChoices();

  int32_t boss = 1;
  int32_t health = 1000000;
  int32_t dmg = 100;

  // Renames the object "Boss-<id>", as the editor does when a field changes.
  void OnValidate();
};

class EnemyPlaceHolder : public engine::Behaviour {
 public:
  UnitEntity entity;
  // Renames the object "<race>-<level>".
  void OnValidate();
};

class PlayerPlaceHolder : public engine::Behaviour {
 public:
  UnitEntity entity;
  // Renames the object "<race>-<level>".
  void OnValidate();
};
