// TutorialWait: ends after `duration` seconds of real time (a time scale does not stretch it).
#pragma once

#include "platform/engine/tween.h"
#include "tutorial/tutorial_task.h"

class TutorialWait : public TutorialTask {
 public:
  float duration = 1.0f;

  void Process() override;
  const char* Kind() const override { return "TutorialWait"; }
  void OnDestroy() override;

 private:
  engine::TweenPtr _timer;
};
