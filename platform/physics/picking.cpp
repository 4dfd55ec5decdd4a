/*
 * Unprojects a screen point at both clip planes to build a world ray for Physics::Raycast, and
 * converts between world points and screen depth.
 */
#include "platform/physics/picking.h"

#include <glm/geometric.hpp>

namespace engine {

Ray Picking::ScreenRay(const Camera& camera, const glm::vec2& p) {
  glm::vec3 nearPoint = camera.ScreenToWorldPoint({p, camera.nearClipPlane});
  glm::vec3 farPoint = camera.ScreenToWorldPoint({p, camera.farClipPlane});
  glm::vec3 d = farPoint - nearPoint;
  float len = glm::length(d);
  // Dividing by a near-zero length would give NaN or huge values, so coinciding points yield a
  // zero direction instead.
  return {nearPoint, len > 0.00001f ? d / len : glm::vec3(0.0f)};
}

bool Picking::RaycastFromScreen(const Camera& camera, const glm::vec2& p, float maxDistance, int layerMask,
                                RaycastHit& hit) {
  return Physics::Raycast(ScreenRay(camera, p), hit, maxDistance, layerMask);
}

float Picking::ScreenDepth(const Camera& camera, const glm::vec3& w) { return camera.WorldToScreenPoint(w).z; }

glm::vec3 Picking::ScreenToWorldAtDepth(const Camera& camera, const glm::vec2& p, float depth) {
  return camera.ScreenToWorldPoint({p, depth});
}

}  // namespace engine
