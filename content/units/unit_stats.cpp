#include "content/units/unit_stats.h"

#include <cmath>

namespace content {

UnitStat CurveStat(Race race, int level) {
  const float g = std::pow(kUnitGrowth, static_cast<float>(level));
  UnitStat s;
  if (race == Race::Melee) {
    // Beasts take the hits: more health, they have to walk up first.
    s.health = static_cast<int32_t>(std::lround(120.0f * g));
    s.damage = static_cast<int32_t>(std::lround(24.0f * g));
    s.attackRate = 1.0f;
    s.attackRange = 1.5f + 0.05f * static_cast<float>(level);  // bigger figures reach further
    s.speed = 1.6f;
    s.hitCount = level < 4 ? 1 : level < 8 ? 2 : 3;
  } else {
    // Humans shoot from their cell from the first second, so they are frailer.
    s.health = static_cast<int32_t>(std::lround(70.0f * g));
    s.damage = static_cast<int32_t>(std::lround(18.0f * g));
    s.attackRate = 0.8f;
    s.attackRange = 1.5f;
    s.speed = 1.0f;
    s.hitCount = level < 5 ? 1 : level < 9 ? 2 : 3;
  }
  return s;
}

}  // namespace content
