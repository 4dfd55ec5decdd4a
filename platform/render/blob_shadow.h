// BlobShadow: a soft round shadow on the ground under an object (units, projectiles),
// the cheap stand-in for real shadows: one textured quad, smaller and fainter the higher
// the object is above the ground. The GL renderer draws them all in one call.
#pragma once

#include "platform/engine/component.h"

namespace engine {

class RenderWorld;

class BlobShadow : public Behaviour {
 public:
  float radius = 0.5f;         // world units, on the ground
  float opacity = 0.45f;       // at ground height
  float groundHeight = 0.0f;   // where the shadow lies
  float fadeHeight = 3.0f;     // gone at this height above the ground

  // The shadow's radius and opacity for the object's current height.
  float RadiusNow() const;
  float OpacityNow() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderWorld* _world = nullptr;
};

}  // namespace engine
