// Tweens for UI elements: fades of an image's, a text's or a group's alpha, and size,
// anchored-position tweens of a rectangle. They run on the engine's tween engine, end
// silently when their element goes, and can be killed with Tweens::Kill(element).
#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

class UiTweens {
 public:
  static TweenPtr Fade(Graphic* graphic, float to, float duration);
  static TweenPtr Fade(CanvasGroup* group, float to, float duration);
  static TweenPtr Size(RectTransform* rect, const glm::vec2& to, float duration);
  static TweenPtr AnchorPos(RectTransform* rect, const glm::vec2& to, float duration);
};

}  // namespace engine
