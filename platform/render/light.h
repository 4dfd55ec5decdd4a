// Light: a directional or point light of the scene model; the GL renderer shades with the
// enabled ones.
#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/component.h"

namespace engine {

class RenderWorld;

enum class LightType { Directional, Point };

class Light : public Behaviour {
 public:
  LightType type = LightType::Directional;
  glm::vec4 color{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;  // point lights

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderWorld* _world = nullptr;
};

}  // namespace engine
