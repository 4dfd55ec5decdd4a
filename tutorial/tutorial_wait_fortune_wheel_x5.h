// TutorialWaitFortuneWheelX5: waits while the player watches the result popup's wheel; it
// ends the first time the arrow points at x5, or after 4 seconds of real time, whichever
// comes first, and only once.
#pragma once

#include "platform/engine/tween.h"
#include "tutorial/tutorial_task.h"

class FortuneWheel;

class TutorialWaitFortuneWheelX5 : public TutorialTask {
 public:
  static constexpr float kTimeout = 4.0f;

  FortuneWheel* fortuneWheel = nullptr;

  void Process() override;
  const char* Kind() const override { return "TutorialWaitFortuneWheelX5"; }
  void OnDestroy() override;

  bool ReachedX5() const { return _success; }

 private:
  void OnX5();
  void OnTimeout();
  void ClearHook();

  engine::TweenPtr _timer;
  bool _success = false;
  bool _done = false;
};
