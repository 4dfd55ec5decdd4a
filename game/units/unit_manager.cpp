/*
 * Looks up templates and stat records by race and level, and decides which pairs of units may
 * merge. Each query first picks the race's list through Templates() or Stats(), then checks the
 * level against the template list's length. Awake() publishes the object that Instance() hands
 * out, so lookups through Instance() depend on it having run.
 */
#include "game/units/unit_manager.h"

#include "game/units/unit.h"
#include "platform/engine/debug.h"

namespace {
engine::Ref<UnitManager>& InstanceRef() {
  static engine::Ref<UnitManager> instance;
  return instance;
}
}  // namespace

UnitManager* UnitManager::Instance() { return InstanceRef().Get(); }

void UnitManager::Awake() {
  BaseController::Awake();
  InstanceRef() = this;
  // The catalog lives for the whole run: its root object survives every scene load.
  engine::DontDestroyOnLoad(transform()->root()->gameObject());
}

const std::vector<engine::PrefabPtr>* UnitManager::Templates(Race race) const {
  switch (race) {
    case Race::Melee: return &MeleeList;
    case Race::Ranger: return &RangerList;
  }
  // Reached only for a value outside the two enumerators, such as a cast integer; callers must
  // test for nullptr.
  return nullptr;
}

const std::vector<UnitStatPtr>* UnitManager::Stats(Race race) const {
  switch (race) {
    case Race::Melee: return &MeleeStat;
    case Race::Ranger: return &RangerStat;
  }
  return nullptr;
}

int UnitManager::LevelCount(Race race) const {
  auto* list = Templates(race);
  return list ? static_cast<int>(list->size()) : 0;
}

engine::PrefabPtr UnitManager::GetUnit(int level, Race race) const {
  auto* list = Templates(race);
  if (!list || level < 0 || level >= static_cast<int>(list->size())) return nullptr;
  return (*list)[level];
}

UnitStatPtr UnitManager::GetUnitStat(int level, Race race) const {
  auto* list = Templates(race);
  auto* stats = Stats(race);
  // Testing list covers stats as well, because Templates() and Stats() handle the same races. A
  // race added to one switch must be added to the other, or stats is dereferenced as null below.
  if (!list || level < 0 || level >= static_cast<int>(list->size())) return nullptr;
  // The stat list must be at least as long; an authoring slip is reported, not a crash.
  if (level >= static_cast<int>(stats->size())) {
    engine::Debug::LogError("No stat record for " + ToString(race) + " level " + std::to_string(level));
    return nullptr;
  }
  return (*stats)[level];
}

engine::PrefabPtr UnitManager::GetMergedUnit(int level, Race race) const {
  engine::Debug::Logf("Get merged unit for id {}, race {}", level, ToString(race));
  auto* list = Templates(race);
  if (!list) {
    engine::Debug::Log("Invalid race");
    return nullptr;
  }
  int next = level + 1;
  // With five templates, level 3 yields entry 4, while level 4 gives next = 5 and is refused.
  if (next < 0 || next >= static_cast<int>(list->size())) {
    engine::Debug::LogError("Merged unit level " + std::to_string(next) + " is out of range for " + ToString(race));
    return nullptr;
  }
  return (*list)[next];
}

bool UnitManager::CanMerge(int level1, Race race1, int level2, Race race2) const {
  if (race1 != race2) return false;
  if (level1 != level2) return false;
  auto* list = Templates(race1);
  if (!list) return false;
  // The size is cast to int before subtracting, so an empty list gives -1 and no level passes;
  // unsigned arithmetic would wrap to a huge bound. With three templates, levels 0 and 1 can merge
  // and level 2 cannot.
  return level1 >= 0 && level1 < static_cast<int>(list->size()) - 1;
}

bool UnitManager::CanMerge(const Unit* unit1, const Unit* unit2) const {
  if (!unit1 || !unit2) return false;
  return CanMerge(unit1->level, unit1->race, unit2->level, unit2->race);
}
