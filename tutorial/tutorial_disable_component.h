// TutorialDisableComponent: disables one component (a button, the board...) and ends at once.
#pragma once

#include "tutorial/tutorial_task.h"

class TutorialDisableComponent : public TutorialTask {
 public:
  engine::Behaviour* component = nullptr;

  void Process() override;
  const char* Kind() const override { return "TutorialDisableComponent"; }
};
