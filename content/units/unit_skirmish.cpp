/*
 * Lays out two armies as mirrored grids of catalog units and sets them against each other. Build
 * goes through Spawn, which may give null, and keeps the living in one list per side; Fight then
 * hands each side the other's list, hooks deaths so that the lists shrink, and switches the AI on
 * last. Build has to come before Fight, which only wires units already listed.
 */
#include "content/units/unit_skirmish.h"

#include <algorithm>

#include "content/units/figure_builder.h"
#include "content/units/unit_prefabs.h"
#include "game/config/const.h"
#include "platform/engine/debug.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace content {

// Index counts along rows of five from the front. With gap 6, index 7 is column 2 of row 1, so x
// is 0 and z is 3 plus one CELL_Z, negated for the player.
Unit* Skirmish::Spawn(const UnitManager& catalog, const UnitEntity& entity, Team team, int index, float gap) {
  auto prefab = catalog.GetUnit(entity.level, entity.race);
  if (!prefab) {
    engine::Debug::LogError("Skirmish: no unit " + ToString(entity.race) + " level " + std::to_string(entity.level));
    return nullptr;
  }
  float x = static_cast<float>(index % 5 - 2) * CONST::CELL_X;
  float z = gap * 0.5f + static_cast<float>(index / 5) * CONST::CELL_Z;
  bool isEnemy = team == Team::Enemy;
  glm::vec3 at(x, 0, isEnemy ? z : -z);
  // Half a turn about Y makes the enemy look down -Z; the identity leaves the player looking along
  // +Z.
  glm::quat facing = isEnemy ? glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)) : glm::quat(1, 0, 0, 0);
  engine::GameObject* go = engine::Instantiate(prefab, at, facing, transform());
  auto* unit = go ? go->GetComponent<Unit>() : nullptr;
  if (!unit) return nullptr;
  go->SetTag(ToString(team));
  unit->level = entity.level;
  unit->team = team;
  unit->stat = catalog.GetUnitStat(entity.level, entity.race);
  return unit;
}

void Skirmish::Build(const UnitManager& catalog, const std::vector<UnitEntity>& playerArmy,
                     const std::vector<UnitEntity>& enemyArmy, float gap) {
  // The army index, not the list size, picks the cell, so a unit that fails to spawn leaves its
  // place empty.
  for (size_t i = 0; i < playerArmy.size(); ++i)
    if (Unit* u = Spawn(catalog, playerArmy[i], Team::Player, static_cast<int>(i), gap)) player.push_back(u);
  for (size_t i = 0; i < enemyArmy.size(); ++i)
    if (Unit* u = Spawn(catalog, enemyArmy[i], Team::Enemy, static_cast<int>(i), gap)) enemy.push_back(u);
}

void Skirmish::Fight() {
  for (UnitList* side : {&player, &enemy}) {
    UnitList* foes = side == &player ? &enemy : &player;
    for (Unit* u : *side) {
      u->UpdateEnemiesList(foes);
      // The handler is in place before EnableAI, so a death in the fight is counted. It points
      // into this component's own lists.
      u->OnDie = [this, side](Unit* dead) {
        auto it = std::find(side->begin(), side->end(), dead);
        // A unit already off the list is not counted twice.
        if (it == side->end()) return;
        side->erase(it);
        _deaths++;
      };
      u->EnableAI();
    }
  }
}

void RegisterSkirmishScene() {
  engine::SceneManager::RegisterScene("UnitSkirmish", [](engine::Scene&) {
    // Centred half a unit down and one unit thick, the ground has its top at y = 0, where Spawn
    // puts the units.
    auto* ground = Part(nullptr, "Ground", engine::PrimitiveType::Cube, {0, -0.5f, 0}, {14, 1, 24}, Rgb(120, 170, 90));
    ground->SetTag("Ground");
    ground->AddComponent<engine::BoxCollider>();
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 14, -14});
    cam->transform()->LookAt({0, 0, 0});
    cam->AddComponent<engine::Camera>();
    auto* light = engine::GameObject::Create("Light");
    light->transform()->SetEulerAngles({50, 30, 0});
    light->AddComponent<engine::Light>();

    UnitManager* catalog = UnitManager::Instance();
    if (!catalog) catalog = AddUnitCatalog(*engine::GameObject::Create("UnitManager"));
    std::vector<UnitEntity> a, b;
    for (int i = 0; i < 15; ++i) {
      // Both sides get ten melee and five ranged units: here the rangers fill the third row, in
      // the other army they are every third unit.
      a.emplace_back(i % 4, i < 10 ? Race::Melee : Race::Ranger);
      b.emplace_back((i + 1) % 4, i % 3 == 0 ? Race::Ranger : Race::Melee);
    }
    auto* skirmish = engine::GameObject::Create("Skirmish")->AddComponent<Skirmish>();
    skirmish->Build(*catalog, a, b);
    skirmish->fightOnStart = true;
  });
}

}  // namespace content
