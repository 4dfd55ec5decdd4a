// The unit offers' automation: state.offers — every offer of the manager (id, level,
// race, counter, adsRequired), the offers placed on the level and the offer popup while
// it is open — and the "offer" command, which presses an offer on the board with a real
// touch, or a button of the open popup, as a player would.
#pragma once

#include <nlohmann/json.hpp>

nlohmann::ordered_json OffersState();
void RegisterOffersAutomation();
