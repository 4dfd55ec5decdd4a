// AdButtonLook: what a rewarded-ad button shows of its animator's flags: while "Loading"
// is set a spinner turns over the button; while "PingPong" is set and nothing loads, the
// video mark pulses gently.
#pragma once

#include "platform/anim/animator.h"
#include "platform/engine/engine.h"

class AdButtonLook : public engine::Behaviour {
 public:
  engine::Animator* animator = nullptr;  // the one on the same object when unset
  engine::GameObject* spinner = nullptr;
  engine::Transform* mark = nullptr;  // pulses
  float pulseAmount = 0.12f;
  float pulseSpeed = 3.0f;  // radians per second

  void Start() override;
  void Update() override;

 private:
  float _phase = 0.0f;
};
