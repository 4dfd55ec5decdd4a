// Touch picking: a screen point turned into a world ray through a camera (from its near
// clip plane towards its far one) and cast against masked layers, and the screen depth
// of a world point, so a dragged object can follow the finger at its own depth.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace engine {

class Picking {
 public:
  // Near-plane point towards the far-plane point of the screen point; direction
  // normalised, or zero when the two points coincide.
  static Ray ScreenRay(const Camera& camera, const glm::vec2& screenPoint);
  // The nearest collider under the screen point within maxDistance on layerMask.
  static bool RaycastFromScreen(const Camera& camera, const glm::vec2& screenPoint, float maxDistance, int layerMask,
                                RaycastHit& hit);
  // Distance of a world point in front of the camera: WorldToScreenPoint(p).z.
  static float ScreenDepth(const Camera& camera, const glm::vec3& worldPoint);
  // The world point under a screen point at a given screen depth.
  static glm::vec3 ScreenToWorldAtDepth(const Camera& camera, const glm::vec2& screenPoint, float depth);
};

}  // namespace engine
