/*
 * Shows or hides the hint and restarts the hand's tween on each Show.
 */
#include "ui/widgets/hand_point_hint.h"

#include "platform/engine/tween.h"

void HandPointHint::Awake() {
  _transform = transform();
  Hand();
}

engine::Transform* HandPointHint::Hand() {
  if (!_transformHand) {
    auto children = transform()->children();
    if (!children.empty()) _transformHand = children[0];
  }
  return _transformHand;
}

void HandPointHint::Show() {
  gameObject()->SetActive(true);
  engine::Transform* hand = Hand();
  if (!hand) return;
  // Killing the old tween and resetting the position keeps repeated calls from stacking loops or
  // starting from a half-finished tap.
  engine::Tweens::Kill(hand);
  hand->SetLocalPosition({0.0f, 0.0f, 0.0f});
  engine::Tweens::LocalPunchPosition(hand, {0.0f, -30.0f, 0.0f}, 1.0f, 2, 0.5f)->SetLoops(-1);
}

void HandPointHint::Hide() { gameObject()->SetActive(false); }
