// CallAfterDelay: a throw-away object that runs one callback after a delay of game time
// and then destroys itself. A delay of 0 runs the callback on the next frame.
#pragma once

#include <functional>

#include "platform/engine/engine.h"

class CallAfterDelay : public engine::Behaviour {
 public:
  static CallAfterDelay* Create(float delay, std::function<void()> action);

  void Start() override;
  void Update() override;

 private:
  float delay = 0;
  std::function<void()> action;
  double _startTime = 0;
  bool _done = false;
};
