// RotateLoop: spins its own object about the screen axis at a steady speed; the ad
// layer's spinner icons (the loading overlay's ad icon) use it.
#pragma once

#include "platform/engine/engine.h"

namespace KXMobileAds {

class RotateLoop : public engine::Behaviour {
 public:
  float rotateSpeed = -200.0f;  // degrees per second; negative turns clockwise

  void Start() override;
  void Update() override;

 private:
  engine::Transform* _rect = nullptr;
};

}  // namespace KXMobileAds
