// Automation of a level: "state" gains "playing", "teams" (the living units of both
// sides), "prices" (the two price texts) and "buttons" (which level buttons are shown);
// {"do":"buy","race":"Melee"|"Ranger"} presses the shown buy button of that race (gem or
// ad) and {"do":"fight"} the fight button, each through the UI and an error when the
// button is not shown. RegisterBattleAutomation() adds them to the registry.
#pragma once

#include <nlohmann/json.hpp>

class GameController;

void RegisterBattleAutomation();

// The fields "state" gains, for the loaded level's controller (null fields without one).
nlohmann::ordered_json BattleState(const GameController* controller);
