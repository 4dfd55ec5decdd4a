// The screen the game draws on, in pixels (origin bottom-left), and its safe area.
#pragma once

#include <glm/vec4.hpp>

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static void SetResolution(int width, int height);
  // x, y, width, height of the area free of notches and bars; the whole screen here.
  static glm::vec4 safeArea();
  static void SetSafeArea(const glm::vec4& area);
  static float dpi();
  // Screen dimming: -1 keeps the screen awake.
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
};

}  // namespace engine
