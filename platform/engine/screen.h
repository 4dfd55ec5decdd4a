// The screen the game draws on, in pixels (origin bottom-left), and its safe area: the
// part clear of notches, rounded corners and system bars, kept as insets from the edges
// so it follows the screen when the window is resized.
#pragma once

#include <glm/vec4.hpp>

namespace engine {

// Pixels taken from each edge of the screen by a notch, rounded corners or a system bar.
struct SafeAreaInsets {
  float top = 0, right = 0, bottom = 0, left = 0;
  bool operator==(const SafeAreaInsets&) const = default;
};

class Screen {
 public:
  static int width();
  static int height();
  static void SetResolution(int width, int height);
  // x, y, width, height of the area free of notches and bars: the screen less the insets
  // (none on the desktop unless asked for), or the rectangle last set with SetSafeArea.
  static glm::vec4 safeArea();
  static void SetSafeArea(const glm::vec4& area);
  // Insets larger than the screen leave a safe area of no size, never a negative one.
  static void SetSafeAreaInsets(const SafeAreaInsets& insets);
  static SafeAreaInsets safeAreaInsets();
  static float dpi();
  // Screen dimming: -1 keeps the screen awake.
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
};

}  // namespace engine
