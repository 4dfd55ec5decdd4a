// Automation of the fighting units: "state" gains a "units" field listing every unit of
// the loaded scenes with its team, level, race, health and position.
// RegisterUnitAutomation() adds it to the registry (registering again replaces it).
#pragma once

#include <nlohmann/json_fwd.hpp>

void RegisterUnitAutomation();

// [{"name", "team", "level", "race", "health", "maxHealth", "alive", "position": [x,y,z]}, ...]
// in scene order, active units only.
nlohmann::ordered_json UnitsState();
