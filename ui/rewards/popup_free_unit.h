// PopupFreeUnit: a level-0 unit as a gift every few levels or defeats. The player picks a
// race (melee or ranger) and claims it; the unit goes to the first free cell without cost
// ("FreeUnit" interstitial first), or a full board says "Can't receive free unit".
#pragma once

#include "game/units/unit_types.h"
#include "ui/popups/popup_base.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class PopupFreeUnit : public PopupBase {
 public:
  static constexpr const char* kPosition = "FreeUnit";
  static constexpr const char* kFullBoardMessage = "Can't receive free unit";

  engine::Button* meleeUnit = nullptr;
  engine::Button* rangerUnit = nullptr;
  engine::GameObject* meleeSelectedFrame = nullptr;
  engine::GameObject* rangerSelectedFrame = nullptr;
  engine::Button* claimButton = nullptr;
  // The portraits on the choice buttons, taken from the level-0 templates when shown.
  engine::Image* meleeAvatar = nullptr;
  engine::Image* rangerAvatar = nullptr;

  // Opens only while a level waits for the player (a battle controller, no fight running,
  // a free cell on the board); otherwise does nothing.
  void Show() override;
  void OnMelee();
  void OnRanger();
  void OnClaim();

  Race Selected() const { return _selected; }
  // Whether a race has been picked in this showing.
  bool HasChoice() const { return _chosen; }

  void Awake() override;

 private:
  Race _selected = Race::Melee;
  bool _chosen = false;
  bool _wired = false;
};
