// The result popups as the player sees them: the victory and defeat popups (header, the
// gems earned, the multiplier wheel with its sweeping arrow, the claim, collect and retry
// buttons, the collect bursts) and the boss prompt, built under the popup canvas and
// registered with the popup controller.
#pragma once

#include <vector>

#include "ui/popups/fortune_wheel_config.h"

namespace engine {
class Transform;
}
class PopupController;

namespace content {

struct ResultNames {
  static constexpr const char* Victory = "PopupController/PopupVictory";
  static constexpr const char* Defeat = "PopupController/PopupDefeat";
  static constexpr const char* Boss = "PopupController/PopupBoss";
};

// The wheel's sections, left to right: x2, x3, x5 in the middle, x3, x2; together they
// hold every negated arrow angle of the sweep, -90..+90.
std::vector<FortuneWheelConfig> WheelSections();

void BuildResultPopups(engine::Transform* parent, PopupController& popups);

}  // namespace content
