// The reward features' automation: state.rewards, what the offline earnings computed at
// this start (elapsed and paid minutes, the gems, whether the popup opened, why nothing is
// due) and the offline popup while it is open.
#pragma once

#include <nlohmann/json.hpp>

nlohmann::ordered_json RewardsState();
void RegisterRewardsAutomation();
