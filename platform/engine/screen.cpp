#include "platform/engine/screen.h"

namespace engine {

namespace {
struct ScreenState {
  int width = 1080, height = 1920;
  glm::vec4 safe{0, 0, 1080, 1920};
  bool customSafe = false;
  int sleepTimeout = -2;
};
ScreenState& S() {
  static ScreenState s;
  return s;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
void Screen::SetResolution(int w, int h) {
  S().width = w;
  S().height = h;
  if (!S().customSafe) S().safe = {0, 0, w, h};
}
glm::vec4 Screen::safeArea() { return S().safe; }
void Screen::SetSafeArea(const glm::vec4& a) {
  S().safe = a;
  S().customSafe = true;
}
float Screen::dpi() { return 160.0f; }
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int v) { S().sleepTimeout = v; }

}  // namespace engine
