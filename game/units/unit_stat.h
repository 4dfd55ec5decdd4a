// UnitStat: the shared stat record of one race and level. Every unit of that kind (and
// its template) refers to the same record, so a change (bosses rewrite theirs) is seen
// by all of them.
#pragma once

#include <cstdint>
#include <memory>

struct UnitStat {
  int32_t health = 0;
  int32_t damage = 0;        // per attack, split over hitCount hits
  float attackRange = 1.5f;  // reach of a melee unit, world units
  float attackRate = 1.0f;   // attacks per second
  float speed = 1.0f;        // walking and turning speed
  int32_t hitCount = 1;      // must be at least 1
};

using UnitStatPtr = std::shared_ptr<UnitStat>;
