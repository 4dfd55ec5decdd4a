/*
 * Fills the unlock popup from a unit and its stats, then opens it.
 */
#include "ui/rewards/popup_unlock_unit.h"

#include "platform/engine/debug.h"
#include "platform/gui/graphic.h"
#include "shell/my_func.h"

// Fields are filled before the base Show, so the popup opens with its new content. A unit without
// an avatar leaves the previous portrait in place.
void PopupUnlockUnit::Show(const Unit& unit, const UnitStat& stat) {
  _race = unit.race;
  _level = unit.level;
  if (title) title->text = unit.race == Race::Ranger ? kRangerTitle : kMeleeTitle;
  if (unitAvatar && unit.avatar) unitAvatar->sprite = unit.avatar;
  if (unitName) unitName->text = unit.unitName;
  if (unitDamage) unitDamage->text = MyFunc::FormatMoney(stat.damage);
  if (unitHealth) unitHealth->text = MyFunc::FormatMoney(stat.health);
  PopupFullScreen::Show();
  engine::Debug::Log("Unlock popup: " + unit.unitName);
}
