// PopupUnlockUnit: greets a unit level the player has obtained for the first time — "NEW
// RANGER" or "NEW TANKER", the unit's portrait and name, and its damage and health.
#pragma once

#include "game/units/unit.h"
#include "game/units/unit_stat.h"
#include "ui/popups/popup_full_screen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PopupUnlockUnit : public PopupFullScreen {
 public:
  static constexpr const char* kRangerTitle = "NEW RANGER";
  static constexpr const char* kMeleeTitle = "NEW TANKER";

  engine::Text* title = nullptr;
  engine::Image* unitAvatar = nullptr;
  engine::Text* unitName = nullptr;
  engine::Text* unitDamage = nullptr;
  engine::Text* unitHealth = nullptr;

  using PopupFullScreen::Show;
  void Show(const Unit& unit, const UnitStat& stat);

  // The unit shown last: its race and level.
  Race ShownRace() const { return _race; }
  int ShownLevel() const { return _level; }

 private:
  Race _race = Race::Ranger;
  int _level = 0;
};
