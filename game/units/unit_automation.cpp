#include "game/units/unit_automation.h"

#include <nlohmann/json.hpp>

#include "game/units/unit.h"
#include "platform/engine/automation.h"

nlohmann::ordered_json UnitsState() {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (Unit* u : engine::FindObjectsOfType<Unit>()) {
    glm::vec3 p = u->transform()->position();
    out.push_back({{"name", u->name()},
                   {"team", ToString(u->team)},
                   {"level", u->level},
                   {"race", ToString(u->race)},
                   {"health", u->CurrentHealth()},
                   {"maxHealth", u->stat ? u->stat->health : 0},
                   {"alive", u->IsAlive()},
                   {"position", {p.x, p.y, p.z}}});
  }
  return out;
}

void RegisterUnitAutomation() { engine::Automation::RegisterStateField("units", [] { return UnitsState(); }); }
