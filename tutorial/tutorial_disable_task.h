// TutorialDisableTask: deactivates a list of scene objects and ends at once.
#pragma once

#include <vector>

#include "tutorial/tutorial_task.h"

class TutorialDisableTask : public TutorialTask {
 public:
  std::vector<engine::GameObject*> disableObjects;

  void Process() override;
  const char* Kind() const override { return "TutorialDisableTask"; }
};
