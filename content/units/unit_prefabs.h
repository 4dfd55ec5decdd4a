// The unit content: templates of both races at every level, the five bosses, the
// projectiles and the attack effects, all registered as prefabs, plus the catalog
// (UnitManager) filled from them. Figures are built from primitives: beasts for Melee,
// armed humans for Ranger, bigger and more detailed with every level.
#pragma once

#include <string>

#include "game/units/unit_manager.h"
#include "game/units/unit_types.h"
#include "platform/engine/game_object.h"

namespace content {

// Prefab names: "Units/Melee/<level>", "Units/Ranger/<level>".
std::string UnitPrefabName(Race race, int level);
// The boss templates by id 1..5, as the boss table names them.
extern const char* const kBossPrefabNames[5];

// The figure of a unit kind as its template draws it ("Model", under `parent`), without
// the unit: for displays that show a kind (the offers). nullptr outside the catalog.
engine::GameObject* BuildUnitFigure(engine::Transform* parent, Race race, int level);

// Registers every unit, boss, projectile and effect prefab (fresh stat records each time).
void RegisterUnitPrefabs();

// Adds the catalog to `host` with the lists filled from the registered prefabs.
UnitManager* AddUnitCatalog(engine::GameObject& host);

// The boss templates in id order, for a level scene's BossManager.
std::vector<engine::PrefabPtr> BossTemplates();

}  // namespace content
