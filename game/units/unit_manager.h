// UnitManager: the unit catalog. Entry i of a race's lists is the template and the
// shared stat record of that race's level i; it also holds the merge rule. One catalog
// lives for the whole run and registers itself as Instance when created.
#pragma once

#include <vector>

#include "game/units/unit_stat.h"
#include "game/units/unit_types.h"
#include "platform/engine/resources.h"
#include "shell/base_controller.h"

class Unit;

class UnitManager : public BaseController {
 public:
  // The catalog of the run, or nullptr before one is created.
  static UnitManager* Instance();

  std::vector<UnitStatPtr> RangerStat;
  std::vector<UnitStatPtr> MeleeStat;
  std::vector<engine::PrefabPtr> RangerList;
  std::vector<engine::PrefabPtr> MeleeList;

  // Template / stat of (level, race), or nullptr outside the catalog. The bound check of
  // both uses the race's template list.
  engine::PrefabPtr GetUnit(int level, Race race) const;
  UnitStatPtr GetUnitStat(int level, Race race) const;
  // The template one level above. Past the highest level it logs an error and gives
  // nullptr; callers ask CanMerge first.
  engine::PrefabPtr GetMergedUnit(int level, Race race) const;
  // Whether dropping unit1 onto unit2 merges them: same race, same level, below the top.
  bool CanMerge(const Unit* unit1, const Unit* unit2) const;
  // The same rule on plain values.
  bool CanMerge(int level1, Race race1, int level2, Race race2) const;

  // Number of levels of a race (its template list), 0 for another value.
  int LevelCount(Race race) const;

  void Awake() override;

 private:
  const std::vector<engine::PrefabPtr>* Templates(Race race) const;
  const std::vector<UnitStatPtr>* Stats(Race race) const;
};
