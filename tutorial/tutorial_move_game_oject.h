// TutorialMoveGameOject: moves a scene object from one point to another (both plus
// offset), facing where it goes, once or again and again. With callbackWhenFinish the task
// ends when the move does (a looping move never does); otherwise at once.
#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/tween.h"
#include "tutorial/tutorial_task.h"

class TutorialMoveGameOject : public TutorialTask {
 public:
  engine::GameObject* target = nullptr;
  engine::Transform* from = nullptr;
  engine::Transform* to = nullptr;
  glm::vec3 offset{0.0f};
  float duration = 1.0f;
  engine::Ease easing = engine::Ease::Linear;
  bool isLoop = false;
  bool callbackWhenFinish = true;

  void Process() override;
  const char* Kind() const override { return "TutorialMoveGameOject"; }
};
