/*
 * Turns a target into a screen point, and a screen point into a position for the hand. Tasks use
 * ScreenPointOf to fill in their pointing; PointHandAt and ShowHandDrag then pass such points
 * through HandPosition before giving them to the hand, which may sit on a canvas or in the scene.
 */
#include "tutorial/hand_pointing.h"

#include "platform/engine/engine.h"
#include "platform/gui/canvas.h"
#include "platform/gui/rect_transform.h"
#include "platform/render/camera.h"
#include "ui/widgets/tutorial_hand.h"

namespace tutorial {

std::optional<glm::vec2> ScreenPointOf(const engine::GameObject* go) {
  if (!go) return std::nullopt;
  if (engine::Canvas::RootOf(go)) return engine::RectTransform::ScreenRectOf(go).center();
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  glm::vec3 p = camera->WorldToScreenPoint(go->transform()->position());
  return glm::vec2(p.x, p.y);
}

glm::vec3 HandPosition(const TutorialHand& hand, const glm::vec2& screen) {
  if (engine::Canvas* canvas = engine::Canvas::RootOf(hand.gameObject())) {
    // Moving the hand's transform moves its rectangle by as much: shift it by what lies
    // between its pivot (the finger tip) now and the point.
    glm::vec2 c = canvas->ScreenToCanvasPoint(screen);
    // For example, with a rectangle at x 100, width 40 and pivot 0.5 the tip is at 120; for a
    // point at 300 and a transform at 10 the result is 10 + 300 - 120 = 190.
    engine::UiRect rect = engine::RectTransform::CanvasRectOf(hand.gameObject());
    glm::vec2 pivot(0.5f);
    if (auto* r = hand.gameObject()->GetComponent<engine::RectTransform>()) pivot = r->pivot;
    glm::vec2 tip(rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height);
    glm::vec3 now = hand.transform()->position();
    return {now.x + c.x - tip.x, now.y + c.y - tip.y, now.z};
  }
  // A hand in the scene needs a depth as well, so the point is projected with z fixed at 5.
  if (engine::Camera* camera = engine::Camera::main()) return camera->ScreenToWorldPoint({screen.x, screen.y, 5.0f});
  return {screen.x, screen.y, 0.0f};
}

void PointHandAt(TutorialHand& hand, const glm::vec2& screen) { hand.SuggestClickTarget(HandPosition(hand, screen)); }

void ShowHandDrag(TutorialHand& hand, const glm::vec2& from, const glm::vec2& to) {
  hand.ShowTutorial({HandPosition(hand, from), HandPosition(hand, to)});
}

}  // namespace tutorial
