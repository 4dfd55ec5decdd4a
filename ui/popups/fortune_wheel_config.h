// FortuneWheelConfig: one section of the result popups' multiplier wheel — the range of
// negated arrow angles (degrees, from inclusive, to exclusive) and its multiplier.
#pragma once

#include <cstdint>

struct FortuneWheelConfig {
  float fromAngle = 0.0f;
  float toAngle = 0.0f;
  int32_t multiply = 1;
};
