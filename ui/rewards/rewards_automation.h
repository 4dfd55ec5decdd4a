// The reward features' automation: state.rewards (the offline earnings of this start and
// their popup, the lucky flyer and its popup, the free-unit, unlock and collection popups
// while open) and the command "reward", which presses the flyer (a real touch) or a
// button of the open reward popup through the UI.
#pragma once

#include <nlohmann/json.hpp>

nlohmann::ordered_json RewardsState();
void RegisterRewardsAutomation();
