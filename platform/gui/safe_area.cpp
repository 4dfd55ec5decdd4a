/*
 * Turns the screen's safe area into anchors on this object's rectangle, when enabled and on every
 * update.
 */
#include "platform/gui/safe_area.h"

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/gui/rect_transform.h"

namespace engine {

RectTransform* SafeAreaFitter::Rect() {
  if (RectTransform* rt = _rect.Get()) return rt;
  _rect = GetComponent<RectTransform>();
  return _rect.Get();
}

void SafeAreaFitter::Apply() {
  auto* rt = Rect();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (!rt || w <= 0 || h <= 0) return;
  glm::vec4 a = Screen::safeArea();
  // Anchors are fractions: an area from 100 to 1900 on a screen 2000 wide gives 0.05 and 0.95.
  rt->anchorMin = {a.x / w, a.y / h};
  rt->anchorMax = {(a.x + a.z) / w, (a.y + a.w) / h};
  rt->sizeDelta = {0, 0};
  rt->anchoredPosition = {0, 0};
}

}  // namespace engine
