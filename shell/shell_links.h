// Where the shell meets the pieces that plug into it: the HUD (gem counter, level title and
// layouts), the popups that live in their own modules (rating, free unit) and cross
// promotion. Each link does nothing while its piece is not part of the build or not on
// screen, which is the "if the HUD exists" rule of the shell.
#pragma once

#include <cstdint>

class MainController;
class PopupController;

namespace ShellLinks {

// ---- the HUD (MainController::UIGame)
// The gem counter follows the balance (counting up when animate).
void HudShowGem(MainController& main, bool animate);
// The layout of a level load: the waiting layout when finished, else the playing one; then
// the title "Level N" (N one-based).
void HudSetLevel(MainController& main, bool finished, int32_t currentLevel);
// The layout of the boss scene and the title "LEVEL BOSS".
void HudSetBoss(MainController& main, bool finished);

// ---- popups of other modules
void ShowRatePopup(PopupController& popups);
void ShowFreeUnitPopup(PopupController& popups);

// ---- cross promotion: KXCrossPromo.Initialize(false) (it starts once; later calls settle
// the server domain again) and handlers that do nothing for its four notifications
void StartCrossPromo();

}  // namespace ShellLinks
