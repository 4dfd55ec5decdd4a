// Skirmish: two armies from the unit catalog facing each other on open ground, wired as
// the battle controller wires a fight (each side's list is the other's enemy list, a
// death takes the unit off its list), without board, bars or popups. Used by the
// headless fight scenario, the fight benchmark and the "UnitSkirmish" demo scene.
#pragma once

#include <vector>

#include "game/units/unit.h"
#include "game/units/unit_manager.h"

namespace content {

class Skirmish : public engine::Behaviour {
 public:
  // Builds both armies as children of this object: rows of five, 1.0 apart across and
  // 1.5 deep, the player's side below z = -gap/2 facing +Z, the enemy's mirrored.
  void Build(const UnitManager& catalog, const std::vector<UnitEntity>& player, const std::vector<UnitEntity>& enemy,
             float gap = 6.0f);
  // Enables every unit's tree.
  void Fight();
  // Fight() on the first frame (a scene builder cannot: its units are not awake yet).
  bool fightOnStart = false;
  void Start() override {
    if (fightOnStart) Fight();
  }
  bool IsOver() const { return player.empty() || enemy.empty(); }
  int deaths() const { return _deaths; }

  UnitList player;  // living units of each side
  UnitList enemy;

 private:
  Unit* Spawn(const UnitManager& catalog, const UnitEntity& entity, Team team, int index, float gap);
  int _deaths = 0;
};

// Registers the "UnitSkirmish" scene: ground, camera, light and a 15 against 15 fight.
void RegisterSkirmishScene();

}  // namespace content
