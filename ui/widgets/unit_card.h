// UnitCard and UnitCardLocked: the cards of the unit collection. An owned unit's card shows
// its name, health and damage (in the money format) and its portrait; a locked card shows
// only the portrait (drawn dark by the card's look).
#pragma once

#include "game/units/unit.h"
#include "game/units/unit_stat.h"
#include "platform/engine/engine.h"
#include "platform/gui/graphic.h"

class UnitCard : public engine::Behaviour {
 public:
  engine::Text* unitName = nullptr;
  engine::Text* unitHealth = nullptr;
  engine::Text* unitDmg = nullptr;
  engine::Image* avatar = nullptr;

  void Init(const Unit& unit, const UnitStat& unitStat);
};

class UnitCardLocked : public engine::Behaviour {
 public:
  engine::Image* avatar = nullptr;

  void Init(const Unit& unit);
};
