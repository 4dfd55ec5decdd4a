// PingPongEffect: a decoration that swells by scaleAmount and back, 1/speed seconds each
// way, without end, from the moment it is first shown.
#pragma once

#include "platform/engine/engine.h"

class PingPongEffect : public engine::Behaviour {
 public:
  float scaleAmount = 0.1f;
  float speed = 1.0f;

  void Start() override;
};
