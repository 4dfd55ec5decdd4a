// The authored stat curve of the unit catalog: one record per race and level, strength
// (health x damage per second) roughly doubling per level. docs/content.md explains it.
#pragma once

#include "game/units/unit_stat.h"
#include "game/units/unit_types.h"

namespace content {

// Growth of health and of damage per level; their product doubles each level.
constexpr float kUnitGrowth = 1.41f;

// The record of (race, level) for 0 <= level < CONST::MAX_UNIT_LEVEL.
UnitStat CurveStat(Race race, int level);

}  // namespace content
