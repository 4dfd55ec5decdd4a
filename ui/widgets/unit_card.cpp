/*
 * Copies a unit's data into whichever card widgets are set and skips the unset ones.
 */
#include "ui/widgets/unit_card.h"

#include "shell/my_func.h"

void UnitCard::Init(const Unit& unit, const UnitStat& unitStat) {
  if (unitName) unitName->text = unit.unitName;
  if (unitHealth) unitHealth->text = MyFunc::FormatMoney(unitStat.health);
  if (unitDmg) unitDmg->text = MyFunc::FormatMoney(unitStat.damage);
  // A unit without a portrait leaves the sprite already on the card.
  if (avatar && unit.avatar) avatar->sprite = unit.avatar;
}

void UnitCardLocked::Init(const Unit& unit) {
  if (avatar && unit.avatar) avatar->sprite = unit.avatar;
}
