// TutorialClickTask: waits for a press of one button while the hand taps at it (or at
// rotatingAndOffset, in that object's rotation); the press hides the hand and ends the task.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "tutorial/tutorial_task.h"

namespace engine {
class Button;
}

class TutorialClickTask : public TutorialTask {
 public:
  engine::Button* button = nullptr;
  engine::Transform* rotatingAndOffset = nullptr;

  void Process() override;
  const char* Kind() const override { return "TutorialClickTask"; }
  TutorialPointing Pointing() const override;
  void OnDestroy() override;

 private:
  void OnClick();
  void StopListening();

  glm::quat _handRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::Button> _listening;
  int _listener = 0;
};
