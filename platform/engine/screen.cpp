/*
 * Keeps one process-wide record of the screen's size, safe area and sleep timeout behind static
 * accessors. The safe rectangle is worked out when the size or the insets change, so reading it is
 * a plain lookup. A rectangle set by hand survives later size changes until insets are set.
 */
#include "platform/engine/screen.h"

#include <algorithm>

namespace engine {

namespace {
struct ScreenState {
  int width = 1080, height = 1920;
  glm::vec4 safe{0, 0, 1080, 1920};
  bool customSafe = false;
  SafeAreaInsets insets;
  int sleepTimeout = -2;
};
ScreenState& S() {
  static ScreenState s;
  return s;
}

// On a 1080 by 1920 screen, insets of left 50 and top 100 give {50, 0, 1030, 1820}. A negative
// inset counts as zero.
void FitSafeArea(ScreenState& s) {
  const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  const SafeAreaInsets& in = s.insets;
  const float left = std::clamp(in.left, 0.0f, w), bottom = std::clamp(in.bottom, 0.0f, h);
  s.safe = {left, bottom, std::max(0.0f, w - left - std::max(in.right, 0.0f)),
            std::max(0.0f, h - bottom - std::max(in.top, 0.0f))};
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
void Screen::SetResolution(int w, int h) {
  S().width = w;
  S().height = h;
  if (!S().customSafe) FitSafeArea(S());
}
glm::vec4 Screen::safeArea() { return S().safe; }
void Screen::SetSafeArea(const glm::vec4& a) {
  S().safe = a;
  S().customSafe = true;
}
void Screen::SetSafeAreaInsets(const SafeAreaInsets& insets) {
  S().insets = insets;
  S().customSafe = false;
  FitSafeArea(S());
}
SafeAreaInsets Screen::safeAreaInsets() { return S().insets; }
float Screen::dpi() { return 160.0f; }
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int v) { S().sleepTimeout = v; }

}  // namespace engine
