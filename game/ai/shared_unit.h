// The game's shared variable kinds for unit trees: one Unit (or none) and a list of
// units. A Unit (a list) converts into a new variable holding it.
#pragma once

#include <memory>

#include "game/units/unit.h"
#include "platform/bt/shared_variable.h"

class SharedUnit : public bt::SharedVariable<engine::Ref<Unit>> {
 public:
  SharedUnit() = default;
  explicit SharedUnit(Unit* unit) { _value = unit; }
  static std::shared_ptr<SharedUnit> From(Unit* unit) { return std::make_shared<SharedUnit>(unit); }
  Unit* Get() const { return _value.Get(); }
  void Set(Unit* unit) { _value = unit; }
};

class SharedUnitList : public bt::SharedVariable<UnitList> {
 public:
  SharedUnitList() = default;
  explicit SharedUnitList(UnitList units) { _value = std::move(units); }
  static std::shared_ptr<SharedUnitList> From(UnitList units) { return std::make_shared<SharedUnitList>(std::move(units)); }
};
