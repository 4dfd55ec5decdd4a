// UnitGrid: the nearest-enemy search of a fight without scanning the whole enemy list.
// Each team list that is searched gets a uniform grid of its members' positions (cells
// on the ground plane); positions follow the members' transforms through the engine's
// change list, so a search always sees where every unit stands now. The answer is the
// one a scan of the list gives: the nearest living member, the first in list order
// among equally near ones. One grid set per engine (Engine::Subsystem<UnitGrid>()).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

class Unit;
using UnitList = std::vector<Unit*>;

class UnitGrid {
 public:
  UnitGrid();
  ~UnitGrid();
  UnitGrid(const UnitGrid&) = delete;
  UnitGrid& operator=(const UnitGrid&) = delete;
  static UnitGrid& Get();

  // The nearest living member of `list` to `from`, or nullptr when none lives.
  Unit* Nearest(const UnitList& list, const glm::vec3& from);
  // A unit going away: every grid lets go of it (its transform still exists); a grid
  // left with no member is dropped.
  void Forget(Unit* unit);
  // The team lists that have a grid now.
  size_t GridCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};
