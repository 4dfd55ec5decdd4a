// TutorialRunMonoBehaviorAction: runs a designer-bound scene call and ends at once.
#pragma once

#include <functional>

#include "tutorial/tutorial_task.h"

class TutorialRunMonoBehaviorAction : public TutorialTask {
 public:
  std::function<void()> action;

  void Process() override;
  const char* Kind() const override { return "TutorialRunMonoBehaviorAction"; }
};
