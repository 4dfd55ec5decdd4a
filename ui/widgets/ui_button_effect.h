// UIButtonEffect: the press feel of a button: the click sound and a quick shrink to 0.9 of
// its size while held. A button that is not interactable neither clicks nor shrinks.
#pragma once

#include <glm/vec3.hpp>

#include "shell/base_controller.h"

class UIButtonEffect : public BaseController {
 public:
  void Awake() override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

 private:
  glm::vec3 _originScale{1.0f, 1.0f, 1.0f};
};
