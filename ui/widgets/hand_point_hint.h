// HandPointHint: a pointing hand that taps at a button without end (a punch down and back
// every second) until it is hidden. The hand is the first child of the hint object.
#pragma once

#include "platform/engine/engine.h"

class HandPointHint : public engine::Behaviour {
 public:
  void Awake() override;
  void Show();
  void Hide();

 private:
  engine::Transform* Hand();
  engine::Transform* _transform = nullptr;
  engine::Transform* _transformHand = nullptr;
};
