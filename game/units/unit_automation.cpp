/*
 * Builds a JSON array with one record per unit found in the scene and registers it as a state
 * field. The registered lambda calls UnitsState() at each query, so the values are read fresh.
 */
#include "game/units/unit_automation.h"

#include <nlohmann/json.hpp>

#include "game/units/unit.h"
#include "platform/engine/automation.h"

nlohmann::ordered_json UnitsState() {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (Unit* u : engine::FindObjectsOfType<Unit>()) {
    glm::vec3 p = u->transform()->position();
    nlohmann::ordered_json position = nlohmann::ordered_json::array();
    // Working on the underlying array lets the three coordinates be reserved up front.
    auto& xyz = position.get_ref<nlohmann::ordered_json::array_t&>();
    xyz.reserve(3);
    for (float c : {p.x, p.y, p.z}) xyz.emplace_back(c);
    // A unit without a stat record still gets an entry, with maxHealth 0.
    out.push_back(engine::JsonMembers(8)
                      .Add("name", u->name())
                      .Add("team", ToString(u->team))
                      .Add("level", u->level)
                      .Add("race", ToString(u->race))
                      .Add("health", u->CurrentHealth())
                      .Add("maxHealth", u->stat ? u->stat->health : 0)
                      .Add("alive", u->IsAlive())
                      .Add("position", std::move(position))
                      .Take());
  }
  return out;
}

void RegisterUnitAutomation() { engine::Automation::RegisterStateField("units", [] { return UnitsState(); }); }
