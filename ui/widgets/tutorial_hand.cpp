/*
 * Both gestures drive the hand's one transform, so each kills the running tweens before placing
 * the hand and starting its own endless one.
 */
#include "ui/widgets/tutorial_hand.h"

#include "platform/engine/tween.h"

void TutorialHand::SuggestClickTarget(const glm::vec3& position) {
  gameObject()->SetActive(true);
  engine::Tweens::Kill(transform());
  transform()->SetPosition(position);
  // From (100, 50, 0) the hand slides to (100, 40, 0) in half a second, and Yoyo then plays the
  // move backwards.
  engine::Tweens::Move(transform(), position + 10.0f * glm::vec3(0.0f, -1.0f, 0.0f), 0.5f)
      ->SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialHand::ShowTutorial(const std::vector<glm::vec3>& wayPoints) {
  gameObject()->SetActive(true);
  engine::Tweens::Kill(transform());
  if (wayPoints.empty()) return;
  transform()->SetPosition(wayPoints.front());
  // The path starts where the hand is, so the first way point is the start, not a stop.
  std::vector<glm::vec3> rest(wayPoints.begin() + 1, wayPoints.end());
  // A single way point leaves the hand resting there.
  if (rest.empty()) return;
  engine::Tweens::Path(transform(), rest, 1.5f)->SetEase(engine::Ease::OutSine).SetLoops(-1, engine::LoopType::Restart);
}

void TutorialHand::Hide() { gameObject()->SetActive(false); }
