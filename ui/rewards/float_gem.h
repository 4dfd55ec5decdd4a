// FloatGem: the number that floats up from a unit when it is hit (the attacker's damage).
// It rises 1.5 world units in 0.5 s while its text fades out over 1 s, keeps a fixed
// orientation, and then goes back to the object pool.
#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>

#include "shell/base_controller.h"

namespace engine {
class TextMesh;
}

class FloatGem : public BaseController {
 public:
  static constexpr const char* kPoolName = "FloatGem";
  static constexpr float kRise = 1.5f;
  static constexpr float kRiseDuration = 0.5f;
  static constexpr float kFadeDuration = 1.0f;

  engine::TextMesh* textMesh = nullptr;
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  void Show(int64_t gem);
  bool IsAnimating() const { return _animating; }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Finish();

  bool _animating = false;
};
