// TutorialEnableTask: activates a list of scene objects and ends at once.
#pragma once

#include <vector>

#include "tutorial/tutorial_task.h"

class TutorialEnableTask : public TutorialTask {
 public:
  std::vector<engine::GameObject*> enableObjects;

  void Process() override;
  const char* Kind() const override { return "TutorialEnableTask"; }
};
