/*
 * Adds a health-bar overlay to the engine fixture and builds units by hand from their components.
 * A test fills a record with Stat(), hands it to MakeUnit(), and may call Watch() to have hits
 * counted and the names of the dead listed in order.
 */
#include "tests/support/unit_fixture.h"

#include "platform/anim/animator.h"
#include "platform/bt/behavior_tree.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"

void UnitFixture::SetUp() {
  EngineTest::SetUp();
  overlay = engine::GameObject::Create("Bars")->AddComponent<engine::HealthbarOverlay>();
}

UnitStat UnitFixture::Stat(int health, int damage, int hitCount, float attackRate) const {
  UnitStat s;
  s.health = health;
  s.damage = damage;
  s.hitCount = hitCount;
  s.attackRate = attackRate;
  return s;
}

Unit* UnitFixture::MakeUnit(const std::string& name, Team team, Race race, glm::vec3 position, UnitStat stat) {
  engine::Engine::ConstructionScope scope;
  auto* go = engine::GameObject::Create(name);
  go->SetTag(ToString(team));
  go->transform()->SetPosition(position);
  go->SetLayer(engine::LayerMask::NameToLayer("Unit"));
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetSize({0.6f, 1.1f, 0.6f});
  box->SetCenter({0, 0.45f, 0});
  go->AddComponent<engine::Animator>();
  auto* ai = go->AddComponent<bt::BehaviorTree>();
  ai->SetEnabled(false);
  auto* unit = go->AddComponent<Unit>();
  unit->team = team;
  unit->race = race;
  unit->AI = ai;
  // Makes a copy for this unit, so two units made from one UnitStat do not share their health.
  unit->stat = std::make_shared<UnitStat>(stat);
  return unit;
}

void UnitFixture::Watch(Unit* unit) {
  // Both handlers hold a pointer to the fixture and write to its members, so they must not run
  // after it is gone.
  unit->OnHit = [this](Unit*, Unit*) { hits++; };
  unit->OnDie = [this](Unit* u) { deaths.push_back(u->name()); };
}
