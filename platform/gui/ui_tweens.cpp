/*
 * Builds each UI tween by handing one shared helper, Make, a getter and a setter for the field to
 * animate. The tween reads and writes the live element through them and changes only that field,
 * so a fade moves the alpha and leaves the rest of the color alone.
 */
#include "platform/gui/ui_tweens.h"

#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"

namespace engine {

namespace {
template <class T, class Target, class Get, class Set>
TweenPtr Make(Target* target, T to, float duration, Get get, Set set) {
  // Both lambdas hold this Ref and test it before use: once it tests empty, the getter gives T{}
  // and the setter writes nothing.
  Ref<Target> ref(target);
  auto t = Tweens::To<T>([ref, get] { return ref ? get(*ref) : T{}; }, [ref, set](const T& v) { if (ref) set(*ref, v); }, to,
                         duration);
  // Ties the tween to its element, which Tweens::Kill(element) goes by.
  t->SetTarget(target);
  return t;
}
}  // namespace

TweenPtr UiTweens::Fade(Graphic* g, float to, float duration) {
  return Make<float>(g, to, duration, [](Graphic& x) { return x.color.a; }, [](Graphic& x, float a) { x.color.a = a; });
}

TweenPtr UiTweens::Fade(CanvasGroup* group, float to, float duration) {
  return Make<float>(group, to, duration, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float a) { x.alpha = a; });
}

TweenPtr UiTweens::Size(RectTransform* rect, const glm::vec2& to, float duration) {
  return Make<glm::vec2>(rect, to, duration, [](RectTransform& x) { return x.sizeDelta; },
                         [](RectTransform& x, const glm::vec2& s) { x.sizeDelta = s; });
}

TweenPtr UiTweens::AnchorPos(RectTransform* rect, const glm::vec2& to, float duration) {
  return Make<glm::vec2>(rect, to, duration, [](RectTransform& x) { return x.anchoredPosition; },
                         [](RectTransform& x, const glm::vec2& p) { x.anchoredPosition = p; });
}

}  // namespace engine
