/*
 * Starts one endless back-and-forth scale tween from the object's current scale.
 */
#include "ui/widgets/ping_pong_effect.h"

#include <algorithm>

#include "platform/engine/tween.h"

void PingPongEffect::Start() {
  glm::vec3 s = transform()->localScale();
  // The floor avoids dividing by zero.
  float duration = 1.0f / std::max(speed, 0.001f);
  engine::Tweens::Scale(transform(), s + glm::vec3(scaleAmount), duration)->SetLoops(-1, engine::LoopType::Yoyo);
}
