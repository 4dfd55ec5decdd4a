// TutorialShowHand: points the hand at an object, in that object's rotation, and ends at
// once (the hand stays until a later task moves or hides it).
#pragma once

#include "tutorial/tutorial_task.h"

class TutorialShowHand : public TutorialTask {
 public:
  engine::Transform* rotatingAndOffset = nullptr;

  void Process() override;
  const char* Kind() const override { return "TutorialShowHand"; }
  TutorialPointing Pointing() const override;
};
