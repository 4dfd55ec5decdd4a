// RewardHooks: what the game shell asks of the reward features for a level — the lucky
// flyer's reset and stop, the unlock popup for a first-time unit level, and the pooled
// floating numbers of the fight. Each does nothing while its piece is not in the build.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "game/units/unit_stat.h"
#include "platform/engine/resources.h"

namespace RewardHooks {

void CheckAndShowReward();
void StopReward();
void ShowUnlockUnit(const engine::PrefabPtr& unitTemplate, const UnitStatPtr& stat);
// Spawns the pooled "FloatGem" at the point, unturned, and shows the amount on it.
void ShowFloatGem(const glm::vec3& position, int64_t amount);

}  // namespace RewardHooks
